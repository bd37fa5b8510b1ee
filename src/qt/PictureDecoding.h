// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace brelonka {

// Decodes a picture file straight to the largest size that fits the box with
// its proportions kept, upright as its camera recorded it. A file that is no
// picture, or one cut short, gives a null image.
QImage decodeForBox(const QString &path, QSize box);

} // namespace brelonka
