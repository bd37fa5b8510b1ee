// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

class QPainter;

namespace brelonka {

class RandomSource;

// Draws one entry of the background colour list: the entry's text at x = 22
// and, left of it, its swatch outlined in black. The swatch of "Losowy" is
// new random rows at every painting.
void drawColourEntry(QPainter &painter, const QRect &rect, int index, const QString &text, const QBrush &brush,
                     const QColor &textColour, RandomSource &random);

// The background colour list, each entry with its swatch, the chosen one too.
class ColourList final : public QComboBox {
    Q_OBJECT

public:
    ColourList(RandomSource &random, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RandomSource &m_random;
};

} // namespace brelonka
