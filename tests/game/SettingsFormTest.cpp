// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SettingsForm.h"

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// The settings' rules on a real game whose window is not shown yet.
class SettingsFormTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for every test, so pictures, dialogs and options set
    // in one test do not reach the next.
    GameFixture f;
};

TEST_F(SettingsFormTest, CreationPointsThePicturesAtZasobyThenAtItsFullPathAndSetsTheGameWindow)
{
    // The names are given out of order on purpose: the check on names() below expects them sorted,
    // with "bu-ty.jpg" before "ko-za.jpg".
    f.prepare({QStringLiteral("ko-za.jpg"), QStringLiteral("bu-ty.jpg")});
    const SettingsForm &form = *f.settings;

    EXPECT_EQ(form.PictureFolder(), f.dir.path() + QStringLiteral("/Zasoby/"));
    EXPECT_EQ(f.game->pictures().names(), QStringList({"bu-ty.jpg", "ko-za.jpg"}));
    EXPECT_EQ(form.pictureCount(), 2);
    // Creation itself sets the folder, so the change flag is already up here; FormShow() is what
    // lowers it, as SettingsButtonsTest checks.
    EXPECT_TRUE(form.folderChanged());
    EXPECT_TRUE(form.folderNamesOk());
    EXPECT_EQ(form.previewFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(form.previewPointSize(), 72);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_TRUE(f.dialogs.errors.isEmpty());

    EXPECT_TRUE(f.control(BDalej).enabled);
    EXPECT_FALSE(f.control(BPodpowiedz).visible);
    EXPECT_FALSE(f.control(BTipForNextLabel).visible);
    EXPECT_FALSE(f.control(BPomin).visible);
    EXPECT_TRUE(f.control(BGraj).visible);
    EXPECT_EQ(f.label(1).font.pointSize, 72);
    EXPECT_EQ(f.label(1).font.family, QStringLiteral("Arial"));
    EXPECT_EQ(f.window().background, Colour::fromBgr(0xFFFFFF));
}

TEST_F(SettingsFormTest, ABadNameInZasobyIsReportedOnceForEachFolderChange)
{
    // The doubled hyphen is what makes the name bad, since a hyphen divides the syllables and here
    // nothing stands between two of them.
    f.prepare({QStringLiteral("bu--ty.jpg")});

    // Two messages for one bad file: creation sets the folder first as Zasoby and then by its full
    // path, and the check runs both times. ASSERT stops the test here, because the lines below
    // index into the list.
    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(f.dialogs.messages[1].text.contains(QStringLiteral("bu--ty.jpg")));
    EXPECT_FALSE(f.settings->folderNamesOk());
    EXPECT_EQ(f.settings->badPictureName(), QStringLiteral("bu--ty.jpg"));
    EXPECT_FALSE(f.dialogs.exitCode.has_value()) << "the settings window only reports it";
}

// At start, a game folder with nothing to play says what is wrong and what
// to do, and the program ends; never the settings window's advice about a
// button that is not there, nor the end of a deck that never began.
TEST_F(SettingsFormTest, AStartWithoutPicturesSaysWhyAndWhatToDoAndEnds)
{
    // The strings in said are fragments to be found in the message, not its whole text; the
    // folder's path is checked apart from them, as it differs from run to run.
    struct Case {
        const char *what;
        QStringList files;
        bool unreadable;
        QStringList said;
    };
    const std::vector<Case> cases{
        {"an empty Zasoby", {}, false,
         {QStringLiteral("nie ma jeszcze żadnego obrazka JPG"), QStringLiteral("brelonka-edytor")}},
        {"only other files", {QStringLiteral("Zasoby/kot.png")}, false,
         {QStringLiteral("nie ma jeszcze żadnego obrazka JPG"), QStringLiteral("np. kot.png"),
          QStringLiteral("tylko obrazki .jpg")}},
        // Last: a user who reads every folder (root) cannot meet it here;
        // ctest runs it again as an ordinary user (start_unreadable_folder).
        {"a Zasoby that may not be read", {QStringLiteral("Zasoby/kot.jpg")}, true,
         {QStringLiteral("Nie można otworzyć katalogu z obrazkami"), QStringLiteral("brak uprawnień")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each row, as the exit code and the message list would otherwise carry
        // over from the row before.
        GameFixture run;
        for (const QString &file : c.files)
            run.dir.addFile(file);
        // The row with no files adds nothing under Zasoby, so the folder has to be made here;
        // otherwise that row would test a missing folder instead of an empty one.
        run.dir.makeFolder(QStringLiteral("Zasoby"));
        const QString zasoby = run.dir.path() + QStringLiteral("/Zasoby");
        // Leaving the owner just the write bit takes away both listing the folder and entering it.
        if (c.unreadable)
            QFile::setPermissions(zasoby, QFile::WriteOwner);
        // Permission bits do not stop root, so the folder is tried before the game is made. The
        // rights are given back first, because GTEST_SKIP returns from the whole test and not just
        // from this turn of the loop.
        if (c.unreadable && QDir(zasoby).isReadable()) {
            QFile::setPermissions(zasoby, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            GTEST_SKIP() << "this user reads any folder (root): start_unreadable_folder runs it as another";
        }
        run.prepare({});
        run.show();
        // The rights come back before the checks, since a failing ASSERT_EQ returns at once and
        // would leave the folder closed.
        QFile::setPermissions(zasoby, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(run.dialogs.errors.empty()) << run.dialogs.errors.value(0).toStdString();
        ASSERT_EQ(run.dialogs.messages.size(), 1u);
        const QString &text = run.dialogs.messages.front().text;
        for (const QString &part : c.said)
            EXPECT_TRUE(text.contains(part)) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(zasoby))) << text.toStdString();
        EXPECT_EQ(run.dialogs.exitCode, 1);
    }
}

// A folder chosen in the settings window keeps the window's own message.
TEST_F(SettingsFormTest, AFolderWithoutPicturesChosenInTheSettingsDisablesNextAndSaysSo)
{
    f.start({QStringLiteral("bu-ty.jpg")});
    f.dir.makeFolder(QStringLiteral("puste"));
    f.settings->chooseFolder(f.dir.path() + QStringLiteral("/puste"));

    EXPECT_FALSE(f.control(BDalej).enabled);
    EXPECT_EQ(f.settings->pictureCount(), 0);
    // The same lack of pictures takes another road here than at start: it goes to errors, with no
    // entry in messages.
    EXPECT_EQ(f.dialogs.errors, QStringList(QStringLiteral("Brak obrazków typu JPG w wybranym katalogu.\n"
                                                           "Wybierz inny katalog lub naciśnij klawisz "
                                                           "'Wartosści domyślne' !")));
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST_F(SettingsFormTest, CheckBoxesSetTheGameWindowAtOnce)
{
    f.prepare({QStringLiteral("bu-ty.jpg")});
    int redraws = 0;
    // Counts every changed() signal from here on; those sent while the game was being made are not
    // in the number.
    QObject::connect(f.game.get(), &Game::changed, [&redraws] { ++redraws; });

    f.settings->set(Option::CBNextLabel, true);
    EXPECT_TRUE(f.control(BTipForNextLabel).visible);
    f.settings->set(Option::CBPodpGlos, false);
    EXPECT_FALSE(f.control(BGraj).visible);
    EXPECT_FALSE(f.control(BSylabizuj).visible);
    // This option works the other way round from the ones that offer a button: switching it on
    // hides the picture.
    f.settings->set(Option::CBNoObraz, true);
    EXPECT_FALSE(f.control(Image1).visible);
    f.settings->set(Option::CBPodpPismo, true);
    EXPECT_TRUE(f.control(BPodpowiedz).visible);
    f.settings->set(Option::CBPomin, true);
    EXPECT_TRUE(f.control(BPomin).visible);
    // Five options were set but six signals came, so at least one call sends more than one. The
    // number is exact, and a change in how often an option redraws shows up here.
    EXPECT_EQ(redraws, 6);

    // The written hint's hiding option applies the written hint's own option again.
    f.settings->set(Option::CBPodpZgas, true);
    EXPECT_TRUE(f.control(BPodpowiedz).visible);
    EXPECT_EQ(redraws, 7);
    // The other check boxes are read when they matter.
    f.settings->set(Option::CBGrid, false);
    f.settings->set(Option::CBNoGlos, true);
    EXPECT_EQ(redraws, 7);
}

TEST_F(SettingsFormTest, BackgroundEntriesGiveTheirColours)
{
    // The two values are handed out in order, one for each time entry 3 is asked. Entries 0 to 2
    // come first in the table, so if one of them drew a number, the first entry 3 would no longer
    // give 0x123456.
    ScriptedRandom randomColours{0x123456, 0xABCDEF};
    // fromBgr takes blue in the high byte and red in the low one: 0xFF0000 is blue and 0x00FFFF is
    // yellow.
    const std::vector<std::pair<int, Colour>> expected{{0, Colour::fromBgr(0x808000)}, {1, Colour::fromBgr(0x008000)}, {2, Colour::fromBgr(0xFF0000)},
                                                       {3, Colour::fromBgr(0x123456)}, {3, Colour::fromBgr(0xABCDEF)}, {4, Colour::fromBgr(0xFFFF00)},
                                                       {5, Colour::fromBgr(0x00FFFF)}, {6, Colour::fromBgr(0xFF00FF)}, {7, kDefaultColour},
                                                       {8, Colour::fromBgr(0xFFFFFF)}};
    for (const auto &[index, colour] : expected)
        EXPECT_EQ(SettingsForm::backgroundColourOf(index, randomColours), colour) << index;
    // Nine entries against ten rows above, because index 3 stands there twice.
    EXPECT_EQ(SettingsForm::backgroundEntries().size(), 9);
}

} // namespace

namespace {

// Compared as a whole string, so the line break and every letter must match what the settings
// report.
const QString kNoPictures = QStringLiteral("Brak obrazków typu JPG w wybranym katalogu.\n"
                                           "Wybierz inny katalog lub naciśnij klawisz 'Wartosści domyślne' !");

// A game on "bu-ty" with a second folder beside Zasoby to switch to.
class SettingsButtonsTest : public ::testing::Test {
protected:
    // The order matters. The three other folders hold a good picture, nothing, and a bad name;
    // start() then begins a round in Zasoby, and FormShow() lowers the change flag left by
    // creation. Without that last call, OK would count a folder change that no test had made.
    void SetUp() override
    {
        f.dir.addPicture(QStringLiteral("inne/ko-za.jpg"));
        f.dir.makeFolder(QStringLiteral("puste"));
        f.dir.addPicture(QStringLiteral("zle/ko--za.jpg"));
        f.start({QStringLiteral("bu-ty.jpg")}, {3, 7});
        f.settings->FormShow();
    }

    QString folder(const char *name) const { return f.dir.file(QString::fromLatin1(name)); }

    GameFixture f;
};

TEST_F(SettingsButtonsTest, ShowingTheWindowListsThePicturesAndForgetsTheFolderChange)
{
    EXPECT_EQ(f.settings->countText(), QStringLiteral("1"));
    EXPECT_EQ(f.settings->listLines(), QStringList{QStringLiteral("bu-ty.jpg")});
    EXPECT_FALSE(f.settings->folderChanged());
}

TEST_F(SettingsButtonsTest, OkWithoutAFolderChangeOnlyAppliesTheDragColour)
{
    f.settings->choose(DragColourButton::RBBlack);
    const QString before = f.label(1).caption;
    // A new round would load a picture, so an unchanged count after OK shows that the round on the
    // board was left alone.
    const int shown = static_cast<int>(f.display.loaded.size());

    EXPECT_TRUE(f.settings->BOKClick());
    EXPECT_EQ(f.game->board().dragColour(), Colour::fromBgr(0x000000));
    EXPECT_EQ(f.display.loaded.size(), shown) << "no new picture";
    EXPECT_EQ(f.label(1).caption, before);
}

TEST_F(SettingsButtonsTest, OkAfterAChangeToAGoodFolderDrawsItsFirstWord)
{
    f.settings->chooseFolder(folder("inne"));
    EXPECT_EQ(f.settings->countText(), QStringLiteral("1"));
    EXPECT_EQ(f.settings->listLines(), QStringList{QStringLiteral("ko-za.jpg")});

    // A new round draws random numbers again, so the script is filled anew before OK with the same
    // pair that SetUp gave to start().
    f.random.script = {3, 7};
    EXPECT_TRUE(f.settings->BOKClick());
    EXPECT_EQ(f.display.loaded.last(), folder("inne") + QStringLiteral("/ko-za.jpg"));
    ASSERT_EQ(f.word().count(), 2);
    EXPECT_EQ(f.word().syllables[0].Text, QStringLiteral("ko"));
    EXPECT_EQ(f.word().syllables[1].Text, QStringLiteral("za"));
    EXPECT_TRUE(f.dialogs.errors.isEmpty());
}

TEST_F(SettingsButtonsTest, OkRefusesAFolderWithoutPicturesUntilTheDefaultsRescueIt)
{
    f.settings->chooseFolder(folder("puste"));
    EXPECT_EQ(f.dialogs.errors, QStringList{kNoPictures});
    EXPECT_FALSE(f.control(BDalej).enabled);
    EXPECT_EQ(f.settings->countText(), QStringLiteral("0"));

    EXPECT_FALSE(f.settings->BOKClick());
    // One error came from choosing the folder and a second, with the same text, from OK refusing
    // it.
    EXPECT_EQ(f.dialogs.errors, QStringList(2, kNoPictures));

    // The defaults lead back to Zasoby, which still holds "bu-ty.jpg", and so the next button is
    // enabled again.
    f.settings->BDomyslneClick();
    EXPECT_TRUE(f.control(BDalej).enabled);
    f.random.script = {3, 7};
    EXPECT_TRUE(f.settings->BOKClick());
    EXPECT_EQ(f.display.loaded.last(), f.dir.file(QStringLiteral("Zasoby/bu-ty.jpg")));
}

TEST_F(SettingsButtonsTest, OkRefusesAFolderWithABadNameAndNamesIt)
{
    f.settings->chooseFolder(folder("zle"));
    ASSERT_EQ(f.dialogs.messages.size(), 1u) << "the folder check reports it at once";

    EXPECT_FALSE(f.settings->BOKClick());
    // The bad name reaches the user twice by different roads: as a message when the folder is
    // chosen, and as this error, with the name on its own line, when OK is pressed.
    EXPECT_EQ(f.dialogs.errors, QStringList{QStringLiteral("Wykryto błędną nazwę obrazka w wybranym katalogu.\n"
                                                           "        ko--za.jpg\n"
                                                           "Popraw lub wybierz inny katalog !")});
}

TEST_F(SettingsButtonsTest, ChoosingTheSameFolderAgainStillCountsAsAChange)
{
    // Read before the first change, because the option follows the chosen folder.
    const QString zasoby = f.options().folderText();
    f.settings->chooseFolder(folder("inne"));
    f.settings->chooseFolder(zasoby);
    f.random.script = {3, 7};
    EXPECT_TRUE(f.settings->BOKClick());
    // One load from SetUp's start and one from OK. The change is remembered as a flag, not found
    // by comparing folders, so going to "inne" and back still begins a round.
    EXPECT_EQ(f.display.loaded.size(), 2) << "a new round in Zasoby";
}

TEST_F(SettingsButtonsTest, TheLevelStaysWithinOneToTenAndMovesTheSkipButtonOnlyWhileItIsOffered)
{
    // "bu-ty" has two syllables; the level starts at 4.
    f.settings->BMinusClick();
    f.settings->BMinusClick();
    EXPECT_EQ(f.options().level(), 2);
    EXPECT_FALSE(f.control(BPomin).visible) << "CBPomin is off";

    f.settings->set(Option::CBPomin, true);
    f.settings->BPlusClick();
    EXPECT_EQ(f.options().level(), 3);
    // At level 3 the two syllables of "bu-ty" are too few; one press back to 2 offers the button
    // again. A word as long as the level is enough.
    EXPECT_FALSE(f.control(BPomin).visible);
    f.settings->BMinusClick();
    EXPECT_TRUE(f.control(BPomin).visible);
    f.settings->BMinusClick();
    EXPECT_EQ(f.options().level(), 1);
    f.settings->BMinusClick();
    EXPECT_EQ(f.options().level(), 1);

    // From level 1, nine presses reach 10 and the other three must change nothing.
    for (int i = 0; i < 12; ++i)
        f.settings->BPlusClick();
    EXPECT_EQ(f.options().level(), 10);
    EXPECT_FALSE(f.control(BPomin).visible);
}

TEST_F(SettingsButtonsTest, TheShoutNeedsTheGamesOwnShoutSound)
{
    // The fixture's shout file is "okrzyk.wav" in the working folder, not there yet.
    f.settings->choose(RewardButton::RBOkrzyk);
    f.settings->rewardReleased();
    EXPECT_EQ(f.dialogs.errors, QStringList{QStringLiteral("Nie mogę znaleźć odpowiednigo pliku na tym komputerze!")});
    // The missing file not only gives an error, it also puts the choice back to applause.
    EXPECT_EQ(f.options().reward(), RewardButton::RBOklaski);

    f.dir.addFile(QStringLiteral("okrzyk.wav"));
    f.settings->choose(RewardButton::RBOkrzyk);
    f.settings->rewardReleased();
    // Still the one error from the first try: with the file in place, the second try adds none.
    EXPECT_EQ(f.dialogs.errors.size(), 1);
    EXPECT_EQ(f.options().reward(), RewardButton::RBOkrzyk);
    EXPECT_EQ(f.options().soundFiles().ShoutFile, QStringLiteral("okrzyk.wav"));
}

TEST_F(SettingsButtonsTest, ApplauseIsPointedAtZasobyOnlyWhenApplauseIsChosen)
{
    // The defaults pointed the applause at the first working folder's Zasoby.
    f.dir.makeFolder(QStringLiteral("inne"));
    // The working folder belongs to the whole process, and the applause path is built from it at
    // the moment applause is chosen.
    QDir::setCurrent(f.dir.file(QStringLiteral("inne")));
    f.settings->choose(RewardButton::RBPrzeplot);
    f.settings->rewardReleased();
    // Another reward was released, so the path still names the old working folder.
    EXPECT_EQ(f.options().soundFiles().ApplauseFile, f.dir.file(QStringLiteral("Zasoby/oklaski.wav")));

    f.settings->choose(RewardButton::RBOklaski);
    f.settings->rewardReleased();
    EXPECT_EQ(f.options().soundFiles().ApplauseFile, f.dir.file(QStringLiteral("inne/Zasoby/oklaski.wav")));
}

TEST_F(SettingsButtonsTest, PickingABackgroundEntryAppliesItEvenWhenItIsChosenAlready)
{
    f.random.script = {0x112233, 0x445566};
    f.settings->chooseBackground(3);
    EXPECT_EQ(f.window().background, Colour::fromBgr(0x112233));
    // Choosing entry 3 again takes the next scripted number, so the new colour proves that the
    // entry was applied a second time and not skipped as unchanged.
    f.settings->chooseBackground(3);
    EXPECT_EQ(f.window().background, Colour::fromBgr(0x445566));
    f.settings->chooseBackground(7);
    EXPECT_EQ(f.window().background, kDefaultColour);
    EXPECT_EQ(f.options().backgroundIndex(), 7);
}

} // namespace
