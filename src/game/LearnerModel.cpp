// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/LearnerModel.h"

#include "catalogue/SyllableStage.h"

#include <algorithm>
#include <cmath>

namespace brelonka {

namespace {

// Estimates what a child can read from the words they ended: syllables carry ratings that add up
// to a chance, words carry a memory that fades with time, and wordChance joins the two. Only learn
// changes this state, and it must get the words in the order they ended, since each is judged
// against what the earlier ones left. Syllables are keyed in lower case, which logitOf expects of
// its callers; words are keyed as given.
constexpr double kDayMs = 24.0 * 60 * 60 * 1000;

// A logit of 0 gives 0.5, and 1.5 gives about 0.82.
double logistic(double logit)
{
    return 1.0 / (1.0 + std::exp(-logit));
}

double stepAfter(double first, double slope, double least, int answers)
{
    // The step shrinks as answers add up, but never below least, so a rating can still move later.
    // With 0.8, 0.2 and 0.1 it is 0.8 at first, 0.4 after 5 answers and 0.1 from 35 on.
    return std::max(least, first / (1.0 + slope * answers));
}

} // namespace

double recallAfter(double days, double stabilityDays)
{
    // A time before the last right answer, as after the clock was set back, counts as no time at
    // all. At nine times the stability the result is 0.5.
    return 1.0 / (1.0 + std::max(0.0, days) / (9.0 * stabilityDays));
}

LearnerModel::LearnerModel(LearnerParameters parameters)
    : m_parameters(parameters)
    , m_reading(parameters.startReading)
    , m_kinds(kLastStage + 1)
{
}

double LearnerModel::logitOf(const QString &key, int stage) const
{
    // The clamp keeps the index within m_kinds, whose entry 0 stays unused. With the default
    // numbers and nothing learnt, stage 1 has logit 1.5 and stage 2 has 1.2.
    const int kind = std::clamp(stage, 1, kLastStage);
    const auto syllable = m_syllables.constFind(key);
    return m_reading - m_parameters.stageStep * (kind - 1) + m_kinds.at(kind).offset
           + (syllable == m_syllables.constEnd() ? 0.0 : syllable->offset);
}

double LearnerModel::syllableChance(const QString &syllable, int stage) const
{
    return logistic(logitOf(syllable.toLower(), stage));
}

double LearnerModel::syllableChance(const QString &syllable) const
{
    return syllableChance(syllable, syllableStage(syllable));
}

double LearnerModel::kindChance(int stage) const
{
    return logistic(logitOf(QString(), stage));
}

bool LearnerModel::syllableMet(const QString &syllable) const
{
    return m_syllables.contains(syllable.toLower());
}

int LearnerModel::syllableAnswers(const QString &syllable) const
{
    // Zero does not mean unmet: learn also enters syllables it did not judge.
    return m_syllables.value(syllable.toLower()).answers;
}

LearnerModel::Rated &LearnerModel::syllableEntry(const QString &key)
{
    // The list grows only together with the hash, so each key stands in it once. Use the reference
    // before the next insertion, which may move the entries.
    auto syllable = m_syllables.find(key);
    if (syllable == m_syllables.end()) {
        syllable = m_syllables.insert(key, {});
        m_syllableOrder.append(key);
    }
    return *syllable;
}

void LearnerModel::learn(const PastWord &word)
{
    if (word.answer == Answer::Unfinished)
        return;
    ++m_rounds;
    const bool right = word.answer == Answer::FirstTry;
    QStringList keys;
    for (const QString &syllable : word.syllables)
        keys.append(syllable.toLower());
    // Repeats are dropped here, so a syllable misplaced three times is one error; a syllable that
    // occurs twice in a word read right still counts twice.
    QStringList misplaced;
    for (const QString &syllable : word.misplaced) {
        const QString key = syllable.toLower();
        if (!misplaced.contains(key))
            misplaced.append(key);
    }
    // Every answer of the word is judged against the child as it was
    // before the word, not as its first syllable just made it.
    struct Observation {
        QString key;
        int kind;
        double error;
    };
    QList<Observation> observations;
    // The error is the result less the chance expected: at 0.82, a right answer gives 0.18 and a
    // wrong one -0.82, so surprises teach the most.
    const auto observe = [&](const QStringList &of, double weight) {
        for (const QString &key : of) {
            const int kind = std::clamp(syllableStage(key), 1, kLastStage);
            observations.append({key, kind, weight * ((right ? 1.0 : 0.0) - logistic(logitOf(key, kind)))});
        }
    };
    if (right)
        observe(keys, 1.0);
    else if (!misplaced.isEmpty())
        observe(misplaced, 1.0);
    else
        observe(keys, 1.0 / static_cast<double>(keys.size()));
    // The steps use the counts before this answer, so they are raised last. A new stage 1 syllable
    // placed right (error 0.18) adds about 0.009 to the reading, 0.07 to its kind and 0.15 to
    // itself.
    for (const Observation &observation : std::as_const(observations)) {
        Rated &ofKind = m_kinds[observation.kind];
        Rated &syllable = syllableEntry(observation.key);
        m_reading += m_parameters.readingStep * observation.error;
        ofKind.offset += stepAfter(m_parameters.kindStep, m_parameters.kindSlope, m_parameters.kindLeast,
                                   ofKind.answers)
                         * observation.error;
        syllable.offset += stepAfter(m_parameters.syllableStep, m_parameters.syllableSlope,
                                     m_parameters.syllableLeast, syllable.answers)
                           * observation.error;
        ++ofKind.answers;
        ++syllable.answers;
    }
    // The syllables of a word with trouble that were placed right are met
    // all the same.
    for (const QString &key : std::as_const(keys))
        syllableEntry(key);

    // Asked before the next line, whose operator[] enters the word.
    const bool firstMet = !m_words.contains(word.word);
    WordMemory &memory = m_words[word.word];
    if (firstMet)
        memory.firstSeenRound = m_rounds;
    if (right) {
        if (memory.stabilityDays <= 0) {
            memory.stabilityDays = m_parameters.firstStabilityDays;
        } else {
            // The recall it had: since its last right answer when it was
            // known; after trouble it was relearnt, and grows from where it was.
            const double recall =
                memory.known ? recallAfter((word.atMs - memory.lastRightMs) / kDayMs, memory.stabilityDays) : 0.9;
            // At recall 0.9 the gain is 1 + 2 * 0.1 / 0.1 = 3, so one day becomes three. A repeat
            // at once gains nothing, and the cap of 0.5 limits the gain to 11.
            const double gain = 1.0 + m_parameters.growth * std::min(1.0 - recall, 0.5) / 0.1;
            memory.stabilityDays = std::min(m_parameters.mostStabilityDays, memory.stabilityDays * gain);
        }
        memory.lastRightMs = word.atMs;
    } else if (memory.stabilityDays > 0) {
        // Six days become three, but never less than the first stability. A word never yet right
        // stays at 0, so its first success still starts it afresh.
        memory.stabilityDays = std::max(m_parameters.firstStabilityDays, memory.stabilityDays * m_parameters.lapse);
    }
    memory.known = right;
    memory.lastSeenMs = word.atMs;
    memory.lastSeenRound = m_rounds;
}

const WordMemory *LearnerModel::memory(const QString &word) const
{
    const auto found = m_words.constFind(word);
    return found == m_words.constEnd() ? nullptr : &*found;
}

double LearnerModel::recall(const QString &word, qint64 nowMs) const
{
    const WordMemory *known = memory(word);
    if (!known || !known->known)
        return 0;
    return recallAfter((nowMs - known->lastRightMs) / kDayMs, known->stabilityDays);
}

double LearnerModel::wordChance(const QString &word, const QStringList &syllables, const QList<int> &stages,
                                qint64 nowMs) const
{
    double read = 1;
    for (qsizetype i = 0; i < syllables.size(); ++i)
        read *= logistic(logitOf(syllables.at(i), stages.at(i)));
    // Fails only if both memory and reading fail: recall 0.5 and two syllables at 0.8 give 1 - 0.5
    // * 0.36 = 0.82.
    return 1.0 - (1.0 - recall(word, nowMs)) * (1.0 - read);
}

} // namespace brelonka
