// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ColourList.h"

#include "game/OptionTypes.h"
#include "qt/QtColour.h"
#include "seams/RandomSource.h"
#include "windows/SettingsLayout.h"

#include <QAbstractItemDelegate>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace brelonka {

namespace {

// The swatch covers columns 2 to 19 of an entry, so text starting at 22 leaves a gap of two
// pixels.
constexpr int kTextLeft = 22;

// Paints the rows of the opened list through drawColourEntry, the function the closed box uses
// too, so both look alike.
class ColourEntryDelegate final : public QAbstractItemDelegate {
public:
    ColourEntryDelegate(RandomSource &random, QObject *parent)
        : QAbstractItemDelegate(parent)
        , m_random(random)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool highlighted = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        painter->save();
        painter->setFont(option.font);
        drawColourEntry(*painter, option.rect, index.row(), index.data().toString(),
                        palette.brush(highlighted ? QPalette::Highlight : QPalette::Base),
                        palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text), m_random);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The width is the text's offset, the text itself and 4 pixels to spare on the right.
        const int width = kTextLeft + option.fontMetrics.horizontalAdvance(index.data().toString()) + 4;
        return {width, kColourItemHeight};
    }

private:
    RandomSource &m_random;
};

} // namespace

// Paints in layers: background, text, then swatch. The brush also fills the swatch when the index
// has no colour of its own.
void drawColourEntry(QPainter &painter, const QRect &rect, int index, const QString &text, const QBrush &brush,
                     const QColor &textColour, RandomSource &random)
{
    painter.fillRect(rect, brush);
    painter.save();
    // The clip keeps a long text inside the entry. The restore below lifts it again before the
    // swatch is drawn.
    painter.setClipRect(rect);
    painter.setPen(textColour);
    painter.drawText(QRect(rect.left() + kTextLeft, rect.top(), rect.width() - kTextLeft, rect.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();

    // The swatch: 18 pixels wide, one pixel short of the entry at top and bottom.
    const QRect swatch(rect.left() + 2, rect.top() + 1, 18, rect.height() - 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(brush);
    // With a one-pixel pen drawRect covers one column and one row more than its rectangle, hence
    // the -1: the outline then takes exactly 18 columns, and the inside 16.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    const QRect inside = swatch.adjusted(1, 1, -1, -1);
    // Tested before the range check, so this entry gets its rows whatever the table holds. One
    // number is drawn for each row: an entry 20 high has a swatch of 18 and 16 rows inside. Each
    // painting thus moves the shared random source on.
    if (index == kRandomBackground) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            painter.setPen(QPen(toQColor(Colour::fromBgr(static_cast<quint32>(random.random(0x1000000)))), 0));
            painter.drawLine(inside.left(), y, inside.right(), y);
        }
    } else if (index >= 0 && index < static_cast<int>(kBackgrounds.size())) {
        painter.fillRect(inside, toQColor(kBackgrounds[static_cast<std::size_t>(index)].swatch));
    } else {
        painter.fillRect(inside, brush);
    }
    painter.restore();
}

ColourList::ColourList(RandomSource &random, QWidget *parent)
    : QComboBox(parent)
    , m_random(random)
{
    // The list is the delegate's parent and deletes it.
    setItemDelegate(new ColourEntryDelegate(random, this));
}

// The style first draws the box with text and icon emptied, since it would otherwise put its own
// label where the entry goes. The text is therefore saved beforehand. With no current entry the
// placeholder is handed back to the style to draw.
void ColourList::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString shown = currentIndex() < 0 ? placeholderText() : option.currentText;
    option.currentText.clear();
    option.currentIcon = {};
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (currentIndex() < 0) {
        // Nothing chosen: the list's own text, as the toolkit draws it.
        option.currentText = shown;
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return;
    }
    drawColourEntry(painter, field, currentIndex(), shown, palette().brush(QPalette::Base),
                    palette().color(QPalette::Text), m_random);
}

} // namespace brelonka
