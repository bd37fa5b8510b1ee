// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/ProgressWindow.h"

#include "fakes/TempFolder.h"
#include "game/KeptExercises.h"
#include "record/RecordDatabase.h"
#include "tools/editor/ScriptedDialogs.h"

#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTimeZone>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Given to each window as its date, so "this week" is 4 to 10 January whatever day the tests run;
// 29 December falls in the week before.
const QDate kWednesday(2027, 1, 6); // its week starts on Monday 4 January

// Names as the view shows them: each isolated, in its own direction.
QStringList isolated(const QStringList &names)
{
    // U+2068 opens an isolate that takes its direction from its first strong letter, and U+2069
    // closes it.
    QStringList shown;
    for (const QString &name : names)
        shown.append(QChar(0x2068) + name + QChar(0x2069));
    return shown;
}

// A record on a scratch folder, or on the test's PostgreSQL server, emptied,
// with children and words written as the game writes them.
struct RecordOnScratch {
    // The variables are set before any record or window is opened, so the default places for data
    // and settings lie in the scratch folder and not in the user's home. The next RecordOnScratch
    // points them at its own folder.
    RecordOnScratch()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("dane"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.file(QStringLiteral("ustawienia"))));
    }
    // False when the server row has no server to run on.
    bool on(const QString &where)
    {
        // For the file row the address stays empty, which stands for the record's default place on
        // this machine.
        if (where == QLatin1String("server")) {
            // The variable holds the name of a file with the server's address in it, not the
            // address itself. Unset, it gives an empty name that cannot be opened, and the result
            // is false.
            QFile url(qEnvironmentVariable("BRELONKA_TEST_POSTGRES"));
            if (!url.open(QIODevice::ReadOnly))
                return false;
            address = QString::fromUtf8(url.readAll()).trimmed();
        }
        QString error;
        recordPlaceOf(address, &place, &error);
        RecordDatabase record;
        if (!record.open(place, RecordDatabase::Access::Write))
            return false;
        // Kept: a range-for over the optional's value would outlive it.
        const std::optional<QList<Child>> children = record.children();
        // The server outlives a test, so children left by an earlier run are removed here; a fresh
        // scratch folder has none.
        for (const Child &child : children.value_or(QList<Child>{}))
            record.removeChild(child.id);
        return true;
    }
    // Returns the new child's id, which word() takes. It needs a record that can be written, and
    // place has to be set by then.
    QString addChild(const char *name)
    {
        RecordDatabase record;
        record.open(place, RecordDatabase::Access::Write);
        return record.addChild(QString::fromUtf8(name))->id;
    }
    // A word met at a local time of Warsaw's winter, with what happened to it.
    void word(const QString &child, const char *word, const char *localTime, WordOutcome outcome, int seconds,
              int wrongOrders = 0, const char *misplaced = nullptr, int hints = 0, const char *exercise = "build")
    {
        // A failed QVERIFY here returns from this method only; the calling test is marked as
        // failed but runs on.
        RecordDatabase record;
        QVERIFY(record.open(place, RecordDatabase::Access::Write));
        const QDateTime local = QDateTime::fromString(QString::fromLatin1(localTime), Qt::ISODate);
        Fact fact;
        // A fresh id for each call, so the same word written twice counts as two meetings and not
        // as one.
        fact.wordId = QStringLiteral("w%1").arg(++m_words);
        fact.childId = child;
        fact.kind = Fact::Kind::WordMet;
        fact.folder = folder;
        // The split is given once: "ma-ma" becomes the word "mama" and the picture "ma-ma.jpg".
        fact.word = QString::fromUtf8(word).remove(QLatin1Char('-'));
        fact.picture = QString::fromUtf8(word) + QStringLiteral(".jpg");
        // The local time is read at a fixed hour east of UTC, so 10:00 is stored as 09:00 UTC
        // whatever time zone the machine is in.
        fact.atMs = QDateTime(local.date(), local.time(), QTimeZone(3600)).toMSecsSinceEpoch();
        fact.utcOffsetS = 3600;
        fact.exercise = QString::fromLatin1(exercise);
        QVERIFY(record.append(fact));
        const qint64 met = fact.atMs;
        // Turns the same fact into the word's next event, one step and one second on. Fields set
        // for an earlier event keep their values in the later ones.
        const auto next = [&](Fact::Kind kind) {
            ++fact.step;
            fact.kind = kind;
            fact.atMs += 1000;
        };
        for (int i = 0; i < wrongOrders; ++i) {
            next(Fact::Kind::WrongOrder);
            QVERIFY(record.append(fact));
        }
        // A null pointer means that no syllable was put in a wrong place.
        if (misplaced) {
            next(Fact::Kind::WrongPlace);
            fact.syllable = QString::fromUtf8(misplaced);
            fact.place = 1;
            QVERIFY(record.append(fact));
        }
        for (int i = 0; i < hints; ++i) {
            next(Fact::Kind::HintUsed);
            fact.hint = Hint::SpokenWord;
            QVERIFY(record.append(fact));
        }
        // An unfinished word has no closing event at all.
        if (outcome != WordOutcome::Unfinished) {
            next(Fact::Kind::WordEnded);
            fact.outcome = outcome;
            // The end is counted from the meeting, not from the last event, so seconds is the
            // whole time: żaba's three events come at 1, 2 and 3 s and its end at 20 s. It should
            // be larger than the number of events, or the word would end before the last of them.
            fact.atMs = met + seconds * 1000;
            QVERIFY(record.append(fact));
        }
    }
    // Łucja: this week "żaba" after a wrong order, a syllable out of place
    // and a hint, and "kot" at the first try; the week before, "żaba"
    // skipped. Ola's word is hers alone.
    QString lucjaAndOla()
    {
        // Only Łucja's id is returned, as tests that add more words add them to her.
        const QString lucja = addChild("Łucja");
        const QString ola = addChild("Ola");
        word(lucja, "żaba", "2027-01-05T10:00:00", WordOutcome::Solved, 20, 1, "ba", 1);
        word(lucja, "kot", "2027-01-05T10:01:00", WordOutcome::Solved, 6);
        word(lucja, "żaba", "2026-12-29T17:00:00", WordOutcome::Skipped, 3);
        word(ola, "lis", "2027-01-05T10:00:00", WordOutcome::Solved, 4, 3);
        return lucja;
    }

    // The row's heading comes first, then its cells from left to right. Each cell must have an
    // item, since its text is read without a check.
    static QStringList row(const QTableWidget *table, int row)
    {
        QStringList cells{table->verticalHeaderItem(row)->text()};
        for (int column = 0; column < table->columnCount(); ++column)
            cells.append(table->item(row, column)->text());
        return cells;
    }
    static QStringList items(const QListWidget *list)
    {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all.append(list->item(i)->text());
        return all;
    }
    // The rows are read from the model the view shows, so they come in the order of the current
    // sorting.
    static QStringList column(const QTableView *table, int column)
    {
        QStringList all;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            all.append(table->model()->index(row, column).data().toString());
        return all;
    }

    TempFolder dir;
    QString folder = QStringLiteral("/gry/Zasoby"); // where the words are met
    ScriptedDialogs dialogs;
    QString address;
    RecordPlace place;

private:
    int m_words = 0;
};

// The rows of a test that runs once on a file and once on a server; the test itself skips the
// second when on() finds no server.
void places()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("file") << QStringLiteral("file");
    QTest::newRow("server") << QStringLiteral("server");
}

} // namespace

// Each test writes its record first and builds the window afterwards, because the window is meant
// to show a record that is already there. What the window asks or tells goes through the scripted
// dialogs, so that can be checked too.
class ProgressWindowTest : public QObject {
    Q_OBJECT

private slots:
    // At the window's own size the table of words shows every column
    // without scrolling sideways, long words and long counts too.
    void theWordsTableFitsTheWindowAtItsOwnSize()
    {
        RecordOnScratch run;
        QVERIFY(run.on(QStringLiteral("file")));
        const QString ala = run.addChild("Ala");
        // Four different words with a time of 1,234 s and several kinds of trouble make both the
        // first column and the counts wide.
        for (const char *word : {"dżdżownica", "ka-ła-mar-ni-ca", "hipopotam", "kot"})
            run.word(ala, word, "2027-01-05T10:00:00", WordOutcome::Solved, 1234, 2, "ca", 3);
        ProgressWindow window(run.dialogs, run.address, kWednesday);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.showChild(QStringLiteral("Ala")));
        // The table gets its real size only once its tab is in front, so the tab is chosen before
        // the scroll bar is looked at.
        window.findChild<QTabWidget *>()->setCurrentWidget(window.words());
        QTRY_VERIFY(window.words()->isVisible());
        QCOMPARE(window.words()->model()->rowCount(), 4);
        // A maximum of 0 means there is nothing to scroll to. It is tried again for a while
        // because the layout may settle after the tab is shown.
        QTRY_COMPARE(window.words()->horizontalScrollBar()->maximum(), 0);
    }

    // Łucja's two words of "Policz sylaby" beside her three built ones.
    void eachExercisesWordsAndFirstTriesAreShownApart()
    {
        RecordOnScratch run;
        QVERIFY(run.on(QStringLiteral("file")));
        const QString lucja = run.lucjaAndOla();
        // The zeros and the null say "no trouble"; they are spelt out only to reach the last
        // argument, the exercise.
        run.word(lucja, "ko-za", "2027-01-05T11:00:00", WordOutcome::Solved, 5, 0, nullptr, 0, "count");
        run.word(lucja, "lo-dy", "2027-01-05T11:01:00", WordOutcome::Skipped, 5, 0, nullptr, 0, "count");

        ProgressWindow window(run.dialogs, run.address, kWednesday);
        QVERIFY(window.showChild(QStringLiteral("Łucja")));
        QCOMPARE(window.exercise()->currentText(), QStringLiteral("Wszystkie ćwiczenia"));
        // Five met are Łucja's three and these two; three solved are żaba, kot and koza, as the
        // skipped żaba and lody do not count.
        QVERIFY(window.heading()->text().contains(QStringLiteral("słowa spotkane: 5, ułożone: 3.")));
        const std::pair<const char16_t *, const char16_t *> shown[]{
            {u"Policz sylaby", u"słowa spotkane: 2, ułożone: 1."},
            {u"Ułóż słowo z sylab", u"słowa spotkane: 3, ułożone: 2."},
        };
        for (const auto &[exercise, figures] : shown) {
            const int index = window.exercise()->findText(QString::fromUtf16(exercise));
            // 0 is the entry for all exercises and -1 means not found, so both are refused.
            QVERIFY(index > 0);
            window.exercise()->setCurrentIndex(index);
            // Qt sends activated only for a user's own choice, not for setCurrentIndex, so the
            // test sends it by hand.
            emit window.exercise()->activated(index);
            QVERIFY2(window.heading()->text().contains(QString::fromUtf16(figures)), qPrintable(window.heading()->text()));
        }
        // The loop ends on the building exercise, where only kot was solved at the first try. With
        // koza from the other exercise it would be 2.
        QCOMPARE(window.figures()->all().firstTry, 1);
    }

    void theViewShowsEachChildsFiguresAsTheRecordHasThem_data() { places(); }
    void theViewShowsEachChildsFiguresAsTheRecordHasThem()
    {
        QFETCH(QString, where);
        RecordOnScratch run;
        if (!run.on(where))
            QSKIP("no PostgreSQL server: the ctest entry progress_window_postgres starts one");
        run.lucjaAndOla();

        ProgressWindow window(run.dialogs, run.address, kWednesday);
        QCOMPARE(RecordOnScratch::items(window.children()), isolated(QStringList{"Łucja", "Ola"}));
        // A small first letter on purpose: the child is found whatever the case of the name.
        QVERIFY(window.showChild(QStringLiteral("łucja")));
        QVERIFY(window.heading()->text().contains(QStringLiteral("Łucja")));
        // The two days are 5 January and 29 December, and the skipped żaba counts as met but not
        // as solved.
        QVERIFY(window.heading()->text().contains(QStringLiteral("Dni gry: 2, słowa spotkane: 3, ułożone: 2.")));
        // What the first try means, where a parent looks for it: the
        // summary's row and the table's column, as the guide says it.
        const QString meaning = QStringLiteral("Za pierwszym razem: ułożone bez złego ułożenia, bez sylaby "
                                               "położonej nie na miejscu, bez złego wskazania w „Znajdź sylabę” i "
                                               "bez podpowiedzi przed ułożeniem.");
        // Row 3 of the summary and column 3 of the words are both the first try, so the two must
        // explain it in the same words.
        QCOMPARE(window.summary()->verticalHeaderItem(3)->toolTip(), meaning);
        QCOMPARE(window.words()->model()->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(), meaning);
        // The week before is Łucja's first: one week, on average.
        const QStringList expected[]{
            {"Dni gry", "1", "1,0", "2"},
            {"Słowa spotkane", "2", "1,0", "3"},
            {"Słowa ułożone", "2 (100%)", "0,0 (0%)", "2 (67%)"},
            {"Ułożone za pierwszym razem", "1 (50%)", "0,0 (0%)", "1 (33%)"},
            {"Czas ułożenia słowa (mediana)", "13 s", "—", "13 s"},
        };
        // The columns are this week, the average of the weeks before, and the whole record. Shares
        // are of the words met: one first try in three is 33%. The median of 6 s and 20 s is 13 s;
        // the skipped word's 3 s are left out, so the week before has none.
        QCOMPARE(window.summary()->rowCount(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(RecordOnScratch::row(window.summary(), i), expected[i]);
        // kot gave no trouble and is not listed. żaba's two meetings include the skipped one.
        QCOMPARE(RecordOnScratch::items(window.hardestWords()),
                 QStringList{QStringLiteral("\u2068żaba\u2069: złe ułożenia 1, podpowiedzi 1 (spotkane 2 razy)")});
        QCOMPARE(RecordOnScratch::items(window.misplacedSyllables()), QStringList{QStringLiteral("\u2068ba\u2069: 1 raz")});
        // The charts: a point a day played, a point a week.
        QCOMPARE(window.figures()->days().size(), 2);
        QCOMPARE(window.figures()->weeks().size(), 2);
        QCOMPARE(RecordOnScratch::column(window.words(), 0), isolated(QStringList{"kot", "żaba"}));
        QCOMPARE(RecordOnScratch::column(window.words(), 1), (QStringList{"1", "2"}));
        // żaba's time is the 20 s of its solved meeting alone; the skipped 3 s do not pull it
        // down.
        QCOMPARE(RecordOnScratch::column(window.words(), 9), (QStringList{"6", "20"}));

        // Ola's own figures, nobody else's.
        window.children()->setCurrentRow(1);
        // Ola has no week before this one, so her average is a dash and not a zero.
        QCOMPARE(RecordOnScratch::row(window.summary(), 1), (QStringList{"Słowa spotkane", "1", "—", "1"}));
        QCOMPARE(RecordOnScratch::items(window.hardestWords()),
                 QStringList{QStringLiteral("\u2068lis\u2069: złe ułożenia 3, podpowiedzi 0 (spotkane 1 raz)")});
        // An empty list shows one line saying so, in place of no lines at all.
        QCOMPARE(RecordOnScratch::items(window.misplacedSyllables()), QStringList{QStringLiteral("Żadna.")});
        QVERIFY(run.dialogs.told.isEmpty());
    }

    void theTableOfWordsSortsNumbersAsNumbers()
    {
        RecordOnScratch run;
        QVERIFY(run.on(QStringLiteral("file")));
        const QString ala = run.addChild("Ala");
        // The times may be equal, since each call makes its own meeting; ten of them give the
        // count of two digits that the sorting needs.
        for (int i = 0; i < 10; ++i)
            run.word(ala, "pies", "2027-01-05T10:00:00", WordOutcome::Solved, 9);
        for (int i = 0; i < 2; ++i)
            run.word(ala, "kot", "2027-01-05T11:00:00", WordOutcome::Solved, 10);
        run.word(ala, "ósemka", "2027-01-05T12:00:00", WordOutcome::Skipped, 1);
        ProgressWindow window(run.dialogs, QString(), kWednesday);
        // Mouse events of a header go to its viewport, and the point clicked below is worked out
        // in the viewport's coordinates.
        QHeaderView *header = window.words()->horizontalHeader();
        // The Polish alphabet: ó after o, before p.
        QCOMPARE(RecordOnScratch::column(window.words(), 0), isolated(QStringList{"kot", "ósemka", "pies"}));
        // "Spotkane", clicked: 1, 2, 10, not "1", "10", "2".
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        QCOMPARE(RecordOnScratch::column(window.words(), 1), (QStringList{"1", "2", "10"}));
        // The time: the word never solved has none and sorts first.
        window.words()->sortByColumn(9, Qt::AscendingOrder);
        // pies took 9 s and kot 10 s. Compared as text, "10" would come before "9" and kot before
        // pies.
        QCOMPARE(RecordOnScratch::column(window.words(), 0), isolated(QStringList{"ósemka", "pies", "kot"}));
        window.words()->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(RecordOnScratch::column(window.words(), 0), isolated(QStringList{"pies", "ósemka", "kot"}));
    }

    void theCsvAndThePdfReportAreWrittenWholeWithPolishLettersAsText()
    {
        RecordOnScratch run;
        QVERIFY(run.on(QStringLiteral("file")));
        run.lucjaAndOla();
        ProgressWindow window(run.dialogs, QString(), kWednesday);
        const QString csv = run.dir.file(QStringLiteral("wyniki/łucja.csv"));
        const QString pdf = run.dir.file(QStringLiteral("wyniki/łucja.pdf"));
        // The folder is made first, because the old file written next cannot be opened in a folder
        // that does not exist.
        QVERIFY(QDir().mkpath(run.dir.file(QStringLiteral("wyniki"))));
        // A file chosen to be replaced (the dialog asked) is replaced whole.
        QFile old(csv);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("stary plik, dłuższy niż nowy, który go zastąpi w całości, bez resztek starego tekstu\n");
        old.close();
        // The names are used up one by one, so they stand in the order of the two clicks below.
        run.dialogs.saveFiles = {csv, pdf};
        QTest::mouseClick(window.button(QStringLiteral("exportCsv")), Qt::LeftButton);
        QTest::mouseClick(window.button(QStringLiteral("exportPdf")), Qt::LeftButton);
        // value(0) gives an empty string when nothing was suggested, so the check fails plainly
        // instead of reading past the end of the list.
        QVERIFY(run.dialogs.suggestedFiles.value(0).endsWith(QStringLiteral("/postępy-Łucja.csv")));
        QVERIFY(run.dialogs.suggestedFiles.value(1).endsWith(QStringLiteral("/postępy-Łucja.pdf")));

        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // One mark, as progress --csv writes it: the same bytes.
        QVERIFY(bytes.startsWith("\xef\xbb\xbf" "child,met_at,folder,word,picture,outcome,wrong_orders,wrong_places,"
                                 "hints,seconds,first_try,exercise\r\n"));
        // The mark at the start is three bytes long and is cut off before the text is split into
        // lines.
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // The heading and Łucja's three meetings; Ola's would make a fifth line.
        QCOMPARE(lines.size(), 4);
        // The rows run by time, so December comes first although it was written third. The last
        // figures are no wrong orders, places or hints, 3 s, and 0 because a skipped word is no
        // first try.
        QCOMPARE(lines[1], QStringLiteral("Łucja,2026-12-29T17:00:00+01:00,/gry/Zasoby,żaba,żaba.jpg,skipped,0,0,0,3,0,build"));
        QCOMPARE(lines[3], QStringLiteral("Łucja,2027-01-05T10:01:00+01:00,/gry/Zasoby,kot,kot.jpg,solved,0,0,0,6,1,build"));

        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The exit code means something only after the program has finished, so the wait is
        // checked first.
        QVERIFY2(pdftotext.waitForFinished(20000) && pdftotext.exitCode() == 0,
                 "pdftotext (poppler-utils) reads the report");
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const char *expected : {"Postępy: Łucja", "6 stycznia 2027", "żaba 2", "kot 1", "Najtrudniejsze słowa"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // lis is Ola's word and has no place in Łucja's report.
        QVERIFY(!text.contains(QStringLiteral("lis")));
        QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page: pdftotext ends each with a form feed
        QCOMPARE(run.dialogs.told,
                 (QStringList{QStringLiteral("Zapisano 3 słowa w pliku %1.").arg(csv),
                              QStringLiteral("Raport zapisano w pliku %1.").arg(pdf)}));

        // A folder that cannot take the file: told, nothing half-written.
        run.dialogs.told.clear();
        // This folder was not made, so the file cannot be opened for writing.
        run.dialogs.saveFiles = {run.dir.file(QStringLiteral("nie-ma/postępy.csv"))};
        QTest::mouseClick(window.button(QStringLiteral("exportCsv")), Qt::LeftButton);
        QCOMPARE(run.dialogs.told.size(), 1);
        QVERIFY(run.dialogs.told[0].startsWith(QStringLiteral("Nie można zapisać pliku")));
        // Cancelled: nothing asked of the record, nothing told.
        run.dialogs.told.clear();
        // The one name in saveFiles went to the click before, so the dialog has none to give now,
        // which counts as cancelling.
        QTest::mouseClick(window.button(QStringLiteral("exportPdf")), Qt::LeftButton);
        QVERIFY(run.dialogs.told.isEmpty());
    }

    void aChildGoesWithTheirRecordOnlyAfterTheQuestionAndTheLastTakesTheFile()
    {
        RecordOnScratch run;
        QVERIFY(run.on(QStringLiteral("file")));
        run.lucjaAndOla();
        ProgressWindow window(run.dialogs, QString(), kWednesday);
        // The first answer is no: the question must be asked, and both children must still be
        // there after it.
        run.dialogs.confirms = {false};
        QTest::mouseClick(window.button(QStringLiteral("removeChild")), Qt::LeftButton);
        // Łucja is first in the list and was not chosen by the test, so the window starts on its
        // first child.
        QCOMPARE(run.dialogs.asked,
                 QStringList{QStringLiteral("Usunąć dziecko „\u2068Łucja\u2069” i cały zapis jego postępów? Tego nie da się "
                                            "cofnąć.")});
        QCOMPARE(RecordOnScratch::items(window.children()), isolated(QStringList{"Łucja", "Ola"}));

        run.dialogs.confirms = {true};
        QTest::mouseClick(window.button(QStringLiteral("removeChild")), Qt::LeftButton);
        QCOMPARE(RecordOnScratch::items(window.children()), isolated(QStringList{"Ola"}));
        {
            // The record is read afresh instead of trusting what the window shows. The braces end
            // this reader before the last child is removed and the file has to go.
            RecordDatabase record;
            QVERIFY(record.open(run.place, RecordDatabase::Access::Read));
            // What is left is Ola's single word.
            QCOMPARE(record.progress()->size(), 1);
            QCOMPARE(record.misplacedSyllables(QStringLiteral("Łucja"))->size(), 0);
        }
        run.dialogs.confirms = {true};
        QTest::mouseClick(window.button(QStringLiteral("removeChild")), Qt::LeftButton);
        QVERIFY(RecordOnScratch::items(window.children()).isEmpty());
        // With no child left the record's file itself is deleted, not just emptied.
        QVERIFY(!QFile::exists(run.place.file));
        QVERIFY(window.heading()->text().contains(QStringLiteral("Nie ma jeszcze dzieci")));
        // With nobody in the list there is no report to write, so the button is off.
        QVERIFY(!window.button(QStringLiteral("exportPdf"))->isEnabled());
        QVERIFY(run.dialogs.told.isEmpty());
    }

    // Names put into the file by hand, past what the editor takes: one with a
    // line separator, one of 10,000 letters, a word with a right-to-left
    // override. Each is shown whole on its line, the text after it in its
    // own direction, and the window stays on the screen.
    void namesOfAnyLengthOrDirectionAreShownWholeAndTheWindowStaysOnTheScreen()
    {
        RecordOnScratch run;
        QVERIFY(run.on(QStringLiteral("file")));
        const QString ola = run.addChild("Ola");
        const QString longName(10000, QLatin1Char('a'));
        {
            // The connection has its own name so that it cannot clash with others. The inner block
            // ends db and query before removeDatabase, which must not find the connection still in
            // use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by-hand"));
            db.setDatabaseName(run.place.file);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // name_key is the name in small letters and is changed along with the name, so that
            // the two still match.
            query.prepare(QStringLiteral("UPDATE child SET name = :name, name_key = :key WHERE id = :id"));
            query.bindValue(QStringLiteral(":name"), QStringLiteral("Ola\u2028Kowalska"));
            query.bindValue(QStringLiteral(":key"), QStringLiteral("ola\u2028kowalska"));
            query.bindValue(QStringLiteral(":id"), ola);
            QVERIFY(query.exec());
            query.prepare(QStringLiteral("INSERT INTO child (id, name, name_key, colour, added_ms) "
                                         "VALUES ('dlugie', :name, :name, '#e53935', 0)"));
            // One value serves as both name and key, as the long name is in small letters already.
            query.bindValue(QStringLiteral(":name"), longName);
            QVERIFY(query.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("by-hand"));
        // U+202E forces the letters after it to run from right to left until something ends its
        // effect.
        run.word(ola, "\u202ekot", "2027-01-05T10:00:00", WordOutcome::Solved, 6, 2);
        run.word(QStringLiteral("dlugie"), "lis", "2027-01-05T10:00:00", WordOutcome::Solved, 4, 1);
        ProgressWindow window(run.dialogs, QString(), kWednesday);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.showChild(QStringLiteral("Ola\u2028Kowalska")));
        // The line separator in the stored name is shown as a plain space, which keeps the name on
        // one line.
        const QString isolatedOla = QStringLiteral("\u2068Ola Kowalska\u2069");
        QVERIFY2(window.heading()->text().contains(isolatedOla), qPrintable(window.heading()->text()));
        QVERIFY(RecordOnScratch::items(window.children()).contains(isolatedOla));
        // The override ends with the word: the counts after it read as written.
        QCOMPARE(RecordOnScratch::items(window.hardestWords()),
                 QStringList{QStringLiteral("\u2068\u202ekot\u2069: złe ułożenia 2, podpowiedzi 0 (spotkane 1 raz)")});
        const int screen = window.screen()->availableGeometry().width();
        for (int row = 0; row < 2; ++row) {
            window.children()->setCurrentRow(row);
            // The window lays itself out again in the event loop, so the events are handled before
            // its width is measured.
            QApplication::processEvents();
            QVERIFY2(window.frameGeometry().width() <= screen,
                     qPrintable(QStringLiteral("%1 px wide").arg(window.frameGeometry().width())));
            // The smallest width the layout accepts is checked too: a long label could leave the
            // window fitting now and still push it wider later.
            QVERIFY2(window.minimumSizeHint().width() <= screen,
                     qPrintable(QStringLiteral("at least %1 px wide").arg(window.minimumSizeHint().width())));
        }
        // The file the report of such a name is offered in is a file any
        // system can make; the heading stays a line or two.
        window.children()->setCurrentRow(0);
        // No file name is scripted, so nothing is saved; only the name the window offered matters.
        QTest::mouseClick(window.button(QStringLiteral("exportPdf")), Qt::LeftButton);
        const QString offered = QFileInfo(run.dialogs.suggestedFiles.value(0)).fileName();
        // 10,000 letters are cut to a name of fewer than 100 characters, while common file systems
        // stop at about 255 bytes.
        QVERIFY2(offered.startsWith(QStringLiteral("postępy-aaaa")) && offered.size() < 100, qPrintable(offered));
        QVERIFY(window.heading()->heightForWidth(window.heading()->width()) < 4 * window.fontMetrics().height());
        QVERIFY(run.dialogs.told.isEmpty());
    }

    // "Sylaby": each stage's syllables known, being learnt and not yet met,
    // and the words the deck would deal next, from the folder played last,
    // up to the child's own stage.
    void theSyllablesTabShowsWhatTheChildKnowsByStageAndWhatComesNext()
    {
        RecordOnScratch run;
        QVERIFY(run.on(QStringLiteral("file")));
        // A real folder this time, set before any word is written: the words to come next are
        // taken from the pictures in it, and each fact carries its path.
        run.folder = run.dir.file(QStringLiteral("gra/Zasoby"));
        QVERIFY(QDir().mkpath(run.folder));
        for (const char *picture : {"ma-ma", "ko-za", "kot", "lo-dy"}) {
            // The pictures are left empty, because this test needs only their names, which give
            // the words and their splits.
            QFile file(run.folder + QLatin1Char('/') + QLatin1String(picture) + QStringLiteral(".jpg"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString ala = run.addChild("Ala");
        // Six meetings a minute apart, from 10:00 to 10:05; the pattern has room for one digit, so
        // n must stay below 10.
        for (int n = 0; n < 6; ++n)
            run.word(ala, "ma-ma", qPrintable(QStringLiteral("2027-01-05T10:0%1:00").arg(n)), WordOutcome::Solved, 5);
        run.word(ala, "ko-za", "2027-01-05T10:10:00", WordOutcome::Solved, 20, 0, "za");
        // A stage of the method, its syllables each with its estimate where met.
        struct Row {
            // Each syllable is mapped to its estimate in per cent.
            QMap<QString, int> known;
            QMap<QString, int> learning;
            QStringList notMet;
        };
        // Reads the tab's table back from its HTML: the stage's digit, then the cells of syllables
        // known, being learnt and not met. A stage with no row in the table gets no entry in the
        // map, which the checks with contains rely on.
        const auto rows = [](const QString &html) {
            QMap<int, Row> all;
            static const QRegularExpression row(QStringLiteral(
                "<tr><td>(\\d)\\. [^<]*</td><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td></tr>"));
            // Without Qt's Unicode option \w takes only ASCII letters, so the syllables whose
            // estimates are checked here have no Polish ones.
            static const QRegularExpression estimate(QStringLiteral("(\\w+)\\s+(\\d+)\\s+%"));
            for (const QRegularExpressionMatch &match : row.globalMatch(html)) {
                Row &of = all[match.captured(1).toInt()];
                for (const auto &[column, into] : {std::pair(2, &of.known), std::pair(3, &of.learning)}) {
                    // Tags and entities such as &nbsp; are resolved first, so the pattern for an
                    // estimate sees plain text.
                    const QString text = QTextDocumentFragment::fromHtml(match.captured(column)).toPlainText();
                    for (const QRegularExpressionMatch &each : estimate.globalMatch(text))
                        into->insert(each.captured(1), each.captured(2).toInt());
                }
                // This column has no estimates, so it is split at its spaces; an empty cell gives
                // an empty list.
                of.notMet = QTextDocumentFragment::fromHtml(match.captured(4))
                                .toPlainText()
                                .simplified()
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            }
            return all;
        };
        // The words named after "Co dalej:", up to the first full stop or tag, without their
        // isolating marks and in the order shown.
        const auto nextWords = [](const QString &html) {
            static const QRegularExpression next(QStringLiteral("<b>Co dalej:</b> ([^.<]*)\\."));
            // Each word isolated in its own direction, as a name from outside is.
            return next.match(html).captured(1).remove(QChar(0x2068)).remove(QChar(0x2069)).split(QStringLiteral(", "));
        };
        {
            ProgressWindow window(run.dialogs, run.address, kWednesday);
            QVERIFY(window.showChild(QStringLiteral("Ala")));
            const QString html = window.knowledge()->text();
            const QMap<int, Row> stages = rows(html);
            // ma: six words right; lo and dy never met.
            const Row &two = stages.value(2);
            // Either column will do, so the test does not depend on the estimate at which a
            // syllable passes from learnt to known.
            QVERIFY(two.known.contains(QStringLiteral("ma")) || two.learning.contains(QStringLiteral("ma")));
            QCOMPARE(two.notMet, QStringList({QStringLiteral("lo"), QStringLiteral("dy")}));
            // Once, though mama holds it twice and it is met.
            QCOMPARE(html.count(QStringLiteral("&nbsp;ma&nbsp;")), 1);
            // za was placed at a wrong place, ko was not.
            const Row &three = stages.value(3);
            QVERIFY2(three.learning.contains(QStringLiteral("za")), qPrintable(html));
            // ko is looked up among the known, then among those being learnt; -1 stands for
            // neither and fails the next check.
            const int ko = three.known.value(QStringLiteral("ko"), three.learning.value(QStringLiteral("ko"), -1));
            // Both syllables were met in the same word, so only za's wrong place can set their
            // estimates apart.
            QVERIFY(ko > three.learning.value(QStringLiteral("za")));
            QCOMPARE(stages.value(4).notMet, QStringList{QStringLiteral("kot")});
            QVERIFY(!stages.contains(6)); // no syllable of that stage in sight
            // New words first: mama is just right, koza with trouble just now.
            const QStringList next = nextWords(html);
            // The first two are compared as a set, since either of the new words may lead.
            QCOMPARE(QSet<QString>(next.begin(), next.begin() + 2),
                     QSet<QString>({QStringLiteral("kot"), QStringLiteral("lody")}));
        }
        // Ala's own stage on this machine keeps kot (stage 4) out.
        QVERIFY(keepExercise(keptExercisesPath(), ala, ExerciseOption::Stage, 3));
        {
            ProgressWindow window(run.dialogs, run.address, kWednesday);
            QVERIFY(window.showChild(QStringLiteral("Ala")));
            const QString html = window.knowledge()->text();
            QVERIFY(!nextWords(html).contains(QStringLiteral("kot")));
            // The limit shortens the table as well: stage 4, which listed kot above, has no row
            // any more.
            QVERIFY(!rows(html).contains(4));
            QVERIFY(html.contains(QStringLiteral("(do etapu 3)")));
        }
        // The folder gone from this machine: the table stays, what comes next cannot be told.
        QVERIFY(QDir(run.folder).removeRecursively());
        ProgressWindow window(run.dialogs, run.address, kWednesday);
        QVERIFY(window.showChild(QStringLiteral("Ala")));
        QVERIFY(window.knowledge()->text().contains(QStringLiteral("nie ma na tym komputerze")));
        // The estimates come from the record, so za is still listed although its picture is gone.
        QVERIFY(rows(window.knowledge()->text()).value(3).learning.contains(QStringLiteral("za")));
        QVERIFY(run.dialogs.told.isEmpty());
    }

    void lookingMakesNoRecordAndAChildWhoNeverPlayedIsSaidSo()
    {
        RecordOnScratch run;
        // on() would open the record for writing and so might make the file, so only its place is
        // worked out here.
        QString error;
        recordPlaceOf(QString(), &run.place, &error);
        {
            // The window is opened and closed again inside the block, so the search for files that
            // follows also covers what closing it might have written.
            ProgressWindow window(run.dialogs, QString(), kWednesday);
            QVERIFY(window.heading()->text().contains(QStringLiteral("Nie ma jeszcze dzieci")));
            QVERIFY(!window.button(QStringLiteral("removeChild"))->isEnabled());
        }
        QVERIFY(filesUnder(run.dir.path()).empty());
        // This is the first write, and it makes the record that the second window opens.
        run.addChild("Staś");
        ProgressWindow window(run.dialogs, QString(), kWednesday);
        QVERIFY(window.heading()->text().contains(QStringLiteral("Jeszcze nie grało")));
        // There are no words to export yet, but a child who never played can still be removed.
        QVERIFY(!window.button(QStringLiteral("exportCsv"))->isEnabled());
        QVERIFY(window.button(QStringLiteral("removeChild"))->isEnabled());
        QVERIFY(run.dialogs.told.isEmpty());
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "ProgressWindowTest.moc"
