// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/OptionTypes.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace brelonka {

enum class OptionKind {
    Check,  // on or off
    Choice, // one button of a radio group: its place in the group
    Number, // a whole number within its limits
    Folder, // a folder's path, as text
};

// Whose the option is: the same for everyone at this computer, or each
// child's own once children play under their names.
enum class OptionScope { Everyone, PerChild };

// A chosen button's word in the kept file, and the name the first kept files
// gave it (the button's control).
struct ChoiceWord {
    std::string_view word;
    std::string_view legacy;
};

inline constexpr std::array<ChoiceWord, 6> kDragColourWords{{
    {"black", "RBBlack"},
    {"blue", "RBBlue"},
    {"maroon", "RBMaroon"},
    {"green", "RBGreen"},
    {"red", "RBRed"},
    {"pink", "RBPink"},
}};
inline constexpr std::array<ChoiceWord, 4> kRewardWords{{
    {"shout", "RBOkrzyk"},
    {"applause", "RBOklaski"},
    {"random", "RBPrzeplot"},
    {"none", "RBNoAward"},
}};
inline constexpr std::array<ChoiceWord, 6> kFontWords{{
    {"default", "RBDefault"},
    {"arial", "RBArial"},
    {"arialBlack", "RBArialBlack"},
    {"centuryGothic", "RBCenturyGothic"},
    {"verdana", "RBVerdana"},
    {"serif", "RBSerif"},
}};
inline constexpr std::array<ChoiceWord, 4> kLetterSizeWords{{
    {"small", "RBSmall"},
    {"medium", "RBMedium"},
    {"big", "RBBig"},
    {"huge", "RBHuge"},
}};

// One option: how it is kept, what it starts as, and its limits.
struct OptionRow {
    Option id;
    std::string_view key;    // its key in the kept file
    std::string_view legacy; // its key in the first kept files: its control, or its radio group's frame
    OptionKind kind;
    int design;              // the value the settings form is designed with, before the defaults
    int byDefault;           // "Wartości domyślne"
    int least;
    int most;
    OptionScope scope;
    std::span<const ChoiceWord> words = {}; // Choice: a word for each button, in the group's order
};

namespace option_schema {

using enum Option;
using enum OptionKind;
constexpr OptionScope kEveryone = OptionScope::Everyone;
constexpr int choice(auto button) { return static_cast<int>(button); }
constexpr int last(std::span<const ChoiceWord> words) { return static_cast<int>(words.size()) - 1; }

// In the order "Wartości domyślne" sets them, which is the order kept options
// come back in: each option's reaction runs once, after those before it.
inline constexpr std::array kRows{
    OptionRow{DEKatalog, "pictureFolder", "DEKatalog", Folder, 0, 0, 0, 0, kEveryone},
    OptionRow{CBNoGlos, "wordUnsaidAtStart", "CBNoGlos", Check, false, false, 0, 1, kEveryone},
    OptionRow{CBNoObraz, "pictureHidden", "CBNoObraz", Check, false, false, 0, 1, kEveryone},
    OptionRow{CBPodpGlos, "spokenHints", "CBPodpGlos", Check, true, true, 0, 1, kEveryone},
    OptionRow{CBPodpPismo, "writtenHint", "CBPodpPismo", Check, true, false, 0, 1, kEveryone},
    OptionRow{CBNextLabel, "nextSyllableHint", "CBNextLabel", Check, true, false, 0, 1, kEveryone},
    OptionRow{CBPodpZgas, "hintButtonOnce", "CBPodpZgas", Check, true, false, 0, 1, kEveryone},
    OptionRow{CBPomin, "skipAllowed", "CBPomin", Check, true, false, 0, 1, kEveryone},
    OptionRow{EPoziom, "level", "EPoziom", Number, 1, 4, 1, 10, kEveryone},
    OptionRow{CBNoRepeat, "noRepeats", "CBNoRepeat", Check, true, true, 0, 1, kEveryone},
    OptionRow{CBGrid, "snapToLine", "CBGrid", Check, true, true, 0, 1, kEveryone},
    OptionRow{CBBeep, "snapBeep", "CBBeep", Check, true, true, 0, 1, kEveryone},
    OptionRow{DragColourButtons, "dragColour", "GroupBox4", Choice, choice(DragColourButton::RBPink),
              choice(DragColourButton::RBPink), 0, last(kDragColourWords), kEveryone, kDragColourWords},
    OptionRow{RewardButtons, "reward", "GroupBox5", Choice, choice(RewardButton::RBPrzeplot),
              choice(RewardButton::RBPrzeplot), 0, last(kRewardWords), kEveryone, kRewardWords},
    OptionRow{LetterSizeButtons, "letterSize", "RadioGroup1", Choice, choice(LetterSize::RBMedium),
              choice(LetterSize::RBHuge), 0, last(kLetterSizeWords), kEveryone, kLetterSizeWords},
    OptionRow{FontButtons, "font", "RadioGroup2", Choice, choice(FontButton::RBDefault), choice(FontButton::RBArial), 0,
              last(kFontWords), kEveryone, kFontWords},
    // No entry is chosen before the defaults choose "Domyślny".
    OptionRow{ComboBox1, "background", "ComboBox1", Number, -1, 8, 0, static_cast<int>(kBackgrounds.size()) - 1,
              kEveryone},
    OptionRow{CBPlayOnMouseEnter, "syllableOnHover", "CBPlayOnMouseEnter", Check, true, true, 0, 1, kEveryone},
    OptionRow{CBRemember, "remember", "CBRemember", Check, false, false, 0, 1, kEveryone},
};

// Each option has exactly one row of the rows.
constexpr bool coversEveryOptionOnce(std::span<const OptionRow> rows)
{
    std::array<int, kOptionCount> seen{};
    for (const OptionRow &row : rows)
        ++seen[static_cast<std::size_t>(row.id)];
    for (const int count : seen) {
        if (count != 1)
            return false;
    }
    return rows.size() == kOptionCount;
}
static_assert(coversEveryOptionOnce(kRows), "the option schema has one row for every option");

constexpr bool choicesHaveTheirWords()
{
    for (const OptionRow &row : kRows) {
        if ((row.kind == Choice) != !row.words.empty())
            return false;
    }
    return true;
}
static_assert(choicesHaveTheirWords(), "every choice, and only a choice, has a word for each of its buttons");

} // namespace option_schema

inline constexpr const auto &kOptionSchema = option_schema::kRows;

constexpr const OptionRow &schemaOf(Option id)
{
    for (const OptionRow &row : kOptionSchema) {
        if (row.id == id)
            return row;
    }
    // Unreachable: the schema covers every option (checked above).
    return kOptionSchema.front();
}

} // namespace brelonka
