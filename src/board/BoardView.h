// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Controls.h"
#include "seams/Colour.h"
#include "seams/TextMeasure.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstddef>

namespace brelonka {

// Which mouse events a syllable label answers: all of them, only enter, leave
// and click, or none (with the default cursor).
enum class LabelMode { Full, ClickOnly, Frozen };

// A control's place in the board's coordinates. Moving keeps the size.
struct Placed {
    QRect rect;

    int left() const { return rect.left(); }
    int top() const { return rect.top(); }
    int width() const { return rect.width(); }
    int height() const { return rect.height(); }
    void moveLeft(int left) { rect.moveLeft(left); }
    void moveTop(int top) { rect.moveTop(top); }
};

// A label of the game window whose size follows its caption and font.
struct TextLabel : Placed {
    QString caption;
    QString shown; // the caption as the screen writes it: in capitals when they are chosen
    LabelFont font;
    bool visible = false;
    Colour colour;
    LabelMode mode = LabelMode::Full;
};

// A control whose place, visibility and enabled state the rules set.
struct Control : Placed {
    bool visible = true;
    bool enabled = true;

    void setWidth(int width) { rect.setWidth(width); }
    void setHeight(int height) { rect.setHeight(height); }
};

// "Napisy do dźwięków": the visual twin of the sound heard last.
enum class CaptionKind {
    Speech, // a word or a syllable said: its text in the caption strip
    Wrong,  // the wrong-order sound: the frame in a calm colour
    Reward, // the reward's sound: stars in the caption strip
};
struct CaptionView {
    bool shown = false;
    CaptionKind kind = CaptionKind::Speech;
    QString text;
    // The snap beep: the snap line marked for a moment.
    bool snapMarked = false;
};

// Everything the game window shows below its menu. Board coordinates are
// those of that area. Labels are numbered 1 to 10, as the window names them.
struct BoardView {
    std::array<TextLabel, kSyllableLabels> labels;  // Label1 .. Label10
    std::array<TextLabel, kSyllableLabels> dashes;  // LKreska01 .. LKreska10
    TextLabel LMS;                                  // the width of one space
    std::array<Control, kControlCount> controls;
    CaptionView caption;

    Control &operator[](ControlId id) { return controls[indexOf(id)]; }
    const Control &operator[](ControlId id) const { return controls[indexOf(id)]; }
    TextLabel &label(int n) { return labels.at(static_cast<std::size_t>(n - 1)); }
    const TextLabel &label(int n) const { return labels.at(static_cast<std::size_t>(n - 1)); }
    TextLabel &dash(int n) { return dashes.at(static_cast<std::size_t>(n - 1)); }
    const TextLabel &dash(int n) const { return dashes.at(static_cast<std::size_t>(n - 1)); }
};

// What the game window's title bar shows.
enum class TitleShows {
    Nothing,
    PictureCount, // "Liczba obrazkow : N", until the first "next"
    Word,         // the word, asked for with "..."
};

// The game window itself: its title, background and place on the screen.
struct WindowView {
    TitleShows titleShows = TitleShows::Nothing;
    QString title; // the text of what it shows
    Colour background = kDefaultColour;
    // Where the window is put when it is first shown; then it is the user's.
    QPoint startPosition;
    QPoint pos;
    QSize size;

    // The board: the window below its menu.
    QSize boardSize() const { return size - QSize(0, kMenuBarHeight); }
};

} // namespace brelonka
