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

inline constexpr std::array<ControlDesign, 14> kControls{{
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
}};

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
