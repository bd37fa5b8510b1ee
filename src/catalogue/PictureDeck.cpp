// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/PictureDeck.h"

#include "seams/RandomSource.h"

namespace brelonka {

PictureDeck::PictureDeck(RandomSource &random)
    : m_random(random)
{
}

bool PictureDeck::AllPicturesShown(int n) const
{
    for (int i = 0; i < n; ++i) {
        if (!ShownPictures.contains(i))
            return false;
    }
    return true;
}

std::optional<int> PictureDeck::draw(int n, bool noRepeat)
{
    if (noRepeat) {
        // Tested before the loop, which could not end with every index shown. An empty list counts
        // as all shown.
        if (AllPicturesShown(n))
            return std::nullopt;
        int i = 0;
        do {
            i = m_random.random(n);
        } while (ShownPictures.contains(i));
        ShownPictures.insert(i);
        return i;
    }

    int i = m_random.random(n);
    // A single picture has to repeat; redrawing until it differs would never end.
    if (n >= 2) {
        while (i == LastPictureIndex)
            i = m_random.random(n);
    }
    // -1 matches no index, so the next draw from a longer list is unrestricted.
    LastPictureIndex = n > 1 ? i : -1;
    return i;
}

} // namespace brelonka
