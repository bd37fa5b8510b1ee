// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSet>

#include <optional>

namespace brelonka {

class RandomSource;

// Draws the next picture's index. Without repeats every picture comes once
// and then the deck is used up; with repeats a picture never comes twice in
// a row.
class PictureDeck {
public:
    explicit PictureDeck(RandomSource &random);

    // The index drawn from a list of n pictures, or nothing when the deck is used up.
    std::optional<int> draw(int n, bool noRepeat);
    // The same among the pictures of those indices only (the words of a
    // stage); nothing, too, when there are none.
    std::optional<int> draw(const QList<int> &eligible, bool noRepeat);

    // Forgets what was shown: a new game, or a new picture folder.
    void forgetShown() { ShownPictures.clear(); }

private:
    RandomSource &m_random;
    QSet<int> ShownPictures;
    int LastPictureIndex = -1;
};

} // namespace brelonka
