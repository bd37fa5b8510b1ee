// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PracticeScheduler.h"

#include "seams/RandomSource.h"

#include <algorithm>

namespace brelonka {

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
constexpr qint64 kMostRounds = 1'000'000;

// first, multiplied by growth that many times, no more than most.
qint64 grown(qint64 first, int growth, int times, qint64 most)
{
    qint64 value = first;
    for (int n = 0; n < times && value < most; ++n)
        value *= growth;
    return std::min(value, most);
}

} // namespace

PracticeScheduler::PracticeScheduler(QList<DeckWord> words, RandomSource &random, PracticeRules rules)
    : m_words(std::move(words))
    , m_random(random)
    , m_rules(rules)
{
    // The first stage has words enough to learn from: the sample set's
    // stage 2 holds two, which would only take turns. A folder of a
    // parent's own words may start later in the method.
    QList<int> stages;
    for (const DeckWord &word : m_words)
        stages.append(word.stage);
    std::sort(stages.begin(), stages.end());
    if (!stages.isEmpty())
        m_firstStage = stages.at(std::clamp<qsizetype>(m_rules.leastWords, 1, stages.size()) - 1);
    m_stage = m_firstStage;
    m_progress.resize(m_words.size());
    for (int i = 0; i < m_words.size(); ++i) {
        if (!m_indexOf.contains(m_words.at(i).word)) {
            m_indexOf.insert(m_words.at(i).word, i);
            m_distinct.append(i);
        }
    }
}

void PracticeScheduler::replay(const QList<PastWord> &past)
{
    for (const PastWord &word : past)
        answered(word.word, word.answer, word.atMs);
}

void PracticeScheduler::answered(const QString &word, Answer answer, qint64 atMs)
{
    // A word left on the board when the game closed tells nothing of the child.
    if (answer == Answer::Unfinished)
        return;
    ++m_round;
    // A word of another folder counts for the stage alone.
    if (const auto index = m_indexOf.constFind(word); index != m_indexOf.constEnd()) {
        std::optional<Progress> &progress = m_progress[*index];
        const int right = answer == Answer::FirstTry ? (progress ? progress->rightInARow : 0) + 1 : 0;
        progress = Progress{right, m_round, atMs, right >= 2 || (progress && progress->learnt)};
    }

    m_window.append(answer == Answer::FirstTry);
    if (m_window.size() > m_rules.window)
        m_window.removeFirst();
    const int percent = static_cast<int>(100 * m_window.count(true) / m_window.size());
    int step = 0;
    if (m_window.size() == m_rules.window)
        step = percent > m_rules.risePercent ? 1 : percent < m_rules.fallPercent ? -1 : 0;
    // A child who has had every word of the stage right twice in a row has
    // learnt what it has to teach, however slowly: the next one, while the
    // words since the last change go well enough. One who fails them steps
    // back all the same, and stays back until they go well again.
    if (percent >= m_rules.fallPercent && stageLearnt())
        step = 1;
    const int stage = stageAfter(m_stage, step);
    // Each stage is judged on words of its own: the window starts again.
    if (stage != m_stage) {
        m_stage = stage;
        m_window.clear();
    }
}

bool PracticeScheduler::stageLearnt() const
{
    return std::all_of(m_distinct.begin(), m_distinct.end(), [this](int i) {
        const std::optional<Progress> &progress = m_progress.at(i);
        return m_words.at(i).stage > m_stage || (progress && progress->learnt);
    });
}

int PracticeScheduler::stageAfter(int stage, int step) const
{
    int found = stage;
    for (const DeckWord &word : m_words) {
        if (step > 0 && word.stage > stage && (found == stage || word.stage < found))
            found = word.stage;
        if (step < 0 && word.stage < stage && word.stage >= m_firstStage && (found == stage || word.stage > found))
            found = word.stage;
    }
    return found;
}

int PracticeScheduler::dueRound(const Progress &progress) const
{
    if (progress.rightInARow == 0)
        return progress.lastRound + m_rules.troubleBack;
    const qint64 wait = grown(m_rules.firstInterval, m_rules.growth, progress.rightInARow - 1, kMostRounds);
    return progress.lastRound + static_cast<int>(wait);
}

bool PracticeScheduler::due(const Progress &progress, qint64 nowMs) const
{
    if (m_round < dueRound(progress))
        return false;
    if (progress.rightInARow < m_rules.daysFromRight)
        return true;
    const qint64 days = grown(1, m_rules.growth, progress.rightInARow - m_rules.daysFromRight, m_rules.mostDays);
    return nowMs - progress.lastMs >= days * kDayMs;
}

std::optional<int> PracticeScheduler::randomOf(const QList<int> &indices)
{
    if (indices.isEmpty())
        return std::nullopt;
    return indices.at(m_random.random(static_cast<int>(indices.size())));
}

std::optional<int> PracticeScheduler::next(qint64 nowMs)
{
    if (m_words.isEmpty())
        return std::nullopt;
    // The words of the stage and before; words met and not yet right twice
    // in a row are being learnt, whatever their stage.
    QList<int> met;
    QList<int> unmet;
    int learningNow = 0;
    for (const int i : std::as_const(m_distinct)) {
        const std::optional<Progress> &progress = m_progress.at(i);
        learningNow += progress && progress->rightInARow < 2 ? 1 : 0;
        if (m_words.at(i).stage > m_stage || i == m_last)
            continue;
        (progress ? met : unmet).append(i);
    }
    // Of several, those that come first by the key, one of them at random.
    const auto firstBy = [this](const QList<int> &from, auto key) {
        QList<int> best;
        auto bestKey = key(0);
        for (const int i : from) {
            const auto k = key(i);
            if (best.isEmpty() || k < bestKey) {
                best = {i};
                bestKey = k;
            } else if (k == bestKey) {
                best.append(i);
            }
        }
        return randomOf(best);
    };
    const auto progressOf = [this](int i) -> const Progress & { return *m_progress.at(i); };
    const auto byDue = [&](int i) { return std::pair(dueRound(progressOf(i)), progressOf(i).rightInARow); };
    const auto byStage = [this](int i) { return std::pair(m_stage - m_words.at(i).stage, m_words.at(i).syllables); };

    QList<int> dueNow;
    QList<int> troubled;
    for (const int i : met) {
        if (due(progressOf(i), nowMs))
            dueNow.append(i);
        if (progressOf(i).rightInARow == 0)
            troubled.append(i);
    }
    std::optional<int> chosen = firstBy(dueNow, byDue);
    // New words come a few at a time: the stage being taught first, then
    // those before it, the shortest words first.
    if (!chosen && learningNow < m_rules.learningAtOnce)
        chosen = firstBy(unmet, byStage);
    // A word with trouble comes early rather than a new one more to learn,
    if (!chosen)
        chosen = firstBy(troubled, byDue);
    // ... and a new word rather than one right just now.
    if (!chosen)
        chosen = firstBy(unmet, byStage);
    if (!chosen)
        chosen = firstBy(met, byDue);
    // A folder of one word: it again.
    if (!chosen)
        chosen = m_last >= 0 ? m_last : 0;
    m_last = *chosen;
    return chosen;
}

} // namespace brelonka
