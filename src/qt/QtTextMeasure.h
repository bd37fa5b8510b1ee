// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/TextMeasure.h"

#include <QFont>
#include <QHash>
#include <QLabel>

namespace brelonka {

// The Qt font of a board font; "default" is the application's own font.
QFont toQFont(const LabelFont &font);

// Answers with the size a label takes for the caption, as the window's labels
// size themselves. Every answer is kept: the board measures the same ten
// captions again at each change of letter size or font.
class QtTextMeasure final : public TextMeasure {
public:
    QSize measure(const QString &text, const LabelFont &font) override;

private:
    QLabel m_probe;
    QHash<QString, QSize> m_known;
};

} // namespace brelonka
