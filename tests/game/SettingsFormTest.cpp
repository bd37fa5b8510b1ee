#include "game/SettingsForm.h"

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// The settings' rules on a real game whose window is not shown yet.
class SettingsFormTest : public ::testing::Test {
protected:
    GameFixture f;
};

TEST_F(SettingsFormTest, CreationPointsThePicturesAtZasobyThenAtItsFullPathAndSetsTheGameWindow)
{
    f.prepare({QStringLiteral("ko-za.jpg"), QStringLiteral("bu-ty.jpg")});
    const SettingsForm &form = *f.settings;

    EXPECT_EQ(form.PictureFolder(), f.dir.path() + QStringLiteral("/Zasoby/"));
    EXPECT_EQ(f.game->pictures().names(), QStringList({"bu-ty.jpg", "ko-za.jpg"}));
    EXPECT_EQ(form.pictureCount(), 2);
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
    EXPECT_EQ(f.window().background, 0xFFFFFFu);
}

TEST_F(SettingsFormTest, ABadNameInZasobyIsReportedOnceForEachFolderChange)
{
    f.prepare({QStringLiteral("bu--ty.jpg")});

    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(f.dialogs.messages[1].text.contains(QStringLiteral("bu--ty.jpg")));
    EXPECT_FALSE(f.settings->folderNamesOk());
    EXPECT_EQ(f.settings->badPictureName(), QStringLiteral("bu--ty.jpg"));
    EXPECT_FALSE(f.dialogs.exitCode.has_value()) << "the settings window only reports it";
}

TEST_F(SettingsFormTest, AFolderWithoutPicturesDisablesNextAndSaysSo)
{
    f.prepare({});

    EXPECT_FALSE(f.control(BDalej).enabled);
    EXPECT_EQ(f.settings->pictureCount(), 0);
    EXPECT_EQ(f.dialogs.errors, QStringList(2, QStringLiteral("Brak obrazków typu JPG w wybranym katalogu.\n"
                                                              "Wybierz inny katalog lub naciśnij klawisz "
                                                              "'Wartosści domyślne' !")));
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST_F(SettingsFormTest, CheckBoxesSetTheGameWindowAtOnce)
{
    f.prepare({QStringLiteral("bu-ty.jpg")});
    int redraws = 0;
    QObject::connect(f.game.get(), &Game::changed, [&redraws] { ++redraws; });

    f.options().setOn(CheckBox::CBNextLabel, true);
    EXPECT_TRUE(f.control(BTipForNextLabel).visible);
    f.options().setOn(CheckBox::CBPodpGlos, false);
    EXPECT_FALSE(f.control(BGraj).visible);
    EXPECT_FALSE(f.control(BSylabizuj).visible);
    f.options().setOn(CheckBox::CBNoObraz, true);
    EXPECT_FALSE(f.control(Image1).visible);
    f.options().setOn(CheckBox::CBPodpPismo, true);
    EXPECT_TRUE(f.control(BPodpowiedz).visible);
    f.options().setOn(CheckBox::CBPomin, true);
    EXPECT_TRUE(f.control(BPomin).visible);
    EXPECT_EQ(redraws, 6);

    // The written hint's hiding option applies the written hint's own option again.
    f.options().setOn(CheckBox::CBPodpZgas, true);
    EXPECT_TRUE(f.control(BPodpowiedz).visible);
    EXPECT_EQ(redraws, 7);
    // The other check boxes are read when they matter.
    f.options().setOn(CheckBox::CBGrid, false);
    f.options().setOn(CheckBox::CBNoGlos, true);
    EXPECT_EQ(redraws, 7);
}

TEST_F(SettingsFormTest, BackgroundEntriesGiveTheirColours)
{
    ScriptedRandom randomColours{0x123456, 0xABCDEF};
    const std::vector<std::pair<int, Colour>> expected{{0, 0x808000}, {1, 0x008000}, {2, 0xFF0000},
                                                       {3, 0x123456}, {3, 0xABCDEF}, {4, 0xFFFF00},
                                                       {5, 0x00FFFF}, {6, 0xFF00FF}, {7, kDefaultColour},
                                                       {8, 0xFFFFFF}};
    for (const auto &[index, colour] : expected)
        EXPECT_EQ(SettingsForm::backgroundColourOf(index, randomColours), colour) << index;
    EXPECT_EQ(SettingsForm::backgroundEntries().size(), 9);
}

} // namespace
