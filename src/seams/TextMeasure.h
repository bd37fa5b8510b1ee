// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

namespace brelonka {

// "default" stands for the toolkit's default font.
inline const QString kDefaultFontName = QStringLiteral("default");
// The font the windows' forms are designed in, and the board's dashes.
inline const QString kFormFontName = QStringLiteral("MS Sans Serif");

struct LabelFont {
    QString family;
    int pointSize = 0; // used when set; otherwise pixelSize
    int pixelSize = 0;
    bool bold = true;

    bool operator==(const LabelFont &) const = default;
};

// Measures a caption in a font the way the window's labels will show it.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual QSize measure(const QString &text, const LabelFont &font) = 0;
};

} // namespace brelonka
