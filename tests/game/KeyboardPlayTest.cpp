// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/BoardInvariants.h"
#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// "ko-ło-wro-ty-ki" on Labels 1 to 5: a long word, read from the top as 1, 3, 4, 5, 2.
void start(GameFixture &f)
{
    f.start({QStringLiteral("ko-ło-wro-ty-ki.jpg")}, {1, 2, 3, 4, 5});
}

// Highlights label n with the arrows and places it with Space.
void place(GameFixture &f, int n)
{
    for (int step = 0; step < 10 && f.game->board().highlighted() != n; ++step)
        f.game->highlightNext();
    ASSERT_EQ(f.game->board().highlighted(), n);
    f.game->confirmKey();
}

class KeyboardPlayTest : public ::testing::Test {
protected:
    void start() { ::start(f); }
    void place(int n) { ::place(f, n); }

    GameFixture f;
};

} // namespace

TEST_F(KeyboardPlayTest, AtEveryLetterSizeAPlacedWordIsInsideItsFrame)
{
    for (const LetterSizeRow &row : kLetterSizes) {
        SCOPED_TRACE(static_cast<int>(row.size));
        GameFixture g;
        ::start(g);
        g.settings->choose(row.size);
        for (int n = 1; n <= 5; ++n)
            ::place(g, n);
        EXPECT_TRUE(g.word().Solved);
        EXPECT_EQ(boardInvariantsBroken(*g.game, true), QString());
        g.clock.advance(700);
        EXPECT_EQ(g.label(1).caption, QStringLiteral("kołowrotyki"));
        EXPECT_EQ(boardInvariantsBroken(*g.game, true), QString());
    }
}

TEST_F(KeyboardPlayTest, WithoutSnappingAKeyStillPlacesOnTheLineAndDoesNotBeep)
{
    start();
    f.settings->set(Option::CBGrid, false);
    place(4);
    EXPECT_EQ(f.label(4).top(), f.control(ltrim).top());
    EXPECT_TRUE(f.sound.beeps.empty());
}

TEST_F(KeyboardPlayTest, BackspaceSkipsASyllableTheMouseHasTakenOutAgain)
{
    start();
    const QPoint home1 = f.label(1).rect.topLeft();
    place(1);
    place(2);
    // The mouse takes "ło" out of the frame and leaves it by the picture.
    f.drop(2, {20, 20});
    f.game->takeBackKey();
    EXPECT_EQ(f.label(1).rect.topLeft(), home1);
    EXPECT_EQ(f.label(2).rect.topLeft(), QPoint(20, 20));
    EXPECT_EQ(f.game->board().highlighted(), 1);
    // Nothing is left to take back.
    f.game->takeBackKey();
    EXPECT_EQ(f.label(1).rect.topLeft(), home1);
}

TEST_F(KeyboardPlayTest, TheHighlightPassesOverWhatIsInTheFrame)
{
    start();
    place(4);
    EXPECT_EQ(f.game->board().highlighted(), 5);
    const std::vector<int> left{1, 3, 5, 2};
    EXPECT_EQ(f.game->board().syllablesToPlace(), left);
    f.game->highlightPrevious();
    f.game->highlightPrevious();
    EXPECT_EQ(f.game->board().highlighted(), 1);
    f.game->highlightPrevious();
    EXPECT_EQ(f.game->board().highlighted(), 2) << "round the front to the last";
}

TEST_F(KeyboardPlayTest, AWordWiderThanItsFrameStillLandsInsideInItsOrder)
{
    // Ten syllables in the largest letters need more room than the widest
    // frame. Laid out from Label10 down, so that syllables piled on one spot
    // would read in the labels' order, not the word's.
    f.start({QStringLiteral("brzmi-chrza-drzwi-grzmo-krzta-przed-skrzy-strzy-szczy-trzpi.jpg")},
            {10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    for (int n = 10; n >= 1; --n)
        place(n);
    EXPECT_TRUE(f.word().Solved);
}
