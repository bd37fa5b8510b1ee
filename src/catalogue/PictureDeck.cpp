// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/PictureDeck.h"

#include "seams/RandomSource.h"

#include <algorithm>
#include <numeric>

namespace brelonka {

// Draws random indexes again and again until one is allowed: without repeats, one not yet in
// ShownPictures; with repeats, one other than LastPictureIndex.
PictureDeck::PictureDeck(RandomSource &random)
    : m_random(random)
{
}

std::optional<int> PictureDeck::draw(int n, bool noRepeat)
{
    QList<int> every(std::max(n, 0));
    std::iota(every.begin(), every.end(), 0);
    return draw(every, noRepeat);
}

std::optional<int> PictureDeck::draw(const QList<int> &eligible, bool noRepeat)
{
    const int n = static_cast<int>(eligible.size());
    if (noRepeat) {
        // Also true for an empty list; otherwise it makes sure that the loop below has a picture
        // left to find.
        if (std::all_of(eligible.begin(), eligible.end(), [this](int i) { return ShownPictures.contains(i); }))
            return std::nullopt;
        int i = 0;
        do {
            i = eligible.at(m_random.random(n));
        } while (ShownPictures.contains(i));
        ShownPictures.insert(i);
        return i;
    }
    if (n == 0)
        return std::nullopt;

    int i = eligible.at(m_random.random(n));
    // A single picture is exempt: if it was also the last one drawn, the loop would never end.
    if (n >= 2) {
        while (i == LastPictureIndex)
            i = eligible.at(m_random.random(n));
    }
    LastPictureIndex = n > 1 ? i : -1;
    return i;
}

} // namespace brelonka
