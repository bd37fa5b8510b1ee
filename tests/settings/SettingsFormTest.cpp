/*
 * Checks what the settings form does to the game window, the dialogs and its own preview when it
 * is created and when options change. The form is built on real Options and a real PictureList,
 * with fakes for the game controls, dialogs and random numbers. Tests put files under Zasoby
 * before calling FormCreate, because creation reads the folder at once. Creation changes the
 * folder twice, first to the relative name and then to the full path, so folder effects and
 * messages come in pairs.
 */
#include "settings/SettingsForm.h"

#include "fakes/FakeDialogs.h"
#include "fakes/FakeGameControls.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

class SettingsFormTest : public ::testing::Test {
protected:
    SettingsFormTest() { dir.enter(); }

    TempFolder dir;
    FakeGameControls game;
    FakeDialogs dialogs;
    ScriptedRandom random;
    SoundFiles files;
    Options options{files, QStringLiteral("okrzyk.wav")};
    PictureList pictures;
    // Built from the members above it, so it has to stay below them.
    SettingsForm form{options, pictures, game, dialogs, random};
};

TEST_F(SettingsFormTest, CreationPointsThePicturesAtZasobyThenAtItsFullPath)
{
    // Added out of alphabetical order on purpose: the form's list is expected to give bu-ty.jpg
    // first.
    dir.addFile(QStringLiteral("Zasoby/ko-za.jpg"));
    dir.addFile(QStringLiteral("Zasoby/bu-ty.jpg"));

    form.FormCreate();

    EXPECT_EQ(game.log, QStringList({"folder", "enabled BDalej 1", "folder", "enabled BDalej 1", "visible BPodpowiedz 0",
                                     "visible BTipForNextLabel 0", "visible BPodpowiedz 0", "visible BPomin 0",
                                     "letter size 72", "font default", "font Arial", "background ffffff"}));
    EXPECT_EQ(form.PictureFolder(), dir.path() + QStringLiteral("/Zasoby/"));
    EXPECT_EQ(form.FileListBox1().names(), QStringList({"bu-ty.jpg", "ko-za.jpg"}));
    EXPECT_EQ(form.PictureCount, 2);
    EXPECT_TRUE(form.FolderChanged);
    EXPECT_TRUE(form.FolderNamesOk);
    EXPECT_EQ(form.previewFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(form.previewPointSize(), 72);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(SettingsFormTest, ABadNameInZasobyIsReportedOnceForEachFolderChange)
{
    dir.addFile(QStringLiteral("Zasoby/bu--ty.jpg"));

    form.FormCreate();

    // One message for each of the two folder changes, not one for each bad file.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_FALSE(form.FolderNamesOk);
    EXPECT_EQ(form.BadPictureName, QStringLiteral("bu--ty.jpg"));
}

TEST_F(SettingsFormTest, AFolderWithoutPicturesDisablesNextAndSaysSo)
{
    dir.makeFolder(QStringLiteral("Zasoby"));

    form.FormCreate();

    EXPECT_EQ(game.enabled[GameButton::BDalej], false);
    EXPECT_EQ(form.PictureCount, 0);
    // The list holds the same text twice, once per folder change. An empty folder goes through
    // errors, a bad name through messages.
    EXPECT_EQ(dialogs.errors, QStringList(2, QStringLiteral("Brak obrazków typu JPG w wybranym katalogu.\n"
                                                            "Wybierz inny katalog lub naciśnij klawisz "
                                                            "'Wartosści domyślne' !")));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SettingsFormTest, CheckBoxesSetTheGameWindowAtOnce)
{
    dir.addFile(QStringLiteral("Zasoby/bu-ty.jpg"));
    form.FormCreate();
    // Creation has already logged its own calls; clearing leaves only those of the check boxes.
    game.log.clear();

    options.setOn(CheckBox::CBNextLabel, true);
    options.setOn(CheckBox::CBPodpGlos, false);
    options.setOn(CheckBox::CBNoObraz, true);
    options.setOn(CheckBox::CBPodpZgas, true); // re-applies the written hint's own option
    options.setOn(CheckBox::CBPomin, true);

    // Switching CBPodpGlos off hides two buttons. BPodpowiedz stays hidden although CBPodpZgas is
    // now on, because CBPodpPismo is off by default.
    EXPECT_EQ(game.log, QStringList({"visible BTipForNextLabel 1", "visible BGraj 0", "visible BSylabizuj 0",
                                     "picture 0", "visible BPodpowiedz 0", "visible BPomin 1"}));
}

TEST_F(SettingsFormTest, BackgroundEntriesGiveTheirColours)
{
    // Two scripted numbers for the two rows with index 3, which must stay in this order: the first
    // call gets 0x123456 and the second 0xABCDEF, so the colour is drawn anew on each call.
    ScriptedRandom randomColours{0x123456, 0xABCDEF};
    const std::vector<std::pair<int, Colour>> expected{{0, 0x808000}, {1, 0x008000}, {2, 0xFF0000},
                                                       {3, 0x123456}, {3, 0xABCDEF}, {4, 0xFFFF00},
                                                       {5, 0x00FFFF}, {6, 0xFF00FF}, {7, kDefaultColour},
                                                       {8, 0xFFFFFF}};
    for (const auto &[index, colour] : expected)
        EXPECT_EQ(SettingsForm::backgroundColourOf(index, randomColours), colour) << index;
    // Indexes run from 0 to 8, and the table above covers them all.
    EXPECT_EQ(SettingsForm::backgroundEntries().size(), 9);
}

} // namespace
