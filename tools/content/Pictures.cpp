// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Pictures.h"

#include "catalogue/PictureName.h"

#include <QFont>
#include <QPainter>
#if BRELONKA_HAVE_SVG
#include <QSvgRenderer>
#endif

namespace brelonka {

namespace {

// The game shows a picture in a box of about 620 pixels on a full HD screen.
constexpr int kSide = 640;
constexpr int kDrawn = 512;

QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QImage writtenWord(const QString &word)
{
    QImage canvas(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(96);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(canvas.rect(), Qt::AlignCenter, spokenNameOf(word));
    painter.end();
    const QRect ink = inkOf(canvas);
    return ink.isEmpty() ? QImage() : canvas.copy(ink).scaled(kDrawn, kDrawn, Qt::KeepAspectRatio,
                                                                Qt::SmoothTransformation);
}

} // namespace

QImage drawPicture(const QString &drawing, const QString &word, QString *fault)
{
    QImage picture(kSide, kSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawing.isEmpty()) {
        const QImage art = writtenWord(word);
        if (!art.isNull())
            painter.drawImage((kSide - art.width()) / 2, (kSide - art.height()) / 2, art);
        return picture;
    }
#if !BRELONKA_HAVE_SVG
    // The Windows build has no SVG reader: its sample set was drawn where
    // the program was built.
    if (fault)
        *fault = QStringLiteral("ta wersja programu nie czyta rysunków SVG (%1); użyj wersji dla Linuksa")
                     .arg(drawing);
    return {};
#else
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid()) {
        if (fault)
            *fault = QStringLiteral("nie mogę odczytać rysunku %1").arg(drawing);
        return {};
    }
    // Drawn from its vectors straight at the picture's pixels: no bitmap is
    // scaled on the way, so edges stay sharp.
    QSizeF size = renderer.viewBoxF().size();
    size.scale(kDrawn, kDrawn, Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((kSide - size.width()) / 2, (kSide - size.height()) / 2), size));
    return picture;
#endif
}

} // namespace brelonka
