// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;

// A syllable found stays found: Backspace would take it out of the frame
// while the game already asks for the next one, and the word could never
// be finished.
TEST(FindSyllable, BackspaceTakesNoFoundSyllableBackAndTheWordIsFinished)
{
    GameFixture f;
    f.prepare({QStringLiteral("bu-ty.jpg")});
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Find));
    f.show({1, 2}); // bu on label 1, ty on 2
    f.click(1);
    ASSERT_TRUE(f.game->board().IsLabelInFrame(f.label(1)));
    f.game->takeBackKey();
    EXPECT_TRUE(f.game->board().IsLabelInFrame(f.label(1)));
    f.click(2);
    EXPECT_TRUE(f.word().Solved);
}
