// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/Syllables.h"

#include <array>
#include <string_view>
#include <vector>

namespace brelonka {

namespace {

constexpr std::u16string_view kVowels = u"aąeęioóuy";
constexpr std::array<std::u16string_view, 7> kDigraphs{u"dż", u"dź", u"dz", u"ch", u"cz", u"rz", u"sz"};
constexpr std::array<std::u16string_view, 2> kInitialDiphthongs{u"au", u"eu"};
constexpr std::array<std::u16string_view, 22> kObstruents{
    u"p", u"b", u"t", u"d", u"k", u"g", u"f", u"w", u"s", u"ś", u"z", u"ź", u"ż",
    u"c", u"ć", u"h", u"ch", u"cz", u"sz", u"rz", u"dz", u"dż",
};
constexpr std::array<std::u16string_view, 6> kSibilants{u"s", u"ś", u"z", u"ź", u"ż", u"sz"};
constexpr std::array<std::u16string_view, 3> kLiquids{u"r", u"l", u"ł"};
constexpr std::array<std::u16string_view, 3> kNasals{u"m", u"n", u"ń"};

bool isVowel(QChar c)
{
    return kVowels.find(c.toLower().unicode()) != std::u16string_view::npos;
}

template <std::size_t N>
bool among(const std::array<std::u16string_view, N> &set, const QString &sound)
{
    for (const std::u16string_view member : set) {
        if (sound == QStringView(member.data(), static_cast<qsizetype>(member.size())))
            return true;
    }
    return false;
}

// One sound of the word: its letters and, for a consonant, the consonant
// alone (without a softening "i"), in lower case.
struct Unit {
    qsizetype begin;
    qsizetype end;
    bool vowel;
    QString consonant;
};

std::vector<Unit> unitsOf(const QString &word)
{
    const QString lower = word.toLower();
    std::vector<Unit> units;
    qsizetype i = 0;
    for (const std::u16string_view pair : kInitialDiphthongs) {
        if (lower.startsWith(QStringView(pair.data(), static_cast<qsizetype>(pair.size())))) {
            units.push_back({0, 2, true, {}});
            i = 2;
        }
    }
    while (i < lower.size()) {
        const QChar c = lower[i];
        const bool softening = c == u'i' && !units.empty() && !units.back().vowel && i + 1 < lower.size()
            && isVowel(lower[i + 1]);
        if (softening) {
            units.back().end = i + 1;
            ++i;
            continue;
        }
        if (isVowel(c)) {
            units.push_back({i, i + 1, true, {}});
            ++i;
            continue;
        }
        qsizetype length = 1;
        for (const std::u16string_view digraph : kDigraphs) {
            if (QStringView(lower).mid(i).startsWith(QStringView(digraph.data(), static_cast<qsizetype>(digraph.size())))) {
                length = static_cast<qsizetype>(digraph.size());
                break;
            }
        }
        units.push_back({i, i + length, false, lower.mid(i, length)});
        i += length;
    }
    return units;
}

// Two consonants that begin a syllable together.
bool together(const Unit &first, const Unit &second)
{
    return (among(kObstruents, first.consonant) && among(kLiquids, second.consonant))
        || (among(kSibilants, first.consonant) && among(kNasals, second.consonant));
}

QStringList splitPart(const QString &part)
{
    const std::vector<Unit> units = unitsOf(part);
    std::vector<std::size_t> nuclei;
    for (std::size_t u = 0; u < units.size(); ++u) {
        if (units[u].vowel)
            nuclei.push_back(u);
    }
    QStringList syllables;
    qsizetype start = 0;
    for (std::size_t k = 1; k < nuclei.size(); ++k) {
        const std::size_t a = nuclei[k - 1];
        const std::size_t b = nuclei[k];
        std::size_t next = b; // the unit that starts the next syllable
        if (b - a == 2)
            next = a + 1;
        else if (b - a > 2)
            next = together(units[b - 2], units[b - 1]) ? b - 2 : b - 1;
        syllables.append(part.mid(start, units[next].begin - start));
        start = units[next].begin;
    }
    syllables.append(part.mid(start));
    return syllables;
}

} // namespace

QStringList splitSyllables(const QString &word)
{
    QStringList syllables;
    for (const QString &part : word.split(QLatin1Char('-'), Qt::SkipEmptyParts))
        syllables.append(splitPart(part));
    return syllables;
}

} // namespace brelonka
