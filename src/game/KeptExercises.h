// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ExerciseOptions.h"

#include <QString>

#include <utility>
#include <vector>

namespace brelonka {

// "Ćwiczenia" keeps each option a parent changes there, at once, in a file
// of its own ($XDG_CONFIG_HOME/brelonka/cwiczenia.ini), apart from the
// settings window's: nothing is written until something is changed there.
// An option a child has of their own (its row's scope) is kept under the
// child's id while a child plays, everyone's otherwise.
QString keptExercisesPath();

// The kept values for this child (none: everyone), in the rows' order;
// a child's own value wins over everyone's. A value the game would not have
// written is left out.
std::vector<std::pair<ExerciseOption, int>> readKeptExercises(const QString &path, const QString &childId);

// Keeps one value; false when the file could not be written.
bool keepExercise(const QString &path, const QString &childId, ExerciseOption id, int value);

} // namespace brelonka
