// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace brelonka {

enum class LetterSize { RBSmall, RBMedium, RBBig, RBHuge };

// Everything that follows from one letter size.
struct LetterSizeRow {
    LetterSize size;
    int pointSize;
    int frameExtra;    // added to the frame's base height
    int snapConstant;  // with lift, places the snap line in the taller frame
    int lift;
    int drop;          // how far below a label's top its letters begin
    int splitGap;      // spaces between syllables in the split view
    int splitGapSerif; // the same for the serif font, whose space is narrower
};

inline constexpr std::array<LetterSizeRow, 4> kLetterSizes{{
    {LetterSize::RBSmall, 30, 0, 35, 0, 0, 4, 4},
    {LetterSize::RBMedium, 38, 20, 42, 0, 0, 5, 5},
    {LetterSize::RBBig, 44, 40, 48, 10, 10, 7, 7},
    {LetterSize::RBHuge, 72, 60, 64, 20, 40, 12, 10},
}};

constexpr bool rowsFollowTheEnum()
{
    for (std::size_t i = 0; i < kLetterSizes.size(); ++i) {
        if (static_cast<std::size_t>(kLetterSizes[i].size) != i)
            return false;
    }
    return true;
}
static_assert(rowsFollowTheEnum(), "kLetterSizes is indexed by LetterSize");

constexpr const LetterSizeRow &rowOf(LetterSize size)
{
    return kLetterSizes[static_cast<std::size_t>(size)];
}

constexpr int pointSizeOf(LetterSize size)
{
    return rowOf(size).pointSize;
}

} // namespace brelonka
