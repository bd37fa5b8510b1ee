// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/ProgressPdf.h"

#include "catalogue/PolishCounts.h"
#include "catalogue/ShownName.h"
#include "progress/ProgressCharts.h"
#include "record/ProgressReport.h"

#include <QChart>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>
#include <numeric>

namespace brelonka {

namespace {

// Paints a child's progress as an A4 report and saves it. The page is built from top to bottom:
// each helper draws at a given height and returns where it ended, and the caller passes that on,
// with a gap, to the next. Title, summary and charts come first, then two tables side by side, and
// a list of words takes whatever height remains. Nothing here starts a second page, so the order
// of the parts and their heights decide how much room that last list gets.
constexpr int kDpi = 300;
constexpr qreal kMargin = 15.0; // millimetres
constexpr int kListed = 8;      // hard words, and syllables, on the page
// The charts are laid out as on a screen and drawn scaled to the page.
const QSizeF kChartSize(720, 220);

qreal mm(qreal millimetres)
{
    // Relies on the writer being set to kDpi; at 300 dots an inch, 1 mm is about 11.8 pixels.
    return millimetres * kDpi / 25.4;
}

QFont font(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Draws text from the top of the given line and returns where the next begins.
qreal line(QPainter &painter, qreal x, qreal y, qreal width, const QString &text, const QFont &font,
           Qt::Alignment alignment = Qt::AlignLeft)
{
    painter.setFont(font);
    // Measured for the painter's own device, since metrics taken without one follow the screen's
    // resolution and would be far too small here.
    const qreal height = QFontMetricsF(font, painter.device()).height();
    painter.drawText(QRectF(x, y, width, height), static_cast<int>(alignment | Qt::AlignVCenter), text);
    return y + height;
}

// A table: a header row, whose cells may wrap, then a row per line; the first
// column to the left, the others centred. Returns where the table ends.
qreal table(QPainter &painter, qreal x, qreal y, const QList<qreal> &widths, const QStringList &header,
            const QList<QStringList> &rows)
{
    const QFont headerFont = font(8.5, true);
    const QFont cellFont = font(9);
    // The extra four tenths leave a little air above and below the text, which is centred in the
    // row.
    const qreal rowHeight = QFontMetricsF(cellFont, painter.device()).height() * 1.4;
    const qreal width = std::accumulate(widths.begin(), widths.end(), 0.0);
    const auto flags = [](int column) {
        return static_cast<int>((column == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    };
    // Puts the black pen back after the grey line, so the text of the next row is not grey.
    const auto rule = [&](qreal at) {
        painter.setPen(QPen(QColor(0xbd, 0xbd, 0xbd), mm(0.2)));
        painter.drawLine(QPointF(x, at), QPointF(x + width, at));
        painter.setPen(Qt::black);
    };
    // Must come before the measuring below, because boundingRect uses the font the painter holds.
    painter.setFont(headerFont);
    qreal headerHeight = rowHeight;
    for (int column = 0; column < header.size(); ++column) {
        // Ten rows of height is only room to wrap in; the height used is that of the wrapped text.
        // The millimetre taken off the width keeps neighbouring columns apart.
        const QRectF room(0, 0, widths[column] - mm(1), 10 * rowHeight);
        // The tallest wrapped header sets the height for all of them, never less than one row.
        // That is why the headers are measured in one pass and drawn in another.
        headerHeight = std::max(headerHeight,
                                painter.boundingRect(room, flags(column) | Qt::TextWordWrap, header[column]).height()
                                    + rowHeight * 0.4);
    }
    qreal left = x;
    for (int column = 0; column < header.size(); ++column) {
        painter.drawText(QRectF(left, y, widths[column] - mm(1), headerHeight), flags(column) | Qt::TextWordWrap,
                         header[column]);
        left += widths[column];
    }
    y += headerHeight;
    rule(y);
    painter.setFont(cellFont);
    for (const QStringList &cells : rows) {
        left = x;
        // Stops at the shorter of the two lists, so a row may hold fewer cells than there are
        // columns, as the single "żadne" does.
        for (int column = 0; column < cells.size() && column < widths.size(); ++column) {
            const QRectF room(left, y, widths[column] - mm(1), rowHeight);
            // Cells do not wrap as headers do: a text too wide for its column ends in an ellipsis,
            // which keeps the rows at one height.
            painter.drawText(room, flags(column),
                             QFontMetricsF(cellFont, painter.device()).elidedText(cells[column], Qt::ElideRight,
                                                                                  room.width()));
            left += widths[column];
        }
        y += rowHeight;
        rule(y);
    }
    return y;
}

qreal summaryTable(QPainter &painter, const QRectF &area, qreal y, const ProgressFigures &figures)
{
    // The label takes 37% of the width and the three figures share the rest, 21% each.
    const qreal label = area.width() * 0.37;
    const qreal column = (area.width() - label) / 3;
    QList<QStringList> rows;
    for (const SummaryLine &summary : progressSummary(figures))
        rows.append({summary.label, summary.thisWeek, summary.weeksBefore, summary.all});
    y = table(painter, area.left(), y, {label, column, column, column}, summaryHeaders(), rows);
    // What a parent would otherwise ask first: what counts as the first try.
    painter.setFont(font(8));
    // The explanation wraps to the full width under the table, and its measured height is added
    // below so that the chart starts clear of it.
    const QRectF room(area.left(), y + mm(1), area.width(), area.bottom() - y);
    const QString meaning = QString::fromUtf16(kFirstTryMeaning);
    painter.drawText(room, Qt::TextWordWrap, meaning);
    return y + mm(1) + painter.boundingRect(room, Qt::TextWordWrap, meaning).height();
}

// Takes over the chart: it is deleted with the scene on return, so the caller must not use the
// pointer afterwards.
qreal chart(QPainter &painter, const QRectF &area, qreal y, QChart *made)
{
    QGraphicsScene scene;
    scene.addItem(made); // the scene owns it from here
    made->setFont(font(8));
    made->setTitleFont(font(9, true));
    made->legend()->setFont(font(8));
    for (QAbstractAxis *axis : made->axes())
        axis->setLabelsFont(font(7.5));
    made->resize(kChartSize);
    // Keeps the proportions of the layout size, so the drawing fills its target exactly. On a page
    // 180 mm wide the chart is 180 * 220 / 720 = 55 mm high.
    const qreal height = area.width() * kChartSize.height() / kChartSize.width();
    scene.render(&painter, QRectF(area.left(), y, area.width(), height), QRectF(QPointF(0, 0), kChartSize));
    return y + height;
}

// Adds 1 mm under the heading's line, so that the value returned can be used at once as the top of
// what follows.
qreal heading(QPainter &painter, qreal x, qreal y, qreal width, const QString &text)
{
    return line(painter, x, y, width, text, font(10.5, true)) + mm(1);
}

// Every word met with how often, as many as fit above the bottom.
void wordsMet(QPainter &painter, const QRectF &area, qreal y, const ProgressFigures &figures)
{
    y = heading(painter, area.left(), y, area.width(), QStringLiteral("Słowa spotkane (ile razy)"));
    painter.setFont(font(9));
    // All that is left of the page below the heading; the search further down fills it.
    const QRectF box(area.left(), y, area.width(), area.bottom() - y);
    // Measures with the font set just above, the same one the list is drawn in at the end.
    // Changing the font in between would make the answer wrong.
    const auto fits = [&](const QString &text) {
        return painter.boundingRect(box, Qt::TextWordWrap, text).height() <= box.height();
    };
    // When not all fit, the words met most often stay, in the alphabet's order.
    QList<WordFigures> byMet = figures.words();
    // Stable, so words met equally often keep the order in which the figures list them, and the
    // cut between them falls the same way each time.
    std::stable_sort(byMet.begin(), byMet.end(),
                     [](const WordFigures &a, const WordFigures &b) { return a.met > b.met; });
    const QCollator polish = polishCollator();
    // Builds the text for the given number of most-met words, sorted again by the alphabet. With
    // 50 words and 48 kept, the ending speaks of the 2 left out; with all kept there is no ending.
    const auto textOf = [&](qsizetype kept) {
        QList<WordFigures> shown = byMet.mid(0, kept);
        std::sort(shown.begin(), shown.end(),
                  [&polish](const WordFigures &a, const WordFigures &b) { return polish.compare(a.word, b.word) < 0; });
        QStringList parts;
        // The no-break space holds a word and its count together, so a line can break only
        // elsewhere.
        for (const WordFigures &word : shown)
            parts.append(QStringLiteral("%1\u00a0%2").arg(shownName(word.word), QString::number(word.met)));
        QString text = parts.join(QStringLiteral(" · "));
        if (kept < byMet.size())
            text += QStringLiteral(" … i jeszcze %1 spotkanych rzadziej")
                        .arg(wordCountText(static_cast<int>(byMet.size() - kept)));
        return text;
    };
    // The most that fit, found by halves: fewer words never take more room,
    // and laying out every count one by one would grow with the square of
    // the words.
    qsizetype fitting = 0;
    // One more than there are words, so that showing all of them can still be the answer.
    qsizetype tooMany = byMet.size() + 1;
    while (tooMany - fitting > 1) {
        // Lies strictly between the two bounds, so each turn narrows them. With 10 words of which
        // 6 fit, the bounds start at 0 and 11; 5 fits, 8 does not, 6 fits, 7 does not, and the
        // search ends at 6.
        const qsizetype middle = fitting + (tooMany - fitting) / 2;
        (fits(textOf(middle)) ? fitting : tooMany) = middle;
    }
    // If not even one word fitted, this draws only the ending that counts the words left out.
    painter.drawText(box, Qt::TextWordWrap, textOf(fitting));
}

} // namespace

// Writes the whole document to a device already open for writing. Painter and writer are local, so
// the PDF is complete when this returns, by the early way out as well.
void paintProgressPdf(QIODevice *out, const QString &child, const ProgressFigures &figures, QDate today)
{
    QPdfWriter writer(out);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter));
    // The same constant mm() uses; the two must stay equal or the millimetres on the page would be
    // wrong.
    writer.setResolution(kDpi);
    writer.setTitle(QStringLiteral("Postępy: %1").arg(shownName(child)));
    writer.setCreator(QStringLiteral("Brelonka"));
    QPainter painter(&writer);
    const QRectF area(QPointF(0, 0), QSizeF(writer.pageLayout().paintRectPixels(kDpi).size()));

    // The value returned is not used, because the title shares this line and its taller letters
    // decide where the next one begins.
    line(painter, area.left(), 0, area.width(), dateText(today), font(9), Qt::AlignRight);
    // A name too long for the line is cut short of the date, not drawn over it.
    const qreal beforeDate = area.width() - QFontMetricsF(font(9), &writer).horizontalAdvance(dateText(today)) - mm(4);
    const QString title = QStringLiteral("Postępy: %1").arg(shownName(child));
    qreal y = line(painter, area.left(), 0, area.width(),
                   QFontMetricsF(font(18, true), &writer).elidedText(title, Qt::ElideRight, beforeDate),
                   font(18, true));
    y = line(painter, area.left(), y + mm(1), area.width(), playedText(figures), font(10));
    // With no word met there is nothing to tabulate, so the report ends after the title and the
    // line on play.
    if (figures.all().met == 0)
        return;
    y = summaryTable(painter, area, y + mm(4), figures);
    y = chart(painter, area, y + mm(4), wordsPerDayChart(figures));
    y = chart(painter, area, y + mm(2), firstTryChart(figures));

    QList<QStringList> hard;
    for (const WordFigures &word : figures.hardestWords(kListed))
        hard.append({shownName(word.word), QString::number(word.wrongOrders), QString::number(word.hints),
                     QString::number(word.met)});
    // A lone cell in place of an empty table body; the table draws just that first column.
    if (hard.isEmpty())
        hard.append({QStringLiteral("żadne")});
    QList<QStringList> syllables;
    for (const Counted &counted : figures.misplacedSyllables(kListed))
        syllables.append({shownName(counted.text), QString::number(counted.count)});
    if (syllables.isEmpty())
        syllables.append({QStringLiteral("żadna")});
    // On a 180 mm page the gap leaves 172 mm, shared as about 99.8 for the words, which have four
    // columns, and 72.2 for the syllables, which have two.
    const qreal gap = mm(8);
    const qreal wide = (area.width() - gap) * 0.58;
    const qreal narrow = area.width() - gap - wide;
    // Both headings start here, so the two tables stand level although their lengths may differ.
    const qreal top = y + mm(4);
    const qreal hardEnd =
        table(painter, area.left(),
              heading(painter, area.left(), top, wide, QStringLiteral("Najtrudniejsze słowa")),
              {wide * 0.37, wide * 0.21, wide * 0.21, wide * 0.21},
              {QStringLiteral("słowo"), QStringLiteral("złe ułożenia"), QStringLiteral("podpowiedzi"),
               QStringLiteral("spotkane")},
              hard);
    const qreal right = area.left() + wide + gap;
    const qreal syllablesEnd =
        table(painter, right,
              heading(painter, right, top, narrow, QStringLiteral("Sylaby nie na miejscu")),
              {narrow * 0.5, narrow * 0.5}, {QStringLiteral("sylaba"), QStringLiteral("ile razy")}, syllables);
    // The longer table decides, so that the list of words below overlaps neither.
    y = std::max(hardEnd, syllablesEnd);
    wordsMet(painter, area, y + mm(4), figures);
}

// Returns false with a message in *error when the file cannot be opened or committed; *error must
// be a valid pointer and is left alone on success.
bool saveProgressPdf(const QString &path, const QString &child, const ProgressFigures &figures, QDate today,
                     QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Nie można zapisać raportu w pliku %1: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    paintProgressPdf(&file, child, figures, today);
    // Until this succeeds the report exists only in a temporary file, so a failure leaves an
    // earlier report at the path untouched.
    if (!file.commit()) {
        *error = QStringLiteral("Nie można zapisać raportu w pliku %1: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace brelonka
