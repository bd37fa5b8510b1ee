// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulate/LearningSimulation.h"

#include "catalogue/PictureDeck.h"
#include "catalogue/PictureName.h"
#include "catalogue/Syllables.h"
#include "seams/RandomSource.h"

#include <QHash>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace brelonka {

namespace {

// Plays simulated children against word decks and counts the words dealt until the whole set is
// known. runChild draws a child's rates from its seed, then goes day by day: the deck deals a
// word's index, the child answers and learns, and the deck hears the outcome before it deals
// again. After the day's words the chances of the set are checked, now and after a break, and then
// a night's fading is applied. The child reckons in days since the start, the decks get
// milliseconds. Words and syllables are indices into a WordSet that must outlive the child.
constexpr double kMinuteDays = 1.0 / (24 * 60);
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
constexpr qint64 kStartMs = 1'799'020'800'000; // 2027-01-04 00:00 UTC
constexpr double kFirstWordDays = 16.0 / 24;   // 16:00
constexpr double kWordDays = 30.0 / (24 * 60 * 60);
constexpr qint64 kAnswerMs = 25'000;           // a word ends this long after it is dealt

class MersenneRandom final : public RandomSource {
public:
    explicit MersenneRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    int random(int n) override { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    void seed(std::uint32_t value) override { m_engine.seed(value); }
    std::mt19937 &engine() { return m_engine; }

private:
    std::mt19937 m_engine;
};

double uniform(std::mt19937 &dice)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(dice);
}

// The game's own deck, with repeats.
class RandomDeck final : public SimDeck {
public:
    RandomDeck(int words, std::uint32_t seed)
        : m_random(seed)
        , m_deck(m_random)
        , m_words(words)
    {
    }
    int next(qint64, int) override { return m_deck.draw(m_words, false).value_or(0); }
    void answered(int, const Outcome &, qint64) override {}

private:
    // Declared before m_deck, which is constructed from it: members are constructed in the order
    // of their declaration.
    MersenneRandom m_random;
    PictureDeck m_deck;
    int m_words;
};

// Every word once in a shuffled order, then again; retiring, a word whose
// last two answers were right is passed over while any word is not.
class CycleDeck final : public SimDeck {
public:
    CycleDeck(int words, std::uint32_t seed, bool retire)
        : m_random(seed)
        , m_order(words)
        , m_rightInARow(words, 0)
        , m_retire(retire)
    {
        std::iota(m_order.begin(), m_order.end(), 0);
        m_at = words; // shuffled at the first word
    }
    int next(qint64, int) override
    {
        // A word with fewer than two right answers in a row turns up at the latest in the next
        // shuffled pass, so the loop ends. Once there is none, nothing is passed over.
        const bool anyLeft = std::any_of(m_rightInARow.cbegin(), m_rightInARow.cend(), [](int n) { return n < 2; });
        for (;;) {
            if (m_at >= m_order.size()) {
                std::shuffle(m_order.begin(), m_order.end(), m_random.engine());
                m_at = 0;
            }
            const int word = m_order.at(m_at++);
            if (!m_retire || !anyLeft || m_rightInARow.at(word) < 2)
                return word;
        }
    }
    void answered(int word, const Outcome &outcome, qint64) override
    {
        // A miss sets the count back to 0. If all words were retired, the missed one is then the
        // only word dealt until it is right twice running.
        m_rightInARow[word] = outcome.firstTry ? m_rightInARow.at(word) + 1 : 0;
    }

private:
    MersenneRandom m_random;
    QList<int> m_order;
    QList<int> m_rightInARow;
    qsizetype m_at = 0;
    bool m_retire;
};

// Five boxes; box b is due on the days d with d mod 2^(b-1) = 0.
class LeitnerDeck final : public SimDeck {
public:
    LeitnerDeck(int words, std::uint32_t seed)
        : m_random(seed)
        , m_box(words, 0)
        , m_dealtDay(words, -1)
        , m_dealtRound(words, -1)
    {
    }
    int next(qint64, int day) override
    {
        ++m_round;
        int chosen = -1;
        // Lower boxes go first, and only with words not yet dealt today. On day 4 boxes 1, 2 and 3
        // are due, since 4 divides by 1, 2 and 4 but not by 8 or 16; on day 0 all five are.
        for (int box = 1; box <= 5 && chosen < 0; ++box) {
            if (day % (1 << (box - 1)) != 0)
                continue;
            chosen = randomOf([&](int w) { return m_box.at(w) == box && m_dealtDay.at(w) != day; });
        }
        if (chosen < 0)
            chosen = randomOf([&](int w) { return m_box.at(w) == 0; });
        // Nothing is due and every word is met, but a word is still wanted: the lowest box goes
        // first and, within it, the word dealt longest ago. The last word is passed over so that
        // it does not come twice running, unless it is the only one.
        if (chosen < 0) {
            for (int w = 0; w < m_box.size(); ++w) {
                if (w == m_last && m_box.size() > 1)
                    continue;
                if (chosen < 0 || std::pair(m_box.at(w), m_dealtRound.at(w))
                                      < std::pair(m_box.at(chosen), m_dealtRound.at(chosen)))
                    chosen = w;
            }
        }
        // The word enters box 1 before its answer, so a first meeting answered right ends in box
        // 2.
        if (m_box.at(chosen) == 0)
            m_box[chosen] = 1;
        m_dealtDay[chosen] = day;
        m_dealtRound[chosen] = m_round;
        m_last = chosen;
        return chosen;
    }
    void answered(int word, const Outcome &outcome, qint64) override
    {
        m_box[word] = outcome.firstTry ? std::min(5, m_box.at(word) + 1) : 1;
    }

private:
    template <typename Pick>
    int randomOf(Pick pick)
    {
        QList<int> found;
        for (int w = 0; w < m_box.size(); ++w) {
            if (pick(w))
                found.append(w);
        }
        return found.isEmpty() ? -1 : found.at(m_random.random(static_cast<int>(found.size())));
    }

    MersenneRandom m_random;
    QList<int> m_box; // 0: not met
    QList<int> m_dealtDay;
    QList<int> m_dealtRound;
    int m_round = 0;
    int m_last = -1;
};

// The deck that follows the child, as brelonka-content practice deals it.
class ProtocolDeck final : public SimDeck {
public:
    ProtocolDeck(const WordSet &set, std::uint32_t seed, const QString &program, const QString &listFile)
    {
        for (int i = 0; i < set.words.size(); ++i)
            m_index.insert(set.words.at(i), i);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {QStringLiteral("practice"), listFile, QStringLiteral("--seed"),
                                  QString::number(seed)});
        if (!m_process.waitForStarted())
            m_failure = QStringLiteral("cannot start %1").arg(program);
    }
    ~ProtocolDeck() override
    {
        // Closing the channel gives the program its end of input; if it has not ended ten seconds
        // later it is killed.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10'000))
            m_process.kill();
    }
    int next(qint64 nowMs, int) override
    {
        // The start line goes out once, with the first word's time: "1799078400000 start" is
        // kStartMs plus 16 hours. Each later word is awaited as the reply to a line from
        // answered(), so the two calls must alternate.
        if (!m_started) {
            send(QString::number(nowMs) + QStringLiteral(" start"));
            m_started = true;
        }
        // Output may arrive in pieces, so the wait goes on until a whole line is there. A minute
        // without new output, or the program's end, sets the failure, and every later call then
        // returns -1.
        while (m_failure.isEmpty() && !m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60'000))
                m_failure = QStringLiteral("the deck did not answer: %1").arg(m_process.errorString());
        }
        if (!m_failure.isEmpty())
            return -1;
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        const auto found = m_index.constFind(line.mid(5));
        if (!line.startsWith(QLatin1String("next ")) || found == m_index.constEnd()) {
            m_failure = QStringLiteral("the deck answered \"%1\"").arg(line);
            return -1;
        }
        return *found;
    }
    void answered(int, const Outcome &outcome, qint64 atMs) override
    {
        // One line for each answer, such as "1799078425000 trouble ma". After a first try or a
        // skip no syllables follow, as SimulatedChild::answer leaves the list empty.
        QString line = QString::number(atMs) + QLatin1Char(' ');
        line += outcome.firstTry ? QStringLiteral("first-try")
                                 : outcome.skipped ? QStringLiteral("skipped") : QStringLiteral("trouble");
        for (const QString &syllable : outcome.misplaced)
            line += QLatin1Char(' ') + syllable;
        send(line);
    }
    QString failure() const override { return m_failure; }

private:
    void send(const QString &line) { m_process.write((line + QLatin1Char('\n')).toUtf8()); }

    QProcess m_process;
    QHash<QString, int> m_index;
    bool m_started = false;
    QString m_failure;
};

} // namespace

ChildRates drawRates(std::uint32_t seed, Rates version)
{
    const bool amended = version == Rates::Amended;
    // The multiplier is odd, so under 32-bit wrapping different seeds stay different. The order of
    // the draws below is fixed: moving or adding one changes the rates after it for every child.
    // Both versions draw in the same order and differ only in the bounds of two rates.
    std::mt19937 draw(seed * 2'654'435'761U + 12'345U);
    const auto between = [&draw](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(draw);
    };
    // Half the draws fall below the median. With median 8 and sigma 0.5, about two thirds lie
    // between 4.9 and 13.2.
    const auto logNormal = [&draw](double median, double sigma) {
        return median * std::exp(std::normal_distribution<double>(0.0, sigma)(draw));
    };
    ChildRates rates;
    rates.wordsPerDay = std::uniform_int_distribution<int>(10, 30)(draw);
    rates.floor1 = between(0.50, 0.75);
    rates.floorStep = between(0.03, 0.07);
    // Reading a word multiplies the chances of its syllables, so the ceiling limits long words
    // most: six syllables reach at most 0.78 at a ceiling of 0.96, under kKnown, and 0.89 at 0.98.
    rates.ceiling = amended ? between(0.98, 0.999) : between(0.96, 0.995);
    rates.learn1 = logNormal(8, 0.5);
    rates.harder = between(0.2, 0.8);
    rates.withTrouble = between(0.3, 0.7);
    rates.forgetDays = logNormal(amended ? 120 : 14, 0.5);
    rates.transfer = between(0.05, 0.30);
    rates.threshold = between(-0.5, 0.5);
    return rates;
}

WordSet wordSetOf(const QStringList &lines)
{
    WordSet set;
    QHash<QString, int> known;
    for (const QString &line : lines) {
        const QString word = line.contains(QLatin1Char('-')) ? line : splitSyllables(line).join(QLatin1Char('-'));
        QList<int> indices;
        for (const QString &syllable : syllablesOf(word)) {
            const QString key = syllable.toLower();
            auto found = known.constFind(key);
            // Each new lower-case syllable takes the next index, which keeps syllables and kindOf
            // in step. A word such as "ma-ma" holds one index twice, so that syllable is both read
            // and practised twice.
            if (found == known.constEnd()) {
                found = known.insert(key, static_cast<int>(set.syllables.size()));
                set.syllables.append(key);
                set.kindOf.append(syllableStage(key));
            }
            indices.append(*found);
        }
        // As listed: the deck names its words so.
        set.words.append(line);
        set.syllablesOf.append(indices);
    }
    return set;
}

SimulatedChild::SimulatedChild(ChildKind kind, const ChildRates &rates, const WordSet &set)
    : m_kind(kind)
    , m_rates(rates)
    , m_set(set)
    , m_syllablePractice(set.syllables.size(), 0.0)
    , m_exposures(set.words.size())
{
}

// Rises from a floor without practice towards the ceiling; practice equal to learn covers about 63
// % of the way. With the default rates, stage 1 and practice 8 this gives 0.6 + 0.38 * 0.632 =
// 0.84. Later stages start lower and learn more slowly: at stage 3 the floor is 0.5 and learn is
// 16.
double SimulatedChild::syllableChance(int syllable, double fade) const
{
    const int kind = m_set.kindOf.at(syllable);
    const double floor = m_rates.floor1 - m_rates.floorStep * (kind - 1);
    double learn = m_rates.learn1 * (1 + m_rates.harder * (kind - 1));
    double practice = m_kindPractice.at(static_cast<std::size_t>(kind));
    if (m_kind == ChildKind::PerSyllable)
        practice = m_syllablePractice.at(syllable) + m_rates.transfer * practice;
    if (m_kind == ChildKind::PerWord)
        learn *= 2;
    return floor + (m_rates.ceiling - floor) * (1 - std::exp(-practice * fade / learn));
}

// Sums each exposure's age in days raised to minus its decay, and takes the logarithm. A single
// exposure one day old gives 0 whatever its decay. Ages under a minute count as a minute, for an
// age of 0 would make the sum infinite.
double SimulatedChild::activation(int word, double atDays) const
{
    const QList<Exposure> &exposures = m_exposures.at(word);
    if (exposures.isEmpty())
        return -std::numeric_limits<double>::infinity();
    double sum = 0;
    for (const Exposure &exposure : exposures)
        sum += std::pow(std::max(atDays - exposure.atDays, kMinuteDays), -exposure.decay);
    return std::log(sum);
}

// A logistic curve over the activation, 0.5 at the threshold. One exposure with decay 0.177 has
// activation -0.47 after 14 days, which at threshold 0 gives about 0.13.
double SimulatedChild::recall(int word, double atDays) const
{
    if (m_kind != ChildKind::PerWord || m_exposures.at(word).isEmpty())
        return 0;
    return 1.0 / (1.0 + std::exp(-(activation(word, atDays) - m_rates.threshold) / 0.25));
}

// Remembering the word and reading all its syllables are two separate ways to be right, so the
// chances of failing are multiplied: recall 0.5 and reading 0.6 give 1 - 0.5 * 0.4 = 0.8. The
// break changes nothing in the child; fade equals that many nights of sleep().
double SimulatedChild::chance(int word, double nowDays, double breakDays) const
{
    const double fade = std::exp(-breakDays / m_rates.forgetDays);
    double read = 1;
    for (const int syllable : m_set.syllablesOf.at(word))
        read *= syllableChance(syllable, fade);
    return 1.0 - (1.0 - recall(word, nowDays + breakDays)) * (1.0 - read);
}

// One draw for the memory and one for each syllable are used whatever they bring. Only a failed
// word draws again: a tenth are skipped, and of the others with two or more syllables 70 % name
// the failed ones.
Outcome SimulatedChild::answer(int word, double nowDays, std::mt19937 &dice) const
{
    Outcome outcome;
    const bool remembered = uniform(dice) < recall(word, nowDays);
    QStringList failed;
    for (const int syllable : m_set.syllablesOf.at(word)) {
        if (uniform(dice) >= syllableChance(syllable, 1))
            failed.append(m_set.syllables.at(syllable));
    }
    outcome.firstTry = remembered || failed.isEmpty();
    if (!outcome.firstTry) {
        if (uniform(dice) < 0.1)
            outcome.skipped = true;
        else if (m_set.syllablesOf.at(word).size() >= 2 && uniform(dice) < 0.7)
            outcome.misplaced = failed;
    }
    return outcome;
}

void SimulatedChild::learn(int word, bool firstTry, double nowDays)
{
    const double added = firstTry ? 1.0 : m_rates.withTrouble;
    for (const int syllable : m_set.syllablesOf.at(word)) {
        m_kindPractice[static_cast<std::size_t>(m_set.kindOf.at(syllable))] += added;
        m_syllablePractice[syllable] += added;
    }
    if (m_kind == ChildKind::PerWord) {
        // Taken before the new exposure is added, since it sets that exposure's decay. A second
        // playing within a minute of the first gets about 0.96, one a day later 0.39, so crowded
        // repeats fade sooner. At the first playing exp(before) is 0 and the decay 0.177.
        const double before = activation(word, nowDays);
        m_exposures[word].append({nowDays, 0.217 * std::exp(before) + 0.177});
    }
}

Outcome SimulatedChild::play(int word, double nowDays, std::mt19937 &dice)
{
    const Outcome outcome = answer(word, nowDays, dice);
    learn(word, outcome.firstTry, nowDays);
    return outcome;
}

void SimulatedChild::sleep()
{
    // Exposures are left alone, as they fade by their age in activation().
    const double fade = std::exp(-1.0 / m_rates.forgetDays);
    for (double &practice : m_kindPractice)
        practice *= fade;
    for (double &practice : m_syllablePractice)
        practice *= fade;
}

std::unique_ptr<SimDeck> makeDeck(const QString &name, const WordSet &set, std::uint32_t seed,
                                  const QString &practiceProgram, const QString &listFile)
{
    const int words = static_cast<int>(set.words.size());
    if (name == QLatin1String("random"))
        return std::make_unique<RandomDeck>(words, seed);
    if (name == QLatin1String("cycle") || name == QLatin1String("retire"))
        return std::make_unique<CycleDeck>(words, seed, name == QLatin1String("retire"));
    if (name == QLatin1String("Leitner"))
        return std::make_unique<LeitnerDeck>(words, seed);
    // Any name but the four baselines ends here and starts the practice program.
    return std::make_unique<ProtocolDeck>(set, seed, practiceProgram, listFile);
}

ChildRun runChild(ChildKind kind, Rates version, std::uint32_t seed, const WordSet &set, SimDeck &deck)
{
    const ChildRates rates = drawRates(seed, version);
    SimulatedChild child(kind, rates, set);
    // The child's own dice: the same for every deck it meets.
    std::mt19937 dice(seed ^ 0x9e37'79b9U);
    ChildRun run;
    QList<bool> dealt(set.words.size(), false);
    qsizetype undealt = set.words.size();
    int round = 0;
    int blockRight = 0;
    int checkFrom = 0; // the word that failed the last check: likely to fail the next
    for (int day = 0; round < kMostRounds; ++day) {
        for (int n = 0; n < rates.wordsPerDay && round < kMostRounds; ++n) {
            const double nowDays = day + kFirstWordDays + n * kWordDays;
            const qint64 nowMs = kStartMs + static_cast<qint64>(std::llround(nowDays * kDayMs));
            const int word = deck.next(nowMs, day);
            if (word < 0 || word >= set.words.size()) {
                run.failure = QStringLiteral("no word dealt at round %1: %2").arg(round + 1).arg(deck.failure());
                return run;
            }
            const Outcome outcome = child.play(word, nowDays, dice);
            // Stamped 25 seconds after the deal and 5 before the next one, so the times a deck
            // gets keep rising.
            deck.answered(word, outcome, nowMs + kAnswerMs);
            ++round;
            if (!dealt.at(word)) {
                dealt[word] = true;
                if (--undealt == 0)
                    run.allDealtBy = round;
            }
            blockRight += outcome.firstTry ? 1 : 0;
            if (round % kBlock == 0 && run.blocks.size() < kBlocks) {
                run.blocks.append(static_cast<double>(blockRight) / kBlock);
                blockRight = 0;
            }
        }
        // Checked once a day, so rounds is the last round of a day: at 20 words a day, a child
        // ready halfway through the thirtieth day counts 600. Once there, it is not checked again.
        if (!run.there) {
            const double endDays = day + kFirstWordDays + rates.wordsPerDay * kWordDays;
            const int words = static_cast<int>(set.words.size());
            bool all = true;
            for (int i = 0; i < words && all; ++i) {
                const int w = (checkFrom + i) % words;
                if (child.chance(w, endDays) < kKnown || child.chance(w, endDays, kBreakDays) < kKnown) {
                    all = false;
                    checkFrom = w;
                }
            }
            if (all) {
                run.there = true;
                run.rounds = round;
            }
        }
        // A child there early plays on until 20 blocks are full, so that runs can be compared
        // block by block.
        if (run.there && run.blocks.size() >= kBlocks)
            break;
        child.sleep();
    }
    if (!run.there)
        run.rounds = kMostRounds;
    return run;
}

} // namespace brelonka
