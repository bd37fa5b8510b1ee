/*
 * Turns a label's font settings into a QFont and sizes text by setting both on one reused probe.
 */
#include "board/QtTextMeasure.h"

#include "settings/OptionTypes.h"

#include <QApplication>

namespace brelonka {

QFont toQFont(const LabelFont &font)
{
    QFont qfont(font.family == kDefaultFontName ? QApplication::font().family() : font.family);
    // A positive point size wins over the pixel size; with neither, the default size stays.
    if (font.pointSize > 0)
        qfont.setPointSize(font.pointSize);
    else if (font.pixelSize > 0)
        qfont.setPixelSize(font.pixelSize);
    qfont.setBold(font.bold);
    return qfont;
}

QSize QtTextMeasure::measure(const QString &text, const LabelFont &font)
{
    m_probe.setFont(toQFont(font));
    m_probe.setText(text);
    return m_probe.sizeHint();
}

} // namespace brelonka
