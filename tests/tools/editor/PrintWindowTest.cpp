// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/PrintWindow.h"

#include "fakes/TempFolder.h"
#include "tools/editor/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Stages 2 (ma-ma), 3 (ko-za), 4 (kot) and 7 (kro-wa); kot chosen in the list.
struct Printing {
    // The body runs after the members are initialised, so the window is built before the folder of
    // pictures exists and can read them only later, when it prints.
    Printing()
    {
        for (const QString &picture : pictures) {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            dir.makeFolder(QStringLiteral("Zasoby"));
            image.save(dir.file(QStringLiteral("Zasoby/") + picture), "JPG");
        }
    }
    // The PDF's words as one line: "-" sends pdftotext's result to standard output, and simplified
    // turns line and page breaks into single spaces. A file that cannot be read gives an empty
    // string, not a failure.
    QString text(const QString &pdf) const
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    }
    // Members are initialised in the order they are declared, and the window's initialiser uses
    // pictures, dir and dialogs, so the window must stay last. It is also destroyed first, while
    // the dialogs it refers to still exist.
    const QStringList pictures{QStringLiteral("ma-ma.jpg"), QStringLiteral("ko-za.jpg"), QStringLiteral("kot.jpg"),
                               QStringLiteral("kro-wa.jpg")};
    TempFolder dir;
    ScriptedDialogs dialogs;
    PrintWindow window{dialogs, pictures, {QStringLiteral("kot.jpg")}, dir.file(QStringLiteral("Zasoby"))};
};

} // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theWordsUpToAStageAreSavedAsThePdfOfTheKindChosen()
    {
        Printing run;
        QStringList stages;
        for (int i = 0; i < run.window.stage()->count(); ++i)
            stages.append(run.window.stage()->itemText(i));
        // The counts add up from stage to stage: mama alone, then koza, then kot. krowa, of stage
        // 7, is counted only in the first entry. The positions matter below, where stages are
        // chosen by index.
        QCOMPARE(stages, (QStringList{"wszystkie słowa (4 słowa)",
                                      "do etapu 2: sylaby otwarte z p, m, b, l, f, w, t, d (1 słowo)",
                                      "do etapu 3: sylaby otwarte z innymi spółgłoskami (2 słowa)",
                                      "do etapu 4: sylaby zamknięte (3 słowa)"}));
        run.window.kind()->setCurrentIndex(1);
        // Index 2 is "up to stage 3", which leaves mama and koza and so the syllables ma, ko and
        // za.
        run.window.stage()->setCurrentIndex(2);
        run.window.capitals()->setChecked(true);
        // The name is queued before the click, because the save dialog is answered from this list
        // while the click is being handled.
        run.dialogs.saveFiles.push_back(run.dir.file(QStringLiteral("tabela.pdf")));
        run.window.findChild<QPushButton *>(QStringLiteral("savePdf"))->click();
        QCOMPARE(run.dialogs.told.size(), 1);
        const QString table = run.text(run.dir.file(QStringLiteral("tabela.pdf")));
        QVERIFY2(table.startsWith(QStringLiteral("Tabela sylab")), qPrintable(table));
        for (const char *syllable : {"MA", "KO", "ZA"})
            QVERIFY2(table.contains(QLatin1String(syllable)), qPrintable(table));
        // The table does hold KO, from koza, so it is the whole KOT that must be missing.
        QVERIFY2(!table.contains(QStringLiteral("KOT")) && !table.contains(QStringLiteral("KRO")), qPrintable(table));
    }

    // A worksheet gives its answers only when asked; the choice is the
    // worksheet's alone.
    void aWorksheetWritesEachWordUnderItsPictureOnlyWhenAsked()
    {
        Printing run;
        // The kind chosen at the start is not the worksheet, so the box is off and cannot be
        // ticked.
        QVERIFY(!run.window.answers()->isChecked());
        QVERIFY(!run.window.answers()->isEnabled());
        run.window.kind()->setCurrentIndex(2);
        QVERIFY(run.window.answers()->isEnabled());
        // One window writes both files, so the second round shows that the box alone changes the
        // result. Each round has its own file and cannot read the other's.
        for (const bool asked : {false, true}) {
            run.window.answers()->setChecked(asked);
            const QString pdf = run.dir.file(asked ? QStringLiteral("z.pdf") : QStringLiteral("bez.pdf"));
            run.dialogs.saveFiles.push_back(pdf);
            run.window.findChild<QPushButton *>(QStringLiteral("savePdf"))->click();
            // Split into whole words, so that "koza" has to stand by itself and a longer word
            // holding it would not count.
            const QStringList words = run.text(pdf).split(QLatin1Char(' '));
            QCOMPARE(words.contains(QStringLiteral("koza")), asked);
            QCOMPARE(words.contains(QStringLiteral("mama")), asked);
        }
    }

    void theWordsChosenInTheListAloneAndNoneIsToldAndWritesNothing()
    {
        Printing run;
        // The chosen word is kot, handed to the window when Printing built it.
        run.window.chosenOnly()->setChecked(true);
        run.dialogs.saveFiles.push_back(run.dir.file(QStringLiteral("karty.pdf")));
        run.window.findChild<QPushButton *>(QStringLiteral("savePdf"))->click();
        // The whole text is compared: a second card, or any heading, would fail here.
        QCOMPARE(run.text(run.dir.file(QStringLiteral("karty.pdf"))), QStringLiteral("kot"));
        // kot is of stage 4: up to stage 2 nothing is left.
        run.window.stage()->setCurrentIndex(1);
        // A name is ready even though none should be used; if the window did go on to save, the
        // file would appear and the last check would fail.
        run.dialogs.saveFiles.push_back(run.dir.file(QStringLiteral("nic.pdf")));
        run.window.findChild<QPushButton *>(QStringLiteral("savePdf"))->click();
        // The save before this one may have told something too, so the last message is the one
        // that counts.
        QVERIFY(run.dialogs.told.last().startsWith(QStringLiteral("Nie ma żadnego słowa do wydruku")));
        QVERIFY(!QFile::exists(run.dir.file(QStringLiteral("nic.pdf"))));
    }

    void thePreviewShowsThePagesAPrinterWouldPrint()
    {
        Printing run;
        run.window.kind()->setCurrentIndex(2);
        int pages = -1;
        QString title;
        // preview() blocks in the dialog's own event loop, so the look at the dialog is queued
        // first and runs inside that loop.
        QTimer::singleShot(0, [&pages, &title] {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            // If the modal window is no print preview, pages stays -1 and the comparison below
            // fails.
            if (preview) {
                pages = preview->findChild<QPrintPreviewWidget *>()->pageCount();
                title = preview->windowTitle();
                // Closing the dialog ends its loop; without this preview() would not return.
                preview->reject();
            }
        });
        run.window.preview();
        // Four words, three to a page.
        QCOMPARE(pages, 2);
        QCOMPARE(title, QStringLiteral("Podgląd wydruku"));
    }
};

QTEST_MAIN(PrintWindowTest)
#include "PrintWindowTest.moc"
