// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum ControlId;

namespace {

// bu-ty with its recordings and a reward to play, bu on label 1, ty on 2.
void startButy(GameFixture &f, bool calm)
{
    for (const char *file : {"Zasoby/buty.wav", "Zasoby/oklaski.wav", "Zasoby/okrzyk.wav"})
        f.dir.addFile(QString::fromLatin1(file));
    f.prepare({QStringLiteral("bu-ty.jpg")});
    f.game->setExerciseOption(ExerciseOption::Calm, calm ? 1 : 0);
    f.show({1, 2});
}

void buildButy(GameFixture &f)
{
    f.game->highlightNext();
    f.game->confirmKey(); // bu
    f.game->confirmKey(); // ty
}

} // namespace

// Calm: the right order shows the solved word at once and nothing follows
// by itself; the game as specified waits 700 ms and plays the reward.
TEST(CalmGame, TheSolvedWordComesAtOnceAndNoRewardSoundsAfterIt)
{
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "calm" : "as specified");
        GameFixture f;
        startButy(f, calm);
        f.clock.advance(1000); // the word said
        const auto heard = f.played().size();
        buildButy(f);
        ASSERT_TRUE(f.word().Solved);
        EXPECT_EQ(f.label(1).caption == QStringLiteral("buty"), calm);
        EXPECT_EQ(f.control(BDalej).enabled, calm);
        f.clock.advance(5000);
        EXPECT_EQ(f.label(1).caption, QStringLiteral("buty"));
        EXPECT_TRUE(f.control(BDalej).enabled);
        EXPECT_EQ(f.played().size(), heard + (calm ? 0 : 1)) << f.played().join(u' ').toStdString();
    }
}

TEST(CalmGame, TheHintRingsTheSyllableSteadilyInsteadOfBlinking)
{
    GameFixture f;
    startButy(f, true);
    f.settings->set(Option::CBNextLabel, true);
    f.game->BTipForNextLabelClick();
    EXPECT_FALSE(f.game->hints().blinking());
    EXPECT_EQ(f.game->board().highlighted(), 1); // bu, the first
    for (int i = 0; i < 20; ++i) {
        f.clock.advance(75);
        EXPECT_TRUE(f.label(1).visible);
    }
    EXPECT_EQ(f.game->board().highlighted(), 1);
}

TEST(CalmGame, SoundsAreQuieterAndTheBackgroundPlainUntilItIsOff)
{
    GameFixture f;
    startButy(f, false);
    const Colour yellow = Colour::rgb(0xff, 0xff, 0x80);
    f.game->setBackgroundColour(yellow);
    EXPECT_EQ(f.sound.volume, 1.0);
    f.game->setExerciseOption(ExerciseOption::Calm, 1);
    EXPECT_EQ(f.sound.volume, 0.5);
    EXPECT_EQ(f.window().background, kDefaultColour);
    // A colour chosen while calm waits for the calm to end.
    const Colour blue = Colour::rgb(0x80, 0xc0, 0xff);
    f.game->setBackgroundColour(blue);
    EXPECT_EQ(f.window().background, kDefaultColour);
    f.game->setExerciseOption(ExerciseOption::Calm, 0);
    EXPECT_EQ(f.sound.volume, 1.0);
    EXPECT_EQ(f.window().background, blue);
}
