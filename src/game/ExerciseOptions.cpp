// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ExerciseOptions.h"

#include <algorithm>

namespace brelonka {

// Fills an array indexed by option id from the row table's defaults, then clamps writes to the
// table's limits.
ExerciseOptions::ExerciseOptions()
{
    for (const ExerciseRow &row : kExerciseRows)
        m_values[static_cast<std::size_t>(row.id)] = row.byDefault;
}

bool ExerciseOptions::set(ExerciseOption id, int value)
{
    const ExerciseRow &row = rowOf(id);
    // Clamping precedes the comparison: with ScanMs at 6000, asking for 9000 returns false, so
    // Game runs no reaction.
    const int within = std::clamp(value, row.least, row.most);
    int &kept = m_values[static_cast<std::size_t>(id)];
    if (kept == within)
        return false;
    kept = within;
    return true;
}

bool ExerciseOptions::untouched() const
{
    // An option set back to its default counts as untouched again.
    return std::all_of(kExerciseRows.begin(), kExerciseRows.end(),
                       [this](const ExerciseRow &row) { return value(row.id) == row.byDefault; });
}

} // namespace brelonka
