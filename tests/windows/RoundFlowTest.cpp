/*
 * Plays whole rounds of the game by calling its click handlers and dropping syllables, then reads
 * the outcome from the state and from what the fakes recorded. A scripted list stands in for
 * chance: with several pictures its first numbers draw the picture, the rest say which label takes
 * each syllable in turn. The fake clock moves only when a test advances it, so spoken words and
 * the display of a solved word wait for that. Options set between `prepare` and `show` are in
 * force for the first round, while `start` leaves no such gap.
 */
#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Compared as a whole, so the line breaks and the double spaces around the quoted option count
// too.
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
    // A recording is named after the picture without its hyphens: bu-ty.jpg is spoken by buty.wav.
    f.dir.addFile(QStringLiteral("Zasoby/buty.wav"));
    // 0 draws bu-ty.jpg, then "bu" goes on label 3 and "ty" on label 7.
    f.start({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg")}, {0, 3, 7});
    const GameState &s = f.state();

    EXPECT_EQ(s.title, QStringLiteral("Liczba obrazkow : 2"));
    EXPECT_EQ(s.moveWindowTo, std::optional<QPoint>(QPoint(10, 10)));
    EXPECT_FALSE(s.ltrim.visible);
    EXPECT_EQ(s.LMS.caption, QStringLiteral(" "));
    EXPECT_EQ(f.display.loaded, QStringList({f.dir.path() + QStringLiteral("/Zasoby/bu-ty.jpg")}));
    EXPECT_FALSE(s.BDalej.enabled);
    EXPECT_EQ(s.DragColour, 0xFF00FFu);
    EXPECT_EQ(s.files.WrongFile, f.dir.path() + QStringLiteral("/Zasoby/zle.wav"));
    EXPECT_FALSE(s.BPodpowiedz.visible);
    EXPECT_FALSE(s.BPomin.visible);
    EXPECT_TRUE(s.BGraj.visible);
    EXPECT_TRUE(s.Image1.visible);
    // Holds for an empty exit code as well as for one other than 0.
    EXPECT_NE(f.dialogs.exitCode, std::optional<int>(0));

    // The word is heard 750 ms after the picture appears.
    f.clock.advance(749);
    EXPECT_TRUE(f.played().isEmpty());
    f.clock.advance(1);
    EXPECT_EQ(f.played(), QStringList({f.dir.path() + QStringLiteral("/Zasoby/buty.wav")}));
}

TEST_F(RoundFlowTest, TheFrameAndTheButtonsAreCentred)
{
    // A single picture takes no number from the script, so 3 and 7 are both labels.
    f.start({QStringLiteral("bu-ty.jpg")}, {3, 7});
    const GameState &s = f.state();
    EXPECT_EQ(s.ll.left(), 258);
    EXPECT_EQ(s.lg.left(), 258);
    EXPECT_EQ(s.ld.left(), 258);
    // The side lines stand evenly about x = 595: (258 + 932) / 2. The ten-syllable frame keeps the
    // same middle, (5 + 1185) / 2.
    EXPECT_EQ(s.lp.left(), 932);
    EXPECT_EQ(s.BDalej.left(), 694);
    EXPECT_EQ(s.BMieszaj.left(), 869);
    EXPECT_EQ(s.BGraj.left(), 278);
    EXPECT_EQ(s.BTipForNextLabel.left(), 278);
    EXPECT_EQ(s.BSylabizuj.left(), 393);
    EXPECT_EQ(s.BPodpowiedz.left(), 350);
    EXPECT_EQ(s.BPomin.left(), 408);
}

TEST_F(RoundFlowTest, AFrameAsWideAsTheWindowAllowsPutsNextByTheWindowsEdge)
{
    f.start({QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg")}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const GameState &s = f.state();
    // Counts both end pixels: from 5 to 1185 is 1185 - 5 + 1 = 1181.
    EXPECT_EQ(s.lg.width(), 1181);
    EXPECT_EQ(s.ll.left(), 5);
    EXPECT_EQ(s.lp.left(), 1185);
    // Keeps its distance from the frame's right line whatever the width: 1185 - 947 = 238, as 932
    // - 694 = 238 for two syllables.
    EXPECT_EQ(s.BDalej.left(), 947);
    EXPECT_EQ(s.BMieszaj.left(), 1122);
}

TEST_F(RoundFlowTest, ThreePicturesComeOnceEachAndTheFourthDrawEndsTheGame)
{
    f.start({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg"), QStringLiteral("ma-ma.jpg")},
            {1, 3, 7});
    // 1 was shown first, so that draw is passed over and 0 is taken; 3 and 7 are then the labels.
    // In the next script 1 and 0 are both passed over and 2 is taken.
    f.random.script = {1, 0, 3, 7};
    f.game->BDalejClick();
    f.random.script = {1, 0, 2, 3, 7};
    f.game->BPominClick();
    EXPECT_FALSE(f.dialogs.exitCode.has_value());
    // A set drops repeats, so three entries mean three different pictures.
    const std::set<QString> pictures(f.display.loaded.begin(), f.display.loaded.end());
    EXPECT_EQ(pictures.size(), 3u);

    f.game->BDalejClick();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(f.dialogs.messages[0].text, kAllShown);
    EXPECT_EQ(f.dialogs.exitCode, std::optional<int>(0));
    // Still three: the fourth draw ended the game without loading anything.
    EXPECT_EQ(f.display.loaded.size(), 3);
}

TEST_F(RoundFlowTest, ABadPictureNameEndsTheProgramBeforeAnyRound)
{
    f.start({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko--za.jpg")});
    // Twice while the settings are created, once more when the window is shown.
    ASSERT_EQ(f.dialogs.messages.size(), 4u);
    // The closing message comes last, after the three complaints about the name.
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
    // Uses up the first folder; one more draw from it would end the game instead of showing a
    // picture.
    f.random.script = {1, 3, 7};
    f.game->BDalejClick();

    f.options().setFolderText(f.dir.file(QStringLiteral("inne")));
    f.random.script = {0, 3, 7};
    f.game->BDalejClick();

    EXPECT_FALSE(f.dialogs.exitCode.has_value());
    // Number 0 is "ko-ło" although "ża-ba" was added first, so the draw does not follow the order
    // of creation.
    EXPECT_EQ(f.display.loaded.last(), f.dir.file(QStringLiteral("inne/ko-ło.jpg")));
}

TEST_F(RoundFlowTest, TheSkipButtonFollowsTheLevelAndHidesAfterASkip)
{
    f.prepare({QStringLiteral("a-b-c-d.jpg"), QStringLiteral("ko-za.jpg")});
    // Repeats must be allowed, because the last step draws picture 0 a second time.
    f.options().setOn(CheckBox::CBNoRepeat, false);
    f.options().setOn(CheckBox::CBPomin, true);
    f.show({0, 1, 2, 3, 4});
    EXPECT_TRUE(f.state().BPomin.visible) << "four syllables reach level 4";

    // Picture 1 has two syllables, placed on labels 1 and 2, which is below level 4.
    f.random.script = {1, 1, 2};
    f.game->BPominClick();
    EXPECT_EQ(f.state().SyllableCount, 2);
    EXPECT_FALSE(f.state().BPomin.visible) << "a short word leaves it hidden";

    f.random.script = {0, 1, 2, 3, 4};
    f.game->BDalejClick();
    EXPECT_TRUE(f.state().BPomin.visible);
}

TEST_F(RoundFlowTest, WithoutTheSpokenWordNextLeavesTheVoiceButtonsAsTheyWere)
{
    f.dir.addFile(QStringLiteral("Zasoby/buty.wav"));
    f.dir.addFile(QStringLiteral("Zasoby/koza.wav"));
    f.prepare({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg")});
    f.options().setOn(CheckBox::CBNoRepeat, false);
    f.options().setOn(CheckBox::CBPodpGlos, false);
    f.options().setOn(CheckBox::CBNoGlos, true);
    f.show({0, 3, 7});
    EXPECT_FALSE(f.state().BGraj.visible);

    // "bu" lands left of "ty" at the same height, which solves the word.
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    f.clock.advance(700);
    EXPECT_TRUE(f.state().BGraj.visible) << "a solved word offers both";
    EXPECT_TRUE(f.state().BSylabizuj.visible);

    f.random.script = {1, 3, 7};
    f.game->BDalejClick();
    // Well past the 750 ms after which a word would be spoken, so silence here is not just a word
    // still due.
    f.clock.advance(2000);
    EXPECT_TRUE(f.state().BGraj.visible);
    EXPECT_TRUE(f.state().BSylabizuj.visible);
    EXPECT_TRUE(f.played().isEmpty()) << "the word is not said";

    // With the spoken word back, Next hides both buttons again, since the voice hint is still off.
    f.options().setOn(CheckBox::CBNoGlos, false);
    f.random.script = {0, 3, 7};
    f.game->BDalejClick();
    EXPECT_FALSE(f.state().BGraj.visible);
    EXPECT_FALSE(f.state().BSylabizuj.visible);
    f.clock.advance(750);
    // The list covers the whole test, so "koza" was never played either.
    EXPECT_EQ(f.played(), QStringList({f.dir.path() + QStringLiteral("/Zasoby/buty.wav")}));
}

TEST_F(RoundFlowTest, ShufflingASolvedWordLaysItOutAgainAndKeepsNextEnabled)
{
    f.start({QStringLiteral("bu-ty.jpg")}, {3, 7});
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    // Lets the solved word's display finish before its syllables are split.
    f.clock.advance(700);
    f.game->BSplitterClick();
    // Stops the test here if the split never showed; the later checks that it is gone would
    // otherwise prove nothing.
    ASSERT_TRUE(f.state().SplitShown);

    f.random.script = {2, 9};
    f.game->BMieszajClick();
    const GameState &s = f.state();
    EXPECT_FALSE(s.Solved);
    EXPECT_FALSE(s.SplitShown);
    EXPECT_FALSE(s.BSplitter.visible);
    EXPECT_TRUE(s.title.isEmpty());
    EXPECT_TRUE(s.BDalej.enabled);
    EXPECT_EQ(f.label(2).caption, QStringLiteral("bu"));
    EXPECT_EQ(f.label(2).rect.topLeft(), QPoint(s.HomeLeft[1], s.HomeTop[1]));
    EXPECT_FALSE(f.state().dash(2).visible);

    // x = 100 is left of the frame, whose edge is at 258 for this word. Shuffling alone left Next
    // enabled; it is this drop that turns it off.
    f.drop(2, {100, 100});
    EXPECT_FALSE(s.BDalej.enabled) << "the word is no longer solved";
}

TEST_F(RoundFlowTest, ASkipMovesOnEvenWhileNextIsDisabled)
{
    f.prepare({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg")});
    f.show({0, 3, 7});
    ASSERT_FALSE(f.state().BDalej.enabled);
    f.random.script = {1, 3, 7};
    f.game->BPominClick();
    // "ko" on label 3 shows that the second picture was dealt without the first being solved.
    EXPECT_EQ(f.label(3).caption, QStringLiteral("ko"));
}

} // namespace
