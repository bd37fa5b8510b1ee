// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace brelonka {

// A 640 x 640 picture: the SVG drawing rendered large and centred on white, at
// the pixels it is shown at, or the word itself when there is no drawing.
// Gives a null image, and says why in fault, when the drawing cannot be read.
QImage drawPicture(const QString &drawing, const QString &word, QString *fault = nullptr);

} // namespace brelonka
