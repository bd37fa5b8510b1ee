// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// brelonka-compare-splitters: how often the game's syllable splitter, and
// Debian's Polish hyphenation patterns through libhyphen, split the words of
// a reference list as a school does. Prints a Markdown table and every miss.
// Usage: brelonka-compare-splitters REFERENCE.tsv HYPHENATION.dic
#include "catalogue/Syllables.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <hyphen.h>
#include <iconv.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace brelonka;

namespace {

// One line of the reference list. Splits are plain strings with a hyphen between syllables, so a
// result counts only when it matches letter for letter.
struct Reference {
    QString word;
    QString preferred;
    QStringList accepted; // the preferred split among them
};

// Reads tab-separated columns: the word, its preferred split, then other accepted splits with
// spaces between them. A file that cannot be opened gives an empty list, as does one with no
// entries; main stops on either.
QList<Reference> readReference(const QString &path)
{
    QList<Reference> words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList columns = line.split(QLatin1Char('\t'));
        // value() gives an empty string for a column the line lacks, so a short line does not read
        // out of range.
        Reference reference{columns.value(0).trimmed(), columns.value(1).trimmed(), {}};
        // With the preferred split put in first, the accepted count can never fall below the
        // preferred one. A line of "matka", "mat-ka" and "ma-tka" accepts both splits.
        reference.accepted.append(reference.preferred);
        reference.accepted.append(columns.value(2).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        words.append(reference);
    }
    return words;
}

// libhyphen reads its patterns in their own 8-bit encoding, one byte a letter.
class Hyphenator {
public:
    // A leftMin of 0 leaves the minimum lengths to the dictionary; see split(). When loading fails
    // m_dict is null, so check ready() before splitting.
    Hyphenator(const char *dictionary, int leftMin, int rightMin)
        : m_dict(hnj_hyphen_load(dictionary), hnj_hyphen_free)
        , m_leftMin(leftMin)
        , m_rightMin(rightMin)
    {
    }
    bool ready() const { return m_dict != nullptr; }

    // Looks up the lower-case word but puts the hyphens into the word as given, so its capitals
    // stay. A word that does not convert comes back whole.
    QString split(const QString &word) const
    {
        const QByteArray latin2 = toLatin2(word.toLower());
        // hyphens is indexed by byte and word by letter, so the two lengths must agree. A failed
        // conversion is empty and ends here too.
        if (latin2.size() != word.size())
            return word;
        // libhyphen asks for five bytes more than the word's length.
        std::vector<char> hyphens(static_cast<std::size_t>(latin2.size()) + 5);
        char **rep = nullptr;
        int *pos = nullptr;
        int *cut = nullptr;
        if (m_leftMin > 0) {
            hnj_hyphen_hyphenate3(m_dict.get(), latin2.constData(), static_cast<int>(latin2.size()), hyphens.data(),
                                  nullptr, &rep, &pos, &cut, m_leftMin, m_rightMin, 0, 0);
        } else {
            hnj_hyphen_hyphenate2(m_dict.get(), latin2.constData(), static_cast<int>(latin2.size()), hyphens.data(),
                                  nullptr, &rep, &pos, &cut);
        }
        QString split;
        for (qsizetype i = 0; i < word.size(); ++i) {
            split += word[i];
            // An odd value marks a break after letter i: for "matka", an odd value at index 2
            // gives "mat-ka". The last letter is left out, so no hyphen ends the word.
            if (i + 1 < word.size() && (hyphens[static_cast<std::size_t>(i)] & 1))
                split += QLatin1Char('-');
        }
        return split;
    }

private:
    static QByteArray toLatin2(const QString &text)
    {
        iconv_t convert = iconv_open("ISO-8859-2", "UTF-8");
        QByteArray in = text.toUtf8();
        // No letter takes more bytes in ISO-8859-2 than in UTF-8, so the input's size is enough.
        QByteArray out(in.size() + 1, '\0');
        char *inBytes = in.data();
        char *outBytes = out.data();
        std::size_t inLeft = static_cast<std::size_t>(in.size());
        std::size_t outLeft = static_cast<std::size_t>(out.size());
        const std::size_t done = iconv(convert, &inBytes, &inLeft, &outBytes, &outLeft);
        iconv_close(convert);
        if (done == static_cast<std::size_t>(-1))
            return {};
        // iconv lowers outLeft as it writes. "żaba" is 5 bytes in UTF-8, so out has 6; 4 are
        // written, 2 are left, and 4 are kept.
        out.truncate(out.size() - static_cast<qsizetype>(outLeft));
        return out;
    }

    std::unique_ptr<HyphenDict, void (*)(HyphenDict *)> m_dict;
    int m_leftMin;
    int m_rightMin;
};

// A row of the table: its label, and a function that returns the word with hyphens in the
// reference list's form.
struct Method {
    const char *name;
    std::function<QString(const QString &)> split;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("Usage: brelonka-compare-splitters REFERENCE.tsv HYPHENATION.dic\n", stderr);
        return 2;
    }
    const QList<Reference> words = readReference(QString::fromLocal8Bit(argv[1]));
    const Hyphenator patterns(argv[2], 0, 0);
    const Hyphenator everyPoint(argv[2], 1, 1);
    if (words.isEmpty() || !patterns.ready()) {
        std::fputs("The reference list or the hyphenation patterns could not be read.\n", stderr);
        return 1;
    }
    // The lambdas hold references to patterns and everyPoint, which must outlive this list.
    const std::vector<Method> methods{
        {"the game's splitter (splitSyllables)", [](const QString &w) { return splitSyllables(w).join(u'-'); }},
        {"hyphen-pl patterns, their own minimum lengths", [&](const QString &w) { return patterns.split(w); }},
        {"hyphen-pl patterns, every point (one letter at either end)",
         [&](const QString &w) { return everyPoint.split(w); }},
    };

    std::printf("| method | preferred split | an accepted split |\n|---|---|---|\n");
    // Kept until every method has run, so that the misses do not break up the table.
    QStringList misses;
    for (const Method &method : methods) {
        int preferred = 0;
        int accepted = 0;
        for (const Reference &reference : words) {
            const QString split = method.split(reference.word);
            preferred += split == reference.preferred;
            if (reference.accepted.contains(split))
                ++accepted;
            else
                misses.append(QStringLiteral("%1: %2 gives %3, accepted: %4")
                                  .arg(QString::fromUtf8(method.name), reference.word, split,
                                       reference.accepted.join(QLatin1Char(' '))));
        }
        // The list is known not to be empty here, so this never divides by zero. 45 of 60 words
        // give 75.0.
        const auto percent = [&](int n) { return 100.0 * n / static_cast<double>(words.size()); };
        std::printf("| %s | %d of %lld (%.1f %%) | %d of %lld (%.1f %%) |\n", method.name, preferred,
                    static_cast<long long>(words.size()), percent(preferred), accepted,
                    static_cast<long long>(words.size()), percent(accepted));
    }
    std::printf("\nMisses (no accepted split):\n\n");
    for (const QString &miss : misses)
        std::printf("- %s\n", qPrintable(miss));
    return 0;
}
