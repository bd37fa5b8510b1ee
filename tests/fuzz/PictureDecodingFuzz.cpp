// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding a picture file into the picture box, from any bytes, with the
// limits the game sets.
#include "fuzz/FuzzInput.h"
#include "qt/PictureDecoding.h"

#include <QGuiApplication>

using namespace brelonka;
using namespace brelonka::fuzzing;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QSize box(385, 377);
    const QImage image = decodeForBox(scratchFile(bytesOf(data, size), QStringLiteral("obrazek.jpg")), box);
    if (!image.isNull())
        require(image.width() <= box.width() && image.height() <= box.height());
    return 0;
}
