/*
 * Checks the values Options takes and the reactions it runs when a value changes. The fixture
 * gives Options a recorder that writes reactions into one log, and a SoundFiles that Options fills
 * and the tests read. A test changes options, then compares the whole log, so a missing, extra or
 * misplaced reaction fails it. Tests that need a known starting state first apply the defaults or
 * choose a font, then clear the log.
 */
#include "settings/Options.h"

#include "fakes/TempFolder.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// All reactions write to the same list, which keeps their order across different options.
class RecordingReactions final : public OptionReactions {
public:
    void DEKatalogChange() override { log.append(QStringLiteral("DEKatalogChange")); }
    void CBNoObrazChange() override { log.append(QStringLiteral("CBNoObrazChange")); }
    void CBNextLabelChange() override { log.append(QStringLiteral("CBNextLabelChange")); }
    void CBPodpGlosChange() override { log.append(QStringLiteral("CBPodpGlosChange")); }
    void CBPodpPismoChange() override { log.append(QStringLiteral("CBPodpPismoChange")); }
    void CBPominChange() override { log.append(QStringLiteral("CBPominChange")); }
    void RBSmallClick(LetterSize sender) override
    {
        // The point size stands for the button in the log: RBSmall gives 30 and RBHuge gives 72.
        log.append(QStringLiteral("RBSmallClick %1").arg(pointSizeOf(sender)));
    }
    void RBDefaultChange(FontButton sender) override { log.append(QStringLiteral("RBDefaultChange ") + fontNameOf(sender)); }
    void ComboBox1Change() override { log.append(QStringLiteral("ComboBox1Change")); }

    QStringList log;
};

class OptionsTest : public ::testing::Test {
protected:
    OptionsTest()
    {
        dir.enter();
        options.setReactions(&reactions);
    }

    TempFolder dir;
    RecordingReactions reactions;
    SoundFiles files;
    // Declared last because its initialiser takes files, and because it holds a pointer to
    // reactions. Both are built before it and destroyed after it.
    Options options{files, QStringLiteral("/usr/share/brelonka/okrzyk.wav")};
};

TEST_F(OptionsTest, DefaultsRunTheReactionsOfEveryOptionThatDiffersFromTheForm)
{
    // Setting the folder runs the first DEKatalogChange; the defaults then replace "Zasoby" with
    // its full path and run the second.
    options.setFolderText(QStringLiteral("Zasoby"));
    options.ApplyDefaults();

    // CBPodpPismoChange appears twice because the CBPodpZgas box runs it as well as its own. The
    // font gives two entries, the old button's and the new one's.
    EXPECT_EQ(reactions.log, QStringList({"DEKatalogChange", "DEKatalogChange", "CBPodpPismoChange",
                                          "CBNextLabelChange", "CBPodpPismoChange", "CBPominChange",
                                          "RBSmallClick 72", "RBDefaultChange default", "RBDefaultChange Arial",
                                          "ComboBox1Change"}));
}

TEST_F(OptionsTest, DefaultsGiveEveryOptionItsValue)
{
    options.ApplyDefaults();

    const std::map<CheckBox, bool> expected{
        {CheckBox::CBNoGlos, false},   {CheckBox::CBNoObraz, false},  {CheckBox::CBNextLabel, false},
        {CheckBox::CBPodpGlos, true},  {CheckBox::CBPodpPismo, false}, {CheckBox::CBPodpZgas, false},
        {CheckBox::CBPomin, false},    {CheckBox::CBNoRepeat, true},  {CheckBox::CBGrid, true},
        {CheckBox::CBBeep, true},      {CheckBox::CBPlayOnMouseEnter, true},
    };
    for (const auto &[box, on] : expected)
        EXPECT_EQ(options.isOn(box), on) << static_cast<int>(box);
    EXPECT_EQ(options.level(), 4);
    EXPECT_EQ(options.dragColour(), DragColourButton::RBPink);
    EXPECT_EQ(options.reward(), RewardButton::RBPrzeplot);
    EXPECT_EQ(options.letterSize(), LetterSize::RBHuge);
    EXPECT_EQ(options.font(), FontButton::RBArial);
    EXPECT_EQ(options.backgroundIndex(), 8);
    EXPECT_EQ(options.folderText(), dir.path() + QStringLiteral("/Zasoby"));
    // The shout keeps the path given to the constructor, while the other two sounds are looked up
    // in the picture folder.
    EXPECT_EQ(files.ShoutFile, QStringLiteral("/usr/share/brelonka/okrzyk.wav"));
    EXPECT_EQ(files.ApplauseFile, dir.path() + QStringLiteral("/Zasoby/oklaski.wav"));
    EXPECT_EQ(files.WrongFile, dir.path() + QStringLiteral("/Zasoby/zle.wav"));
}

TEST_F(OptionsTest, DefaultsAppliedAgainOnlyRepaintTheBackgroundAndRewriteTheSoundPaths)
{
    options.ApplyDefaults();
    reactions.log.clear();
    // Options writes into this same object, so emptying it shows whether the second run fills the
    // paths again although no option changes.
    files = {};

    options.ApplyDefaults();

    EXPECT_EQ(reactions.log, QStringList({"ComboBox1Change"}));
    EXPECT_FALSE(files.WrongFile.isEmpty());
    EXPECT_FALSE(files.ApplauseFile.isEmpty());
    EXPECT_FALSE(files.ShoutFile.isEmpty());
}

TEST_F(OptionsTest, TheFontThatLosesItsMarkReactsBeforeTheNewOne)
{
    options.choose(FontButton::RBArial);
    // Drops what choosing Arial logged, leaving only the switch to Verdana.
    reactions.log.clear();

    options.choose(FontButton::RBVerdana);
    options.choose(FontButton::RBVerdana);

    EXPECT_EQ(reactions.log, QStringList({"RBDefaultChange Arial", "RBDefaultChange Verdana"}));
}

TEST_F(OptionsTest, OnlyTheChosenLetterSizeReacts)
{
    options.choose(LetterSize::RBSmall);
    options.choose(LetterSize::RBSmall);
    options.choose(LetterSize::RBHuge);

    // The size that loses its mark logs nothing, unlike a font, and choosing RBSmall a second time
    // adds no entry.
    EXPECT_EQ(reactions.log, QStringList({"RBSmallClick 30", "RBSmallClick 72"}));
}

TEST_F(OptionsTest, CheckBoxesReactOnEveryChangeAndNeverOnTheSameValue)
{
    // This box starts switched on, so the first call is a change and the second is not.
    options.setOn(CheckBox::CBPodpZgas, false);
    options.setOn(CheckBox::CBPodpZgas, false);
    options.setOn(CheckBox::CBNoObraz, true);
    options.setOn(CheckBox::CBPodpGlos, false);
    options.setOn(CheckBox::CBGrid, false);

    // CBGrid has no reaction, so switching it adds nothing here.
    EXPECT_EQ(reactions.log, QStringList({"CBPodpPismoChange", "CBNoObrazChange", "CBPodpGlosChange"}));
}

TEST_F(OptionsTest, TheLevelStaysWithinOneToTen)
{
    options.setLevel(0);
    EXPECT_EQ(options.level(), 1);
    options.setLevel(11);
    EXPECT_EQ(options.level(), 10);
}

} // namespace
