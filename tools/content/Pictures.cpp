#include "content/Pictures.h"

#include "catalogue/PictureName.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace brelonka {

namespace {

constexpr int kSide = 400;
constexpr int kDrawn = 320;
// Noto Color Emoji holds bitmaps of about 136 pixels; they are drawn at that
// size and scaled once, smoothly, to fill the picture.
constexpr int kEmojiPixels = 109;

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

QImage drawn(const QString &text, const QFont &font, QColor colour)
{
    QImage canvas(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    painter.end();
    const QRect ink = inkOf(canvas);
    return ink.isEmpty() ? QImage() : canvas.copy(ink);
}

QString missingEmoji(const QFont &font, const QString &emoji)
{
    const QString family = QStringLiteral("Noto Color Emoji");
    if (QFontInfo(font).family() != family)
        return QStringLiteral("brak czcionki %1 (pakiet fonts-noto-color-emoji)").arg(family);
    const QFontMetrics metrics(font);
    for (const char32_t character : emoji.toUcs4()) {
        // Selectors and joiners only shape the characters around them.
        if (character == 0xFE0F || character == 0x200D)
            continue;
        if (!metrics.inFontUcs4(character))
            return QStringLiteral("czcionka %1 nie ma znaku %2").arg(family).arg(character, 0, 16).toUpper();
    }
    return {};
}

} // namespace

QImage drawPicture(const QString &emoji, const QString &word, QString *fault)
{
    QImage art;
    if (!emoji.isEmpty()) {
        QFont font(QStringLiteral("Noto Color Emoji"));
        font.setPixelSize(kEmojiPixels);
        if (const QString missing = missingEmoji(font, emoji); !missing.isEmpty()) {
            if (fault)
                *fault = missing;
            return {};
        }
        art = drawn(emoji, font, Qt::black);
    }
    if (art.isNull()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(64);
        font.setBold(true);
        art = drawn(spokenNameOf(word), font, Qt::black);
    }

    QImage picture(kSide, kSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (art.isNull())
        return picture;
    const QImage scaled = art.scaled(kDrawn, kDrawn, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.drawImage((kSide - scaled.width()) / 2, (kSide - scaled.height()) / 2, scaled);
    return picture;
}

} // namespace brelonka
