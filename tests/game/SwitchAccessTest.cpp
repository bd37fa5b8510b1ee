// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum ControlId;

namespace {

// What the ring is on: a syllable's text, or a control's name.
QString ringed(const GameFixture &f)
{
    if (const std::optional<ControlId> control = f.game->highlightedControl())
        return QString::fromLatin1(kControls[indexOf(*control)].name.data(),
                                   static_cast<qsizetype>(kControls[indexOf(*control)].name.size()));
    const int n = f.game->board().highlighted();
    return n == 0 ? QString() : f.label(n).caption;
}

// One switch: waits, a step at a time, until the ring is on what is wanted,
// then presses; false when a whole round of the scan never reached it.
bool oneSwitchChooses(GameFixture &f, const QString &wanted)
{
    for (int step = 0; step < 20; ++step) {
        if (ringed(f) == wanted) {
            f.game->spaceKey();
            return true;
        }
        f.clock.advance(f.game->exercises().scanMs());
    }
    return false;
}

void start(GameFixture &f, int switches)
{
    f.dir.addFile(QStringLiteral("Zasoby/buty.wav"));
    f.prepare({QStringLiteral("bu-ty.jpg")});
    f.game->setExerciseOption(ExerciseOption::Switches, switches);
    f.game->setExerciseOption(ExerciseOption::ScanMs, 1500);
    f.show({1, 2});
}

} // namespace

// With one switch and nothing else, a word is built, "SŁOWO" pressed and
// the next word reached: the ring moves on by itself at the adult's speed.
TEST(SwitchAccess, OneSwitchAloneBuildsTheWordAndPressesEveryButton)
{
    GameFixture f;
    start(f, 1);
    EXPECT_EQ(ringed(f), QString());
    f.clock.advance(1499);
    EXPECT_EQ(ringed(f), QString());
    f.clock.advance(1);
    EXPECT_FALSE(ringed(f).isEmpty());
    const auto heard = f.played().size();
    ASSERT_TRUE(oneSwitchChooses(f, QStringLiteral("BGraj")));
    // The word said, as the button's click says it.
    ASSERT_EQ(f.played().size(), heard + 1);
    EXPECT_TRUE(f.played().last().endsWith(QStringLiteral("buty.wav")));
    ASSERT_TRUE(oneSwitchChooses(f, QStringLiteral("bu")));
    ASSERT_TRUE(oneSwitchChooses(f, QStringLiteral("ty")));
    ASSERT_TRUE(f.word().Solved);
    f.clock.advance(700);
    ASSERT_TRUE(oneSwitchChooses(f, QStringLiteral("BDalej")));
    // The one word shown, the deck ends: ">>>" was pressed.
    EXPECT_TRUE(f.game->exitCode().has_value());
}

// Two switches: Space moves the ring, Enter chooses; nothing moves by itself.
TEST(SwitchAccess, TwoSwitchesMoveWithSpaceAndChooseWithEnter)
{
    GameFixture f;
    start(f, 2);
    f.clock.advance(10'000);
    EXPECT_EQ(ringed(f), QString());
    f.game->spaceKey();
    EXPECT_EQ(ringed(f), QStringLiteral("bu"));
    f.game->spaceKey();
    EXPECT_EQ(ringed(f), QStringLiteral("ty"));
    f.game->spaceKey(); // past the syllables: the buttons
    EXPECT_EQ(ringed(f), QStringLiteral("BMieszaj"));
    f.clock.advance(10'000);
    EXPECT_EQ(ringed(f), QStringLiteral("BMieszaj"));
    f.game->spaceKey();
    f.game->spaceKey();
    f.game->spaceKey();
    EXPECT_EQ(ringed(f), QStringLiteral("bu")); // round the end
    f.game->enterKey();
    f.game->spaceKey();
    EXPECT_EQ(ringed(f), QStringLiteral("ty"));
    f.game->enterKey();
    EXPECT_TRUE(f.word().Solved);
}

// In an exercise of pictures the scan reaches them as it reaches buttons.
TEST(SwitchAccess, TheScanReachesTheExercisesPictures)
{
    GameFixture f;
    f.prepare({QStringLiteral("ko-za.jpg"), QStringLiteral("ma-ma.jpg"), QStringLiteral("lo-dy.jpg")});
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Blend));
    f.game->setExerciseOption(ExerciseOption::Switches, 2);
    f.show();
    for (const char *name : {"Choice1", "Choice2", "Choice3", "BGraj", "Choice1"}) {
        f.game->spaceKey();
        EXPECT_EQ(ringed(f), QLatin1String(name));
    }
    for (int tries = 0; tries < 3 && !f.control(BDalej).enabled; ++tries) {
        f.game->enterKey();
        f.clock.advance(2000);
        f.game->spaceKey();
    }
    EXPECT_TRUE(f.control(BDalej).enabled);
}
