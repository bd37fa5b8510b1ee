// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-page report read back as a PDF reader reads it (poppler's
// pdftotext), on children whose names and words come from outside.
#include "fakes/TempFolder.h"
#include "progress/ProgressPdf.h"

#include <QDateTime>
#include <QProcess>
#include <QTimeZone>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

const QDate kWednesday(2027, 1, 6);

WordProgress met(const QString &word, int wrongOrders = 0)
{
    WordProgress row;
    row.word = word;
    row.picture = word + QStringLiteral(".jpg");
    row.metMs = QDateTime(kWednesday, QTime(10, 0), QTimeZone(3600)).toMSecsSinceEpoch();
    row.utcOffsetS = 3600;
    row.outcome = WordOutcome::Solved;
    row.endMs = row.metMs + 5000;
    row.wrongOrders = wrongOrders;
    return row;
}

// The report's text, its lines joined as pdftotext lays them out.
QString reportText(const QString &child, const QList<WordProgress> &words, const TempFolder &folder)
{
    const QString pdf = folder.file(QStringLiteral("raport.pdf"));
    QString error;
    if (!saveProgressPdf(pdf, child, ProgressFigures(words, {}, kWednesday), kWednesday, &error))
        return error;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return QStringLiteral("pdftotext (poppler-utils) could not read the report");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class ProgressPdfTest : public QObject {
    Q_OBJECT

private slots:
    // A name with a line separator keeps its heading; a word with a
    // right-to-left override does not turn the text after it around; a word
    // that looks like the text's own places is put in as it is.
    void namesFromOutsideAreWrittenWholeInTheirOwnDirection()
    {
        TempFolder folder;
        const QString text = reportText(QStringLiteral("Ola\u2028Kowalska"),
                                        {met(QStringLiteral("\u202ekot"), 2), met(QStringLiteral("%1%2%3")),
                                         met(QStringLiteral("lis"))},
                                        folder);
        QVERIFY2(text.contains(QStringLiteral("Postępy: Ola Kowalska")), qPrintable(text));
        // The first try's meaning under the summary, as the guide gives it.
        QVERIFY2(text.simplified().contains(QStringLiteral("Za pierwszym razem: ułożone bez złego ułożenia, bez "
                                                           "sylaby położonej nie na miejscu, bez złego wskazania w "
                                                           "„Znajdź sylabę” i bez podpowiedzi przed ułożeniem.")),
                 qPrintable(text));
        // "%1%2%3 1 · lis 1" and the override's word, however a reader
        // writes it, before the counts it never reverses.
        QVERIFY2(text.contains(QStringLiteral("%1%2%3 1 · ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(" · lis 1")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("1 sil")) && !text.contains(QStringLiteral("1 tok")), qPrintable(text));
    }

    // Far more words than the page holds: the ones met most often stay, the
    // rest are counted, and the page stays one page.
    void aChildOfThousandsOfWordsHasTheMostMetListedAndTheRestCounted()
    {
        QList<WordProgress> words;
        for (int i = 0; i < 3000; ++i)
            words.append(met(QStringLiteral("słowo%1").arg(i, 4, 10, QLatin1Char('0'))));
        for (const char *often : {"hipopotam", "żyrafa"}) {
            for (int i = 0; i < 5; ++i)
                words.append(met(QString::fromUtf8(often)));
        }
        TempFolder folder;
        const QString text = reportText(QStringLiteral("Ala"), words, folder);
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
        QVERIFY2(text.contains(QStringLiteral("hipopotam 5")) && text.contains(QStringLiteral("żyrafa 5")),
                 qPrintable(text));
        const QRegularExpression rest(QStringLiteral("… i jeszcze (\\d+) słów spotkanych rzadziej"));
        const QRegularExpressionMatch counted = rest.match(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                                               .simplified());
        QVERIFY2(counted.hasMatch(), qPrintable(text));
        const int listed = static_cast<int>(text.count(QRegularExpression(QStringLiteral("słowo\\d{4} 1"))));
        // The page's last quarter, about 13 lines, under the first try's meaning.
        QVERIFY(listed > 80);
        QCOMPARE(listed + counted.captured(1).toInt(), 3000);
    }
};

QTEST_MAIN(ProgressPdfTest)
#include "ProgressPdfTest.moc"
