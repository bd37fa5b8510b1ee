// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/SyllableStage.h"

#include "catalogue/Syllables.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace brelonka {

namespace {

constexpr std::u16string_view kVowels = u"aąeęioóuy";
constexpr std::u16string_view kNasalVowels = u"ąę";
// The consonants a child says first, and reads first in open syllables.
constexpr std::u16string_view kEarlyConsonants = u"pmblfwtd";
// One sound, two letters.
constexpr std::array<std::u16string_view, 7> kDigraphs{u"dż", u"dź", u"dz", u"ch", u"cz", u"rz", u"sz"};
// Soft, and the hushing ż, in one letter.
constexpr std::u16string_view kSoftLetters = u"śźćńż";
// Soft before an i: si, zi, ci, ni, dzi are ś, ź, ć, ń, dź.
constexpr std::array<std::u16string_view, 5> kSoftBeforeI{u"s", u"z", u"c", u"n", u"dz"};

struct Unit {
    QString letters;
    bool vowel = false;
};

bool in(std::u16string_view set, QChar c)
{
    return set.find(c.unicode()) != std::u16string_view::npos;
}

template <std::size_t N>
bool among(const std::array<std::u16string_view, N> &set, const QString &letters)
{
    return std::any_of(set.begin(), set.end(), [&letters](std::u16string_view member) {
        return letters == QStringView(member.data(), static_cast<qsizetype>(member.size()));
    });
}

// The syllable's sounds as written: a digraph is one consonant.
std::vector<Unit> unitsOf(const QString &syllable)
{
    std::vector<Unit> units;
    for (qsizetype i = 0; i < syllable.size(); ++i) {
        const QString two = syllable.mid(i, 2);
        if (two.size() == 2 && among(kDigraphs, two)) {
            units.push_back({two, false});
            ++i;
            continue;
        }
        const QChar c = syllable.at(i);
        if (c.isLetter())
            units.push_back({QString(c), in(kVowels, c)});
    }
    return units;
}

bool soft(const Unit &consonant)
{
    return among(kDigraphs, consonant.letters)
           || (consonant.letters.size() == 1 && in(kSoftLetters, consonant.letters.at(0)));
}

} // namespace

int syllableStage(const QString &syllable)
{
    const std::vector<Unit> units = unitsOf(syllable.toLower());
    int stage = 1;
    // An i between a consonant and a vowel only softens the consonant (pies,
    // się); read with the vowel, it changes nothing else.
    for (std::size_t i = 1; i + 1 < units.size(); ++i) {
        if (units[i].letters == QLatin1String("i") && !units[i - 1].vowel && units[i + 1].vowel)
            stage = std::max(stage, 5);
    }
    const auto first = std::find_if(units.begin(), units.end(), [](const Unit &unit) { return unit.vowel; });
    if (first == units.end())
        return kLastStage; // no vowel to read it by
    const auto last = std::find_if(first, units.end(), [](const Unit &unit) { return !unit.vowel; });
    const std::vector<Unit> onset(units.begin(), first);
    const std::vector<Unit> nucleus(first, last);
    const std::vector<Unit> coda(last, units.end());

    if (onset.size() == 1) {
        const Unit &consonant = onset.front();
        const bool early = consonant.letters.size() == 1 && in(kEarlyConsonants, consonant.letters.at(0));
        stage = std::max(stage, early ? 2 : 3);
        // si, zi, ci, ni, dzi: ś, ź, ć, ń, dź before a vowel i.
        if (nucleus.front().letters == QLatin1String("i") && among(kSoftBeforeI, consonant.letters))
            stage = std::max(stage, 5);
    }
    if (!coda.empty())
        stage = std::max(stage, 4);
    for (const std::vector<Unit> *consonants : {&onset, &coda}) {
        if (std::any_of(consonants->begin(), consonants->end(), soft))
            stage = std::max(stage, 5);
    }
    for (const Unit &vowel : nucleus) {
        if (in(kNasalVowels, vowel.letters.at(0)))
            stage = std::max(stage, 6);
    }
    if (onset.size() > 1 || coda.size() > 1)
        stage = std::max(stage, 7);
    return stage;
}

int wordStage(const QString &word)
{
    int stage = 1;
    for (const QString &syllable : splitSyllables(word))
        stage = std::max(stage, syllableStage(syllable));
    return stage;
}

const SyllableStage &stageNumbered(int number)
{
    for (const SyllableStage &stage : kSyllableStages) {
        if (stage.number == number)
            return stage;
    }
    return kSyllableStages.back();
}

} // namespace brelonka
