// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/WordChoice.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;

namespace {

// What was typed, the files it must pick and the words it must report as not found.
struct ChoiceCase {
    const char *name;
    const char *list; // as typed after --words
    QStringList pictures;
    QStringList missing;
};

void PrintTo(const ChoiceCase &c, std::ostream *os) { *os << c.name; }

// The last name holds "ż" as a single composed character. The order matters: expected pictures
// follow this list, not the order typed.
const QStringList kFolder{QStringLiteral("bu-ty.jpg"), QStringLiteral("KO-ZA.JPG"), QStringLiteral("lo-dy.jpg"),
                          QStringLiteral("\u017Ca-ba.jpg")};

class WordChoices : public ::testing::TestWithParam<ChoiceCase> {};

// Runs the parsing of the list and the choice together, so a failing row may come from either.
TEST_P(WordChoices, DealOnlyTheNamedWordsAndNameTheOthers)
{
    const ChoiceCase &c = GetParam();
    const WordChoice choice = chooseWords(kFolder, wordsOfList(QString::fromUtf8(c.list)));
    EXPECT_EQ(choice.pictures, c.pictures);
    EXPECT_EQ(choice.missing, c.missing);
}

// "Koza" finds "KO-ZA.JPG" because case and hyphens don't count. Of "Kot,kot" only the first
// spelling is reported. The decomposed literal is written in two pieces because "a" and "b" are
// hex digits too, and the escape would otherwise run on into "aba".
INSTANTIATE_TEST_SUITE_P(
    Table, WordChoices,
    ::testing::Values(
        ChoiceCase{"two words, in the folder's order", "lody,koza", {"KO-ZA.JPG", "lo-dy.jpg"}, {}},
        ChoiceCase{"spaces, capitals, hyphens and empty entries", " Koza , LO-DY ,,", {"KO-ZA.JPG", "lo-dy.jpg"}, {}},
        ChoiceCase{"a word named twice is dealt once", "koza,koza", {"KO-ZA.JPG"}, {}},
        ChoiceCase{"a word the folder lacks is named, as typed", "koza,Kot,kot", {"KO-ZA.JPG"}, {"Kot"}},
        // "żaba" typed as z and a combining dot above.
        ChoiceCase{"a word typed decomposed", "z\xCC\x87" "aba", {"\u017Ca-ba.jpg"}, {}},
        ChoiceCase{"part of a word is not the word", "ko,buty2", {}, {"ko", "buty2"}},
        ChoiceCase{"nothing named", ", ,", {}, {}}));

} // namespace
