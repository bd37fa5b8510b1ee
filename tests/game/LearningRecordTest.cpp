// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/FakeRecord.h"
#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;
using Kind = brelonka::Fact::Kind;

namespace {

// A game whose child's record goes to a fake store; a fixture, and for a
// table of cases, one game a case.
class LearningRecordTest : public ::testing::Test {
public:
    void TestBody() override {}

    // "ko-ło-wro-ty-ki" with syllable n on label n; the record kept from the
    // first word on, as the program starts it.
    void start(const QStringList &pictures = {QStringLiteral("ko-ło-wro-ty-ki.jpg")},
               std::initializer_list<int> script = {1, 2, 3, 4, 5})
    {
        f.prepare(pictures);
        f.game->keepRecord(store, clock, QStringLiteral("child-1"));
        f.show(script);
    }

    // Highlights label n with the arrows and places it with Space, at the
    // next free place of the frame.
    void place(int n)
    {
        for (int step = 0; step < 10 && f.game->board().highlighted() != n; ++step)
            f.game->highlightNext();
        ASSERT_EQ(f.game->board().highlighted(), n);
        f.game->confirmKey();
    }

    std::vector<Fact> factsOf(Kind kind) const
    {
        std::vector<Fact> found;
        for (const Fact &fact : store.facts) {
            if (fact.kind == kind)
                found.push_back(fact);
        }
        return found;
    }

    GameFixture f;
    FakeFactStore store;
    FakeWallClock clock;
};

} // namespace

TEST_F(LearningRecordTest, AWordMetNamesTheChildTheFolderTheSpokenWordAndThePicture)
{
    start();
    ASSERT_EQ(store.kinds(), std::vector{Kind::WordMet});
    const Fact &met = store.facts.front();
    EXPECT_EQ(met.childId, QStringLiteral("child-1"));
    EXPECT_EQ(met.word, QStringLiteral("kołowrotyki"));
    EXPECT_EQ(met.picture, QStringLiteral("ko-ło-wro-ty-ki.jpg"));
    EXPECT_EQ(met.folder, QDir(f.dir.path() + QStringLiteral("/Zasoby")).canonicalPath());
    EXPECT_EQ(met.atMs, clock.ms);
    EXPECT_EQ(met.utcOffsetS, 3600);
    EXPECT_FALSE(met.wordId.isEmpty());
}

TEST_F(LearningRecordTest, AWrongOrderThenTheRightOneIsRecordedAsItHappened)
{
    start({QStringLiteral("bu-ty.jpg")}, {1, 2});
    // "ty" first is no fault: "bu" may still come to its left.
    place(2);
    EXPECT_EQ(store.kinds(), std::vector{Kind::WordMet});
    // "bu" to the right of "ty" stands where it cannot, and the word is wrong.
    clock.ms += 1500;
    place(1);
    ASSERT_EQ(store.kinds(), (std::vector{Kind::WordMet, Kind::WrongPlace, Kind::WrongOrder}));
    EXPECT_EQ(store.facts[1].syllable, QStringLiteral("bu"));
    EXPECT_EQ(store.facts[1].place, 2);
    EXPECT_EQ(store.facts[2].atMs, clock.ms);
    // Both taken back and put in the right order.
    f.game->takeBackKey();
    f.game->takeBackKey();
    place(1);
    place(2);
    ASSERT_EQ(store.kinds(), (std::vector{Kind::WordMet, Kind::WrongPlace, Kind::WrongOrder, Kind::WordEnded}));
    EXPECT_EQ(store.facts.back().outcome, WordOutcome::Solved);
    // The facts of a word are numbered in order, under the word's id.
    for (std::size_t i = 0; i < store.facts.size(); ++i) {
        EXPECT_EQ(store.facts[i].wordId, store.facts.front().wordId);
        EXPECT_EQ(store.facts[i].step, static_cast<int>(i));
    }
}

TEST_F(LearningRecordTest, TheMouseRecordsAWrongPlaceButAClickOnAPlacedSyllableDoesNot)
{
    start({QStringLiteral("bu-ty.jpg")}, {1, 2});
    place(2);
    // "bu" dropped by the mouse far right of "ty".
    const QPoint right = f.label(2).rect.topLeft() + QPoint(f.label(2).width() + 40, 0);
    f.drop(1, right);
    ASSERT_EQ(store.kinds(), (std::vector{Kind::WordMet, Kind::WrongPlace, Kind::WrongOrder}));
    // Clicking it to hear it moves nothing: the game answers it as wrong
    // again, but the child made no new order.
    f.click(1);
    EXPECT_EQ(store.kinds(), (std::vector{Kind::WordMet, Kind::WrongPlace, Kind::WrongOrder}));
}

TEST_F(LearningRecordTest, EachHintIsRecordedOnceAndTheWordTakenAwayIsNone)
{
    start();
    f.settings->set(Option::CBPodpGlos, true);
    f.settings->set(Option::CBPodpPismo, true);
    f.settings->set(Option::CBNextLabel, true);
    f.game->BTipForNextLabelClick();
    f.game->BPodpowiedzClick();
    f.game->BPodpowiedzClick(); // takes the word out of the title again
    f.game->BGrajClick();
    f.game->BSylabizujClick();
    for (int n = 1; n <= 5; ++n)
        place(n);
    f.clock.advance(700);
    f.game->BSplitterClick();
    f.game->BSplitterClick(); // back to the whole word
    // The solved word clicked says it again, but it is read already.
    f.game->labelClicked(1);
    std::vector<Hint> hints;
    for (const Fact &fact : factsOf(Kind::HintUsed))
        hints.push_back(fact.hint);
    EXPECT_EQ(hints, (std::vector{Hint::NextSyllable, Hint::WrittenWord, Hint::SpokenWord, Hint::SpokenSyllables,
                                  Hint::SplitView}));
}

TEST_F(LearningRecordTest, AWordEndsOnceWhateverComesAfter)
{
    // skipped: "X"; solved: the last syllable; unfinished: the next word met
    // while it was open, or the game closing on it.
    start({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg"), QStringLiteral("ko-ło-wro-ty-ki.jpg")},
          {0, 1, 2});
    f.settings->set(Option::CBPomin, true);
    f.game->BPominClick();
    ASSERT_EQ(factsOf(Kind::WordEnded).size(), 1u);
    EXPECT_EQ(factsOf(Kind::WordEnded)[0].outcome, WordOutcome::Skipped);

    // The settings' new folder starts another word: this one was left.
    f.game->startInNewFolder();
    ASSERT_EQ(factsOf(Kind::WordEnded).size(), 2u);
    EXPECT_EQ(factsOf(Kind::WordEnded)[1].outcome, WordOutcome::Unfinished);
    EXPECT_EQ(factsOf(Kind::WordMet).size(), 3u);

    f.game->leaveGame();
    f.game->leaveGame();
    ASSERT_EQ(factsOf(Kind::WordEnded).size(), 3u);
    EXPECT_EQ(factsOf(Kind::WordEnded)[2].outcome, WordOutcome::Unfinished);
    EXPECT_EQ(factsOf(Kind::WordEnded)[2].wordId, factsOf(Kind::WordMet)[2].wordId);
}

TEST_F(LearningRecordTest, ASolvedWordShuffledAndSolvedAgainKeepsItsFirstEnd)
{
    start({QStringLiteral("bu-ty.jpg")}, {1, 2, 1, 2});
    place(1);
    place(2);
    f.clock.advance(700);
    f.game->BMieszajClick();
    place(1);
    place(2);
    f.game->leaveGame();
    ASSERT_EQ(factsOf(Kind::WordEnded).size(), 1u);
    EXPECT_EQ(factsOf(Kind::WordEnded)[0].outcome, WordOutcome::Solved);
}

// Syllables placed one after another, each to the right of the last: which
// of them stand where they cannot, in the word's order.
TEST_F(LearningRecordTest, AWrongPlaceIsOneTheNeighboursRuleOut)
{
    struct Case {
        const char *picture;
        std::vector<int> placed; // label n holds syllable n
        std::vector<std::pair<const char *, int>> wrong;
    };
    const std::vector<Case> cases{
        {"bu-ty.jpg", {1, 2}, {}},
        {"bu-ty.jpg", {2, 1}, {{"bu", 2}}},
        // Equal syllables stand for each other.
        {"ma-ma.jpg", {2, 1}, {}},
        {"ko-ło-wro-ty-ki.jpg", {3, 1, 2}, {{"ko", 2}}},
        {"ko-ło-wro-ty-ki.jpg", {1, 4, 3}, {{"ty", 2}, {"wro", 3}}},
        // Side by side, with no room for the syllables between them.
        {"no-so-ro-żec.jpg", {1, 3}, {{"ro", 2}}},
        {"ko-ło-wro-ty-ki.jpg", {1, 3, 5}, {{"wro", 2}, {"ki", 3}}},
        {"ma-ma-ta.jpg", {1, 3}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture);
        LearningRecordTest run;
        run.start({QString::fromUtf8(c.picture)}, {1, 2, 3, 4, 5});
        for (const int n : c.placed)
            run.place(n);
        std::vector<std::pair<QString, int>> wrong;
        for (const Fact &fact : run.factsOf(Kind::WrongPlace))
            wrong.emplace_back(fact.syllable, fact.place);
        std::vector<std::pair<QString, int>> expected;
        for (const auto &[syllable, place] : c.wrong)
            expected.emplace_back(QString::fromUtf8(syllable), place);
        EXPECT_EQ(wrong, expected);
    }
}

// Dropped by the mouse with room left for the syllables still to come, in
// the word's order, no syllable is out of place; with too little room, it is.
TEST_F(LearningRecordTest, ASyllableDroppedWithRoomForThoseBetweenIsInPlace)
{
    struct Case {
        double room; // in the width of the syllable that belongs between
        std::size_t wrong;
    };
    // Half of it is room enough: a child leaves room by eye.
    for (const Case c : {Case{1.0, 0}, Case{0.6, 0}, Case{0.4, 1}, Case{0.0, 1}}) {
        LearningRecordTest run;
        run.start({QStringLiteral("no-so-ro-żec.jpg")}, {1, 2, 3, 4});
        run.place(1);
        const QPoint gap(run.f.label(1).width() + static_cast<int>(c.room * run.f.label(2).width()), 0);
        run.f.drop(3, run.f.label(1).rect.topLeft() + gap);
        EXPECT_EQ(run.factsOf(Kind::WrongPlace).size(), c.wrong) << "room " << c.room;
    }
}

TEST_F(LearningRecordTest, ASyllableDroppedLeftOfOneItMustFollowIsAtAWrongPlace)
{
    start({QStringLiteral("ko-ło-wro-ty-ki.jpg")}, {1, 2, 3, 4, 5});
    place(1);
    // "wro" with room for "ło" before it.
    f.drop(3, f.label(1).rect.topLeft() + QPoint(f.label(1).width() + f.label(2).width(), 0));
    // "ty" between "ko" and "wro": after "ko" it may be, before "wro" not.
    f.drop(4, f.label(3).rect.topLeft() - QPoint(1, 0));
    ASSERT_EQ(factsOf(Kind::WrongPlace).size(), 1u);
    EXPECT_EQ(factsOf(Kind::WrongPlace)[0].syllable, QStringLiteral("ty"));
    EXPECT_EQ(factsOf(Kind::WrongPlace)[0].place, 2);
}

TEST_F(LearningRecordTest, EachSyllableTouchedToFindIsRecordedWithTheOneHeardAndTheWordEndsSolved)
{
    f.prepare({QStringLiteral("bu-ty.jpg")});
    f.dir.addFile(QStringLiteral("Sylaby/bu.wav"));
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Find));
    f.game->keepRecord(store, clock, QStringLiteral("child-1"));
    f.show({1, 2}); // bu on label 1, ty on 2
    f.click(2);     // ty, when bu was said
    f.click(1);
    f.click(2);
    ASSERT_EQ(store.kinds(), (std::vector{Kind::WordMet, Kind::SyllableTouched, Kind::SyllableTouched,
                                          Kind::SyllableTouched, Kind::WordEnded}));
    EXPECT_EQ(store.facts[0].exercise, QStringLiteral("find"));
    const std::pair<const char *, const char *> touched[]{{"ty", "bu"}, {"bu", "bu"}, {"ty", "ty"}};
    for (std::size_t i = 0; i < std::size(touched); ++i) {
        EXPECT_EQ(store.facts[i + 1].syllable, QString::fromUtf8(touched[i].first));
        EXPECT_EQ(store.facts[i + 1].wanted, QString::fromUtf8(touched[i].second));
    }
    EXPECT_EQ(store.facts.back().outcome, WordOutcome::Solved);
}
