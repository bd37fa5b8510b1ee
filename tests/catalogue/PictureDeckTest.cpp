// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/PictureDeck.h"

#include "fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

struct DeckCase {
    const char *name;
    int pictures;
    bool noRepeat;
    std::vector<int> script;
    std::vector<int> draws; // -1: the deck is used up
};

void PrintTo(const DeckCase &c, std::ostream *os) { *os << c.name; }

class DeckDraws : public ::testing::TestWithParam<DeckCase> {};

TEST_P(DeckDraws, FollowTheMode)
{
    const DeckCase &c = GetParam();
    ScriptedRandom random;
    random.script.assign(c.script.begin(), c.script.end());
    PictureDeck deck(random);

    std::vector<int> drawn;
    for (std::size_t i = 0; i < c.draws.size(); ++i)
        drawn.push_back(deck.draw(c.pictures, c.noRepeat).value_or(-1));
    EXPECT_EQ(drawn, c.draws);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeckDraws,
    ::testing::Values(
        // Drawn again while the draw hits a shown picture; the fourth draw finds none left.
        DeckCase{"threeOnceEachThenUsedUp", 3, true, {1, 1, 0, 0, 1, 2}, {1, 0, 2, -1}},
        DeckCase{"onePictureOnceThenUsedUp", 1, true, {}, {0, -1}},
        DeckCase{"noPicturesIsUsedUpAtOnce", 0, true, {}, {-1}},
        // Never the same picture twice in a row, however often the generator repeats itself.
        DeckCase{"twoPicturesAlternate", 2, false, {1, 1, 1, 0, 0, 0, 1, 1, 0}, {1, 0, 1, 0}},
        DeckCase{"onePictureComesEveryTime", 1, false, {}, {0, 0, 0}}),
    [](const auto &row) { return std::string(row.param.name); });

class MersenneRandom final : public RandomSource {
public:
    int random(int n) override { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    void seed(std::uint32_t value) override { m_engine.seed(value); }

private:
    std::mt19937 m_engine{7};
};

TEST(PictureDeck, ShowsEachOfThreeHundredPicturesOnceAndThenEnds)
{
    MersenneRandom random;
    PictureDeck deck(random);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const std::optional<int> drawn = deck.draw(300, true);
        ASSERT_TRUE(drawn.has_value()) << "draw " << i;
        EXPECT_TRUE(seen.insert(*drawn).second) << *drawn << " came twice";
    }
    EXPECT_FALSE(deck.draw(300, true).has_value());
}

TEST(PictureDeck, ForgettingTheShownPicturesStartsTheDeckAfresh)
{
    ScriptedRandom random{0, 1};
    PictureDeck deck(random);
    deck.draw(2, true);
    deck.draw(2, true);
    ASSERT_FALSE(deck.draw(2, true).has_value());

    deck.forgetShown();
    EXPECT_TRUE(deck.draw(2, true).has_value());
}

// In repeat mode the picture drawn last is avoided in the next folder too,
// unless it was the only picture of its folder: then there was none to avoid.
TEST(PictureDeck, TheLastPictureIsAvoidedAcrossFoldersOnlyAfterAChoice)
{
    struct Case {
        const char *name;
        int firstFolder;
        int secondFolder;
        std::vector<int> script;
        int secondDraw;
    };
    const Case cases[] = {
        {"afterAFolderOfOneTheFirstMayCome", 1, 3, {0, 2}, 0},
        {"afterAFolderOfThreeItsLastIndexWaits", 3, 3, {0, 0, 2}, 2},
    };
    for (const Case &c : cases) {
        ScriptedRandom random;
        random.script.assign(c.script.begin(), c.script.end());
        PictureDeck deck(random);
        ASSERT_EQ(deck.draw(c.firstFolder, false), 0) << c.name;
        EXPECT_EQ(deck.draw(c.secondFolder, false), c.secondDraw) << c.name;
    }
}

} // namespace

TEST(PictureDeck, AStagesWordsAloneAreDealtEachOnceOrNeverTwiceInARow)
{
    const QList<int> stage{1, 4, 6};
    ScriptedRandom once{2, 2, 0, 1};
    PictureDeck onceEach(once);
    std::vector<int> drawn;
    for (int i = 0; i < 4; ++i)
        drawn.push_back(onceEach.draw(stage, true).value_or(-1));
    EXPECT_EQ(drawn, (std::vector{6, 1, 4, -1}));

    ScriptedRandom again{0, 0, 0, 2};
    PictureDeck repeats(again);
    EXPECT_EQ(repeats.draw(stage, false), 1);
    EXPECT_EQ(repeats.draw(stage, false), 6); // 1 again is drawn once more
    EXPECT_FALSE(repeats.draw(QList<int>{}, false).has_value());
    EXPECT_FALSE(repeats.draw(QList<int>{}, true).has_value());
}
