// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/BoardView.h"
#include "seams/Colour.h"

#include <QString>

#include <utility>

namespace brelonka {

class Board;
class PictureList;
class Timer;

// The written hints: "?" blinks the syllable that should come next on the
// line and marks it, and the one before it, with a dash; "..." shows the
// word in the title bar and takes it away again.
class Hints {
public:
    static constexpr int kBlinkMs = 150;
    static constexpr int kBlinkTicks = 12;

    Hints(Board &board, const PictureList &pictures, Timer &TBlinkSylaba);

    void BTipForNextLabelClick();
    void TBlinkSylabaTimer();
    // The window's title after "...": the word, or nothing when it showed the word.
    std::pair<TitleShows, QString> BPodpowiedzClick(TitleShows shown) const;

    // Ends a running blink and leaves its label visible in the colour it had.
    void stopBlink();
    // "Spokojna gra": the syllable is ringed, steady, instead of blinking.
    void setSteady(bool steady) { m_steady = steady; }

    bool blinking() const;
    int blinkingLabel() const { return m_labelNo; }

private:
    void startBlink(int labelNo);
    void markWithDash(int labelNo, bool dash);

    Board &m_board;
    const PictureList &m_pictures;
    Timer &m_blink;
    int m_labelNo = 0;
    int m_ticksLeft = 0;
    bool m_steady = false;
    Colour m_colourBeforeBlink;
};

} // namespace brelonka
