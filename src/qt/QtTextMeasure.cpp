// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtTextMeasure.h"

#include "seams/TextMeasure.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

namespace brelonka {

QFont toQFont(const LabelFont &font)
{
    QFont qfont(font.family == kDefaultFontName ? QApplication::font().family() : font.family);
    if (font.pointSize > 0)
        qfont.setPointSize(font.pointSize);
    else if (font.pixelSize > 0)
        qfont.setPixelSize(font.pixelSize);
    qfont.setBold(font.bold);
    return qfont;
}

QSize QtTextMeasure::measure(const QString &text, const LabelFont &font)
{
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(font.family)
                            .arg(font.pointSize)
                            .arg(font.pixelSize)
                            .arg(font.bold)
                            .arg(text);
    if (const auto known = m_known.constFind(key); known != m_known.constEnd())
        return *known;
    m_probe.setFont(toQFont(font));
    m_probe.setText(text);
    const QSize hint = m_probe.sizeHint();
    // A label's own size hint drops trailing spaces, but a space is the
    // split view's unit and "- " its dash: they count, as they do on screen.
    const int advance = QFontMetrics(m_probe.font()).horizontalAdvance(text);
    const QSize size(std::max(hint.width(), advance), hint.height());
    m_known.insert(key, size);
    return size;
}

} // namespace brelonka
