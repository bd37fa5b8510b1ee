// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/Exercise.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

namespace brelonka {

class PictureList;

enum class ExerciseId { Build, Find, Count, First, Blend };

// Each exercise's own: made for a round, and whether a folder can serve it.
using MakeExercise = std::unique_ptr<Exercise> (*)(ExerciseHost &host);
// Why these pictures (their indices in the list) cannot serve the exercise,
// in Polish; empty when they can.
using ExerciseNotPlayable = QString (*)(const PictureList &pictures, const QList<int> &dealable);

std::unique_ptr<Exercise> makeBuildWord(ExerciseHost &host);
std::unique_ptr<Exercise> makeFindSyllable(ExerciseHost &host);
std::unique_ptr<Exercise> makeCountSyllables(ExerciseHost &host);
std::unique_ptr<Exercise> makeFirstSyllable(ExerciseHost &host);
QString firstSyllableNotPlayable(const PictureList &pictures, const QList<int> &dealable);
std::unique_ptr<Exercise> makeBlendSyllables(ExerciseHost &host);
QString blendNotPlayable(const PictureList &pictures, const QList<int> &dealable);

// One row an exercise: its id, its word on the command line (--exercise)
// and in the record, its name in "Ćwiczenia", its icon and what it is there.
struct ExerciseKind {
    ExerciseId id;
    const char *word;
    const char16_t *name;
    const char *icon;
    const char16_t *about;
    MakeExercise make;
    ExerciseNotPlayable notPlayable = nullptr; // every folder serves it
};

inline constexpr std::array<ExerciseKind, 5> kExercises{{
    {ExerciseId::Build, "build", u"Ułóż słowo z sylab", ":/exercises/build.svg",
     u"Dziecko układa w ramce rozsypane sylaby słowa w dobrej kolejności.", &makeBuildWord},
    {ExerciseId::Find, "find", u"Znajdź sylabę", ":/exercises/find.svg",
     u"Gra mówi sylabę słowa, a dziecko ją wskazuje wśród rozsypanych, aż znajdzie wszystkie po kolei.",
     &makeFindSyllable},
    {ExerciseId::Count, "count", u"Policz sylaby", ":/exercises/count.svg",
     u"Gra mówi słowo, a dziecko odpowiada, ile ma sylab: cyfrą albo klaśnięciem w obrazek za każdą sylabę.",
     &makeCountSyllables},
    {ExerciseId::First, "first", u"Pierwsza sylaba", ":/exercises/first.svg",
     u"Gra mówi i pokazuje sylabę, a dziecko wskazuje obrazek, którego słowo się od niej zaczyna.",
     &makeFirstSyllable, &firstSyllableNotPlayable},
    {ExerciseId::Blend, "blend", u"Co słyszysz?", ":/exercises/blend.svg",
     u"Gra mówi słowo sylaba po sylabie, a dziecko wskazuje obrazek tego słowa.", &makeBlendSyllables,
     &blendNotPlayable},
}};

constexpr bool exercisesFollowTheEnum()
{
    for (std::size_t i = 0; i < kExercises.size(); ++i) {
        if (static_cast<std::size_t>(kExercises[i].id) != i)
            return false;
    }
    return true;
}
static_assert(exercisesFollowTheEnum(), "kExercises is indexed by ExerciseId");

constexpr const ExerciseKind &kindOf(ExerciseId id)
{
    return kExercises[static_cast<std::size_t>(id)];
}

// The exercise whose word this is (build, find, ...), if any.
std::optional<ExerciseId> exerciseNamed(const QString &word);
// Every exercise's word, as a Polish list: "build, find albo count".
QString exerciseWords();
// The same with each one's name: "build (Ułóż słowo z sylab), find (...)".
QString exerciseChoices();
// Why the folder cannot serve the exercise, in Polish; empty when it can.
QString whyNotPlayable(ExerciseId id, const PictureList &pictures, const QList<int> &dealable);

} // namespace brelonka
