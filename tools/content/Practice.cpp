// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Practice.h"

#include "catalogue/CommandLine.h"

#include <QStringList>

#include <string>

namespace brelonka {

namespace {

QList<DeckWord> deckWordsOf(const QList<WordEntry> &entries)
{
    QList<DeckWord> words;
    for (const WordEntry &entry : entries)
        words.append(deckWordOf(entry.word));
    return words;
}

// What the child sent, quoted in a message: a line of any length is cut.
QString quoted(const QString &text)
{
    constexpr qsizetype kLongest = 40;
    return text.size() <= kLongest ? text : text.left(kLongest) + QStringLiteral("…");
}

struct Outcome {
    const char *name;
    Answer answer;
    bool skipped;
};
constexpr Outcome kOutcomes[]{
    {"first-try", Answer::FirstTry, false},
    {"trouble", Answer::Trouble, false},
    {"skipped", Answer::Trouble, true},
};

} // namespace

int PracticeDialogue::Random::random(int n)
{
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

PracticeDialogue::PracticeDialogue(const QList<WordEntry> &words, std::uint32_t seed)
    : m_entries(words)
    , m_random(seed)
    , m_deck(deckWordsOf(words), m_random)
{
}

PracticeDialogue::Reply PracticeDialogue::dealt(qint64 atMs)
{
    m_lastMs = atMs;
    m_dealt = *m_deck.next(atMs);
    return {QStringLiteral("next ") + m_entries.at(m_dealt).listed, {}};
}

PracticeDialogue::Reply PracticeDialogue::answer(const QString &line)
{
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return {{}, QStringLiteral("wiersz to czas w milisekundach i „start” albo wynik słowa")};
    bool number = false;
    const qint64 atMs = parts.at(0).toLongLong(&number);
    if (!number || atMs < 0)
        return {{}, QStringLiteral("„%1” nie jest czasem w milisekundach od 1970 roku").arg(quoted(parts.at(0)))};
    if (parts.at(1) == QLatin1String("start")) {
        if (m_lastMs)
            return {{}, QStringLiteral("„start” może być tylko w pierwszym wierszu")};
        if (parts.size() > 2)
            return {{}, QStringLiteral("po „start” nie może być nic więcej")};
        return dealt(atMs);
    }
    if (!m_lastMs)
        return {{}, QStringLiteral("pierwszy wiersz to „<czas> start”")};
    const Outcome *outcome = nullptr;
    for (const Outcome &each : kOutcomes) {
        if (parts.at(1) == QLatin1String(each.name))
            outcome = &each;
    }
    if (!outcome)
        return {{}, QStringLiteral("„%1” nie jest wynikiem: first-try, trouble albo skipped").arg(quoted(parts.at(1)))};
    if (atMs < *m_lastMs)
        return {{}, QStringLiteral("czas %1 jest wcześniejszy niż w wierszu przed nim (%2)")
                        .arg(QString::number(atMs), QString::number(*m_lastMs))};
    const WordEntry &entry = m_entries.at(m_dealt);
    const DeckWord ofEntry = deckWordOf(entry.word);
    PastWord word{ofEntry.word, atMs, outcome->answer, ofEntry.syllables, {}, outcome->skipped};
    for (qsizetype i = 2; i < parts.size(); ++i) {
        if (outcome->answer == Answer::FirstTry)
            return {{}, QStringLiteral("słowo ułożone za pierwszym razem nie ma sylab położonych nie na miejscu")};
        // The list's words are read in one Unicode form; the child's in any.
        const QString syllable = parts.at(i).normalized(QString::NormalizationForm_C).toLower();
        const bool ofWord = std::any_of(word.syllables.cbegin(), word.syllables.cend(),
                                        [&syllable](const QString &s) { return s.toLower() == syllable; });
        if (!ofWord)
            return {{}, QStringLiteral("sylaba „%1” nie należy do słowa „%2”").arg(quoted(parts.at(i)), entry.listed)};
        word.misplaced.append(syllable);
    }
    m_deck.answered(word);
    return dealt(atMs);
}

int practiceOn(const QList<WordEntry> &words, std::uint32_t seed, std::FILE *in, std::FILE *out)
{
    PracticeDialogue dialogue(words, seed);
    int lineNumber = 0;
    for (;;) {
        // Byte by byte: a NUL in a line is part of it, and makes it malformed.
        std::string bytes;
        int c = 0;
        while ((c = std::fgetc(in)) != EOF && c != '\n')
            bytes.push_back(static_cast<char>(c));
        if (c == EOF && bytes.empty())
            return 0;
        ++lineNumber;
        QString line = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const PracticeDialogue::Reply reply = dialogue.answer(line);
        if (!reply.error.isEmpty()) {
            printError(QStringLiteral("brelonka-content practice: wiersz %1: %2").arg(lineNumber).arg(reply.error));
            return 2;
        }
        writeText(reply.line + QLatin1Char('\n'), out);
        // An answer that cannot be written would leave the other side waiting.
        if (std::fflush(out) != 0 || std::ferror(out)) {
            printError(QStringLiteral("brelonka-content practice: nie można pisać na standardowe wyjście"));
            return 1;
        }
        if (c == EOF)
            return 0;
    }
}

} // namespace brelonka
