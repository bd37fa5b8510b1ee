// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/PictureBox.h"

#include <QRect>

#include <array>
#include <cstddef>
#include <string_view>

namespace brelonka {

inline constexpr int kSyllableLabels = 10;
// The main menu's strip at the top of the window; every control's place is
// measured in the area below it.
inline constexpr int kMenuBarHeight = 25;

// The game window's controls other than the syllable labels and their dashes.
// The frame is drawn by four lines: lg on top, ld at the bottom, ll on the
// left and lp on the right; ltrim is the snap line inside it.
enum class ControlId {
    Image1,
    lg,
    ld,
    ll,
    lp,
    ltrim,
    BDalej,
    BMieszaj,
    BGraj,
    BSylabizuj,
    BTipForNextLabel,
    BPodpowiedz,
    BPomin,
    BSplitter,
    // The exercises' own: pictures to choose among, and the numbers of
    // "Policz sylaby". Hidden unless an exercise shows them.
    Choice1,
    Choice2,
    Choice3,
    Choice4,
    BLiczba1,
    BLiczba2,
    BLiczba3,
    BLiczba4,
    BLiczba5,
    BLiczba6,
};

enum class ControlKind { Picture, Line, Button };

// One control as the form designs it.
struct ControlDesign {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    QRect rect;
    bool fitted;           // the screen fitting gives its place at start
    std::u16string_view caption;
    int fontPixels;        // bold "MS Sans Serif"
    std::u16string_view toolTip;
    // What a screen reader says of it; the picture's name never gives the word away.
    std::u16string_view spoken = u"";
    // Its key, as QKeySequence reads it; ">>>" answers Space and Enter instead.
    std::u16string_view key = u"";
};

inline constexpr std::array<ControlDesign, 24> kControls{{
    {ControlId::Image1, "Image1", ControlKind::Picture, {QPoint(8, 26), kPictureBoxSize}, true, u"", 0, u"", u"Obrazek"},
    {ControlId::lg, "lg", ControlKind::Line, {7, 418, 500, 1}, true, u"", 0, u""},
    {ControlId::ld, "ld", ControlKind::Line, {7, 525, 500, 1}, true, u"", 0, u""},
    {ControlId::ll, "ll", ControlKind::Line, {7, 418, 1, 107}, true, u"", 0, u""},
    {ControlId::lp, "lp", ControlKind::Line, {506, 418, 1, 107}, true, u"", 0, u""},
    {ControlId::ltrim, "ltrim", ControlKind::Line, {4, 503, 550, 1}, true, u"", 0, u""},
    {ControlId::BDalej, "BDalej", ControlKind::Button, {666, 600, 165, 64}, true, u">>>", 27, u"", u"Następny wyraz"},
    {ControlId::BMieszaj, "BMieszaj", ControlKind::Button, {846, 600, 63, 46}, true, u"@", 18,
     u"Mieszaj raz jeszcze", u"Wymieszaj sylaby", u"M"},
    {ControlId::BGraj, "BGraj", ControlKind::Button, {40, 593, 105, 39}, true, u"SŁOWO", 11, u"Powiedz wyraz", u"Powiedz wyraz", u"W"},
    {ControlId::BSylabizuj, "BSylabizuj", ControlKind::Button, {156, 593, 105, 39}, true, u"SY-LA-BY", 11,
     u"Przesylabizuj", u"Przesylabizuj wyraz", u"S"},
    {ControlId::BTipForNextLabel, "BTipForNextLabel", ControlKind::Button, {40, 640, 62, 39}, true, u"?", 17,
     u"podpowiedz sylabę", u"Podpowiedz następną sylabę", u"P"},
    {ControlId::BPodpowiedz, "BPodpowiedz", ControlKind::Button, {120, 640, 48, 39}, true, u"...", 18,
     u"Wyświetl wyraz na belce okna", u"Pokaż wyraz na belce okna", u"B"},
    {ControlId::BPomin, "BPomin", ControlKind::Button, {187, 640, 44, 39}, true, u"X", 18, u"", u"Pomiń ten obrazek", u"X"},
    // The splitter is placed under the solved word, never by the fitting.
    {ControlId::BSplitter, "BSplitter", ControlKind::Button, {0, 0, 90, 42}, false, u"---", 23, u"", u"Pokaż wyraz podzielony na sylaby", u"-"},
    // A choice is named by its place alone: its word is the answer.
    {ControlId::Choice1, "Choice1", ControlKind::Picture, {0, 0, 200, 200}, false, u"", 0, u"", u"Obrazek 1"},
    {ControlId::Choice2, "Choice2", ControlKind::Picture, {0, 0, 200, 200}, false, u"", 0, u"", u"Obrazek 2"},
    {ControlId::Choice3, "Choice3", ControlKind::Picture, {0, 0, 200, 200}, false, u"", 0, u"", u"Obrazek 3"},
    {ControlId::Choice4, "Choice4", ControlKind::Picture, {0, 0, 200, 200}, false, u"", 0, u"", u"Obrazek 4"},
    {ControlId::BLiczba1, "BLiczba1", ControlKind::Button, {0, 0, 120, 120}, false, u"1", 48, u"", u"Jedna sylaba", u"1"},
    {ControlId::BLiczba2, "BLiczba2", ControlKind::Button, {0, 0, 120, 120}, false, u"2", 48, u"", u"Dwie sylaby", u"2"},
    {ControlId::BLiczba3, "BLiczba3", ControlKind::Button, {0, 0, 120, 120}, false, u"3", 48, u"", u"Trzy sylaby", u"3"},
    {ControlId::BLiczba4, "BLiczba4", ControlKind::Button, {0, 0, 120, 120}, false, u"4", 48, u"", u"Cztery sylaby", u"4"},
    {ControlId::BLiczba5, "BLiczba5", ControlKind::Button, {0, 0, 120, 120}, false, u"5", 48, u"", u"Pięć sylab", u"5"},
    {ControlId::BLiczba6, "BLiczba6", ControlKind::Button, {0, 0, 120, 120}, false, u"6", 48, u"", u"Sześć sylab", u"6"},
}};

// The exercises' controls, in their order: the pictures, then the numbers.
inline constexpr std::array<ControlId, 4> kChoicePictures{ControlId::Choice1, ControlId::Choice2, ControlId::Choice3,
                                                          ControlId::Choice4};
inline constexpr std::array<ControlId, 6> kNumberButtons{ControlId::BLiczba1, ControlId::BLiczba2,
                                                         ControlId::BLiczba3, ControlId::BLiczba4,
                                                         ControlId::BLiczba5, ControlId::BLiczba6};

inline constexpr int kControlCount = static_cast<int>(kControls.size());

constexpr std::size_t indexOf(ControlId id)
{
    return static_cast<std::size_t>(id);
}

constexpr bool controlsFollowTheEnum()
{
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (indexOf(kControls[i].id) != i)
            return false;
    }
    return true;
}
static_assert(controlsFollowTheEnum(), "kControls is indexed by ControlId");

} // namespace brelonka
