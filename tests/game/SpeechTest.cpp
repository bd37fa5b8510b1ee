// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// Checks which recording the game plays, and when it stays silent, for button presses, label
// clicks, taps and hovering. One test is driven by a table: a SoundCase row creates recordings and
// a picture, performs one Action and names the path that must be played. The SpeechTest fixture
// serves the rules that depend on what happened before: startButy() lays out the word bu-ty and
// solve() puts it together, both emptying the list of played sounds at the end. Assertions compare
// that whole list, so a leftover or extra sound fails a test just as a missing one does.
enum class Action { Word, Syllabified, ClickSyllable1, ClickHintedSyllable1 };

struct SoundCase {
    const char *name;
    // A dash parts the syllables: bu-ty.jpg is looked up as buty.wav for the word, bu-ty.wav for
    // the syllabified reading and bu.wav for its first syllable.
    const char *picture;
    const char *pictureFolder; // relative to the working folder
    QStringList files;         // recordings that exist
    Action action;
    const char *expected; // played, relative to the working folder; empty: silence
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SoundCase; a failure then shows the row's name instead of the struct's raw bytes.
void PrintTo(const SoundCase &c, std::ostream *os) { *os << c.name; }

class SpokenPaths : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SpokenPaths, NameTheRecordingThatIsPlayed)
{
    const SoundCase &c = GetParam();
    GameFixture f;
    for (const QString &file : c.files)
        f.dir.addFile(file);
    // The picture needs a file too, because the word comes from the pictures in the chosen folder;
    // prepare() below is therefore given none.
    f.dir.addFile(QString::fromUtf8(c.pictureFolder) + QLatin1Char('/') + QString::fromUtf8(c.picture));
    f.prepare({});
    f.settings->chooseFolder(f.dir.file(QString::fromUtf8(c.pictureFolder)));
    // With hovering silent, a sound can come only from the action itself. The played list is not
    // emptied after show(), so a word said too early would fail the row as well.
    f.settings->set(Option::CBPlayOnMouseEnter, false);
    f.show({1, 2});
    Game &game = *f.game;

    switch (c.action) {
    case Action::Word:
        game.BGrajClick();
        break;
    case Action::Syllabified:
        game.BSylabizujClick();
        break;
    case Action::ClickHintedSyllable1:
        game.BTipForNextLabelClick();
        // The hint must really have put its dash on the label; otherwise the click below would
        // repeat the plain syllable row and prove nothing about "bu-" finding bu.wav.
        ASSERT_EQ(f.label(1).caption, QStringLiteral("bu-"));
        [[fallthrough]];
    case Action::ClickSyllable1:
        f.click(1);
        break;
    }

    QStringList expected;
    // An empty string leaves the list empty, which is how a row asks for silence. "Sylaby/bu.wav"
    // and "Sylabizacja/bu-ty.wav" are compared as they stand, while "moja-gra/Sylaby/bu.wav" does
    // not start with "Syl" and is expected as a full path.
    if (*c.expected) {
        const QString path = QString::fromUtf8(c.expected);
        // Word sounds are found through the picture folder's full path.
        expected.append(path.startsWith(QLatin1String("Syl")) ? path : f.dir.file(path));
    }
    EXPECT_EQ(f.played(), expected);
}

// Several rows create two recordings to show which one wins. In ownFolderWithoutThatSyllable,
// moja-gra/Sylaby holds only ty.wav, so bu is taken from the working folder's Sylaby. Row names
// become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, SpokenPaths,
    ::testing::Values(
        SoundCase{"wordInAnotherFolder", "bu-ty.jpg", "gry-dla-dzieci", {"gry-dla-dzieci/buty.wav"}, Action::Word,
                  "gry-dla-dzieci/buty.wav"},
        SoundCase{"syllabifiedFromTheWorkingFolder", "bu-ty.jpg", "gry-dla-dzieci",
                  {"Sylabizacja/bu-ty.wav", "gry-dla-dzieci/buty.wav"}, Action::Syllabified,
                  "Sylabizacja/bu-ty.wav"},
        SoundCase{"syllabifiedMissing", "bu-ty.jpg", "Zasoby", {"Zasoby/buty.wav"}, Action::Syllabified, ""},
        SoundCase{"oneSyllableSyllabifiedFallsBackToTheWord", "kot.jpg", "Zasoby", {"Zasoby/kot.wav"},
                  Action::Syllabified, "Zasoby/kot.wav"},
        SoundCase{"oneSyllableWithoutAnyRecording", "kot.jpg", "Zasoby", {}, Action::Syllabified, ""},
        SoundCase{"syllable", "bu-ty.jpg", "Zasoby", {"Sylaby/bu.wav"}, Action::ClickSyllable1, "Sylaby/bu.wav"},
        SoundCase{"syllableWithTheHintsDash", "bu-ty.jpg", "Zasoby", {"Sylaby/bu.wav"},
                  Action::ClickHintedSyllable1, "Sylaby/bu.wav"},
        SoundCase{"missingSyllableOfALongerWord", "bu-ty.jpg", "Zasoby", {"Zasoby/buty.wav"},
                  Action::ClickSyllable1, ""},
        SoundCase{"oneSyllableClickFallsBackToTheWord", "miś.jpg", "Zasoby", {"Zasoby/miś.wav"},
                  Action::ClickSyllable1, "Zasoby/miś.wav"},
        SoundCase{"oneSyllableWithItsOwnSyllable", "miś.jpg", "Zasoby", {"Sylaby/miś.wav", "Zasoby/miś.wav"},
                  Action::ClickSyllable1, "Sylaby/miś.wav"},
        SoundCase{"oneSyllableClickWithoutRecordings", "miś.jpg", "Zasoby", {}, Action::ClickSyllable1, ""},
        // A game folder of its own plays the recordings beside its pictures.
        SoundCase{"ownFoldersSyllable", "bu-ty.jpg", "moja-gra/Zasoby", {"moja-gra/Sylaby/bu.wav", "Sylaby/bu.wav"},
                  Action::ClickSyllable1, "moja-gra/Sylaby/bu.wav"},
        SoundCase{"ownFolderWithoutThatSyllable", "bu-ty.jpg", "moja-gra/Zasoby",
                  {"moja-gra/Sylaby/ty.wav", "Sylaby/bu.wav"}, Action::ClickSyllable1, "Sylaby/bu.wav"},
        SoundCase{"ownFoldersSyllabifiedReading", "bu-ty.jpg", "moja-gra/Zasoby",
                  {"moja-gra/Sylabizacja/bu-ty.wav", "Sylabizacja/bu-ty.wav"}, Action::Syllabified,
                  "moja-gra/Sylabizacja/bu-ty.wav"}),
    [](const auto &row) { return std::string(row.param.name); });

// GoogleTest builds a new fixture object for each test, so options, the clock and played sounds do
// not carry over from one to the next.
class SpeechTest : public ::testing::Test {
protected:
    void startButy(bool playOnEnter = false)
    {
        for (const char *file : {"Sylaby/bu.wav", "Sylaby/ty.wav", "Zasoby/buty.wav"})
            f.dir.addFile(QString::fromUtf8(file));
        f.prepare({QStringLiteral("bu-ty.jpg")});
        f.settings->set(Option::CBPlayOnMouseEnter, playOnEnter);
        // These numbers settle which labels hold the syllables: the tests below find bu on label 3
        // and ty on label 7.
        f.show({3, 7});
        f.clock.advance(750); // the word said on entering
        f.sound.playbacks.clear();
    }

    // Dropping bu at x = 300 and ty at x = 500 on the same height puts them in reading order. The
    // clock moves on before the list is emptied, so delayed sounds of the solved word are
    // discarded too. Afterwards label 1 stands for the whole word.
    void solve()
    {
        f.drop(3, {300, 450});
        f.drop(7, {500, 450});
        f.clock.advance(700);
        f.sound.playbacks.clear();
    }

    GameFixture f;
};

TEST_F(SpeechTest, APressAndReleaseSaysTheSyllableButADragDoesNot)
{
    startButy();
    // Ends away from where the label started, so it counts as a drag; the click that follows shows
    // that the same label still speaks.
    f.drop(3, {100, 100});
    EXPECT_TRUE(f.played().isEmpty());
    f.click(3);
    EXPECT_EQ(f.played(), QStringList({QStringLiteral("Sylaby/bu.wav")}));
}

// A child who touches a syllable hears it at once: the round's sounds that
// exist are loaded when the word is laid out. A syllable's recording beside
// the pictures stands in only for a word of one syllable, so it is not
// loaded for a longer one.
TEST_F(SpeechTest, TheWordsSoundsAreLoadedAheadWhenItIsLaidOut)
{
    // Both files must exist before startButy() lays out the word. The first is expected in the
    // list below, the second must be absent from it.
    f.dir.addFile(QStringLiteral("Zasoby/zle.wav"));
    f.dir.addFile(QStringLiteral("Zasoby/bu.wav"));
    startButy();
    ASSERT_FALSE(f.sound.preloads.empty());
    const QString pictures = QDir::currentPath() + QStringLiteral("/Zasoby/");
    EXPECT_EQ(f.sound.preloads.back(),
              QStringList({pictures + QStringLiteral("buty.wav"), QStringLiteral("Sylaby/bu.wav"),
                           QStringLiteral("Sylaby/ty.wav"), pictures + QStringLiteral("zle.wav")}));

    f.sound.preloads.clear();
    f.random.script = {5, 8};
    f.game->BMieszajClick();
    EXPECT_TRUE(f.sound.preloads.empty()) << "a shuffle keeps the word and its sounds";
    f.settings->set(Option::CBNoRepeat, false);
    f.random.script = {0, 4, 9};
    // The folder has a single picture, so the next word is bu-ty again; its sounds are still
    // loaded anew, in exactly one further call.
    f.game->BDalejClick();
    ASSERT_EQ(f.sound.preloads.size(), 1u);
    EXPECT_TRUE(f.sound.preloads.back().contains(QStringLiteral("Sylaby/bu.wav")));
}

// A tap says its syllable the first time too, on any label, the first one
// as well (a tap is silent only after hovering has just said it).
TEST_F(SpeechTest, AFirstTapSaysItsSyllableOnAnyLabel)
{
    for (const char *file : {"Sylaby/bu.wav", "Sylaby/ty.wav"})
        f.dir.addFile(QString::fromUtf8(file));
    f.prepare({QStringLiteral("bu-ty.jpg")});
    f.settings->set(Option::CBPlayOnMouseEnter, false);
    // This option silences the word, as the BGraj test below shows, but not a tapped syllable.
    f.settings->set(Option::CBNoGlos, true);
    f.show({1, 7});
    ASSERT_TRUE(f.label(1).visible);
    const QString caption = f.label(1).caption;
    // No labelEntered() comes first, so nothing has said the syllable yet and the click has to.
    f.game->labelPressed(1, f.label(1).rect.topLeft(), true);
    f.game->labelClicked(1);
    f.game->labelReleased(1);
    EXPECT_EQ(f.played(), QStringList{QStringLiteral("Sylaby/") + caption + QStringLiteral(".wav")});
}

TEST_F(SpeechTest, EnteringALabelColoursItAndSaysItOnlyWithTheOption)
{
    startButy(false);
    f.game->labelEntered(3);
    EXPECT_EQ(f.label(3).colour, Colour::fromBgr(0xFF00FF));
    EXPECT_TRUE(f.played().isEmpty());
    f.game->labelLeft(3);
    EXPECT_EQ(f.label(3).colour, kDefaultColour);

    // Changed in the middle of a round: the next label entered already obeys it.
    f.settings->set(Option::CBPlayOnMouseEnter, true);
    f.game->labelEntered(7);
    EXPECT_EQ(f.played(), QStringList({QStringLiteral("Sylaby/ty.wav")}));
}

// A finger's tap enters a label and clicks it at once; the mouse enters,
// and clicks when the child chooses to.
TEST_F(SpeechTest, ATapSaysTheSyllableOnceAndTheMouseOnEnterAndOnClick)
{
    startButy(true);
    // Keeps the order in which the events reach the game. For a touch, entering speaks and the
    // click that follows stays silent; for the mouse, both speak.
    const auto enterAndClick = [this](int n, bool touch) {
        f.game->labelEntered(n);
        f.game->labelPressed(n, f.label(n).rect.topLeft(), touch);
        f.game->labelClicked(n);
        f.game->labelReleased(n);
    };
    const QStringList bu{QStringLiteral("Sylaby/bu.wav")};
    enterAndClick(3, true);
    EXPECT_EQ(f.played(), bu);
    // A second tap on it finds the toolkit's pointer there already: no enter.
    f.game->labelPressed(3, f.label(3).rect.topLeft(), true);
    f.game->labelClicked(3);
    f.game->labelReleased(3);
    EXPECT_EQ(f.played(), bu + bu);

    // Leaving first makes the next enter a new one, and emptying the list lets the mouse's two
    // sounds be counted from nothing.
    f.game->labelLeft(3);
    f.sound.playbacks.clear();
    enterAndClick(3, false);
    EXPECT_EQ(f.played(), bu + bu);
}

TEST_F(SpeechTest, HoveringALabelInTheFrameMarksItLikeAClick)
{
    startButy(true);
    f.drop(3, {300, 423});
    // Discards whatever the drop itself played, so that the one sound expected next is the
    // hover's.
    f.sound.playbacks.clear();
    f.game->labelEntered(3);
    EXPECT_EQ(f.played(), QStringList({QStringLiteral("Sylaby/bu.wav")}));
    EXPECT_TRUE(f.word().ClickedInFrame);
    EXPECT_EQ(f.word().ClickedLabel, 3);
}

TEST_F(SpeechTest, TheSolvedWholeWordSaysTheWordAndNothingElseAnswers)
{
    // Hovering is switched on here, so the silence on entering the solved word is due to its state
    // and not to the option.
    startButy(true);
    solve();
    f.game->labelEntered(1);
    EXPECT_TRUE(f.played().isEmpty()) << "entering the whole word says nothing";
    EXPECT_NE(f.label(1).colour, Colour::fromBgr(0xFF00FF));
    f.click(1);
    EXPECT_EQ(f.played(), QStringList({f.dir.file(QStringLiteral("Zasoby/buty.wav"))}));
}

// Hiding follows the press, not the sound: with the voice off the button still disappears. Solving
// the word brings it back, which lets the second half press it again with the voice on.
TEST_F(SpeechTest, AHidingButtonHidesAfterUseEvenWhenSilent)
{
    startButy();
    f.settings->set(Option::CBPodpZgas, true);
    f.settings->set(Option::CBNoGlos, true);
    f.game->BGrajClick();
    EXPECT_TRUE(f.played().isEmpty());
    EXPECT_FALSE(f.control(BGraj).visible);

    solve();
    ASSERT_TRUE(f.control(BGraj).visible) << "the solved word shows it again";
    f.settings->set(Option::CBNoGlos, false);
    f.game->BGrajClick();
    ASSERT_FALSE(f.control(BGraj).visible);
    f.sound.playbacks.clear();
    f.click(1); // the whole word runs "SŁOWO" even while it is hidden
    EXPECT_EQ(f.played(), QStringList({f.dir.file(QStringLiteral("Zasoby/buty.wav"))}));
    EXPECT_FALSE(f.control(BGraj).visible);
    f.game->BSylabizujClick();
    EXPECT_FALSE(f.control(BSylabizuj).visible);
}

TEST_F(SpeechTest, TheSplitViewSaysItsSyllables)
{
    startButy();
    solve();
    // Splitting the solved word gives the labels their syllables back, so label 2 says ty and
    // takes the hover colour, which the whole word refuses.
    f.game->BSplitterClick();
    f.click(2);
    EXPECT_EQ(f.played(), QStringList({QStringLiteral("Sylaby/ty.wav")}));
    f.game->labelEntered(2);
    EXPECT_EQ(f.label(2).colour, Colour::fromBgr(0xFF00FF));
}

} // namespace
