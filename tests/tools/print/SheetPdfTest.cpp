// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheets written as PDF and read back as a PDF reader reads them.
#include "print/SheetPdf.h"

#include "fakes/SeededRandom.h"
#include "fakes/TempFolder.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Polish letters in every word; a word of ten syllables; a picture that is no picture.
const QStringList kPictures{QStringLiteral("ró-ża.jpg"),   QStringLiteral("gę-si.jpg"),     QStringLiteral("łą-ka.jpg"),
                            QStringLiteral("ćma.jpg"),     QStringLiteral("koń.jpg"),       QStringLiteral("źre-bię.jpg"),
                            QStringLiteral("śli-mak.jpg"), QStringLiteral("zep-su-ty.jpg"),
                            QStringLiteral("ko-ło-wro-ty-ki-ko-ło-wro-ty-ki.jpg")};

// Gives the program's standard output, or an empty string if it cannot be started, takes over 30
// seconds or exits with a non-zero code. Callers look for expected text in the result, so a PDF
// tool that is not on the path shows up as a failed check in the test.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Makes a Zasoby folder with one file per entry of kPictures, and writes sheets from it next to
// that folder. The member dir is already built when the constructor's body runs, although it is
// declared last.
struct Folder {
    Folder()
    {
        // A camera's photo each, larger than it is printed, each of its own colour.
        int hue = 0;
        dir.makeFolder(QStringLiteral("Zasoby"));
        for (const QString &picture : kPictures) {
            QImage photo(2400, 1800, QImage::Format_RGB32);
            // The hue grows before use, so the nine pictures get 35, 70 and so on up to 315. An
            // eleventh picture would reach 385, past the largest hue of 359 that fromHsv accepts.
            photo.fill(QColor::fromHsv(hue += 35, 180, 200));
            // Four thousand letters x under a .jpg name: the file is there, but it cannot be
            // decoded as an image. The tests use it to see that its word is still printed.
            if (picture.startsWith(QLatin1String("zep")))
                dir.addFile(QStringLiteral("Zasoby/") + picture, QByteArray(4000, 'x'));
            else
                photo.save(dir.file(QStringLiteral("Zasoby/") + picture), "JPG");
        }
    }
    // Returns the path of the PDF, or the error text if saving failed, so a caller can test
    // whether the result exists as a file and print it if not. Each call starts a new generator
    // from the same seed and writes to the same karty.pdf, so a PDF must be read before the next
    // call on this folder.
    QString pdf(SheetKind kind, bool capitals = false, bool answers = false)
    {
        SeededRandom random(1);
        const QString path = dir.file(QStringLiteral("karty.pdf"));
        QString error;
        const bool saved = saveSheetsPdf(
            path, {kind, sheetWordsOf(kPictures), dir.file(QStringLiteral("Zasoby")), capitals, kLastStage, answers},
            random, &error);
        return saved ? path : error;
    }
    TempFolder dir;
};

} // namespace

class SheetPdfTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test of the same name without _data and runs that test once per
    // row. The kind travels as an int and is cast back to SheetKind there.
    void eachKindIsAnA4PdfWhoseTextHoldsEverySyllableWithItsPolishLetters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QStringList>("texts");
        // Nineteen syllables on cards of twelve to a page; the table on one;
        // nine words three to a page.
        QTest::addColumn<int>("pages");
        // The nineteen are the different syllables: ty occurs in two words, and the longest word
        // says its five syllables twice, yet each counts once. Twelve cards fill the first page
        // and the other seven go on a second.
        QTest::newRow("cards") << int(SheetKind::Cards) << false << false
                               << QStringList{"ró", "ża", "gę", "si", "łą", "ka", "ćma", "koń", "źre", "bię", "śli", "mak", "wro"} << 2;
        QTest::newRow("cards in capitals") << int(SheetKind::Cards) << true << false
                                           << QStringList{"RÓ", "ŻA", "GĘ", "ŁĄ", "ĆMA", "KOŃ", "ŹRE", "BIĘ", "ŚLI"} << 2;
        QTest::newRow("table") << int(SheetKind::Table) << false << false
                               << QStringList{"ró", "ża", "gę", "ka", "ćma", "koń", "źre", "bię", "mak", "śli", "wro", "Tabela"} << 1;
        QTest::newRow("table in capitals") << int(SheetKind::Table) << true << false
                                           << QStringList{"RÓ", "ŻA", "GĘ", "KA", "ĆMA", "ŚLI", "WRO"} << 1;
        QTest::newRow("worksheet") << int(SheetKind::Worksheet) << false << false
                                   << QStringList{"ża", "bię", "wro", "ćma", "koń"} << 3;
        // With answers the whole words must appear too, among them zepsuty, whose picture cannot
        // be read.
        QTest::newRow("worksheet with answers")
            << int(SheetKind::Worksheet) << false << true
            << QStringList{"róża", "gęsi", "łąka", "źrebię", "ślimak", "zepsuty", "ża", "bię", "wro"} << 3;
    }

    void eachKindIsAnA4PdfWhoseTextHoldsEverySyllableWithItsPolishLetters()
    {
        QFETCH(int, kind);
        QFETCH(bool, capitals);
        QFETCH(bool, answers);
        QFETCH(QStringList, texts);
        QFETCH(int, pages);
        Folder folder;
        const QString path = folder.pdf(static_cast<SheetKind>(kind), capitals, answers);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // The line break after the number makes the count exact: with 2 expected, a PDF of 20
        // pages does not match.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\n").arg(pages))), qPrintable(info));
        QVERIFY2(run(QStringLiteral("pdffonts"), {path}).contains(QStringLiteral(" yes ")), "the fonts are not embedded");
        // Splitting at white space, commas and colons leaves whole printed words, and contains()
        // on the list compares entire entries. So ża is found only where it stands alone, not as
        // part of róża.
        const QStringList words = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                                      .split(QRegularExpression(QStringLiteral("[\\s,:]+")), Qt::SkipEmptyParts);
        // This also covers a pdftotext that gave nothing: the list would be empty and the first
        // text would fail here, before the check below for words that must be absent could pass on
        // no output.
        for (const QString &text : texts)
            QVERIFY2(words.contains(text), qPrintable(text + QStringLiteral(" is not in ") + words.join(QLatin1Char(' '))));
        // A worksheet gives no word away unless asked to.
        if (kind == int(SheetKind::Worksheet) && !answers)
            QVERIFY2(!words.contains(QStringLiteral("róża")) && !words.contains(QStringLiteral("ślimak")),
                     qPrintable(words.join(QLatin1Char(' '))));
    }

    // One size of letters on a sheet, whatever the syllable and its word's
    // boxes: fitted to the longest, with room to its piece's edges (ŁÓDŹ too).
    void aWorksheetsSyllablesShareOneSizeAndKeepClearOfTheirEdges()
    {
        TempFolder dir;
        dir.makeFolder(QStringLiteral("Zasoby"));
        // One short word of a single wide syllable, one of five syllables and one of two, so that
        // the rows have different numbers of boxes to fit.
        const QStringList pictures{QStringLiteral("łódź.jpg"), QStringLiteral("ko-ło-wro-ty-ki.jpg"),
                                   QStringLiteral("o-ko.jpg")};
        for (const QString &picture : pictures) {
            QImage photo(400, 300, QImage::Format_RGB32);
            photo.fill(Qt::darkGreen);
            photo.save(dir.file(QStringLiteral("Zasoby/") + picture), "JPG");
        }
        SeededRandom random(1);
        const QString path = dir.file(QStringLiteral("karta.pdf"));
        QString error;
        QVERIFY2(saveSheetsPdf(path, {SheetKind::Worksheet, sheetWordsOf(pictures), dir.file(QStringLiteral("Zasoby")), true},
                               random, &error),
                 qPrintable(error));
        // With -bbox each word comes with the corners of its box in points, 72 to the inch, which
        // is the unit of all the limits below.
        const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]+)</word>"));
        // Heights are kept in whole tenths of a point, so tiny differences in the output do not
        // count as another size: 20.01 and 20.04 both become 200. One shared size leaves exactly
        // one entry, and finding no syllables at all leaves none, which fails as well.
        QSet<int> heights;
        // Stays 0 if ŁÓDŹ is never found as one word, and the last check refuses that. The limit
        // there works out at 113.4 - 22.6 = 90.8 points.
        double lodzWidth = 0;
        for (auto match = word.globalMatch(boxes); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // The syllables stand right of the 55 mm picture (12 + 55 mm is 190 points).
            if (found.captured(1).toDouble() < 190)
                continue;
            heights.insert(qRound((found.captured(4).toDouble() - found.captured(2).toDouble()) * 10));
            if (found.captured(5) == QStringLiteral("ŁÓDŹ"))
                lodzWidth = found.captured(3).toDouble() - found.captured(1).toDouble();
        }
        QCOMPARE(heights.size(), 1);
        // Its piece is 40 mm wide (113 points): at least 4 mm (11 points) clear each side.
        QVERIFY2(lodzWidth > 0 && lodzWidth <= 113.4 - 2 * 11.3, qPrintable(QString::number(lodzWidth)));
    }

    void theWorksheetHoldsOnePictureAWordAtAboutThreeHundredPixelsAnInch()
    {
        Folder folder;
        const QString path = folder.pdf(SheetKind::Worksheet);
        // The first two lines of the listing are the column titles and a rule of dashes; mid(2)
        // drops them, leaving one line per image.
        const QStringList images =
            run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        // Every word but the one whose picture is no picture; its word is printed all the same.
        QCOMPARE(images.size(), kPictures.size() - 1);
        for (const QString &line : images) {
            // The columns are padded with runs of spaces, which simplified() reduces to one so
            // that the split gives no empty fields.
            const QStringList columns = line.simplified().split(QLatin1Char(' '));
            // Counting from 0, column 12 is the horizontal resolution, x-ppi. A line with too few
            // columns gives 0 here and fails the range check. A photo 2400 pixels wide printed 55
            // mm wide would come to about 1100, so the range holds only if pictures are scaled
            // down before they are stored.
            const int xPpi = columns.value(12).toInt();
            QVERIFY2(xPpi >= 250 && xPpi <= 350, qPrintable(line));
        }
        // Three words to a page.
        QVERIFY(run(QStringLiteral("pdfinfo"), {path}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\n"))));
    }

    void theLongestSyllableStaysInsideItsCardAndTheLongestWordInsideItsRow()
    {
        Folder folder;
        // Both kinds are written to the same file, one replacing the other, so each is read
        // completely within its own turn.
        for (const SheetKind kind : {SheetKind::Cards, SheetKind::Worksheet}) {
            const QString path = folder.pdf(kind);
            const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
            const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\""));
            int seen = 0;
            for (auto match = word.globalMatch(boxes); match.hasNext(); ++seen) {
                const QRegularExpressionMatch found = match.next();
                // 12 mm is 34 points from each edge of 595; a card is a third of the 527 between.
                const double left = found.captured(1).toDouble();
                // The limits below leave a little slack for rounding: the right margin begins at
                // 595 - 34 = 561 points, and 561.4 is still accepted.
                const double right = found.captured(2).toDouble();
                QVERIFY2(left >= 33.9 && right <= 561.4, qPrintable(found.captured(0)));
                // Both edges must fall in the same third of the width. A word from 215 to 380
                // gives 1.03 and 1.97, both column 1; ending at 390 it would give 2.03, column 2,
                // and fail. The 0.1 taken off the right edge keeps a word that ends exactly on the
                // border in its own card.
                if (kind == SheetKind::Cards)
                    QVERIFY2(std::floor((left - 34.0) / 175.7) == std::floor((right - 34.0 - 0.1) / 175.7),
                             qPrintable(found.captured(0) + QStringLiteral(" leaves its card")));
            }
            // Without this, output with no words would pass, since the loop above would have
            // checked nothing.
            QVERIFY(seen > 10);
        }
    }

    void aFolderThatCannotTakeTheFileIsToldAndGetsNothing()
    {
        TempFolder dir;
        SeededRandom random(1);
        QString error;
        // The folder brak is never made, so the file cannot be created in it. The picture does not
        // exist either, but the error expected is the one about saving.
        QVERIFY(!saveSheetsPdf(dir.file(QStringLiteral("brak/karty.pdf")),
                               {SheetKind::Cards, sheetWordsOf({QStringLiteral("ko-za.jpg")}), dir.path(), false}, random,
                               &error));
        // Only the start of the message is compared, so details such as a path or a reason may
        // follow it.
        QVERIFY2(error.startsWith(QStringLiteral("Nie można zapisać pliku")), qPrintable(error));
        QVERIFY(!QFile::exists(dir.file(QStringLiteral("brak/karty.pdf"))));
    }
};

// Supplies main() with the Qt application object already set up before the tests run. The class
// with Q_OBJECT is defined in this .cpp rather than a header, so its generated moc code has to be
// included after it.
QTEST_MAIN(SheetPdfTest)
#include "SheetPdfTest.moc"
