// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Controls.h"
#include "game/OptionTypes.h"

#include <array>
#include <optional>

namespace brelonka {

// What a start of a round does with a button that an option shows.
enum class AtStart {
    Keep,        // leaves it as it is
    Set,         // shows or hides it as its option says
    ShowOnly,    // shows it when its option says so, never hides it
    SetIfVoiced, // sets it, unless the new word is not to be said (CBNoGlos)
};

// A button of the game window that an option of the settings shows or
// hides: at once when the option changes, and at each start of a round by
// that start's rule.
struct OptionButton {
    ControlId button;
    Option option;
    bool shownWhenOn;                 // false: the option hides the button
    std::optional<Option> alsoSetBy;  // another option whose change sets it again
    // At a round's start, offered only on a word of at least EPoziom
    // syllables; ticking the option shows it on any word.
    bool needsLevel;
    AtStart firstWord; // the game is shown
    AtStart nextWord;
    AtStart shuffle;   // the same word laid out again
};

namespace option_buttons {

using enum ControlId;
using enum Option;
using enum AtStart;

// The three starts differ on purpose:
// - The picture and "..." are set from their options when the game is shown;
//   after that only the settings window changes them.
// - SŁOWO and SY-LA-BY follow their option, except that a new word without
//   the voice leaves them as they were.
// - "?" is not set when the game is shown (its option's reaction already
//   did); a new word sets it either way, since a solved word hid it; a
//   shuffle only shows it.
// - "X" is set either way when the game is shown; later it is only shown,
//   since skipping and solving hide it themselves.
inline constexpr std::array<OptionButton, 6> kRows{{
    {Image1, CBNoObraz, false, std::nullopt, false, Set, Keep, Keep},
    {BPodpowiedz, CBPodpPismo, true, CBPodpZgas, false, Set, Keep, Keep},
    {BGraj, CBPodpGlos, true, std::nullopt, false, Set, SetIfVoiced, Set},
    {BSylabizuj, CBPodpGlos, true, std::nullopt, false, Set, SetIfVoiced, Set},
    {BTipForNextLabel, CBNextLabel, true, std::nullopt, false, Keep, Set, ShowOnly},
    {BPomin, CBPomin, true, std::nullopt, true, Set, ShowOnly, Keep},
}};

} // namespace option_buttons

inline constexpr const auto &kOptionButtons = option_buttons::kRows;

} // namespace brelonka
