// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/Syllables.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;

namespace {

// One word and its expected split. The rule only labels the row in a failure message, so it may
// hold spaces and need not be unique.
struct SplitCase {
    const char *rule;
    const char *word;
    const char *syllables; // joined by "-"
};

// Prints the rule beside the word, because the rows get no names of their own and GoogleTest just
// numbers them.
void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.rule << ": " << c.word; }

// Holds no state besides the row, so a new rule needs only a new line in the table.
class SyllableSplits : public ::testing::TestWithParam<SplitCase> {};

// The list is joined again so that a failure shows two whole words with their cuts. A word left
// uncut is a list of one entry and joins without a hyphen, as "kot" does. Words are decoded from
// UTF-8 first, so the splitter sees "ą" as one letter and not as two bytes.
TEST_P(SyllableSplits, FollowTheSchoolsRules)
{
    const SplitCase &c = GetParam();
    EXPECT_EQ(splitSyllables(QString::fromUtf8(c.word)).join(QLatin1Char('-')), QString::fromUtf8(c.syllables));
}

// Several rows work as pairs, and a change must keep both sides. "au" is one vowel in "au-to" but
// two in "na-u-ka"; "i" makes no syllable of its own in "wie-wiór-ka" but does in "ni-ci". "rz" is
// one sound in "drze-wo" and two in "MAR-ZE-NA". "po-dzie-lić" and "pod-zie-mie" begin with the
// same six letters yet are cut differently, so letters alone can't decide and the lexicon has to.
// A prefix is cut off in "od-żyw-ka", where "dż" would otherwise stay whole, but not before the
// vowel in "o-dejść".
INSTANTIATE_TEST_SUITE_P(
    Table, SyllableSplits,
    ::testing::Values(SplitCase{"one vowel", "kot", "kot"},
                      SplitCase{"no vowel at all", "bzz", "bzz"},
                      SplitCase{"one consonant starts the next syllable", "mama", "ma-ma"},
                      SplitCase{"a vowel alone", "oko", "o-ko"},
                      SplitCase{"vowels side by side", "kakao", "ka-ka-o"},
                      SplitCase{"au inside a word", "nauka", "na-u-ka"},
                      SplitCase{"au at the start", "auto", "au-to"},
                      SplitCase{"eu at the start", "Europa", "Eu-ro-pa"},
                      SplitCase{"softening i", "wiewiórka", "wie-wiór-ka"},
                      SplitCase{"softening i after a digraph", "dziadek", "dzia-dek"},
                      SplitCase{"i before a consonant is a vowel", "nici", "ni-ci"},
                      SplitCase{"i after a vowel is a vowel", "moi", "mo-i"},
                      SplitCase{"digraphs stay whole", "pszczoła", "pszczo-ła"},
                      SplitCase{"dż before dz", "dżdżownica", "dżdżow-ni-ca"},
                      SplitCase{"rz", "drzewo", "drze-wo"},
                      SplitCase{"ch", "marchewka", "mar-chew-ka"},
                      SplitCase{"of two, the last goes on", "kaczka", "kacz-ka"},
                      SplitCase{"of three, the last goes on", "jabłko", "jabł-ko"},
                      SplitCase{"a stop before r goes on with it", "biedronka", "bie-dron-ka"},
                      SplitCase{"a fricative before r", "kołowrot", "ko-ło-wrot"},
                      SplitCase{"three, the last two together", "siostra", "sios-tra"},
                      SplitCase{"a sibilant before a nasal", "ośmiornica", "o-śmior-ni-ca"},
                      SplitCase{"a stop before a nasal does not", "jednorożec", "jed-no-ro-żec"},
                      SplitCase{"a sibilant before a stop does not", "truskawka", "trus-kaw-ka"},
                      SplitCase{"nasal vowels", "książka", "książ-ka"},
                      SplitCase{"ść begins a syllable", "szczęście", "szczę-ście"},
                      SplitCase{"a prefix kept whole before a cluster", "przedszkole", "przed-szko-le"},
                      SplitCase{"a prefix before a false digraph", "nadzwyczajny", "nad-zwy-czaj-ny"},
                      SplitCase{"a prefix before ż", "odżywka", "od-żyw-ka"},
                      SplitCase{"a prefix after another", "porozmawiać", "po-roz-ma-wiać"},
                      SplitCase{"no prefix before a vowel", "odejść", "o-dejść"},
                      SplitCase{"dz before a soft i is dź", "podzielić", "po-dzie-lić"},
                      SplitCase{"dz before an i and a consonant is dź too", "podziwiać", "po-dzi-wiać"},
                      SplitCase{"a prefix before zy", "odzywać", "od-zy-wać"},
                      SplitCase{"the lexicon's prefix before a soft z", "podziemie", "pod-zie-mie"},
                      SplitCase{"ob- before r is the letters'", "obrazek", "o-bra-zek"},
                      SplitCase{"the lexicon's word that is no prefix", "podróż", "po-dróż"},
                      SplitCase{"the lexicon's false rz", "zamarznąć", "za-mar-znąć"},
                      SplitCase{"the lexicon's name, in capitals", "MARZENA", "MAR-ZE-NA"},
                      SplitCase{"no cut leaves a syllable without a vowel", "zmarzł", "zmarzł"},
                      SplitCase{"capitals kept", "ŻABA", "ŻA-BA"},
                      SplitCase{"hyphens already given are kept", "bu-ty", "bu-ty"}));

} // namespace
