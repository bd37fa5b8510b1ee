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
};

} // namespace brelonka
