// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Words of stages 2 (ma-ma, wo-da), 3 (ko-za), 4 (kot) and 7 (kro-wa).
const QStringList kPictures{"ma-ma.jpg", "ko-za.jpg", "kot.jpg", "kro-wa.jpg", "wo-da.jpg"};

std::set<QString> wordsDealt(GameFixture &f, int count)
{
    std::set<QString> dealt;
    for (int i = 0; i < count && !f.game->exitCode(); ++i) {
        dealt.insert(f.game->pictures().selectedName());
        f.game->BDalejClick();
    }
    return dealt;
}

} // namespace

TEST(Exercises, UntouchedTheyLeaveTheGameAsItWas)
{
    const ExerciseOptions options;
    EXPECT_TRUE(options.untouched());
    EXPECT_EQ(options.stage(), 0);
    EXPECT_FALSE(options.capitals());
    EXPECT_EQ(options.exercise(), Exercise::Build);
    ExerciseOptions changed;
    EXPECT_TRUE(changed.set(ExerciseOption::Stage, 99));
    EXPECT_EQ(changed.stage(), kLastStage);
    EXPECT_FALSE(changed.set(ExerciseOption::Stage, kLastStage));
    EXPECT_FALSE(changed.untouched());
}

TEST(Exercises, AStageDealsOnlyTheWordsOfItAndTheStagesBefore)
{
    GameFixture f;
    f.prepare(kPictures);
    f.game->setExerciseOption(ExerciseOption::Stage, 3);
    // Each word once: the three of stages 2 and 3, then the deck is used up.
    f.show({0, 1, 2, 0, 1, 2, 0, 1, 2});
    EXPECT_EQ(wordsDealt(f, 3), (std::set<QString>{"ma-ma.jpg", "ko-za.jpg", "wo-da.jpg"}));
    EXPECT_TRUE(f.game->exitCode().has_value());

    GameFixture every;
    every.prepare(kPictures);
    every.show({0, 1, 2, 3, 4});
    EXPECT_EQ(wordsDealt(every, 5).size(), 5u);
}

TEST(Exercises, AStageWithoutAWordInTheFolderIsToldAndEveryWordPlays)
{
    GameFixture f;
    f.prepare({"kro-wa.jpg", "kot.jpg"});
    f.game->setExerciseOption(ExerciseOption::Stage, 2);
    f.show({0});
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_TRUE(f.dialogs.messages[0].text.contains(QStringLiteral("etapu 2")));
    EXPECT_FALSE(f.game->exitCode().has_value());
    EXPECT_EQ(f.game->exercises().stage(), 0);
}

TEST(Exercises, CapitalsAreWrittenOnTheBoardWhileTheWordStaysAsItIs)
{
    GameFixture f;
    f.start({"ży-ra-fa.jpg"}, {1, 2, 3});
    f.game->setExerciseOption(ExerciseOption::Capitals, 1);
    QStringList shown;
    QStringList captions;
    for (const WordSyllable &syllable : f.word().syllables) {
        shown.append(f.label(syllable.LabelNo).shown);
        captions.append(f.label(syllable.LabelNo).caption);
    }
    EXPECT_EQ(shown, (QStringList{"ŻY", "RA", "FA"}));
    EXPECT_EQ(captions, (QStringList{"ży", "ra", "fa"}));
    // Laid in order by the keyboard, the word in capitals is solved.
    for (const WordSyllable &syllable : f.word().syllables) {
        for (int step = 0; step < 10 && f.game->board().highlighted() != syllable.LabelNo; ++step)
            f.game->highlightNext();
        f.game->confirmKey();
    }
    EXPECT_TRUE(f.word().Solved);
    f.game->setExerciseOption(ExerciseOption::Capitals, 0);
    EXPECT_EQ(f.label(1).shown, f.label(1).caption);
}
