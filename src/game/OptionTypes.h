// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/LetterSize.h"
#include "seams/Colour.h"

#include <QString>

#include <array>
#include <string_view>

namespace brelonka {

// Every option of the settings window, named by the control that shows it;
// the option of a radio group by what its buttons choose.
enum class Option {
    CBNoGlos,
    CBNoObraz,
    CBNextLabel,
    CBPodpGlos,
    CBPodpPismo,
    CBPodpZgas,
    CBPomin,
    CBNoRepeat,
    CBGrid,
    CBBeep,
    CBPlayOnMouseEnter,
    // The options and the folder are kept for the next start (off: every
    // start begins from the defaults).
    CBRemember,
    // The least syllable count for which the skip button is offered.
    EPoziom,
    DragColourButtons,
    RewardButtons,
    FontButtons,
    LetterSizeButtons,
    // The background colour entry.
    ComboBox1,
    // The picture folder, as text.
    DEKatalog,
};
inline constexpr std::size_t kOptionCount = static_cast<std::size_t>(Option::DEKatalog) + 1;

enum class DragColourButton { RBBlack, RBBlue, RBMaroon, RBGreen, RBRed, RBPink };
enum class RewardButton { RBOkrzyk, RBOklaski, RBPrzeplot, RBNoAward };
enum class FontButton { RBDefault, RBArial, RBArialBlack, RBCenturyGothic, RBVerdana, RBSerif };

// The option each radio group's buttons choose.
constexpr Option optionOf(DragColourButton) { return Option::DragColourButtons; }
constexpr Option optionOf(RewardButton) { return Option::RewardButtons; }
constexpr Option optionOf(FontButton) { return Option::FontButtons; }
constexpr Option optionOf(LetterSize) { return Option::LetterSizeButtons; }

Colour colourOf(DragColourButton button);
// "default" stands for the toolkit's default font.
QString fontNameOf(FontButton button);

// An entry of the background colour list: the colour it gives the game
// window and the colour of its swatch in the list (as the form's table
// gives them, blue in the high byte).
struct BackgroundEntry {
    std::u16string_view name;
    Colour window;
    Colour swatch;
};
// "Losowy" draws a new colour for the window at every choice and new rows
// for its swatch at every painting; its colours here are unused.
inline constexpr int kRandomBackground = 3;
inline constexpr std::array<BackgroundEntry, 9> kBackgrounds{{
    {u"Teal", Colour::fromBgr(0x808000), Colour::fromBgr(0x808000)},
    {u"Zielony", Colour::fromBgr(0x008000), Colour::fromBgr(0x008000)},
    {u"Niebieski", Colour::fromBgr(0xFF0000), Colour::fromBgr(0xFF0000)},
    {u"Losowy", Colour::fromBgr(0), Colour::fromBgr(0)},
    {u"Aqua", Colour::fromBgr(0xFFFF00), Colour::fromBgr(0xFFFF00)},
    {u"Żółty", Colour::fromBgr(0x00FFFF), Colour::fromBgr(0x00FFFF)},
    {u"Różowy", Colour::fromBgr(0xFF00FF), Colour::fromBgr(0xFF00FF)},
    // "Szary" gives the toolkit's own window colour, though its swatch is grey.
    {u"Szary", kDefaultColour, Colour::fromBgr(0x808080)},
    {u"Domyślny", Colour::fromBgr(0xFFFFFF), Colour::fromBgr(0xFFFFFF)},
}};

} // namespace brelonka
