// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/Syllables.h"

#include <algorithm>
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

// Prefixes that end in a consonant. Where a consonant follows, a school keeps
// such a prefix whole (przed-szko-le, roz-ma-wiać, pod-ło-ga), though the
// letters alone would join its last consonant to the next syllable, or read
// it with the next letter as one sound (od-zys-kać, nad-żer-ka). "przez" is
// not among them: prze-zwi-sko, prze-zię-bić are prze- before a z.
constexpr std::array<std::u16string_view, 7> kClosedPrefixes{u"przed", u"pod", u"nad", u"roz", u"bez", u"od", u"ob"};
// Prefixes that may stand before one of those (po-roz-ma-wiać, nie-od-łącz-ny).
constexpr std::array<std::u16string_view, 10> kLeadingPrefixes{u"nie", u"naj", u"prze", u"przy", u"po",
                                                                u"za",  u"do",  u"wy",   u"na",   u"u"};

// What letters alone cannot decide. An entry with "|" is a cut wherever its
// letters stand (a false digraph: mar-znąć, Mar-ze-na; a prefix before a soft
// z: pod-zie-mie). An entry without one, where a prefix seems to begin, is a
// word that school does not cut there (po-dróż from po- and droga).
constexpr std::array<std::u16string_view, 16> kLexicon{
    // z before i is ź, read with d as dź unless the word is pod- or nad- with ziem-.
    u"pod|ziem", u"nad|ziem",
    // dz as one sound though a prefix seems to end in d.
    u"podzwon", u"nadzy",
    // r, l and ł after a d that is no prefix.
    u"podróż", u"podroż", u"podrap", u"odrobin",
    // rz read as r and z: the frost of marznąć, and the name Marzena.
    u"mar|zn", u"mar|zl", u"mar|zł", u"mar|zena", u"mar|zeną", u"mar|zenę", u"mar|zeny", u"mar|zenk",
};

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

// Two consonants that begin a syllable together; "ść" and "ści" too (na-ście).
bool together(const Unit &first, const Unit &second)
{
    return (among(kObstruents, first.consonant) && among(kLiquids, second.consonant))
        || (among(kSibilants, first.consonant) && among(kNasals, second.consonant))
        || (first.consonant == u"ś" && (second.consonant == u"ć" || second.consonant == u"c"));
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

QStringView view(std::u16string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

bool hasVowel(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isVowel);
}

// A closed prefix that ends at `end` in the lower-case word, before a
// consonant, and that its next letters do not deny.
bool prefixEndsAt(const QString &lower, qsizetype begin, qsizetype end)
{
    if (end >= lower.size() || isVowel(lower[end]) || !hasVowel(QStringView(lower).mid(end)))
        return false;
    const QStringView rest = QStringView(lower).mid(end);
    const QChar last = lower[end - 1];
    // ob- before r, l, ł is the letters' o-braz, o-błok.
    if (last == u'b' && (rest[0] == u'r' || rest[0] == u'l' || rest[0] == u'ł'))
        return false;
    // d before a soft z is dź: po-dziw, na-dzie-ja, o-dzież.
    if (last == u'd' && rest.size() > 1 && rest[0] == u'z' && rest[1] == u'i')
        return false;
    for (const std::u16string_view entry : kLexicon) {
        if (entry.find(u'|') == std::u16string_view::npos && QStringView(lower).mid(begin).startsWith(view(entry)))
            return false;
    }
    return true;
}

// Where the part must be cut before its letters are split: after a closed
// prefix, and at the lexicon's cuts.
std::vector<qsizetype> cutsOf(const QString &part)
{
    const QString lower = part.toLower();
    std::vector<qsizetype> cuts;
    // One leading prefix at most before the closed one.
    std::vector<qsizetype> starts{0};
    for (const std::u16string_view leading : kLeadingPrefixes) {
        if (lower.startsWith(view(leading)))
            starts.push_back(static_cast<qsizetype>(leading.size()));
    }
    for (const qsizetype start : starts) {
        for (const std::u16string_view prefix : kClosedPrefixes) {
            const qsizetype end = start + static_cast<qsizetype>(prefix.size());
            if (QStringView(lower).mid(start).startsWith(view(prefix)) && prefixEndsAt(lower, start, end)) {
                if (start > 0)
                    cuts.push_back(start);
                cuts.push_back(end);
                break;
            }
        }
        if (!cuts.empty())
            break;
    }
    for (const std::u16string_view entry : kLexicon) {
        const qsizetype bar = static_cast<qsizetype>(entry.find(u'|'));
        if (bar < 0)
            continue;
        QString letters = view(entry).toString();
        letters.remove(bar, 1);
        for (qsizetype at = lower.indexOf(letters); at >= 0; at = lower.indexOf(letters, at + 1))
            cuts.push_back(at + bar);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

} // namespace

QStringList splitSyllables(const QString &word)
{
    QStringList syllables;
    for (const QString &part : word.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        qsizetype begin = 0;
        for (const qsizetype cut : cutsOf(part)) {
            // Each side a syllable at least: zmarzł is one.
            if (!hasVowel(QStringView(part).mid(begin, cut - begin)) || !hasVowel(QStringView(part).mid(cut)))
                continue;
            syllables.append(splitPart(part.mid(begin, cut - begin)));
            begin = cut;
        }
        syllables.append(splitPart(part.mid(begin)));
    }
    return syllables;
}

} // namespace brelonka
