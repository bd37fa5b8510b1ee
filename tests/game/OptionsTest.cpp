// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Options.h"

#include "game/OptionSchema.h"

#include "fakes/TempFolder.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Checks which changes Options announces and in what order, the values its defaults give, the
// limits of the level, and the check that guards the option schema. The fixture connects a handler
// to the signals of Options, and each handler adds one line to a shared log. A test changes
// options and compares the log with the exact sequence it expects, clearing it first when the
// setup has already announced something. The fixture enters a temporary folder beforehand, because
// the default paths are built from the current one.
QString nameOf(Option box)
{
    // Looked up by the enum's value, so the names must stand in the order in which Option declares
    // these check boxes.
    static const QStringList names{"CBNoGlos",  "CBNoObraz",  "CBNextLabel", "CBPodpGlos", "CBPodpPismo", "CBPodpZgas",
                                   "CBPomin",   "CBNoRepeat", "CBGrid",      "CBBeep",     "CBPlayOnMouseEnter"};
    return names.at(static_cast<int>(box));
}

// Logs every change the options announce, in order.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest()
    {
        // The defaults make a full path out of Zasoby and the current folder, so the tests can
        // expect paths that begin with dir.path().
        dir.enter();
        QObject::connect(&options, &Options::folderTextChanged, [this] { log.append(QStringLiteral("folder")); });
        QObject::connect(&options, &Options::checkChanged,
                         [this](Option box) { log.append(QStringLiteral("check ") + nameOf(box)); });
        QObject::connect(&options, &Options::letterSizeChosen, [this](LetterSize size) {
            log.append(QStringLiteral("letter size %1").arg(pointSizeOf(size)));
        });
        QObject::connect(&options, &Options::fontButtonChanged,
                         [this](FontButton button) { log.append(QStringLiteral("font ") + fontNameOf(button)); });
        QObject::connect(&options, &Options::backgroundApplied, [this] { log.append(QStringLiteral("background")); });
    }

    TempFolder dir;
    Options options{QStringLiteral("/usr/share/brelonka/okrzyk.wav")};
    QStringList log;
};

TEST_F(OptionsTest, DefaultsRunTheReactionsOfEveryOptionThatDiffersFromTheForm)
{
    options.setFolderText(QStringLiteral("Zasoby"));
    options.ApplyDefaults();

    // The first "folder" comes from setFolderText, the second from the defaults putting the full
    // path in its place. Only the check boxes whose value really changes are named. "font default"
    // is the old font losing its mark before Arial gains it.
    EXPECT_EQ(log, QStringList({"folder", "folder", "check CBPodpPismo", "check CBNextLabel", "check CBPodpZgas",
                                "check CBPomin", "letter size 72", "font default", "font Arial", "background"}));
}

TEST_F(OptionsTest, DefaultsGiveEveryOptionItsValue)
{
    options.ApplyDefaults();

    const std::map<Option, bool> expected{
        {Option::CBNoGlos, false},   {Option::CBNoObraz, false},  {Option::CBNextLabel, false},
        {Option::CBPodpGlos, true},  {Option::CBPodpPismo, false}, {Option::CBPodpZgas, false},
        {Option::CBPomin, false},    {Option::CBNoRepeat, true},  {Option::CBGrid, true},
        {Option::CBBeep, true},      {Option::CBPlayOnMouseEnter, true},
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
    const SoundFiles &files = options.soundFiles();
    // The shout keeps the path given to the constructor, while the other two sounds are looked for
    // in Zasoby under the current folder.
    EXPECT_EQ(files.ShoutFile, QStringLiteral("/usr/share/brelonka/okrzyk.wav"));
    EXPECT_EQ(files.ApplauseFile, dir.path() + QStringLiteral("/Zasoby/oklaski.wav"));
    EXPECT_EQ(files.WrongFile, dir.path() + QStringLiteral("/Zasoby/zle.wav"));
}

TEST_F(OptionsTest, DefaultsAppliedAgainOnlyRepaintTheBackgroundAndRewriteTheSoundPaths)
{
    options.ApplyDefaults();
    log.clear();
    // Emptying the path makes the rewriting visible, since the log does not mention it.
    options.setWrongFile({});

    options.ApplyDefaults();

    EXPECT_EQ(log, QStringList({"background"}));
    EXPECT_EQ(options.soundFiles().WrongFile, dir.path() + QStringLiteral("/Zasoby/zle.wav"));
}

TEST_F(OptionsTest, TheFontThatLosesItsMarkReactsBeforeTheNewOne)
{
    options.choose(FontButton::RBArial);
    log.clear();

    options.choose(FontButton::RBVerdana);
    options.choose(FontButton::RBVerdana);

    // Three calls leave two lines: choosing Verdana again changes nothing.
    EXPECT_EQ(log, QStringList({"font Arial", "font Verdana"}));
}

TEST_F(OptionsTest, OnlyTheChosenLetterSizeReacts)
{
    options.choose(LetterSize::RBSmall);
    options.choose(LetterSize::RBSmall);
    options.choose(LetterSize::RBHuge);

    // Unlike the fonts, the size that loses its mark adds no line of its own. The repeated RBSmall
    // adds none either.
    EXPECT_EQ(log, QStringList({"letter size 30", "letter size 72"}));
}

TEST_F(OptionsTest, CheckBoxesReactOnEveryChangeAndNeverOnTheSameValue)
{
    options.setOn(Option::CBPodpZgas, false);
    options.setOn(Option::CBPodpZgas, false);
    options.setOn(Option::CBNoObraz, true);
    options.setOn(Option::CBPodpGlos, false);
    options.setOn(Option::CBGrid, false);

    // Five calls give four lines, as the second one sets CBPodpZgas to the value it already has.
    EXPECT_EQ(log, QStringList({"check CBPodpZgas", "check CBNoObraz", "check CBPodpGlos", "check CBGrid"}));
}

TEST_F(OptionsTest, TheLevelStaysWithinOneToTen)
{
    // A level out of range moves to the nearest end: 0 becomes 1 and 11 becomes 10.
    options.setLevel(0);
    EXPECT_EQ(options.level(), 1);
    options.setLevel(11);
    EXPECT_EQ(options.level(), 10);
}

} // namespace

// The schema's compile-time check, on tables with a fault of each kind.
TEST(OptionSchema, TheCheckFindsAMissingOrATwiceDescribedOption)
{
    using option_schema::coversEveryOptionOnce;
    // A copy, so that rows can be spoiled without touching the real schema.
    auto rows = kOptionSchema;
    EXPECT_TRUE(coversEveryOptionOnce(rows));
    EXPECT_FALSE(coversEveryOptionOnce(std::span(rows).first(rows.size() - 1)));
    // One option is now described twice and another not at all, while the number of rows is still
    // right. Counting the rows would not find this fault.
    rows[1] = rows[0];
    EXPECT_FALSE(coversEveryOptionOnce(rows));
}
