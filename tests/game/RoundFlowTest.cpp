// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <chrono>

#include <set>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// Plays rounds on the fixture's game and checks the window, the pictures and the sounds after a
// start, a Next, a skip and a shuffle, up to the end of the pictures. Tests call start(), or
// prepare() and then show() when something must be set or noted before the first round. Random
// numbers come from a script and time passes only through clock.advance(), so syllables land on
// known labels and sounds come at known moments. A script has to be in place before the call that
// draws from it.
const QString kAllShown = QStringLiteral(
    "Wszystkie obrazki zostaly wyswietlone. Nastąpi zamknięcie programu.\n"
    "Jeżeli chcesz, żeby program działał w pętli nieskończonej, wyłącz\n"
    "opcję  'Nie powtarzaj obrazków'  w Ustawieniach.");

class RoundFlowTest : public ::testing::Test {
protected:
    bool shown(const Control &control) const { return control.visible; }

    GameFixture f;
};

TEST_F(RoundFlowTest, ShowingTheWindowStartsTheFirstRound)
{
    // The sound is named after the word without its hyphens, so "bu-ty.jpg" is spoken by
    // "buty.wav".
    f.dir.addFile(QStringLiteral("Zasoby/buty.wav"));
    // With two pictures the script begins with the picture's index, here 0 for "bu-ty". The
    // numbers after it are the labels for the syllables: "bu" goes on label 3 and "ty" on label 7.
    f.start({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg")}, {0, 3, 7});

    EXPECT_EQ(f.window().title, QStringLiteral("Liczba obrazkow : 2"));
    EXPECT_EQ(f.window().startPosition, QPoint(10, 10));
    EXPECT_FALSE(f.control(ltrim).visible);
    EXPECT_EQ(f.view().LMS.caption, QStringLiteral(" "));
    EXPECT_EQ(f.display.loaded, QStringList({f.dir.path() + QStringLiteral("/Zasoby/bu-ty.jpg")}));
    EXPECT_FALSE(f.control(BDalej).enabled);
    f.game->labelEntered(3);
    EXPECT_EQ(f.label(3).colour, Colour::fromBgr(0xFF00FF)) << "the drag colour";
    EXPECT_EQ(f.options().soundFiles().WrongFile, f.dir.path() + QStringLiteral("/Zasoby/zle.wav"));
    EXPECT_FALSE(f.control(BPodpowiedz).visible);
    EXPECT_FALSE(f.control(BPomin).visible);
    EXPECT_TRUE(f.control(BGraj).visible);
    EXPECT_TRUE(f.control(Image1).visible);
    EXPECT_EQ(f.dialogs.exitCode, std::nullopt) << "a good folder: the game goes on";
    EXPECT_EQ(f.game->exitCode(), std::nullopt);

    // The word is heard 750 ms after the picture appears.
    f.clock.advance(749);
    EXPECT_TRUE(f.played().isEmpty());
    f.clock.advance(1);
    EXPECT_EQ(f.played(), QStringList({f.dir.path() + QStringLiteral("/Zasoby/buty.wav")}));
}

// Every run shows the pictures in another order: the generator is seeded
// from the clock when the window is shown, before the first picture is drawn.
TEST_F(RoundFlowTest, ShowingTheWindowSeedsTheRandomDrawsFromTheClock)
{
    f.prepare({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg")});
    const int drawsBefore = f.random.draws;
    // The milliseconds of the steady clock cut to 32 bits, so that they can be compared with the
    // seed.
    const auto now = [] {
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
    };
    // Readings just before and just after the call enclose the moment of seeding.
    const std::uint32_t before = now();
    f.show({0, 3, 7});
    const std::uint32_t after = now();
    ASSERT_TRUE(f.random.seeded.has_value());
    EXPECT_GE(*f.random.seeded, before);
    EXPECT_LE(*f.random.seeded, after);
    // No number was drawn between this count and the seeding, so the first picture already depends
    // on the seed. The next check shows that draws did follow.
    EXPECT_EQ(f.random.drawsWhenSeeded, drawsBefore);
    EXPECT_GT(f.random.draws, drawsBefore);
}

TEST_F(RoundFlowTest, TheFrameAndTheButtonsAreCentred)
{
    // A lone picture needs no draw, so the script holds only the two labels.
    f.start({QStringLiteral("bu-ty.jpg")}, {3, 7});
    EXPECT_EQ(f.control(ll).left(), 258);
    EXPECT_EQ(f.control(lg).left(), 258);
    EXPECT_EQ(f.control(ld).left(), 258);
    EXPECT_EQ(f.control(lp).left(), 932);
    EXPECT_EQ(f.control(BDalej).left(), 694);
    EXPECT_EQ(f.control(BMieszaj).left(), 869);
    EXPECT_EQ(f.control(BGraj).left(), 278);
    EXPECT_EQ(f.control(BTipForNextLabel).left(), 278);
    EXPECT_EQ(f.control(BSylabizuj).left(), 393);
    EXPECT_EQ(f.control(BPodpowiedz).left(), 350);
    EXPECT_EQ(f.control(BPomin).left(), 408);
}

TEST_F(RoundFlowTest, AFrameAsWideAsTheWindowAllowsPutsNextByTheWindowsEdge)
{
    // Ten syllables give the widest frame. Its outer positions, 5 and 1185, add up to 1190 just as
    // 258 and 932 do in the test above, so the centre stays where it was. BDalej keeps its 238
    // pixels to the left of lp (1185 - 947 and 932 - 694), and BMieszaj its 63.
    f.start({QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg")}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(f.control(lg).width(), 1181);
    EXPECT_EQ(f.control(ll).left(), 5);
    EXPECT_EQ(f.control(lp).left(), 1185);
    EXPECT_EQ(f.control(BDalej).left(), 947);
    EXPECT_EQ(f.control(BMieszaj).left(), 1122);
}

TEST_F(RoundFlowTest, ThreePicturesComeOnceEachAndTheFourthDrawEndsTheGame)
{
    f.start({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg"), QStringLiteral("ma-ma.jpg")},
            {1, 3, 7});
    // Picture 1 has been shown and is refused, so the draw goes on to 0. Then 3 and 7 are the
    // labels.
    f.random.script = {1, 0, 3, 7};
    f.game->BDalejClick();
    // Both 1 and 0 are refused now, which leaves 2. A picture reached by skipping is used up like
    // one reached by Next.
    f.random.script = {1, 0, 2, 3, 7};
    f.game->BPominClick();
    EXPECT_FALSE(f.dialogs.exitCode.has_value());
    // A set drops repeats, so a size of 3 means three different pictures.
    const std::set<QString> pictures(f.display.loaded.begin(), f.display.loaded.end());
    EXPECT_EQ(pictures.size(), 3u);

    // No picture is left, so the game shows its message and asks to exit with code 0 without
    // loading anything.
    f.game->BDalejClick();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(f.dialogs.messages[0].text, kAllShown);
    EXPECT_EQ(f.dialogs.exitCode, std::optional<int>(0));
    EXPECT_EQ(f.display.loaded.size(), 3);
}

TEST_F(RoundFlowTest, ABadPictureNameEndsTheProgramBeforeAnyRound)
{
    f.start({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko--za.jpg")});
    // Twice while the settings are created, once more when the window is shown.
    ASSERT_EQ(f.dialogs.messages.size(), 4u);
    // The three reports of the bad name have the indexes 0 to 2, so the closing message is at 3.
    EXPECT_EQ(f.dialogs.messages[3].icon, MessageIcon::Error);
    EXPECT_EQ(f.dialogs.messages[3].text, QStringLiteral("Program kończy pracę."));
    EXPECT_EQ(f.dialogs.exitCode, std::optional<int>(0));
    EXPECT_TRUE(f.display.loaded.isEmpty());
}

TEST_F(RoundFlowTest, ANewPictureFolderIsAFreshDeck)
{
    f.dir.addFile(QStringLiteral("inne/ża-ba.jpg"));
    f.dir.addFile(QStringLiteral("inne/ko-ło.jpg"));
    f.start({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg")}, {0, 3, 7});
    // This shows the second of the two pictures and uses up the first folder. Without a fresh deck
    // the next draw would end the game.
    f.random.script = {1, 3, 7};
    f.game->BDalejClick();

    f.settings->chooseFolder(f.dir.file(QStringLiteral("inne")));
    // Index 0 is accepted again, and it means "ko-ło", the first name in the new folder.
    f.random.script = {0, 3, 7};
    f.game->BDalejClick();

    EXPECT_FALSE(f.dialogs.exitCode.has_value());
    EXPECT_EQ(f.display.loaded.last(), f.dir.file(QStringLiteral("inne/ko-ło.jpg")));
}

TEST_F(RoundFlowTest, TheSkipButtonFollowsTheLevelAndHidesAfterASkip)
{
    f.prepare({QStringLiteral("a-b-c-d.jpg"), QStringLiteral("ko-za.jpg")});
    // Repeats are allowed so that picture 0 can come back at the end of the test.
    f.settings->set(Option::CBNoRepeat, false);
    f.settings->set(Option::CBPomin, true);
    f.settings->set(Option::CBNextLabel, true);
    f.show({0, 1, 2, 3, 4});
    EXPECT_TRUE(f.control(BPomin).visible) << "four syllables reach level 4";

    // Picture 1 is "ko-za", whose two syllables stay below level 4.
    f.random.script = {1, 1, 2};
    f.game->BPominClick();
    EXPECT_EQ(f.word().count(), 2);
    EXPECT_FALSE(f.control(BPomin).visible) << "a short word leaves it hidden";
    EXPECT_TRUE(f.control(BTipForNextLabel).visible) << "the hint is offered on any word";

    f.random.script = {0, 1, 2, 3, 4};
    f.game->BDalejClick();
    EXPECT_TRUE(f.control(BPomin).visible);
}

TEST_F(RoundFlowTest, WithoutTheSpokenWordNextLeavesTheVoiceButtonsAsTheyWere)
{
    f.dir.addFile(QStringLiteral("Zasoby/buty.wav"));
    f.dir.addFile(QStringLiteral("Zasoby/koza.wav"));
    f.prepare({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg")});
    f.settings->set(Option::CBNoRepeat, false);
    // With CBPodpGlos off the voice buttons start hidden, so it shows when something else brings
    // them out.
    f.settings->set(Option::CBPodpGlos, false);
    f.settings->set(Option::CBNoGlos, true);
    f.show({0, 3, 7});
    EXPECT_FALSE(f.control(BGraj).visible);

    // The frame is read from left to right: "bu" at 300 comes before "ty" at 500, which solves the
    // word.
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    f.clock.advance(700);
    EXPECT_TRUE(f.control(BGraj).visible) << "a solved word offers both";
    EXPECT_TRUE(f.control(BSylabizuj).visible);

    f.random.script = {1, 3, 7};
    f.game->BDalejClick();
    // Far beyond the 750 ms after which a word is spoken, so an empty list means silence and not a
    // sound still to come.
    f.clock.advance(2000);
    EXPECT_TRUE(f.control(BGraj).visible);
    EXPECT_TRUE(f.control(BSylabizuj).visible);
    EXPECT_TRUE(f.played().isEmpty()) << "the word is not said";

    // Once words are spoken again, Next sets the voice buttons from CBPodpGlos, which is still
    // off, and hides them.
    f.settings->set(Option::CBNoGlos, false);
    f.random.script = {0, 3, 7};
    f.game->BDalejClick();
    EXPECT_FALSE(f.control(BGraj).visible);
    EXPECT_FALSE(f.control(BSylabizuj).visible);
    f.clock.advance(750);
    EXPECT_EQ(f.played(), QStringList({f.dir.path() + QStringLiteral("/Zasoby/buty.wav")}));
}

TEST_F(RoundFlowTest, ShufflingASolvedWordLaysItOutAgainAndKeepsNextEnabled)
{
    f.start({QStringLiteral("bu-ty.jpg")}, {3, 7});
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    f.clock.advance(700);
    f.game->BSplitterClick();
    ASSERT_TRUE(f.word().SplitShown);

    // Only labels are drawn, because a shuffle keeps the picture. "bu" moves from label 3 to label
    // 2.
    f.random.script = {2, 9};
    f.game->BMieszajClick();
    EXPECT_FALSE(f.word().Solved);
    EXPECT_FALSE(f.word().SplitShown);
    EXPECT_FALSE(f.control(BSplitter).visible);
    EXPECT_TRUE(f.window().title.isEmpty());
    // The shuffle clears Solved but leaves Next as it was. Only the following drop checks the word
    // again and disables it.
    EXPECT_TRUE(f.control(BDalej).enabled);
    EXPECT_EQ(f.label(2).caption, QStringLiteral("bu"));
    EXPECT_EQ(f.label(2).rect.topLeft(), QPoint(887, 353)) << "Label2's home at 1366 x 768";
    EXPECT_FALSE(f.view().dash(2).visible);

    f.drop(2, {100, 100});
    EXPECT_FALSE(f.control(BDalej).enabled) << "the word is no longer solved";
}

TEST_F(RoundFlowTest, ASkipMovesOnEvenWhileNextIsDisabled)
{
    f.prepare({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg")});
    f.show({0, 3, 7});
    // A word not yet solved keeps Next disabled, which is the state the skip has to get past.
    ASSERT_FALSE(f.control(BDalej).enabled);
    f.random.script = {1, 3, 7};
    f.game->BPominClick();
    EXPECT_EQ(f.label(3).caption, QStringLiteral("ko"));
}

} // namespace
