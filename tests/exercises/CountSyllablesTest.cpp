// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/Steps.h"
#include "fakes/FakeRecord.h"
#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace brelonka;
using namespace brelonka::testing;
using enum ControlId;
using Kind = Fact::Kind;

namespace {

// A game of "Policz sylaby" on fakes, with a child's record.
struct CountPlay {
    // ko-za, the only word: two syllables, no recording of either.
    void start()
    {
        f.prepare({QStringLiteral("ko-za.jpg")});
        f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Count));
        f.game->keepRecord(store, clock, QStringLiteral("child-1"));
        f.show();
    }

    void tapPicture(int times)
    {
        for (int i = 0; i < times; ++i)
            f.game->chooseControl(Image1);
    }
    QPoint inFrame() const { return {f.control(ll).left() + 20, f.control(lg).top() + 20}; }
    // The syllables said and shown one by one, and the pause after them.
    void waitForTheSyllables() { f.clock.advance(3 * Steps::kPauseMs); }

    QStringList spoken() const
    {
        QStringList texts;
        for (const auto &said : f.sound.spoken)
            texts.append(said.path);
        return texts;
    }

    GameFixture f;
    FakeFactStore store;
    FakeWallClock clock;
};

} // namespace

TEST(CountSyllables, EveryWayOfAnsweringTwoSolvesTheWordAtTheFirstTrySayingItSplit)
{
    struct Case {
        const char *way;
        std::function<void(CountPlay &)> answer;
    };
    const Case cases[]{
        {"the number 2", [](CountPlay &t) { t.f.game->chooseControl(BLiczba2); }},
        {"two taps, then the frame", [](CountPlay &t) {
             t.tapPicture(2);
             t.f.game->boardClicked(t.inFrame());
         }},
        {"two taps, then their marks in the frame", [](CountPlay &t) {
             t.tapPicture(2);
             t.f.game->labelClicked(1);
         }},
        {"two taps, then Enter", [](CountPlay &t) {
             t.tapPicture(2);
             t.f.game->confirmKey();
         }},
        {"the arrow twice, then Enter", [](CountPlay &t) {
             t.f.game->highlightNext();
             t.f.game->highlightNext();
             EXPECT_EQ(t.f.game->highlightedControl(), BLiczba2);
             t.f.game->confirmKey();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.way);
        CountPlay t;
        t.start();
        t.f.clock.advance(1000); // the word said at the start
        EXPECT_EQ(t.spoken(), QStringList{QStringLiteral("koza")});
        EXPECT_FALSE(t.f.control(BDalej).enabled);
        c.answer(t);
        t.waitForTheSyllables();
        EXPECT_EQ(t.spoken(), (QStringList{"koza", "ko", "za"}));
        EXPECT_EQ(t.f.label(1).caption, QStringLiteral("ko"));
        EXPECT_EQ(t.f.label(2).caption, QStringLiteral("za"));
        EXPECT_TRUE(t.f.label(1).visible && t.f.label(2).visible);
        EXPECT_LT(t.f.label(1).rect.right(), t.f.label(2).rect.left());
        EXPECT_TRUE(t.f.control(BDalej).enabled);
        // The right number alone can still be pressed.
        for (const ControlId id : kNumberButtons)
            EXPECT_EQ(t.f.control(id).enabled, id == BLiczba2) << kControls[indexOf(id)].name;
        ASSERT_EQ(t.store.kinds(), (std::vector{Kind::WordMet, Kind::AnswerGiven, Kind::WordEnded}));
        EXPECT_EQ(t.store.facts[0].exercise, QStringLiteral("count"));
        EXPECT_EQ(t.store.facts[1].syllable, QStringLiteral("2"));
        EXPECT_EQ(t.store.facts[1].wanted, QStringLiteral("2"));
        EXPECT_EQ(t.f.game->record()->lastWord()->answer, Answer::FirstTry);
    }
}

TEST(CountSyllables, AWrongCountLightsEachSyllableAsItIsSaidThenTheChildAnswersAgain)
{
    CountPlay t;
    t.start();
    t.f.clock.advance(1000);
    t.tapPicture(3);
    t.f.game->boardClicked(t.inFrame());
    // The first syllable lit, the word shown whole in the frame.
    EXPECT_TRUE(t.f.label(1).visible && t.f.label(2).visible);
    EXPECT_EQ(t.f.label(1).colour, t.f.game->board().dragColour());
    EXPECT_NE(t.f.label(2).colour, t.f.game->board().dragColour());
    t.f.game->chooseControl(BLiczba2); // while it is said: not yet an answer
    t.f.clock.advance(Steps::kPauseMs);
    EXPECT_NE(t.f.label(1).colour, t.f.game->board().dragColour());
    EXPECT_EQ(t.f.label(2).colour, t.f.game->board().dragColour());
    t.f.clock.advance(Steps::kPauseMs);
    EXPECT_EQ(t.spoken(), (QStringList{"koza", "ko", "za"}));
    EXPECT_FALSE(t.f.control(BDalej).enabled);
    EXPECT_EQ(t.store.kinds(), (std::vector{Kind::WordMet, Kind::AnswerGiven}));

    t.f.game->chooseControl(BLiczba2);
    t.waitForTheSyllables();
    EXPECT_TRUE(t.f.control(BDalej).enabled);
    ASSERT_EQ(t.store.kinds(), (std::vector{Kind::WordMet, Kind::AnswerGiven, Kind::AnswerGiven, Kind::WordEnded}));
    EXPECT_EQ(t.store.facts[1].syllable, QStringLiteral("3"));
    EXPECT_EQ(t.store.facts[2].syllable, QStringLiteral("2"));
    EXPECT_EQ(t.f.game->record()->lastWord()->answer, Answer::Trouble);
    // Enter, the word done, goes on: the one word shown, the deck ends.
    t.f.game->confirmKey();
    EXPECT_TRUE(t.f.game->exitCode().has_value());
}

TEST(CountSyllables, ATapOutsideTheFrameAndAFrameWithoutTapsAnswerNothing)
{
    CountPlay t;
    t.start();
    t.f.game->boardClicked(t.inFrame());
    t.tapPicture(2);
    t.f.game->boardClicked({t.f.control(lp).left() + 40, t.f.control(lg).top() + 20});
    EXPECT_EQ(t.store.kinds(), std::vector{Kind::WordMet});
    // Ten taps count as six, the last number there is a button for.
    t.tapPicture(8);
    t.f.game->boardClicked(t.inFrame());
    ASSERT_EQ(t.store.kinds(), (std::vector{Kind::WordMet, Kind::AnswerGiven}));
    EXPECT_EQ(t.store.facts[1].syllable, QStringLiteral("6"));
}

// A word longer than the numbers is passed over: the keys and the switches
// could never answer it.
TEST(CountSyllables, AWordLongerThanTheNumbersIsNeverDealt)
{
    GameFixture f;
    f.prepare({QStringLiteral("hi-po-po-ta-mo-wa-ty.jpg"), QStringLiteral("ko-za.jpg")});
    f.settings->set(Option::CBNoRepeat, false);
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Count));
    f.show();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.game->pictures().selectedName(), QStringLiteral("ko-za.jpg"));
        f.game->BDalejClick();
    }
}
