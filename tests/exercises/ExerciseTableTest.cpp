// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/Exercises.h"
#include "fakes/FakeRecord.h"
#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>

using namespace brelonka;
using namespace brelonka::testing;
using enum ControlId;
using Kind = Fact::Kind;

namespace {

bool anyExerciseControlShown(const GameFixture &f)
{
    for (const ControlId id : kChoicePictures) {
        if (f.control(id).visible)
            return true;
    }
    for (const ControlId id : kNumberButtons) {
        if (f.control(id).visible)
            return true;
    }
    return false;
}

} // namespace

TEST(ExerciseTable, EachExerciseIsNamedOnceAndFoundByItsWord)
{
    std::set<std::string> words;
    std::set<std::u16string> names;
    for (const ExerciseKind &kind : kExercises) {
        EXPECT_TRUE(words.insert(kind.word).second) << kind.word;
        EXPECT_TRUE(names.insert(kind.name).second) << kind.word;
        EXPECT_EQ(exerciseNamed(QLatin1String(kind.word)), kind.id);
        EXPECT_TRUE(exerciseWords().contains(QLatin1String(kind.word)));
        EXPECT_TRUE(exerciseChoices().contains(QString::fromUtf16(kind.name)));
    }
    EXPECT_EQ(exerciseWords(), QStringLiteral("build, find, count, first albo blend"));
    EXPECT_FALSE(exerciseNamed(QStringLiteral("Build")));
    EXPECT_FALSE(exerciseNamed(QString()));
}

// No exercise chosen: the game as it always was, its word built and
// recorded as before, and none of the exercises' controls or pictures.
TEST(ExerciseTable, WithNoExerciseChosenTheGamePlaysAndRecordsAsItAlwaysDid)
{
    GameFixture f;
    FakeFactStore store;
    FakeWallClock clock;
    f.prepare({QStringLiteral("bu-ty.jpg")});
    f.game->keepRecord(store, clock, QStringLiteral("child-1"));
    f.show({1, 2}); // bu on label 1, ty on label 2
    EXPECT_TRUE(f.control(Image1).visible);
    EXPECT_TRUE(f.control(BMieszaj).visible);
    EXPECT_FALSE(anyExerciseControlShown(f));
    // ty, then bu: a wrong order; bu taken back and laid before ty.
    f.game->highlightNext();
    f.game->highlightNext();
    ASSERT_EQ(f.game->board().highlighted(), 2);
    f.game->confirmKey();
    f.game->confirmKey();
    EXPECT_FALSE(f.word().Solved);
    f.game->takeBackKey();
    f.game->takeBackKey();
    f.game->highlightNext();
    f.game->confirmKey();
    f.game->confirmKey();
    EXPECT_TRUE(f.word().Solved);
    f.clock.advance(1000);
    EXPECT_EQ(f.label(1).caption, QStringLiteral("buty"));
    EXPECT_TRUE(f.control(BDalej).enabled);
    EXPECT_TRUE(f.control(BSplitter).visible);
    EXPECT_FALSE(anyExerciseControlShown(f));
    EXPECT_TRUE(f.display.choices.empty());
    EXPECT_EQ(f.game->highlightedControl(), std::nullopt);
    EXPECT_FALSE(f.view().caption.shown || f.view().caption.snapMarked);
    ASSERT_EQ(store.kinds(), (std::vector{Kind::WordMet, Kind::WrongPlace, Kind::WrongOrder, Kind::WordEnded}));
    EXPECT_EQ(store.facts[0].exercise, QStringLiteral("build"));
    // bu laid after ty cannot stand there.
    EXPECT_EQ(store.facts[1].syllable, QStringLiteral("bu"));
    EXPECT_EQ(store.facts[1].place, 2);
    EXPECT_EQ(store.facts[3].outcome, WordOutcome::Solved);
}

// Back from an exercise that hid the picture and the hints, the building
// shows them again as the options do, on the same word laid out anew.
TEST(ExerciseTable, AnExerciseLeftGivesTheBoardBackAsTheOptionsShowIt)
{
    for (const ExerciseKind &kind : kExercises) {
        SCOPED_TRACE(kind.word);
        GameFixture f;
        f.start({QStringLiteral("ko-za.jpg"), QStringLiteral("ma-ma.jpg"), QStringLiteral("lo-dy.jpg")});
        const BoardView before = f.view();
        const QString word = f.game->pictures().selectedName();
        f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(kind.id));
        ASSERT_EQ(f.game->exercises().exercise(), kind.id);
        f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Build));
        EXPECT_EQ(f.game->pictures().selectedName(), word);
        EXPECT_FALSE(anyExerciseControlShown(f));
        for (const ControlDesign &row : kControls) {
            if (row.id != BDalej) {
                EXPECT_EQ(f.control(row.id).visible, before[row.id].visible) << row.name;
            }
        }
        EXPECT_EQ(f.word().count(), 2);
        EXPECT_TRUE(f.dialogs.messages.empty());
    }
}

// A setting changed while an exercise plays shows no button it hides: the
// picture's box would cover the pictures to choose among.
TEST(ExerciseTable, ASettingChangedWhileAnExercisePlaysShowsNothingItHides)
{
    GameFixture f;
    f.start({QStringLiteral("ko-za.jpg"), QStringLiteral("ma-ma.jpg"), QStringLiteral("lo-dy.jpg")});
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Blend));
    ASSERT_FALSE(f.control(Image1).visible);
    f.settings->set(Option::CBNoObraz, true);
    f.settings->set(Option::CBNoObraz, false);
    f.settings->set(Option::CBPodpPismo, true);
    EXPECT_FALSE(f.control(Image1).visible);
    EXPECT_FALSE(f.control(BPodpowiedz).visible);
    EXPECT_TRUE(f.control(Choice1).visible);
}

// Another exercise chosen mid-word: the word laid out anew is a word of the
// new exercise in the record, the old one left unfinished.
TEST(ExerciseTable, AWordStartedAgainInAnotherExerciseIsRecordedAsItsWord)
{
    GameFixture f;
    FakeFactStore store;
    FakeWallClock clock;
    f.prepare({QStringLiteral("ko-za.jpg"), QStringLiteral("ma-ma.jpg"), QStringLiteral("lo-dy.jpg")});
    f.game->keepRecord(store, clock, QStringLiteral("child-1"));
    f.show();
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Count));
    f.game->chooseControl(BLiczba2);
    f.clock.advance(5000);
    ASSERT_EQ(store.kinds(),
              (std::vector{Kind::WordMet, Kind::WordEnded, Kind::WordMet, Kind::AnswerGiven, Kind::WordEnded}));
    EXPECT_EQ(store.facts[0].exercise, QStringLiteral("build"));
    EXPECT_EQ(store.facts[1].outcome, WordOutcome::Unfinished);
    EXPECT_EQ(store.facts[2].exercise, QStringLiteral("count"));
    EXPECT_EQ(store.facts[2].picture, store.facts[0].picture);
    EXPECT_EQ(store.facts[4].outcome, WordOutcome::Solved);
}
