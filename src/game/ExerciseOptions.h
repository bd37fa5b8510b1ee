// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/SyllableStage.h"
#include "exercises/Exercises.h"
#include "game/OptionSchema.h"

#include <array>
#include <string_view>

namespace brelonka {

// The options of "Ćwiczenia", beside the settings window's and kept apart
// from them: untouched, the game plays as it always did.
enum class ExerciseOption {
    Stage,    // "Etap": the words up to this stage; 0: every word
    Capitals, // "WIELKIE LITERY" on the board
    Exercise, // which exercise the pictures serve
    Adaptive, // the deck that follows the child; with a child only
    // "Dostępność":
    Captions,    // "Napisy do dźwięków": every sound has a visual twin
    FindLetters, // ... and the syllable to find is written, not only heard
    Calm,        // "Spokojna gra": nothing moves on by itself, no reward's noise
    Switches,    // switch access: 0 none, 1 one switch that the scan waits for, 2 two
    ScanMs,      // ... how long the scan stays on each thing, with one switch
};
inline constexpr std::size_t kExerciseOptionCount = 9;

struct ExerciseRow {
    ExerciseOption id;
    std::string_view key; // its key where it is kept
    OptionKind kind;
    int byDefault;
    int least;
    int most;
    OptionScope scope; // a child's own once a child is chosen, or everyone's
    // An option of "Dostępność": its check box's text and what it does.
    std::u16string_view accessCaption = u"";
    std::u16string_view accessTip = u"";
    // A choice's buttons, '|' between them; a number's step and unit.
    std::u16string_view accessChoices = u"";
    int step = 1;
};

inline constexpr std::array<ExerciseRow, kExerciseOptionCount> kExerciseRows{{
    {ExerciseOption::Stage, "stage", OptionKind::Number, 0, 0, kLastStage, OptionScope::PerChild},
    {ExerciseOption::Capitals, "capitals", OptionKind::Check, 0, 0, 1, OptionScope::Everyone},
    {ExerciseOption::Exercise, "exercise", OptionKind::Choice, static_cast<int>(ExerciseId::Build), 0,
     static_cast<int>(kExercises.back().id), OptionScope::PerChild},
    {ExerciseOption::Adaptive, "adaptive", OptionKind::Check, 0, 0, 1, OptionScope::PerChild},
    {ExerciseOption::Captions, "captions", OptionKind::Check, 0, 0, 1, OptionScope::PerChild, u"Napisy do dźwięków",
     u"Każdy dźwięk gry ma swój znak: powiedziane słowo albo sylaba pojawia się w dużym pasku u góry planszy, "
     u"zła kolejność barwi ramkę, nagroda pokazuje gwiazdy, a dopięcie sylaby zaznacza linię w ramce."},
    {ExerciseOption::FindLetters, "findLetters", OptionKind::Check, 0, 0, 1, OptionScope::PerChild,
     u"Sylaba do znalezienia także literami",
     u"W „Znajdź sylabę” napis pokazuje litery sylaby, którą mówi gra (dla dziecka, które czyta z ust albo "
     u"ćwiczy z dorosłym fonogesty); bez tego napis mówi tylko, że gra coś powiedziała."},
    {ExerciseOption::Calm, "calm", OptionKind::Check, 0, 0, 1, OptionScope::PerChild, u"Spokojna gra",
     u"Dla dziecka, które męczy hałas i ruch: ułożone słowo pojawia się od razu i czeka, aż dziecko samo "
     u"przejdzie dalej, podpowiedź sylaby to spokojna obwódka zamiast mrugania, bez oklasków i okrzyków, "
     u"dźwięki ciszej, tło gładkie i jasne."},
    {ExerciseOption::Switches, "switches", OptionKind::Choice, 0, 0, 2, OptionScope::PerChild, u"Przełączniki:",
     u"Gra jednym albo dwoma przełącznikami (spacja, Enter albo przycisk, który je wpisuje). Jeden: gra sama "
     u"obwodzi po kolei sylaby i przyciski, a naciśnięcie wybiera obwiedzione. Dwa: spacja przechodzi dalej, "
     u"Enter wybiera.",
     u"bez przełączników|jeden przełącznik|dwa przełączniki"},
    {ExerciseOption::ScanMs, "scanMs", OptionKind::Number, 2000, 1000, 6000, OptionScope::PerChild,
     u"Obwódka przechodzi dalej co (ms):",
     u"Przy jednym przełączniku: tyle milisekund obwódka zostaje przy każdej sylabie i każdym przycisku.", u"", 250},
}};

constexpr const ExerciseRow &rowOf(ExerciseOption id)
{
    return kExerciseRows[static_cast<std::size_t>(id)];
}
constexpr bool rowsInOrder()
{
    for (std::size_t i = 0; i < kExerciseRows.size(); ++i) {
        if (static_cast<std::size_t>(kExerciseRows[i].id) != i)
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "the exercise options' rows stand in the order of their ids");

// The values of "Ćwiczenia", each within its limits.
class ExerciseOptions {
public:
    ExerciseOptions();
    int value(ExerciseOption id) const { return m_values[static_cast<std::size_t>(id)]; }
    // False when the value, brought within its limits, is what it was.
    bool set(ExerciseOption id, int value);

    int stage() const { return value(ExerciseOption::Stage); }
    bool capitals() const { return value(ExerciseOption::Capitals) != 0; }
    ExerciseId exercise() const { return static_cast<ExerciseId>(value(ExerciseOption::Exercise)); }
    bool adaptive() const { return value(ExerciseOption::Adaptive) != 0; }
    bool captions() const { return value(ExerciseOption::Captions) != 0; }
    bool findLetters() const { return value(ExerciseOption::FindLetters) != 0; }
    bool calm() const { return value(ExerciseOption::Calm) != 0; }
    int switches() const { return value(ExerciseOption::Switches); }
    int scanMs() const { return value(ExerciseOption::ScanMs); }
    // Every option at its default: the game as it always was.
    bool untouched() const;

private:
    std::array<int, kExerciseOptionCount> m_values{};
};

} // namespace brelonka
