// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// brelonka-simulate-learning: simulated children against the baselines and
// the deck that follows the child (docs/LEARNING.md). Prints the figures of
// every scenario as Markdown; with --plots, draws them as PNG.
#include "simulate/LearningSimulation.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QColor>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <thread>
#include <vector>

using namespace brelonka;

namespace {

// Reads word lists, plays one child for each seed on each chosen set, child model and deck, and
// prints Markdown tables with a table of verdicts, plus two PNG plots when asked. The command line
// becomes a flat list of jobs; worker threads claim jobs from a shared counter, play them with
// runChild and store the result in the job. After all have been joined, the main thread gathers
// the runs by scenario and deck. Jobs of one deck stay in order of seed, which lets the bootstrap
// compare two decks child by child.
constexpr int kResamples = 2000;
// Shares of another deck's rounds, so lower is better. Against the cycle both the mean ratio and
// the upper end of its interval must hold; against the best baseline only the ratio of the means
// counts, and it may be up to a tenth worse.
constexpr double kGoalOfCycle = 0.70;
constexpr double kGoalOfCycleUpper = 0.80;
constexpr double kGoalOfBest = 1.10;
// A child is in the band when its first-try share in a block lies between these two, both ends
// included; kChildrenInBand is the share of children that must be there in each block from the
// second on.
constexpr double kBandLow = 0.70;
constexpr double kBandHigh = 0.90;
constexpr double kChildrenInBand = 0.70;
constexpr int kAllDealtBy = 1000;
// Each deck's colour, in kDecks' order, the same in both plots.
constexpr std::array kDeckColours{"#1f77b4", "#2ca02c", "#ff7f0e", "#9467bd", "#d62728"};

// The name is the list's file name without its last suffix and also chooses which goal applies;
// the file is an absolute path, handed to the practice program.
struct Set {
    QString name;
    QString file;
    WordSet words;
};

struct Interval {
    double mean = 0;
    double low = 0;
    double high = 0;
};

double meanOf(const QList<double> &values)
{
    double sum = 0;
    for (const double v : values)
        sum += v;
    return values.isEmpty() ? 0 : sum / values.size();
}

// The mean of a, or of a over b when b is given, with its 95 % percentile
// interval over the children resampled (the same children for both).
Interval bootstrap(const QList<double> &a, const QList<double> *b = nullptr)
{
    // A ratio of sums, not a mean of ratios: a of 100 and 300 over b of 200 and 400 gives 400 /
    // 600 = 0.67. Without b each child adds 1 below, which makes it the plain mean.
    const auto statistic = [&](const QList<int> &pick) {
        double sa = 0;
        double sb = 0;
        for (const int i : pick) {
            sa += a.at(i);
            sb += b ? b->at(i) : 1.0;
        }
        return sb == 0 ? 0 : sa / sb;
    };
    QList<int> all(a.size());
    std::iota(all.begin(), all.end(), 0);
    Interval interval;
    interval.mean = statistic(all);
    // The fixed seed gives the same interval for the same figures on every run. Since a pick is
    // used for both lists, a and b must hold the same children in the same order.
    std::mt19937 draw(1);
    // The upper bound is the last index, so a must not be empty.
    std::uniform_int_distribution<int> child(0, static_cast<int>(a.size()) - 1);
    QList<double> values;
    QList<int> pick(a.size());
    for (int r = 0; r < kResamples; ++r) {
        for (int &i : pick)
            i = child(draw);
        values.append(statistic(pick));
    }
    std::sort(values.begin(), values.end());
    // With 2000 resamples the cut points are 49.975 and 1949.025, truncated to the sorted values
    // at 49 and 1949.
    interval.low = values.at(static_cast<qsizetype>(0.025 * (kResamples - 1)));
    interval.high = values.at(static_cast<qsizetype>(0.975 * (kResamples - 1)));
    return interval;
}

QString percentText(const Interval &interval)
{
    return QStringLiteral("%1 % (%2-%3)")
        .arg(100 * interval.mean, 0, 'f', 0)
        .arg(100 * interval.low, 0, 'f', 0)
        .arg(100 * interval.high, 0, 'f', 0);
}

// Keeps what stands before the first tab and leaves out blank lines and lines that begin with "#".
// A file that cannot be opened gives an empty list, which main reports just as it does a list
// without words.
QStringList readLines(const QString &path)
{
    QFile file(path);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.append(line.section(QLatin1Char('\t'), 0, 0));
    }
    return lines;
}

// set, model and deck are indices into sets, kChildKinds and kDecks; run stays at its defaults
// until a worker fills it.
struct Job {
    int set;
    int model;
    int deck;
    std::uint32_t seed;
    ChildRun run;
};

// The scene takes ownership of the chart and deletes it on return, so the caller must not use the
// chart afterwards.
void save(QChart *chart, const QString &path, QSizeF size)
{
    QGraphicsScene scene;
    scene.addItem(chart);
    chart->resize(size);
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    // The painter has to let go of the image before it is written.
    painter.end();
    if (!image.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    // Needed even without plots: the parser processes its arguments, and charts are graphics
    // widgets that need a QApplication first.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated children against the decks (docs/LEARNING.md)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("lists"), QStringLiteral("Word sets, a word a line, named by file."));
    parser.addOption({QStringLiteral("practice"), QStringLiteral("brelonka-content, whose practice deals."),
                      QStringLiteral("PROGRAM")});
    parser.addOption({QStringLiteral("seeds"), QStringLiteral("The children's seeds, FIRST-LAST (101-200)."),
                      QStringLiteral("RANGE"), QStringLiteral("101-200")});
    parser.addOption({QStringLiteral("models"), QStringLiteral("Only these child models, comma-separated."),
                      QStringLiteral("NAMES")});
    parser.addOption({QStringLiteral("decks"), QStringLiteral("Only these decks, comma-separated."),
                      QStringLiteral("NAMES")});
    parser.addOption({QStringLiteral("jobs"), QStringLiteral("Children played at once."), QStringLiteral("N"),
                      QString::number(std::max(1U, std::thread::hardware_concurrency()))});
    parser.addOption({QStringLiteral("rates"),
                      QStringLiteral("The children's rates: amended (the default) or registered."),
                      QStringLiteral("WHICH"), QStringLiteral("amended")});
    parser.addOption({QStringLiteral("plots"), QStringLiteral("Draw the figures as PNG into this folder."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("plots-name"),
                      QStringLiteral("The plots' files end in -NAME: learning-rounds-NAME.png."), QStringLiteral("NAME")});
    parser.process(app);

    QList<Set> sets;
    for (const QString &path : parser.positionalArguments()) {
        const QStringList lines = readLines(path);
        if (lines.isEmpty()) {
            std::fprintf(stderr, "no words in %s\n", qPrintable(path));
            return 1;
        }
        sets.append({QFileInfo(path).completeBaseName(), QFileInfo(path).absoluteFilePath(), wordSetOf(lines)});
    }
    // "101-200" gives both ends; a single number such as "150" serves as first and last. Text that
    // is not a number reads as 0.
    const QStringList seedRange = parser.value(QStringLiteral("seeds")).split(QLatin1Char('-'));
    const std::uint32_t firstSeed = seedRange.value(0).toUInt();
    const std::uint32_t lastSeed = seedRange.value(1, seedRange.value(0)).toUInt();
    // showHelp ends the program with code 2 and does not return. The practice program is required
    // even when only baselines are chosen.
    if (sets.isEmpty() || lastSeed < firstSeed || !parser.isSet(QStringLiteral("practice")))
        parser.showHelp(2);
    const QStringList onlyModels = parser.value(QStringLiteral("models")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList onlyDecks = parser.value(QStringLiteral("decks")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The indices follow the table's order, not the order on the command line. No names means all,
    // and a name not in the table picks nothing.
    QList<int> models;
    for (int m = 0; m < static_cast<int>(kChildKinds.size()); ++m) {
        if (onlyModels.isEmpty() || onlyModels.contains(QLatin1String(kChildKinds.at(m).name)))
            models.append(m);
    }
    // A position in this list is not a deck's number: "cycle,following" gives 1 and 4. The results
    // are stored by position, while names and colours are looked up by decks.at(position).
    QList<int> decks;
    for (int d = 0; d < static_cast<int>(kDecks.size()); ++d) {
        if (onlyDecks.isEmpty() || onlyDecks.contains(QLatin1String(kDecks.at(d).name)))
            decks.append(d);
    }
    const QString practice = parser.value(QStringLiteral("practice"));
    const QString ratesName = parser.value(QStringLiteral("rates"));
    if (ratesName != QLatin1String("amended") && ratesName != QLatin1String("registered"))
        parser.showHelp(2);
    const Rates rates = ratesName == QLatin1String("amended") ? Rates::Amended : Rates::Registered;

    QList<Job> jobs;
    for (int s = 0; s < sets.size(); ++s) {
        for (const int m : models) {
            for (const int d : decks) {
                for (std::uint32_t seed = firstSeed; seed <= lastSeed; ++seed)
                    jobs.append({s, m, d, seed, {}});
            }
        }
    }
    // The deck that follows the child is the slowest: it goes first.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job &a, const Job &b) {
        // True only when a deck that follows the child meets a baseline. The sort must be stable:
        // it keeps each deck's seeds ascending, and bootstrap pairs the children of two decks by
        // position.
        return !kDecks.at(a.deck).baseline && kDecks.at(b.deck).baseline;
    });
    // Each fetch and increment hands an index to one worker only, so no two workers write the same
    // job. jobs must not be copied or resized while they run, as a shared QList would detach at
    // jobs[j].
    std::atomic<qsizetype> nextJob = 0;
    std::atomic<int> failures = 0;
    // Zero, a negative number or text that is not a number still gives one worker.
    const int threads = std::max(1, parser.value(QStringLiteral("jobs")).toInt());
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (qsizetype j = nextJob++; j < jobs.size(); j = nextJob++) {
                Job &job = jobs[j];
                // The deck is made, used and destroyed inside one worker, so a practice process
                // started for it belongs to that thread alone.
                const Set &set = sets.at(job.set);
                // Each deck's own dice apart from the child's, by the child's seed.
                const std::unique_ptr<SimDeck> deck =
                    makeDeck(QLatin1String(kDecks.at(job.deck).name), set.words, job.seed, practice, set.file);
                job.run = runChild(kChildKinds.at(job.model).kind, rates, job.seed, set.words, *deck);
                // A failed run is reported at once and the worker goes on to the next job, so that
                // one pass shows every failure.
                if (!job.run.failure.isEmpty()) {
                    std::fprintf(stderr, "%s, %s, %s, seed %u: %s\n", qPrintable(set.name),
                                 kChildKinds.at(job.model).name, kDecks.at(job.deck).name, job.seed,
                                 qPrintable(job.run.failure));
                    ++failures;
                }
            }
        });
    }
    // The runs may be read only after the join, and a std::thread destroyed while still joinable
    // would end the program.
    for (std::thread &worker : workers)
        worker.join();
    // One failed run is enough to print no tables, since a mean would otherwise include an
    // unfinished game.
    if (failures > 0)
        return 1;

    // The pointers lead into jobs, so the list must stay unchanged from here on. The runs come out
    // in order of seed.
    const auto runsOf = [&](int s, int m, int d) {
        QList<const ChildRun *> runs;
        for (const Job &job : jobs) {
            if (job.set == s && job.model == m && job.deck == d)
                runs.append(&job.run);
        }
        return runs;
    };
    // A child that never got there counts with kMostRounds, so a mean with such children in it is
    // lower than the true need.
    const auto roundsOf = [](const QList<const ChildRun *> &runs) {
        QList<double> rounds;
        for (const ChildRun *run : runs)
            rounds.append(run->rounds);
        return rounds;
    };

    std::printf("Children: seeds %u-%u (%u each), %s rates; most rounds %d; a word known at %.1f now and after %.0f "
                "days.\n",
                firstSeed, lastSeed, lastSeed - firstSeed + 1, qPrintable(ratesName), kMostRounds, kKnown, kBreakDays);
    // The position of the first deck that is no baseline, 4 in the present table.
    const int following = static_cast<int>(std::find_if(kDecks.begin(), kDecks.end(),
                                                        [](const DeckName &d) { return !d.baseline; })
                                           - kDecks.begin());
    QStringList verdicts;
    struct Plotted {
        QString scenario;
        QList<double> meanRounds; // by deck of decks
        QList<QList<double>> blocks;
    };
    QList<Plotted> plotted;
    for (int s = 0; s < sets.size(); ++s) {
        for (const int m : models) {
            const QString scenario = QStringLiteral("%1, %2 words").arg(QLatin1String(kChildKinds.at(m).name),
                                                                         sets.at(s).name);
            Plotted plot{scenario, {}, {}};
            // A dash stands for a goal that was not measured. band and dealt have no default, as
            // they are filled whenever the following deck is played and printed only then.
            struct {
                QString best = QStringLiteral("-");
                QString band;
                QString dealt;
                QString cycle = QStringLiteral("-");
            } verdict;
            std::printf("\n### %s\n\n", qPrintable(scenario));
            std::printf("| deck | rounds, mean (95 %%) | median | not there | following's share | mean first try, "
                        "blocks 2-%d | children in 70-90 %%, worst block | every word dealt by, latest |\n",
                        kBlocks);
            std::printf("|---|---|---|---|---|---|---|---|\n");
            const bool hasFollowing = decks.contains(following);
            // Gathered before the loop, because each baseline's row compares itself with these
            // rounds and the following deck's own turn comes last.
            const QList<double> followingRounds = hasFollowing ? roundsOf(runsOf(s, m, following)) : QList<double>();
            double bestBaseline = 0;
            QString bestName;
            Interval ofCycle;
            bool haveCycle = false;
            for (const int d : decks) {
                const QList<const ChildRun *> runs = runsOf(s, m, d);
                QList<double> rounds = roundsOf(runs);
                const Interval mean = bootstrap(rounds);
                // A copy is sorted for the median; rounds itself must keep the order of seeds for
                // the paired ratio below.
                QList<double> sorted = rounds;
                std::sort(sorted.begin(), sorted.end());
                const int notThere = static_cast<int>(std::count_if(runs.begin(), runs.end(),
                                                                    [](const ChildRun *r) { return !r->there; }));
                QString share = QStringLiteral("-");
                if (hasFollowing && d != following) {
                    // Below 100 % the following deck needed fewer rounds than this one.
                    const Interval ratio = bootstrap(followingRounds, &rounds);
                    share = percentText(ratio);
                    if (QLatin1String(kDecks.at(d).name) == QLatin1String("cycle")) {
                        ofCycle = ratio;
                        haveCycle = true;
                    }
                }
                // Chosen by the lowest mean; of equal means the earlier deck stays.
                if (kDecks.at(d).baseline && (bestName.isEmpty() || mean.mean < bestBaseline)) {
                    bestBaseline = mean.mean;
                    bestName = QLatin1String(kDecks.at(d).name);
                }
                QList<double> blockMeans;
                // With every child in the band in each counted block these stay as they are and
                // the row reads "100 % (block 0)". Of equally bad blocks the earliest is named.
                double worstInBand = 1;
                int worstBlock = 0;
                double overall = 0;
                int counted = 0;
                for (int b = 0; b < kBlocks; ++b) {
                    double sum = 0;
                    int inBand = 0;
                    int children = 0;
                    for (const ChildRun *run : runs) {
                        // With the present limits a finished run always has all 20 blocks, as it
                        // goes on to 2,000 rounds at least; the test matters if kMostRounds is set
                        // below that.
                        if (b >= run->blocks.size())
                            continue;
                        sum += run->blocks.at(b);
                        inBand += run->blocks.at(b) >= kBandLow && run->blocks.at(b) <= kBandHigh ? 1 : 0;
                        ++children;
                    }
                    // Kept for the first block too, since the plot reads all kBlocks values.
                    blockMeans.append(children ? sum / children : 0);
                    // The first 100 words count neither for the mean nor for the worst block.
                    if (b >= 1 && children) {
                        overall += sum / children;
                        ++counted;
                        const double inBandShare = static_cast<double>(inBand) / children;
                        if (inBandShare < worstInBand) {
                            worstInBand = inBandShare;
                            worstBlock = b + 1;
                        }
                    }
                }
                // A run ends once the child is there and the blocks are counted,
                // so a word never dealt is one not dealt by the run's end.
                int latestDealt = 0;
                int notAllDealt = 0;
                for (const ChildRun *run : runs) {
                    // 0 means that some word was never dealt, so it must be counted apart: in the
                    // maximum below it would pass unseen.
                    notAllDealt += run->allDealtBy == 0 ? 1 : 0;
                    latestDealt = std::max(latestDealt, run->allDealtBy);
                }
                const bool everyDealt = notAllDealt == 0;
                const QString notDealt = QStringLiteral("not by the run's end, %1 children").arg(notAllDealt);
                // The median is the value at half the length, for 100 children the 51st of the
                // sorted rounds, with no averaging of the middle two.
                std::printf("| %s | %.0f (%.0f-%.0f) | %.0f | %d | %s | %.1f %% | %.0f %% (block %d) | %s |\n",
                            kDecks.at(d).name, mean.mean, mean.low, mean.high, sorted.at(sorted.size() / 2),
                            notThere, qPrintable(share), counted ? 100 * overall / counted : 0.0,
                            100 * worstInBand, worstBlock,
                            qPrintable(everyDealt ? QString::number(latestDealt) : notDealt));
                plot.meanRounds.append(mean.mean);
                plot.blocks.append(blockMeans);
                if (d == following) {
                    // The worst block decides, so reaching the share there means reaching it in
                    // every counted block.
                    verdict.band = worstInBand >= kChildrenInBand
                                       ? QStringLiteral("met")
                                       : QStringLiteral("MISSED (%1 %, block %2)")
                                             .arg(100 * worstInBand, 0, 'f', 0)
                                             .arg(worstBlock);
                    // Both parts are needed, as latestDealt covers only the children who did get
                    // every word.
                    verdict.dealt = everyDealt && latestDealt <= kAllDealtBy
                                        ? QStringLiteral("met")
                                        : QStringLiteral("MISSED (%1)").arg(everyDealt ? QString::number(latestDealt)
                                                                                       : notDealt);
                }
            }
            // Without a baseline among the chosen decks there is nothing to compare with, and the
            // dash stays.
            if (hasFollowing && !bestName.isEmpty()) {
                const double ofBest = meanOf(followingRounds) / bestBaseline;
                verdict.best = QStringLiteral("%1 % of %2: %3")
                                   .arg(100 * ofBest, 0, 'f', 0)
                                   .arg(bestName)
                                   .arg(ofBest <= kGoalOfBest ? QStringLiteral("met") : QStringLiteral("MISSED"));
                // This goal holds only for the list whose file is named 177 and for children
                // without a memory of words, and only if the cycle was played; elsewhere the dash
                // stays.
                if (haveCycle && kChildKinds.at(m).kind != ChildKind::PerWord && sets.at(s).name == QLatin1String("177"))
                    verdict.cycle = QStringLiteral("%1: %2").arg(percentText(ofCycle),
                                                                 ofCycle.mean <= kGoalOfCycle
                                                                         && ofCycle.high <= kGoalOfCycleUpper
                                                                     ? QStringLiteral("met")
                                                                     : QStringLiteral("MISSED"));
            }
            // The form of arg with several strings fills all places in one pass, so a percent sign
            // inside a verdict is not taken for a place.
            if (hasFollowing)
                verdicts.append(QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
                                    .arg(scenario, verdict.best, verdict.band, verdict.dealt, verdict.cycle));
            plotted.append(plot);
        }
    }
    if (!verdicts.isEmpty()) {
        // The limits in this heading are plain text, so they must be changed along with the goal
        // constants above.
        std::printf("\n### Against the goal\n\n| scenario | rounds against the best baseline (at most 110 %%) | "
                    "children in 70-90 %% in every block after 100 (at least 70 %%) | every word dealt by round "
                    "1,000 | rounds against the cycle, 177 words (at most 70 %%, upper end 80 %%) |\n"
                    "|---|---|---|---|---|\n");
        for (const QString &line : verdicts)
            std::printf("%s\n", qPrintable(line));
    }

    // A plot that cannot be written is reported on stderr, and the program still ends with 0.
    if (parser.isSet(QStringLiteral("plots"))) {
        const QString folder = parser.value(QStringLiteral("plots"));
        const QString name = parser.isSet(QStringLiteral("plots-name"))
                                 ? QLatin1Char('-') + parser.value(QStringLiteral("plots-name"))
                                 : QString();
        auto *chart = new QChart;
        auto *series = new QBarSeries;
        QStringList categories;
        for (const Plotted &plot : std::as_const(plotted))
            categories.append(plot.scenario);
        // d is the position in decks, as meanRounds was filled; each bar set takes one value from
        // every scenario, in the order of categories.
        for (qsizetype d = 0; d < decks.size(); ++d) {
            auto *set = new QBarSet(QLatin1String(kDecks.at(decks.at(d)).name));
            set->setColor(QColor(QLatin1String(kDeckColours.at(static_cast<std::size_t>(decks.at(d))))));
            for (const Plotted &plot : std::as_const(plotted))
                *set << plot.meanRounds.at(d);
            series->append(set);
        }
        // The series has to be in the chart before an axis can be attached to it; the chart then
        // owns both series and axes.
        chart->addSeries(series);
        chart->setTitle(QStringLiteral("Mean rounds until every word is known now and after a 14-day break "
                                       "(at most %1)")
                            .arg(kMostRounds));
        auto *x = new QBarCategoryAxis;
        x->append(categories);
        x->setLabelsAngle(-30);
        chart->addAxis(x, Qt::AlignBottom);
        series->attachAxis(x);
        auto *y = new QValueAxis;
        // The full range is shown whatever the results, so plots of different runs can be compared
        // by eye.
        y->setRange(0, kMostRounds);
        y->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(y);
        save(chart, folder + QStringLiteral("/learning-rounds%1.png").arg(name), QSizeF(1600, 800));

        // One panel for each scenario, the first-try share block by block.
        const int columns = 3;
        // Rounds up to whole rows: 7 scenarios give (7 + 2) / 3 = 3.
        const int rows = static_cast<int>((plotted.size() + columns - 1) / columns);
        const QSize panel(600, 380);
        QImage grid(panel.width() * columns, panel.height() * rows, QImage::Format_RGB32);
        grid.fill(Qt::white);
        QPainter gridPainter(&grid);
        for (qsizetype p = 0; p < plotted.size(); ++p) {
            auto *lines = new QChart;
            lines->setTitle(plotted.at(p).scenario);
            auto *bx = new QValueAxis;
            bx->setRange(0, kBlock * kBlocks);
            bx->setLabelFormat(QStringLiteral("%d"));
            bx->setTitleText(QStringLiteral("round"));
            auto *by = new QValueAxis;
            by->setRange(0.3, 1.0);
            by->setTitleText(QStringLiteral("first try"));
            lines->addAxis(bx, Qt::AlignBottom);
            lines->addAxis(by, Qt::AlignLeft);
            for (qsizetype d = 0; d < decks.size(); ++d) {
                auto *line = new QLineSeries;
                line->setName(QLatin1String(kDecks.at(decks.at(d)).name));
                // Each share is drawn at the middle of its block: the first at round 50, the last
                // at 1950.
                for (int b = 0; b < kBlocks; ++b)
                    line->append(kBlock * (b + 0.5), plotted.at(p).blocks.at(d).at(b));
                QPen pen(QColor(QLatin1String(kDeckColours.at(static_cast<std::size_t>(decks.at(d))))));
                pen.setWidth(kDecks.at(decks.at(d)).baseline ? 1 : 3);
                line->setPen(pen);
                lines->addSeries(line);
                line->attachAxis(bx);
                line->attachAxis(by);
            }
            // The scene owns the panel's chart and deletes it at the end of each turn, when its
            // picture is already in the grid.
            QGraphicsScene scene;
            scene.addItem(lines);
            lines->resize(panel);
            QImage image(panel, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            scene.render(&painter, QRectF(QPointF(0, 0), panel), QRectF(QPointF(0, 0), panel));
            painter.end();
            // Panels fill the grid row by row: the fifth, p = 4, lands in column 1 of row 1, at
            // 600, 380.
            gridPainter.drawImage(static_cast<int>(p % columns) * panel.width(),
                                  static_cast<int>(p / columns) * panel.height(), image);
        }
        gridPainter.end();
        if (!grid.save(folder + QStringLiteral("/learning-success%1.png").arg(name)))
            std::fprintf(stderr, "cannot write %s/learning-success%s.png\n", qPrintable(folder), qPrintable(name));
    }
    return 0;
}
