// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PracticeScheduler.h"

#include "catalogue/PictureName.h"
#include "catalogue/SyllableStage.h"
#include "seams/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace brelonka {

namespace {

// Ranks each distinct word of a folder for the child and deals one at random from those that tie
// for best. Ended words go through answered into the learner model and a sliding window of
// first-try results; newWords reads both to decide whether new words may come, and rankOf turns
// that decision and the model's estimates into a rank. Only next moves the deck on, by setting
// m_last; ranked applies the same ranking without changing anything.
constexpr double kDayMs = 24.0 * 60 * 60 * 1000;

// The order of the enumerators is the priority: Rank compares the tier before the distance, so
// moving one changes what is dealt.
enum Tier {
    NewAtLast, // no new word for long: a new one now, for in a large folder the caps could take every deal
    OverCap,
    Due,
    MetNotDue,
    NewNotDue,
};

} // namespace

DeckWord deckWordOf(const QString &pictureName)
{
    return {spokenNameOf(pictureName), syllablesOf(pictureName)};
}

PracticeScheduler::PracticeScheduler(QList<DeckWord> words, RandomSource &random, PracticeRules rules,
                                     LearnerParameters parameters)
    : m_words(std::move(words))
    , m_random(random)
    , m_rules(rules)
    , m_model(parameters)
{
    QHash<QString, int> seen;
    for (int i = 0; i < m_words.size(); ++i) {
        QStringList keys;
        QList<int> stages;
        for (const QString &syllable : std::as_const(m_words.at(i).syllables)) {
            keys.append(syllable.toLower());
            stages.append(syllableStage(syllable));
        }
        // Every index gets an entry, repeated words too, so that m_keys and m_stages stay aligned
        // with m_words; only m_distinct leaves the repeats out.
        m_keys.append(keys);
        m_stages.append(stages);
        if (!seen.contains(m_words.at(i).word)) {
            seen.insert(m_words.at(i).word, i);
            m_distinct.append(i);
        }
    }
}

void PracticeScheduler::replay(const QList<PastWord> &past)
{
    // Going through answered drops unfinished words here as well, and oldest first leaves the
    // latest results in the window.
    for (const PastWord &word : past)
        answered(word);
}

void PracticeScheduler::answered(const PastWord &word)
{
    // A word left on the board when the game closed tells nothing of the child.
    if (word.answer == Answer::Unfinished)
        return;
    m_model.learn(word);
    m_window.append(word.answer == Answer::FirstTry);
    // With a window of 10, the eleventh result pushes out the oldest.
    if (m_window.size() > m_rules.window)
        m_window.removeFirst();
}

double PracticeScheduler::chance(int index, qint64 nowMs) const
{
    return m_model.wordChance(m_words.at(index).word, m_keys.at(index), m_stages.at(index), nowMs);
}

// The order of the tests matters: a long gap without a new word overrides both the limit on words
// being learnt and poor results. If the newest word of this folder was first seen at round 5,
// round 25 gives Now (25 - 5 >= 20). When none has been met, lastNew stays -1 and that test is
// skipped.
PracticeScheduler::NewWords PracticeScheduler::newWords() const
{
    int learning = 0;
    int lastNew = -1;
    for (const int i : m_distinct) {
        const WordMemory *memory = m_model.memory(m_words.at(i).word);
        learning += memory && !memory->known ? 1 : 0;
        if (memory)
            lastNew = std::max(lastNew, memory->firstSeenRound);
    }
    // A child for whom nothing goes well is not kept from new words for
    // long: the words met may be the very ones too hard for them. Being
    // due would not do: in a large folder a new word is often far from the
    // target, and the words due nearer it would keep it back.
    if (lastNew >= 0 && m_model.rounds() - lastNew >= m_rules.newAtLeast)
        return NewWords::Now;
    if (learning >= m_rules.learningAtOnce)
        return NewWords::Wait;
    // Too few results to judge by, so new words are let in.
    if (m_window.size() < m_rules.window)
        return NewWords::Due;
    // With 10 results and a share of 0.7, seven first tries give Due and six give Wait.
    return m_window.count(true) >= m_rules.holds * static_cast<double>(m_window.size()) ? NewWords::Due
                                                                                        : NewWords::Wait;
}

PracticeScheduler::Rank PracticeScheduler::rankOf(int index, qint64 nowMs, NewWords newWords) const
{
    const double distance = std::abs(chance(index, nowMs) - m_rules.target);
    const WordMemory *memory = m_model.memory(m_words.at(index).word);
    // An unmet word has no memory to read, so it is ranked here, before the caps. When Due, it
    // competes with the met words that are due by distance alone.
    if (!memory)
        return {newWords == NewWords::Now ? NewAtLast : newWords == NewWords::Due ? Due : NewNotDue, distance};
    const int roundsSince = m_model.rounds() - memory->lastSeenRound;
    const double daysSince = (nowMs - memory->lastSeenMs) / kDayMs;
    // The larger share of either cap counts: 250 rounds of 500 and 45 days of 30 give max(0.5,
    // 1.5) = 1.5.
    const double overCap = std::max(static_cast<double>(roundsSince) / m_rules.capRounds, daysSince / m_rules.capDays);
    // Negated so that the longest overdue sorts first: -1.5 comes before -1.0, whatever the
    // predicted chance.
    if (overCap >= 1)
        return {OverCap, -overCap};
    const bool due = memory->known ? m_model.recall(m_words.at(index).word, nowMs) < m_rules.review
                                   : roundsSince >= m_rules.troubleBack;
    return {due ? Due : MetNotDue, distance};
}

QList<int> PracticeScheduler::ranked(qint64 nowMs, int count) const
{
    const NewWords newDue = newWords();
    QList<std::pair<Rank, int>> ranks;
    for (const int i : m_distinct) {
        // The word dealt last is left out, unless it is the only one.
        if (i != m_last || m_distinct.size() == 1)
            ranks.append({rankOf(i, nowMs, newDue), i});
    }
    // Only the ranks are compared, so the stable sort keeps ties in folder order.
    std::stable_sort(ranks.begin(), ranks.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<int> indices;
    for (qsizetype n = 0; n < ranks.size() && n < count; ++n)
        indices.append(ranks.at(n).second);
    return indices;
}

std::optional<int> PracticeScheduler::next(qint64 nowMs)
{
    if (m_words.isEmpty())
        return std::nullopt;
    const NewWords newDue = newWords();
    QList<int> best;
    Rank bestRank;
    for (const int i : std::as_const(m_distinct)) {
        if (i == m_last && m_distinct.size() > 1)
            continue;
        const Rank rank = rankOf(i, nowMs, newDue);
        if (best.isEmpty() || rank < bestRank) {
            best = {i};
            bestRank = rank;
        } else if (rank == bestRank) {
            best.append(i);
        }
    }
    // best is never empty here: a folder with words has a distinct one, and the last is skipped
    // only when another remains.
    m_last = best.at(m_random.random(static_cast<int>(best.size())));
    return m_last;
}

QList<StageSyllables> PracticeScheduler::syllablesByStage() const
{
    QList<StageSyllables> stages;
    for (const SyllableStage &stage : kSyllableStages)
        stages.append({stage.number, {}, {}, {}});
    QStringList seen;
    const auto add = [&](const QString &key, int stage) {
        // The first add of a key decides its stage, and the syllables met are added before the
        // folder's.
        if (seen.contains(key))
            return;
        seen.append(key);
        // Stages count from 1 and the list from 0; the clamp keeps a stage outside the range
        // within the list.
        StageSyllables &of = stages[std::clamp(stage, 1, kLastStage) - 1];
        const SyllableKnown known{key, m_model.syllableChance(key, stage)};
        if (!m_model.syllableMet(key))
            of.notMet.append(known);
        else
            (known.chance >= m_rules.mastery ? of.known : of.learning).append(known);
    };
    for (const QString &key : m_model.syllablesMet())
        add(key, syllableStage(key));
    for (int i = 0; i < m_keys.size(); ++i) {
        for (qsizetype n = 0; n < m_keys.at(i).size(); ++n)
            add(m_keys.at(i).at(n), m_stages.at(i).at(n));
    }
    const auto best = [](const SyllableKnown &a, const SyllableKnown &b) { return a.chance > b.chance; };
    for (StageSyllables &of : stages) {
        std::stable_sort(of.known.begin(), of.known.end(), best);
        std::stable_sort(of.learning.begin(), of.learning.end(), best);
    }
    return stages;
}

int PracticeScheduler::stage() const
{
    QList<int> stages;
    for (const QList<int> &ofWord : m_stages) {
        // A word counts by its highest stage: syllables of stages 1 and 3 make it 3. A word
        // without syllables is skipped, since there would be no maximum to read.
        if (!ofWord.isEmpty())
            stages.append(*std::max_element(ofWord.begin(), ofWord.end()));
    }
    std::sort(stages.begin(), stages.end());
    // unique drops only neighbouring repeats, hence the sort before it.
    stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
    for (const int stage : std::as_const(stages)) {
        // With stages 1, 2 and 4 at chances 0.97, 0.90 and 0.50, the result is 2.
        if (m_model.kindChance(stage) < m_rules.mastery)
            return stage;
    }
    return stages.isEmpty() ? 1 : stages.constLast();
}

} // namespace brelonka
