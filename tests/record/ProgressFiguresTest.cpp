// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/ProgressFigures.h"
#include "record/ProgressReport.h"

#include "fakes/QtPrinters.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace brelonka;

namespace {

// Checks how a child's word records become figures for a parent, and how those figures become
// Polish text. Each test builds WordProgress rows with met() and withTrouble(), hands them to
// ProgressFigures with a fixed day standing for today, and reads back totals, days, weeks and
// words. The summary tests take the same route one step further, through progressSummary(), or
// call the text functions directly on values made by hand. The rows carry their own UTC offset,
// given in seconds, because days and weeks are cut by the child's clock.
constexpr int kWarsawWinter = 3600;

// A word met at a local time of the child's, in Warsaw's winter offset.
WordProgress met(const char *word, const char *localTime, WordOutcome outcome = WordOutcome::Solved,
                 qint64 solveMs = 10'000)
{
    WordProgress row;
    row.child = QStringLiteral("Ola");
    row.word = QString::fromUtf8(word);
    const QDateTime local = QDateTime::fromString(QString::fromLatin1(localTime), Qt::ISODate);
    // Only the date and the time of day are kept from the parsed value; they are then read again
    // at the row's fixed offset. 17:00 becomes 16:00 UTC whatever zone the test machine is set to.
    row.metMs = QDateTime(local.date(), local.time(), QTimeZone(kWarsawWinter)).toMSecsSinceEpoch();
    row.utcOffsetS = kWarsawWinter;
    row.outcome = outcome;
    // An unfinished word has no end, so endMs keeps the value a new row has and solveMs is
    // ignored.
    if (outcome != WordOutcome::Unfinished)
        row.endMs = row.metMs + solveMs;
    return row;
}

// Takes the row by value and returns it changed, so it can wrap a met() call inside a list of
// words.
WordProgress withTrouble(WordProgress row, int wrongOrders, int wrongPlaces, int hints)
{
    row.wrongOrders = wrongOrders;
    row.wrongPlaces = wrongPlaces;
    row.hints = hints;
    // Every hint counts as given before the word's end, which keeps the two hint counts of a row
    // consistent.
    row.hintsBeforeEnd = hints;
    return row;
}

const QDate kWednesday(2027, 1, 6); // its week starts on Monday 4 January

} // namespace

TEST(ProgressFigures, ThisWeekIsTheChildsOwnMondayToSundayAndTheWeeksBeforeAreAtMostFour)
{
    // By UTC the skipped word would fall on Sunday 3 January at 23:30, leaving one word in this
    // week instead of two. It sits one hour from the Sunday word, on the other side of the week's
    // edge.
    const QList<WordProgress> words{
        met("kot", "2027-01-05T17:00:00"),
        // Just after midnight into Monday of the child's time: still 3 January in UTC.
        met("kot", "2027-01-04T00:30:00", WordOutcome::Skipped),
        met("koza", "2027-01-03T23:30:00"), // Sunday, the week before
        met("koza", "2026-12-30T10:00:00", WordOutcome::Unfinished),
        met("lis", "2026-11-01T10:00:00"), // nine weeks before: only in everything
    };
    const ProgressFigures figures(words, {}, kWednesday);

    EXPECT_EQ(figures.thisWeek().weeks, 1);
    EXPECT_EQ(figures.thisWeek().met, 2);
    EXPECT_EQ(figures.thisWeek().days, 2);
    EXPECT_EQ(figures.thisWeek().solved, 1);
    // The child's history goes back ten weeks before this one, but only the last four, 7 December
    // to 3 January, are counted, so the word of 1 November stays out of these figures.
    EXPECT_EQ(figures.weeksBefore().weeks, 4);
    EXPECT_EQ(figures.weeksBefore().met, 2);
    EXPECT_EQ(figures.weeksBefore().days, 2);
    EXPECT_EQ(figures.weeksBefore().solved, 1);
    EXPECT_EQ(figures.all().met, 5);
    EXPECT_EQ(figures.all().days, 5);
    // From the week of 26 October to that of 4 January.
    EXPECT_EQ(figures.all().weeks, 11);
    EXPECT_EQ(figures.firstDay(), QDate(2026, 11, 1));
    EXPECT_EQ(figures.lastDay(), QDate(2027, 1, 5));
}

TEST(ProgressFigures, TheWeeksBeforeStartWithTheChildsFirstWeek)
{
    // 22 December lies in the week of Monday the 21st, so two weeks come before this one. The week
    // of 28 December counts although nothing was played in it; the averages divide by this number.
    const ProgressFigures started({met("kot", "2026-12-22T10:00:00")}, {}, kWednesday);
    EXPECT_EQ(started.weeksBefore().weeks, 2);
    EXPECT_EQ(started.weeksBefore().met, 1);
    EXPECT_EQ(started.thisWeek().met, 0);

    const ProgressFigures firstWeek({met("kot", "2027-01-04T10:00:00")}, {}, kWednesday);
    EXPECT_EQ(firstWeek.weeksBefore().weeks, 0);
    EXPECT_EQ(firstWeek.weeksBefore().met, 0);

    // With no rows the median is an absent value, not zero, so that nothing solved cannot pass for
    // solved in no time.
    const ProgressFigures nobody({}, {}, kWednesday);
    EXPECT_EQ(nobody.weeksBefore().weeks, 0);
    EXPECT_EQ(nobody.all().weeks, 0);
    EXPECT_FALSE(nobody.all().medianSolveMs);
    EXPECT_TRUE(nobody.days().isEmpty());
}

TEST(ProgressFigures, AtTheFirstTryMeansSolvedWithNoWrongOrderNoSyllableOutOfPlaceAndNoHint)
{
    struct Case {
        WordOutcome outcome;
        int wrongOrders, wrongPlaces, hints;
        bool firstTry;
    };
    const Case cases[]{
        {WordOutcome::Solved, 0, 0, 0, true},      {WordOutcome::Solved, 1, 0, 0, false},
        {WordOutcome::Solved, 0, 1, 0, false},     {WordOutcome::Solved, 0, 0, 1, false},
        {WordOutcome::Skipped, 0, 0, 0, false},    {WordOutcome::Unfinished, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        const WordProgress word =
            withTrouble(met("kot", "2027-01-05T10:00:00", c.outcome), c.wrongOrders, c.wrongPlaces, c.hints);
        // One wrong touch alone must spoil the first try, even for the case that is otherwise
        // without a mistake.
        WordProgress touched = word;
        touched.wrongTouches = 1; // a wrong syllable touched to find
        EXPECT_FALSE(solvedAtFirstTry(touched));
        EXPECT_EQ(solvedAtFirstTry(word), c.firstTry)
            << c.wrongOrders << " " << c.wrongPlaces << " " << c.hints << " " << static_cast<int>(c.outcome);
        // The same word is counted in the period's total, in its week and in its word's row, and
        // all three must agree with solvedAtFirstTry(). value(0) gives a default row if a list is
        // empty, so a missing row fails the check instead of reading past the end.
        const ProgressFigures figures({word}, {}, kWednesday);
        EXPECT_EQ(figures.thisWeek().firstTry, c.firstTry ? 1 : 0);
        EXPECT_EQ(figures.weeks().value(0).firstTry, c.firstTry ? 1 : 0);
        EXPECT_EQ(figures.words().value(0).firstTry, c.firstTry ? 1 : 0);
    }
}

TEST(ProgressFigures, TheTimeAWordTakesIsTheMiddleOneOfTheWordsSolved)
{
    QList<WordProgress> words{
        met("kot", "2027-01-04T10:00:00", WordOutcome::Solved, 4'000),
        met("kot", "2027-01-04T10:01:00", WordOutcome::Solved, 600'000), // left open: no pull on the middle
        met("kot", "2027-01-04T10:12:00", WordOutcome::Solved, 8'000),
        met("kot", "2027-01-04T10:13:00", WordOutcome::Skipped, 1'000),
        met("kot", "2027-01-04T10:14:00", WordOutcome::Unfinished),
    };
    // Solved times are 4, 8 and 600 s, so the middle is 8 s, where a mean would give 204 s. Were
    // the skipped word's 1 s let in, the middle would fall to 6 s.
    EXPECT_EQ(ProgressFigures(words, {}, kWednesday).thisWeek().medianSolveMs, 8'000);
    EXPECT_EQ(ProgressFigures(words, {}, kWednesday).words().value(0).medianSolveMs, 8'000);
    // Added last though second shortest: the times must be sorted before the middle is taken. 4,
    // 5, 8 and 600 s give (5 + 8) / 2 = 6.5 s.
    words.append(met("kot", "2027-01-04T10:20:00", WordOutcome::Solved, 5'000));
    // An even count: halfway between the two in the middle.
    EXPECT_EQ(ProgressFigures(words, {}, kWednesday).thisWeek().medianSolveMs, 6'500);
}

TEST(ProgressFigures, DaysAndWeeksInOrderOnlyThoseWithPlayAndTheFirstTryShareOfEachWeek)
{
    // The January words come first on purpose: days() and weeks() must sort by date and not keep
    // the order of the rows.
    const QList<WordProgress> words{
        met("kot", "2027-01-05T10:00:00"),
        withTrouble(met("kot", "2027-01-05T11:00:00"), 1, 0, 0),
        met("koza", "2026-12-21T10:00:00", WordOutcome::Skipped),
        met("koza", "2026-12-21T12:00:00"),
        met("lis", "2026-12-22T12:00:00", WordOutcome::Unfinished),
    };
    const ProgressFigures figures(words, {}, kWednesday);

    ASSERT_EQ(figures.days().size(), 3);
    EXPECT_EQ(figures.days()[0].day, QDate(2026, 12, 21));
    EXPECT_EQ(figures.days()[0].met, 2);
    EXPECT_EQ(figures.days()[0].solved, 1);
    EXPECT_EQ(figures.days()[1].day, QDate(2026, 12, 22));
    // A day with only an unfinished word still counts as a day of play.
    EXPECT_EQ(figures.days()[1].solved, 0);
    EXPECT_EQ(figures.days()[2].day, QDate(2027, 1, 5));
    EXPECT_EQ(figures.days()[2].met, 2);
    // weeks() leaves out a week without play, while the weeks number of a period counts it.
    ASSERT_EQ(figures.weeks().size(), 2); // the week of 28 December went without play
    EXPECT_EQ(figures.weeks()[0].monday, QDate(2026, 12, 21));
    EXPECT_EQ(figures.weeks()[0].met, 3);
    // The share is of the words met, not of those solved: one of three here, although the only
    // word solved was solved at the first try.
    EXPECT_DOUBLE_EQ(figures.weeks()[0].firstTryPercent(), 100.0 / 3);
    EXPECT_EQ(figures.weeks()[1].monday, QDate(2027, 1, 4));
    EXPECT_DOUBLE_EQ(figures.weeks()[1].firstTryPercent(), 50.0);
}

TEST(ProgressFigures, EachWordAddsUpEveryMeetingAndTheHardestHaveTheMostWrongOrdersAndHints)
{
    const QList<WordProgress> words{
        withTrouble(met("zebra", "2027-01-05T10:00:00"), 1, 0, 1),
        withTrouble(met("łoś", "2027-01-05T10:01:00"), 0, 0, 2),
        withTrouble(met("kot", "2027-01-05T10:02:00", WordOutcome::Skipped), 2, 1, 0),
        withTrouble(met("kot", "2027-01-05T10:03:00"), 1, 2, 1),
        withTrouble(met("lis", "2027-01-05T10:04:00"), 0, 5, 0), // out of place only: not among the hardest
        met("ósemka", "2027-01-05T10:05:00"),
    };
    QList<WordProgress> found = words;
    found[3].wrongTouches = 2; // kot to find, twice the wrong syllable
    const ProgressFigures figures(found, {}, kWednesday);

    QStringList order;
    for (const WordFigures &word : figures.words())
        order.append(word.word);
    // This is Polish alphabetical order. Sorted by character code, ósemka and łoś would both come
    // after zebra.
    EXPECT_EQ(order, (QStringList{"kot", "lis", "łoś", "ósemka", "zebra"}));
    const WordFigures kot = figures.words().at(0);
    EXPECT_EQ(kot.met, 2);
    EXPECT_EQ(kot.solved, 1);
    EXPECT_EQ(kot.skipped, 1);
    EXPECT_EQ(kot.wrongOrders, 3);
    EXPECT_EQ(kot.wrongPlaces, 3);
    EXPECT_EQ(kot.hints, 1);
    EXPECT_EQ(kot.wrongTouches, 2);

    // Hardness is wrong orders and hints added together: kot has 3 + 1 = 4, zebra 1 + 1 = 2 and
    // łoś 0 + 2 = 2. Asked for ten, the list still holds three, since lis and ósemka have neither.
    QStringList hardest;
    for (const WordFigures &word : figures.hardestWords(10))
        hardest.append(word.word);
    // As hard as zebra, łoś comes first: ł follows l in the Polish alphabet, not z.
    EXPECT_EQ(hardest, (QStringList{"kot", "łoś", "zebra"}));
    EXPECT_EQ(figures.hardestWords(2).size(), 2);
}

TEST(ProgressFigures, TheSyllablesOutOfPlaceAreTheRecordsOwnCountsCutToTheNumberAsked)
{
    const QList<Counted> counted{{QStringLiteral("bu"), 3}, {QStringLiteral("ty"), 2}, {QStringLiteral("ko"), 1}};
    // The syllable counts come in ready-made beside the rows, so they are given back even when
    // there are no words at all.
    const ProgressFigures figures({}, counted, kWednesday);
    EXPECT_EQ(figures.misplacedSyllables(2), counted.mid(0, 2));
    EXPECT_EQ(figures.misplacedSyllables(10), counted);
}

TEST(ProgressSummary, ThisWeekAgainstTheWeeksBeforeOnAverageAndEverythingInPolishNumbers)
{
    // The weeks before are two, so their 3 days and 3 words average 1.5. Percentages come from the
    // totals instead: 2 solved of 3 met is 67%. This week's median is halfway between 75 s and the
    // default 10 s.
    const QList<WordProgress> words{
        met("kot", "2027-01-05T10:00:00", WordOutcome::Solved, 75'000),
        withTrouble(met("kot", "2027-01-05T10:02:00"), 1, 0, 0),
        met("koza", "2026-12-28T10:00:00"),
        met("koza", "2026-12-29T10:00:00"),
        met("koza", "2026-12-21T10:00:00", WordOutcome::Skipped),
    };
    const QList<SummaryLine> lines = progressSummary(ProgressFigures(words, {}, kWednesday));
    // Stops the test on a wrong count, as the loop below uses the number of lines to index the
    // five expected rows.
    ASSERT_EQ(lines.size(), 5);
    // Two weeks before: 3 days, 3 words, 2 solved at the first try.
    const QStringList expected[]{
        {"Dni gry", "1", "1,5", "4"},
        {"Słowa spotkane", "2", "1,5", "5"},
        {"Słowa ułożone", "2 (100%)", "1,0 (67%)", "4 (80%)"},
        {"Ułożone za pierwszym razem", "1 (50%)", "1,0 (67%)", "3 (60%)"},
        {"Czas ułożenia słowa (mediana)", "43 s", "10 s", "10 s"}, // 42.5 s rounds up
    };
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ((QStringList{lines[i].label, lines[i].thisWeek, lines[i].weeksBefore, lines[i].all}), expected[i]);

    // With no week before there is nothing to divide by, so the average is shown as a dash and not
    // as 0.
    const QList<SummaryLine> firstWeek = progressSummary(ProgressFigures({words[0]}, {}, kWednesday));
    EXPECT_EQ(firstWeek[1].weeksBefore, QStringLiteral("—"));
    EXPECT_EQ(firstWeek[4].thisWeek, QStringLiteral("1 min 15 s"));
}

TEST(ProgressSummary, LinesOfHardWordsSyllablesTimesAndDates)
{
    WordFigures kot;
    kot.word = QStringLiteral("kot");
    kot.met = 1;
    kot.wrongOrders = 3;
    kot.hints = 2;
    // The marks around the word are Unicode's first strong isolate and its closing mark: they keep
    // the word's writing direction from disturbing the text around it. One meeting takes "raz",
    // more take "razy".
    EXPECT_EQ(hardWordText(kot), QStringLiteral("\u2068kot\u2069: złe ułożenia 3, podpowiedzi 2 (spotkane 1 raz)"));
    EXPECT_EQ(countedText({QStringLiteral("żó"), 5}), QStringLiteral("\u2068żó\u2069: 5 razy"));
    EXPECT_EQ(durationText(59'499), QStringLiteral("59 s"));
    // Rounding to whole seconds comes before the split into minutes; the other way round, 59.5 s
    // would read "60 s".
    EXPECT_EQ(durationText(59'500), QStringLiteral("1 min 0 s"));
    EXPECT_EQ(durationText(std::nullopt), QStringLiteral("—"));
    EXPECT_EQ(dateText(QDate(2027, 1, 2)), QStringLiteral("2 stycznia 2027"));
}

// A word from a picture's name may hold what the text's own places look
// like: it is put in once, and the numbers after it go where they belong.
TEST(ProgressSummary, AWordThatLooksLikeTheTextsPlacesIsPutInAsItIs)
{
    WordFigures word;
    // QString::arg() fills the lowest-numbered place left, so calls made one after another would
    // write the 3 over the word's own %1.
    word.word = QStringLiteral("%1%2%3");
    word.met = 2;
    word.wrongOrders = 3;
    word.hints = 4;
    EXPECT_EQ(hardWordText(word),
              QStringLiteral("\u2068%1%2%3\u2069: złe ułożenia 3, podpowiedzi 4 (spotkane 2 razy)"));
    EXPECT_EQ(countedText({QStringLiteral("%1"), 5}), QStringLiteral("\u2068%1\u2069: 5 razy"));
}
