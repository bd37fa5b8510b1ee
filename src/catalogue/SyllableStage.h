// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace brelonka {

// The stages of the Polish syllable method, in the order a child is taught
// them (docs/SYLLABLES.md gives the order and its sources). A syllable's
// stage is that of the latest thing in it a child must know; a word's, that
// of its latest syllable.
struct SyllableStage {
    int number;
    const char16_t *name;    // as a parent reads it
    const char16_t *example; // syllables of the stage
};
inline constexpr std::array<SyllableStage, 7> kSyllableStages{{
    {1, u"samogłoski", u"a, o, u, e, i, y"},
    {2, u"sylaby otwarte z p, m, b, l, f, w, t, d", u"ma, ta, po, bu"},
    {3, u"sylaby otwarte z innymi spółgłoskami", u"ko, ny, ra, ga"},
    {4, u"sylaby zamknięte", u"kot, dom, as"},
    {5, u"głoski miękkie i dwuznaki", u"si, ś, sz, cz, rz, ch, dz"},
    {6, u"samogłoski nosowe", u"ą, ę"},
    {7, u"zbitki spółgłosek", u"kra, sto, pies-ki"},
}};
inline constexpr int kLastStage = kSyllableStages.back().number;

// One syllable's stage; case does not matter.
int syllableStage(const QString &syllable);

// A word's stage: its latest syllable's, the word split as the splitter
// splits it (hyphens already in it kept).
int wordStage(const QString &word);

// The stage of that number, or the last for a number beyond them.
const SyllableStage &stageNumbered(int number);

} // namespace brelonka
