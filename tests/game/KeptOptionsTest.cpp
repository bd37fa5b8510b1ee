// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/KeptOptions.h"

#include "fakes/QtPrinters.h"
#include "fakes/TempFolder.h"
#include "game/OptionSchema.h"
#include "game/Options.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Checks that options kept in a settings file come back as they were, that a file with older keys
// is rewritten with the present ones, and that unusable entries are dropped. Tests work in a
// temporary folder and pass the path from kept() to keepOptions or readKeptOptions; write() plants
// a file beforehand and read() shows its raw text afterwards. The values come back as one list of
// option and int pairs and are compared whole, so their order counts as much as their content. The
// picture folder is text and is checked apart from that list.
QString kept(const TempFolder &dir) { return dir.file(QStringLiteral("brelonka/ustawienia.ini")); }

// Makes the parent folder first, because QFile::open creates no folders and kept() names a file in
// a subfolder. WriteOnly empties a file that is there already. A failed ASSERT leaves only this
// helper, not the test that called it.
void write(const QString &path, const char *text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty string, so a check that some text is absent
    // would pass on a missing file. The test that uses this looks for present keys as well, which
    // rules that out.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Turns "no options" and "options with no values" into the same empty list, so that one comparison
// covers both. A test that needs the difference checks has_value() itself.
std::vector<std::pair<Option, int>> valuesOf(const std::optional<KeptOptions> &options)
{
    return options ? options->values : std::vector<std::pair<Option, int>>{};
}

// A file as the first versions kept it: each control under its name, a radio
// group under its frame's name with its chosen button's name.
constexpr const char *kFirstKeys = "[General]\n"
                                   "CBNoGlos=true\n"
                                   "CBNoObraz=false\n"
                                   "CBNextLabel=true\n"
                                   "CBPodpGlos=false\n"
                                   "CBPodpPismo=true\n"
                                   "CBPodpZgas=true\n"
                                   "CBPomin=true\n"
                                   "EPoziom=7\n"
                                   "CBNoRepeat=false\n"
                                   "CBGrid=false\n"
                                   "CBBeep=false\n"
                                   "GroupBox5=RBOklaski\n"
                                   "DEKatalog=/media/pendrive/Zasoby\n"
                                   "GroupBox4=RBRed\n"
                                   "RadioGroup2=RBVerdana\n"
                                   "RadioGroup1=RBBig\n"
                                   "ComboBox1=2\n"
                                   "CBPlayOnMouseEnter=false\n"
                                   "CBRemember=true\n";

} // namespace

TEST(KeptOptions, AFileKeptByTheFirstVersionsIsReadAndWrittenWithTodaysKeys)
{
    TempFolder dir;
    write(kept(dir), kFirstKeys);

    // This call also rewrites the file: nothing else touches it before its text is read below.
    const std::optional<KeptOptions> options = readKeptOptions(kept(dir));

    ASSERT_TRUE(options.has_value());
    // In the order the defaults are set.
    const std::vector<std::pair<Option, int>> expected{
        {Option::CBNoGlos, 1},
        {Option::CBNoObraz, 0},
        {Option::CBPodpGlos, 0},
        {Option::CBPodpPismo, 1},
        {Option::CBNextLabel, 1},
        {Option::CBPodpZgas, 1},
        {Option::CBPomin, 1},
        {Option::EPoziom, 7},
        {Option::CBNoRepeat, 0},
        {Option::CBGrid, 0},
        {Option::CBBeep, 0},
        {Option::DragColourButtons, static_cast<int>(DragColourButton::RBRed)},
        {Option::RewardButtons, static_cast<int>(RewardButton::RBOklaski)},
        {Option::LetterSizeButtons, static_cast<int>(LetterSize::RBBig)},
        {Option::FontButtons, static_cast<int>(FontButton::RBVerdana)},
        {Option::ComboBox1, 2},
        {Option::CBPlayOnMouseEnter, 0},
        {Option::CBRemember, 1},
    };
    // The order is the game's and not the file's: CBNextLabel stands before CBPodpPismo in the
    // file but comes after it here.
    EXPECT_EQ(options->values, expected);
    EXPECT_EQ(options->folder, QStringLiteral("/media/pendrive/Zasoby"));

    // Keys and values are both translated: "EPoziom=7" becomes "level=7", and
    // "GroupBox5=RBOklaski" becomes "reward=applause".
    const QString rewritten = read(kept(dir));
    for (const char *line : {"wordUnsaidAtStart=true", "level=7", "reward=applause", "dragColour=red",
                             "font=verdana", "letterSize=big", "background=2", "pictureFolder=/media/pendrive/Zasoby",
                             "remember=true"})
        EXPECT_TRUE(rewritten.contains(QLatin1String(line))) << line << " in\n" << rewritten.toStdString();
    // The old names must be gone, not merely joined by the new ones. RBOklaski stands for the old
    // values, the others for the old keys.
    for (const char *first : {"CBNoGlos", "GroupBox5", "EPoziom", "DEKatalog", "RBOklaski"})
        EXPECT_FALSE(rewritten.contains(QLatin1String(first))) << first << " in\n" << rewritten.toStdString();
    // Read again, the new file says the same.
    EXPECT_EQ(valuesOf(readKeptOptions(kept(dir))), expected);
}

// Every option at a value other than its default comes back as it was kept.
TEST(KeptOptions, EveryOptionComesBackAwayFromItsDefault)
{
    TempFolder dir;
    Options options(QStringLiteral("okrzyk.wav"));
    std::vector<std::pair<Option, int>> expected;
    for (const OptionRow &row : kOptionSchema) {
        // The folder has no int value, so it is set and compared separately.
        if (row.kind == OptionKind::Folder)
            continue;
        // One step up from the default, or one down where the default is already the highest
        // value. The level goes from 4 to 5, and a check box that is on goes from 1 to 0.
        const int other = row.byDefault < row.most ? row.byDefault + 1 : row.byDefault - 1;
        options.set(row.id, other);
        expected.emplace_back(row.id, other);
    }
    options.setFolderText(QStringLiteral("/home/ola/Obrazki"));
    // The loop must have turned this on, since keepOptions removes the file when it is off and
    // there would be nothing to read back.
    ASSERT_TRUE(options.isOn(Option::CBRemember));

    ASSERT_TRUE(keepOptions(options, kept(dir)));
    const std::optional<KeptOptions> back = readKeptOptions(kept(dir));

    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->values, expected);
    EXPECT_EQ(back->folder, QStringLiteral("/home/ola/Obrazki"));
}

// Nothing comes back unless "remember" was kept on; a value the game would
// not have written is left out, and the rest still comes back.
TEST(KeptOptions, OnlyWhatTheGameCouldHaveWrittenComesBack)
{
    const struct {
        const char *name;
        // Null means that no file is written at all.
        const char *file;
        // What must come back, in the order readKeptOptions gives it. The remember option is a
        // value like the others, so it appears in each list that is not empty.
        std::vector<std::pair<Option, int>> values;
    } cases[] = {
        {"no file", nullptr, {}},
        {"remember off", "[General]\nremember=false\nlevel=7\n", {}},
        {"remember missing", "[General]\nlevel=7\n", {}},
        {"a level past ten", "[General]\nlevel=11\nremember=true\n", {{Option::CBRemember, 1}}},
        {"a level of none", "[General]\nlevel=0\nremember=true\n", {{Option::CBRemember, 1}}},
        {"a level in words", "[General]\nlevel=siedem\nremember=true\n", {{Option::CBRemember, 1}}},
        {"a background past the list", "[General]\nbackground=9\nremember=true\n", {{Option::CBRemember, 1}}},
        {"an unknown reward", "[General]\nreward=cukierek\nlevel=10\nremember=true\n",
         {{Option::EPoziom, 10}, {Option::CBRemember, 1}}},
        {"a first file's unknown button", "[General]\nGroupBox4=RBPurple\nEPoziom=1\nCBRemember=true\n",
         {{Option::EPoziom, 1}, {Option::CBRemember, 1}}},
    };
    for (const auto &c : cases) {
        // A new folder for each case, so that no file is left over from the case before.
        TempFolder dir;
        if (c.file)
            write(kept(dir), c.file);
        EXPECT_EQ(valuesOf(readKeptOptions(kept(dir))), c.values) << c.name;
    }
}

TEST(KeptOptions, RememberOffForgetsTheFile)
{
    TempFolder dir;
    Options options(QStringLiteral("okrzyk.wav"));
    options.setOn(Option::CBRemember, true);
    // The file must be there first, or its absence further down would prove nothing.
    ASSERT_TRUE(keepOptions(options, kept(dir)));
    ASSERT_TRUE(QFile::exists(kept(dir)));

    options.setOn(Option::CBRemember, false);
    // With the option off, keepOptions deletes the file instead of writing it, and still reports
    // success.
    EXPECT_TRUE(keepOptions(options, kept(dir)));
    EXPECT_FALSE(QFile::exists(kept(dir)));
    EXPECT_TRUE(keepOptions(options, kept(dir))) << "nothing to forget is no failure";
}
