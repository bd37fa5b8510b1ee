// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/PictureDecoding.h"

#include <QFileInfo>
#include <QImageReader>

namespace brelonka {

namespace {

// The JPEG decoder fills a cut-off file with grey and only says so in a
// warning; a picture it warns about is not shown.
bool g_decoderWarned = false;

void noteDecoderWarning(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_decoderWarned = true;
}

} // namespace

QImage decodeForBox(const QString &path, QSize box)
{
    // Only a regular file: opening a FIFO named like a picture would wait
    // for a writer forever.
    if (!QFileInfo(path).isFile())
        return {};
    // Decoding at the box's size, not the photo's, keeps a 12-megapixel
    // camera picture from costing tens of megabytes and milliseconds a round.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return {};
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize upright = turned ? stored.transposed() : stored;
    const QSize target = upright.scaled(box, Qt::KeepAspectRatio);
    // Qt scales a picture of one-bit colours to noise, so one kept as a
    // colour table is read whole and given true colour first. Only JPEG
    // decodes straight to a smaller size anyway.
    const QImage::Format kept = reader.imageFormat();
    const bool colourTable =
        kept == QImage::Format_Mono || kept == QImage::Format_MonoLSB || kept == QImage::Format_Indexed8;
    if (!colourTable)
        reader.setScaledSize(turned ? target.transposed() : target);

    g_decoderWarned = false;
    const QtMessageHandler previous = qInstallMessageHandler(noteDecoderWarning);
    QImage image = reader.read();
    qInstallMessageHandler(previous);
    if (g_decoderWarned)
        return {};
    if (colourTable && !image.isNull())
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32)
                    .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace brelonka
