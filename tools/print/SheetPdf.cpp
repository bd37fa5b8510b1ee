// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/SheetPdf.h"

#include "qt/PictureDecoding.h"
#include "qt/QtRandomSource.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <functional>

namespace brelonka {

namespace {

// Draws printable syllable sheets for a list of words and can store them as an A4 PDF. A request's
// kind picks one of three painters, and each lays out its page in millimetres turned into device
// pixels, asking for a new page when the current one is full. The painters share one QPainter
// whose pen, brush and font carry over from step to step, so each step sets what it needs before
// drawing. Saving runs the same painting into a PDF writer over a temporary file, which replaces
// the target only once the document is finished.
constexpr int kDpi = 300;
// A home printer prints to about 5 mm of the edge; a little more is safe.
constexpr qreal kMargin = 12.0; // millimetres
constexpr int kCardColumns = 3;
constexpr int kCardRows = 4;
constexpr int kWordsPerWorksheet = 3;

// The board's letters: Arial, which Debian gives as its metric twin.
const QString kLetterFace = QStringLiteral("Liberation Sans");

qreal mm(const QPagedPaintDevice &device, qreal millimetres)
{
    // An inch is 25.4 mm, so at 300 dots an inch 5 mm comes to about 59 pixels. The device's own
    // resolution is asked for, which lets the same layout serve devices other than the PDF writer.
    return millimetres * device.logicalDpiX() / 25.4;
}

QFont letters(qreal pixels, bool bold = true)
{
    QFont font(kLetterFace);
    // The size is cut to a whole pixel and kept at 1 or more, since QFont refuses a pixel size of
    // zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(bold);
    return font;
}

// The largest letters at which the text fits the box, at most its height's share.
QFont fitted(QPainter &painter, const QString &text, const QSizeF &box, qreal heightShare = 0.7)
{
    qreal pixels = box.height() * heightShare;
    QFont font = letters(pixels);
    // Measured once at the height's size, then shrunk in proportion. In a box 200 wide and 100
    // high the letters start at 70 pixels; a text 280 wide at that size comes down to 70 * 200 /
    // 280 = 50. An empty text has no width and never reaches the division.
    const qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    if (width > box.width())
        font = letters(pixels * box.width() / width);
    return font;
}

// Leaves the dashed grey pen on the painter, so whoever writes text next must set black again.
void cuttingPen(QPainter &painter, const QPagedPaintDevice &device)
{
    QPen pen(QColor(0x80, 0x80, 0x80), mm(device, 0.3), Qt::DashLine);
    painter.setPen(pen);
}

// Takes a band 10 mm high; the table starts its first row 14 mm down, which leaves 4 mm between
// them.
void title(QPainter &painter, const QPagedPaintDevice &device, const QRectF &area, const QString &text)
{
    painter.setPen(Qt::black);
    painter.setFont(letters(mm(device, 6)));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), mm(device, 10)), Qt::AlignLeft | Qt::AlignVCenter,
                     text);
}

void paintCards(QPainter &painter, QPagedPaintDevice &device, const QRectF &area, const SheetRequest &request)
{
    // Repeats are already gone and the letters' case is settled here, so the loop draws the
    // strings as they come.
    const QStringList cards = cardSyllables(request.words, request.capitals);
    const QSizeF card(area.width() / kCardColumns, area.height() / kCardRows);
    const qreal pad = mm(device, 5);
    for (qsizetype i = 0; i < cards.size(); ++i) {
        // The place on the page, counted along the rows. With 12 cards a page, card 14 has place
        // 2: third column, first row of the second page.
        const qsizetype onPage = i % (kCardColumns * kCardRows);
        // The painter already stands on a first page, so a new one is asked for only from the
        // second dozen on; a last page that is exactly full is not followed by a blank one.
        if (i > 0 && onPage == 0)
            device.newPage();
        const QRectF box(area.left() + (onPage % kCardColumns) * card.width(),
                         area.top() + (onPage / kCardColumns) * card.height(), card.width(), card.height());
        cuttingPen(painter, device);
        painter.drawRect(box);
        const QRectF inner = box.adjusted(pad, pad, -pad, -pad);
        painter.setPen(Qt::black);
        // Each card gets its own size of letters, so a short syllable may be larger than a long
        // one on the same page.
        painter.setFont(fitted(painter, cards.at(i), inner.size()));
        painter.drawText(inner, Qt::AlignCenter, cards.at(i));
    }
}

void paintTable(QPainter &painter, QPagedPaintDevice &device, const QRectF &area, const SheetRequest &request)
{
    const SyllableTable table = syllableTable(request.words, request.stage);
    title(painter, device, area, QStringLiteral("Tabela sylab"));
    // One column more than there are vowels, for the rows' heads. Six vowels make seven columns,
    // each a seventh of the width.
    const auto columns = static_cast<qreal>(table.vowels.size() + 1);
    const QSizeF cell(area.width() / columns, mm(device, 16));
    // Where the next row starts. The row lambda holds it by reference and moves it on, so rows
    // must be drawn from top to bottom, and the text under the table reads its last value.
    qreal y = area.top() + mm(device, 14);
    // A row: its head, then its cells; a cell Polish spelling has not is left blank.
    const auto row = [&](const QString &head, const QStringList &texts, bool heads) {
        // A row is never split: one that would cross the bottom goes whole to the next page and
        // starts at its very top, where no title is drawn.
        if (y + cell.height() > area.bottom()) {
            device.newPage();
            y = area.top();
        }
        // Runs one past the texts' count because column 0 is the head; column n shows text n - 1.
        for (qsizetype column = 0; column <= texts.size(); ++column) {
            const QRectF box(area.left() + static_cast<qreal>(column) * cell.width(), y, cell.width(), cell.height());
            const QString written = column == 0 ? head : texts.at(column - 1);
            // Looked up in the table's own small letters, so this has to come before the change to
            // capitals below.
            const bool mark = !heads && column > 0 && table.marked.contains(written);
            painter.setPen(QPen(Qt::black, mm(device, 0.3)));
            // Amber for a syllable the words have, grey for a cell with no syllable, white for the
            // rest, the empty corner above the rows' heads included.
            painter.setBrush(mark ? QColor(0xff, 0xe0, 0x82) : written.isEmpty() && column > 0 ? QColor(0xee, 0xee, 0xee)
                                                                                              : QColor(Qt::white));
            painter.drawRect(box);
            // The box is drawn by now, so an empty cell still keeps its frame in the grid.
            if (written.isEmpty())
                continue;
            // The vowels' heads and the rows' heads in black, the syllables the words lack in grey.
            painter.setPen(mark || column == 0 || heads ? QColor(Qt::black) : QColor(0xb0, 0xb0, 0xb0));
            const QString shown = request.capitals ? written.toUpper() : written;
            // The 3 mm are taken from the whole width and height, which leaves 1.5 mm on each side
            // of the centred text.
            painter.setFont(fitted(painter, shown, box.size() - QSizeF(mm(device, 3), mm(device, 3)), 0.6));
            painter.drawText(box, Qt::AlignCenter, shown);
        }
        y += cell.height();
    };
    QStringList vowels;
    for (const char16_t vowel : table.vowels)
        vowels.append(QString(QChar(vowel)));
    row(QString(), vowels, true);
    // Rows and cells run in step: the cells at an index belong to the row head at the same index.
    for (qsizetype i = 0; i < table.rows.size(); ++i)
        row(table.rows.at(i), table.cells.at(i), false);
    painter.setBrush(Qt::NoBrush);
    if (table.others.isEmpty())
        return;
    QStringList others = table.others;
    if (request.capitals) {
        for (QString &other : others)
            other = other.toUpper();
    }
    const QString text = QStringLiteral("Inne sylaby tych słów: ") + others.join(QStringLiteral(", "));
    painter.setPen(Qt::black);
    painter.setFont(letters(mm(device, 5.5), false));
    // What is left of the page, less a gap of 6 mm. When the last row ends close to the bottom
    // this is little or nothing, and the check below then moves the text on.
    QRectF rest(area.left(), y + mm(device, 6), area.width(), area.bottom() - y - mm(device, 6));
    const QRectF needed = painter.boundingRect(rest, Qt::TextWordWrap, text);
    // The text is moved whole to a fresh page, not divided between two.
    if (needed.height() > rest.height()) {
        device.newPage();
        rest = area;
    }
    painter.drawText(rest, Qt::TextWordWrap, text);
}

// A worksheet's boxes for a word: one per syllable, as wide as the row
// leaves them, at most 40 mm.
QSizeF worksheetBox(const QPagedPaintDevice &device, qreal width, const SheetWord &word)
{
    // Counting at least one keeps the division below valid for a word without syllables.
    const qsizetype count = std::max<qsizetype>(1, word.syllables.size());
    // On the PDF's page the row is 125 mm wide, so four syllables get 31.25 mm each, while two
    // would get 62.5 and are held to 40.
    return {std::min(width / static_cast<qreal>(count), mm(device, 40)), mm(device, 24)};
}

// Sets three words a page, each in a block of equal height: the picture at the left, the boxes to
// glue into at its right, the shuffled pieces under the boxes. The random source serves only the
// order of the pieces.
void paintWorksheet(QPainter &painter, QPagedPaintDevice &device, const QRectF &area, const SheetRequest &request,
                    RandomSource &random)
{
    const qreal block = area.height() / kWordsPerWorksheet;
    const qreal gap = mm(device, 6);
    const QSizeF pictureSize(mm(device, 55), mm(device, 55));
    const qreal left = area.left() + pictureSize.width() + gap;
    const qreal width = area.right() - left;
    // Room around a syllable in its piece, so that ŁÓDŹ does not touch the
    // cut: a share of the piece, so that a long word's narrow pieces do not
    // shrink the sheet's letters more than they must.
    const auto around = [&device](const QSizeF &piece) {
        // The sum for both sides, not for each. A piece of 40 by 24 mm gives up 8 by 4.8 mm; one
        // only 8 mm wide gives up the least allowed, 2 mm.
        return QSizeF(std::max(mm(device, 2), piece.width() * 0.2), std::max(mm(device, 2), piece.height() * 0.2));
    };
    const auto shownOf = [&request](const QString &syllable) { return request.capitals ? syllable.toUpper() : syllable; };
    // Set at the first word of each page and kept for the other words on it, so it has to live
    // outside the loop.
    QFont sheetLetters;
    for (qsizetype i = 0; i < request.words.size(); ++i) {
        const SheetWord &word = request.words.at(i);
        const qsizetype onPage = i % kWordsPerWorksheet;
        if (i > 0 && onPage == 0)
            device.newPage();
        if (onPage == 0) {
            // One size of letters a sheet: the largest at which its longest
            // syllable fits its piece, so that no syllable looks more important.
            qreal pixels = -1;
            // Looks ahead over this page's words, fewer than three on a last page that is not
            // full.
            for (qsizetype n = i; n < std::min<qsizetype>(i + kWordsPerWorksheet, request.words.size()); ++n) {
                const QSizeF box = worksheetBox(device, width, request.words.at(n));
                const QSizeF piece = box - around(box);
                for (const QString &syllable : request.words.at(n).syllables) {
                    const qreal fits = fitted(painter, shownOf(syllable), piece).pixelSize();
                    // A negative value means that no syllable has been measured yet; from then on
                    // the smallest size wins.
                    pixels = pixels < 0 ? fits : std::min(pixels, fits);
                }
            }
            sheetLetters = letters(std::max<qreal>(pixels, 1));
        }
        const qreal top = area.top() + static_cast<qreal>(onPage) * block;
        const QRectF pictureBox(QPointF(area.left(), top), pictureSize);
        // Drawn at its printed size, the picture is embedded at the page's 300 pixels an inch.
        const QImage picture = decodeForBox(QDir(request.pictureFolder).filePath(word.picture),
                                            pictureSize.toSize());
        // Without a picture the space stays empty, and the rest of the block keeps its place.
        if (!picture.isNull()) {
            // An 800 by 600 picture fills the 55 mm width and is 41.25 mm high; the next line
            // centres it in its square.
            const QSizeF shown = QSizeF(picture.size()).scaled(pictureSize, Qt::KeepAspectRatio);
            painter.drawImage(QRectF(pictureBox.center() - QPointF(shown.width(), shown.height()) / 2, shown), picture);
        }
        // The answer under the picture only when asked for: on a worksheet
        // it would give the word away.
        if (request.answer) {
            painter.setPen(Qt::black);
            painter.setFont(letters(mm(device, 5), false));
            painter.drawText(
                QRectF(area.left(), pictureBox.bottom() + mm(device, 1), pictureSize.width(), mm(device, 8)),
                Qt::AlignHCenter | Qt::AlignTop, shownOf(word.word));
        }

        // The same measure the letters were fitted to at the top of the page, so the syllables fit
        // the pieces drawn here.
        const QSizeF box = worksheetBox(device, width, word);
        // The boxes to glue into, one per syllable.
        painter.setPen(QPen(Qt::black, mm(device, 0.5)));
        painter.setBrush(Qt::NoBrush);
        for (qsizetype n = 0; n < word.syllables.size(); ++n)
            painter.drawRect(QRectF(QPointF(left + static_cast<qreal>(n) * box.width(), top + mm(device, 4)), box));
        // The syllables to cut out, never in the reading order when they can be otherwise.
        const QStringList cut = shuffledSyllables(word.syllables, random);
        // The pieces start 34 mm below the block's top: 4 mm of space, a box of 24 and a gap of 6.
        const qreal cutTop = top + mm(device, 4) + box.height() + gap;
        for (qsizetype n = 0; n < cut.size(); ++n) {
            const QRectF piece(QPointF(left + static_cast<qreal>(n) * box.width(), cutTop), box);
            // Set anew for each piece, because the syllable's black pen replaced it.
            cuttingPen(painter, device);
            painter.drawRect(piece);
            painter.setPen(Qt::black);
            painter.setFont(sheetLetters);
            painter.drawText(piece, Qt::AlignCenter, shownOf(cut.at(n)));
        }
        // The dashed line parts two words, so there is none after the last on a page or the last
        // of all.
        if (onPage + 1 < kWordsPerWorksheet && i + 1 < request.words.size()) {
            cuttingPen(painter, device);
            painter.drawLine(QPointF(area.left(), top + block - gap / 2), QPointF(area.right(), top + block - gap / 2));
        }
    }
}

} // namespace

void paintSheets(QPainter &painter, QPagedPaintDevice &device, const SheetRequest &request, RandomSource &random)
{
    // The painter's origin lies at the corner of the printable area, inside the margins, so only
    // the area's size is taken from the layout.
    const QRectF area(QPointF(0, 0), QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()));
    switch (request.kind) {
    case SheetKind::Cards:
        paintCards(painter, device, area, request);
        break;
    case SheetKind::Table:
        paintTable(painter, device, area, request);
        break;
    case SheetKind::Worksheet:
        paintWorksheet(painter, device, area, request, random);
        break;
    }
}

// Returns false and fills *error when the file cannot be opened or committed, and leaves *error
// alone on success. The pointer must be valid, as failure writes through it unchecked.
bool saveSheetsPdf(const QString &path, const SheetRequest &request, RandomSource &random, QString *error)
{
    QSaveFile file(path);
    const auto failed = [&] {
        *error = QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    {
        // The braces around this end the painter first and then the writer, which completes the
        // PDF in the file; the commit below must come after that.
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter));
        // Has to be set before the painter starts, as the layout and the letters are measured from
        // it.
        writer.setResolution(kDpi);
        writer.setCreator(QStringLiteral("Brelonka"));
        QPainter painter(&writer);
        paintSheets(painter, writer, request, random);
    }
    // Only this puts the new file in the place of the old. If a write failed earlier the commit
    // fails too, and a file already at the path stays as it was.
    if (!file.commit())
        return failed();
    return true;
}

bool saveSheetsPdf(const QString &path, const SheetRequest &request, QString *error)
{
    QtRandomSource random;
    // Seeded afresh at each call, so printing the same words again can give another order of
    // pieces.
    random.seed(std::random_device()());
    return saveSheetsPdf(path, request, random, error);
}

} // namespace brelonka
