// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/PictureName.h"
#include "catalogue/ResourceFolder.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace brelonka;

namespace {

// One picture file name and what must come of it: the name without its ending, the word as spoken
// and its syllables.
struct NameCase {
    const char *file;
    const char *picture;
    const char *spoken;
    QStringList syllables;
};

// GoogleTest finds this by the argument's type, so a failing row is reported by its file name and
// not as raw bytes.
void PrintTo(const NameCase &c, std::ostream *os) { *os << c.file; }

class PictureNames : public ::testing::TestWithParam<NameCase> {};

// The spoken name and the syllables are taken from the picture name just derived, not from the
// file name, so a wrong first step can fail the other two checks as well. "bu--ty.jpg" goes to
// "bu--ty", then to "buty" and to "bu", "ty".
TEST_P(PictureNames, DeriveTheThreeFormsOfTheWord)
{
    const NameCase &c = GetParam();
    const QString picture = PictureNameOf(QString::fromUtf8(c.file));
    EXPECT_EQ(picture, QString::fromUtf8(c.picture));
    EXPECT_EQ(spokenNameOf(picture), QString::fromUtf8(c.spoken));
    EXPECT_EQ(syllablesOf(picture), c.syllables);
}

// The ending goes in either letter case, and the case of the word stays. An empty name still gives
// a list of one empty syllable, not an empty list. Rows are named by index, since GoogleTest takes
// no dots or hyphens in a test name.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureNames,
    ::testing::Values(NameCase{"bu-ty.jpg", "bu-ty", "buty", {"bu", "ty"}},
                      NameCase{"BU-TY.JPG", "BU-TY", "BUTY", {"BU", "TY"}},
                      NameCase{"lam-pa.jpg", "lam-pa", "lampa", {"lam", "pa"}},
                      NameCase{"miś.jpg", "miś", "miś", {QStringLiteral("miś")}},
                      NameCase{"ża-ba.jpg", "ża-ba", "żaba", {QStringLiteral("ża"), "ba"}},
                      // A run of hyphens is one cut.
                      NameCase{"bu--ty.jpg", "bu--ty", "buty", {"bu", "ty"}},
                      // Four characters or fewer leave no name at all.
                      NameCase{".jpg", "", "", {""}}, NameCase{"a", "", "", {""}}),
    [](const auto &row) { return "name" + std::to_string(row.index); });

// Takes the file name with its ending, unlike syllablesOf above. Ten hyphens give 11: the count is
// returned as it is, with no upper limit applied here.
TEST(PictureNames, CountSyllablesByHyphens)
{
    EXPECT_EQ(syllableCountOf(QStringLiteral("miś.jpg")), 1);
    EXPECT_EQ(syllableCountOf(QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg")), 10);
    EXPECT_EQ(syllableCountOf(QStringLiteral("a-b-c-d-e-f-g-h-i-j-k.jpg")), 11);
}

struct PathCase {
    const char *what;
    // Computed while the table is built, before the test's body runs; the test itself only
    // compares.
    QString built;
    const char *expected;
};

void PrintTo(const PathCase &c, std::ostream *os) { *os << c.what; }

class SoundPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(SoundPaths, AreBuiltFromTheNames)
{
    EXPECT_EQ(GetParam().built, QString::fromUtf8(GetParam().expected)) << GetParam().what;
}

// Ends in a slash, and the expected paths have just one there: the folder and "buty.wav" are
// simply joined.
const QString kFolder = QStringLiteral("/home/ala/gry-dla-dzieci/obrazki/");

INSTANTIATE_TEST_SUITE_P(
    Table, SoundPaths,
    ::testing::Values(
        PathCase{"word sound", wordSoundPath(kFolder, "bu-ty.jpg"), "/home/ala/gry-dla-dzieci/obrazki/buty.wav"},
        PathCase{"word sound keeps letter case", wordSoundPath("Zasoby/", "BU-TY.JPG"), "Zasoby/BUTY.wav"},
        PathCase{"syllabified reading", syllabifiedReadingPath("bu-ty.jpg"), "Sylabizacja/bu-ty.wav"},
        PathCase{"syllabified fallback", syllabifiedFallbackPath("Zasoby/", QStringLiteral("miś.jpg")),
                 "Zasoby/miś.wav"},
        PathCase{"syllable", syllableSoundPath("bu"), "Sylaby/bu.wav"},
        PathCase{"syllable with the hint's dash", syllableSoundPath("bu-"), "Sylaby/bu.wav"},
        PathCase{"syllable fallback", syllableFallbackPath(kFolder, QStringLiteral("miś")),
                 "/home/ala/gry-dla-dzieci/obrazki/miś.wav"},
        PathCase{"wrong order", wrongFilePath("/home/ala/gra"), "/home/ala/gra/Zasoby/zle.wav"},
        PathCase{"applause", applauseFilePath("/home/ala/gra"), "/home/ala/gra/Zasoby/oklaski.wav"}),
    [](const auto &row) {
        // GoogleTest allows only letters, digits and underscores here: "syllable with the hint's
        // dash" becomes "syllable_with_the_hint_s_dash". Two labels that differ only in
        // punctuation would clash.
        std::string name = row.param.what;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

} // namespace
