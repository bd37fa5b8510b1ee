// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

// Shows a picture file in the game window's picture box. A file that cannot
// be read or decoded leaves the picture that was shown before.
class PictureDisplay {
public:
    virtual ~PictureDisplay() = default;
    virtual void load(const QString &path) = 0;
    // The same for one of the pictures to choose among, 1 first; one that
    // cannot be shown leaves its box empty.
    virtual void loadChoice(int n, const QString &path) = 0;
};

} // namespace brelonka
