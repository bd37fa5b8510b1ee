// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/MediaPlayer.h"

#include "fakes/FakeClock.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/TempFolder.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Runs the player on a fake clock, so delays pass only when a test calls advance and the times of
// sounds can be compared exactly.
class MediaPlayerTest : public ::testing::Test {
protected:
    MediaPlayerTest()
    {
        // zepsuty.wav exists like the others; a test makes it fail by listing it as unplayable in
        // the output.
        for (const char *file : {"Zasoby/buty.wav", "Zasoby/koza.wav", "Sylaby/bu.wav", "Zasoby/zepsuty.wav"})
            dir.addFile(QString::fromUtf8(file));
        dir.enter();
    }

    bool play(const char *file, bool delayed) { return player.play(QString::fromUtf8(file), delayed); }

    TempFolder dir;
    FakeClock clock;
    // The output asks the clock for the time, so playbacks and beeps carry the fake milliseconds
    // at which they happened.
    FakeSoundOutput output{[this] { return clock.now(); }};
    // The test owns the timer and the player only refers to it. The clock must be declared above,
    // as it creates the timer here.
    std::unique_ptr<Timer> delay = clock.createTimer(TMediaPlayerSki::kDelayMs);
    TMediaPlayerSki player{output, *delay};
};

TEST_F(MediaPlayerTest, StartsSwitchedOffAndPlaysNothingOnItsOwn)
{
    EXPECT_FALSE(delay->isOn());
    clock.advance(5000);
    EXPECT_TRUE(output.playbacks.empty());
    EXPECT_TRUE(output.beeps.empty());
}

TEST_F(MediaPlayerTest, PlaysADelayedSoundOnceAfterTheDelay)
{
    play("Zasoby/buty.wav", true);
    clock.advance(749);
    EXPECT_TRUE(output.playbacks.empty());
    // The delay ends at 750. Running on to 2749 leaves room for two more periods, in which a timer
    // left on would play again.
    clock.advance(2000);
    ASSERT_EQ(output.playbacks.size(), 1u);
    EXPECT_EQ(output.playbacks[0].path, QStringLiteral("Zasoby/buty.wav"));
    EXPECT_EQ(output.playbacks[0].at, 750);
    EXPECT_FALSE(delay->isOn());
}

TEST_F(MediaPlayerTest, ASecondDelayedPlayKeepsTheFirstOnesTimeAndPlaysTheLastFile)
{
    play("Zasoby/buty.wav", true);
    clock.advance(300);
    play("Zasoby/koza.wav", true);
    clock.advance(2000);
    ASSERT_EQ(output.playbacks.size(), 1u);
    EXPECT_EQ(output.playbacks[0].path, QStringLiteral("Zasoby/koza.wav"));
    // A restarted delay would have given 1050, that is 300 + 750.
    EXPECT_EQ(output.playbacks[0].at, 750);
}

TEST_F(MediaPlayerTest, ADirectPlayCancelsAPendingDelayedOne)
{
    play("Zasoby/buty.wav", true);
    clock.advance(300);
    play("Sylaby/bu.wav", false);
    // Goes past 750, where the cancelled word would have played.
    clock.advance(2000);
    ASSERT_EQ(output.playbacks.size(), 1u);
    EXPECT_EQ(output.playbacks[0].path, QStringLiteral("Sylaby/bu.wav"));
    EXPECT_EQ(output.playbacks[0].at, 300);
}

TEST_F(MediaPlayerTest, AMissingFileIsNeitherPlayedNorAnError)
{
    play("Zasoby/buty.wav", true);
    // A missing file is refused before it can replace or cancel the word that is waiting, whether
    // delayed or direct.
    EXPECT_FALSE(play("Zasoby/brak.wav", true));
    EXPECT_FALSE(play("Zasoby/brak.wav", false));
    clock.advance(750);
    ASSERT_EQ(output.playbacks.size(), 1u) << "the armed word still plays";
    EXPECT_EQ(output.playbacks[0].path, QStringLiteral("Zasoby/buty.wav"));
    EXPECT_TRUE(output.beeps.empty());
}

TEST_F(MediaPlayerTest, AFailedPlaybackBeepsAndStillSwitchesTheTimerOff)
{
    output.unplayable.insert(QStringLiteral("Zasoby/zepsuty.wav"));
    play("Zasoby/zepsuty.wav", true);
    clock.advance(750);
    EXPECT_TRUE(output.playbacks.empty());
    // The failure shows only when the delay ends, so the beep comes at 750 and not when play was
    // called.
    EXPECT_EQ(output.beeps, std::vector<long>{750});
    EXPECT_FALSE(delay->isOn());
}

} // namespace
