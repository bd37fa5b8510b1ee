// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace brelonka::testing {

// A phone's portrait photo as the camera writes it: a JPEG of the given size
// stored on its side, with an Exif note (orientation 6) to turn it a quarter
// clockwise.
inline QByteArray sidewaysPhoto(QSize stored, QColor colour)
{
    QImage sideways(stored, QImage::Format_RGB32);
    sideways.fill(colour);
    QBuffer plain;
    plain.open(QIODevice::WriteOnly);
    sideways.save(&plain, "JPG");
    const QByteArray exif = QByteArray::fromHex("ffe10022" "457869660000" "4d4d002a00000008" "0001"
                                                "011200030000000100060000" "00000000");
    return plain.data().left(2) + exif + plain.data().mid(2);
}

} // namespace brelonka::testing
