// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// brelonka-simulate-learning: simulated children on the game's own decks
// (docs/LEARNING.md). Prints the rounds each deck needs and the first-try
// success it holds, for each set of the children's parameters; with
// --plots, draws both as PNG.
#include "catalogue/PictureList.h"
#include "simulate/LearningSimulation.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCommandLineParser>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace brelonka;

namespace {

constexpr int kMostRounds = 20'000;
constexpr int kRoundsKept = 300;
constexpr int kFrom = 20; // first-try success over these rounds, 1 on
constexpr int kTo = 200;
constexpr double kRoundsGoal = 0.60;
constexpr double kLeastSuccess = 0.70;
constexpr double kMostSuccess = 0.90;

struct DeckFigures {
    double meanRounds = 0;
    int medianRounds = 0;
    int neverThere = 0;       // children still short of it after the most rounds
    double wordsThere = 0;    // words right twice in a row by then, a child's mean
    double success = 0;       // first tries over rounds kFrom..kTo
    QList<double> byRound;    // first-try share of the children, round by round
};

DeckFigures figuresOf(const QList<ChildRun> &runs)
{
    DeckFigures figures;
    QList<int> rounds;
    int right = 0;
    int counted = 0;
    figures.byRound.fill(0.0, kRoundsKept);
    for (const ChildRun &run : runs) {
        rounds.append(run.roundsToTwiceRight);
        figures.neverThere += run.roundsToTwiceRight >= kMostRounds ? 1 : 0;
        figures.wordsThere += static_cast<double>(run.wordsThere) / runs.size();
        for (int round = 0; round < run.firstTries.size(); ++round) {
            figures.byRound[round] += run.firstTries.at(round) ? 1.0 / runs.size() : 0.0;
            if (round + 1 >= kFrom && round + 1 <= kTo) {
                right += run.firstTries.at(round) ? 1 : 0;
                ++counted;
            }
        }
    }
    std::sort(rounds.begin(), rounds.end());
    double sum = 0;
    for (const int r : rounds)
        sum += r;
    figures.meanRounds = rounds.isEmpty() ? 0 : sum / rounds.size();
    figures.medianRounds = rounds.isEmpty() ? 0 : rounds.at(rounds.size() / 2);
    figures.success = counted == 0 ? 0 : static_cast<double>(right) / counted;
    return figures;
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

void save(QChart *chart, const QString &path)
{
    constexpr QSizeF kSize(1200, 600);
    QGraphicsScene scene;
    scene.addItem(chart);
    chart->resize(kSize);
    QImage image(kSize.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), kSize), QRectF(QPointF(0, 0), kSize));
    painter.end();
    if (!image.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated children on the game's decks."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("pictures"), QStringLiteral("A folder of pictures (a game's Zasoby)."));
    parser.addOption({QStringLiteral("children"), QStringLiteral("Children of each set (100)."), QStringLiteral("N"),
                      QStringLiteral("100")});
    parser.addOption({QStringLiteral("set"), QStringLiteral("Only this set of the children's parameters."),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("plots"), QStringLiteral("Draw the figures as PNG into this folder."),
                      QStringLiteral("DIR")});
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QStringList pictures = PictureList::readNames(parser.positionalArguments().constFirst());
    const int children = std::max(1, parser.value(QStringLiteral("children")).toInt());
    if (pictures.isEmpty()) {
        std::fprintf(stderr, "no pictures in %s\n", qPrintable(parser.positionalArguments().constFirst()));
        return 1;
    }

    std::printf("%d simulated children of each set on %lld words; rounds until every word was right at the first "
                "try twice in a row (at most %d), and first-try success over rounds %d-%d.\n\n",
                children, static_cast<long long>(pictures.size()), kMostRounds, kFrom, kTo);
    std::printf("%-8s  %-22s  %11s  %13s  %12s  %11s  %9s\n", "set", "deck", "rounds, mean", "rounds, median",
                "never there", "words there", "first try");
    QList<std::pair<DeckFigures, DeckFigures>> all;
    QList<const ChildModel *> models;
    for (const ChildModel &model : kChildModels) {
        if (!parser.isSet(QStringLiteral("set")) || parser.value(QStringLiteral("set")) == QLatin1String(model.name))
            models.append(&model);
    }
    for (const ChildModel *each : models) {
        const ChildModel &model = *each;
        DeckFigures figures[2];
        for (const DeckKind deck : {DeckKind::Specified, DeckKind::Adaptive}) {
            QList<ChildRun> runs;
            for (int seed = 1; seed <= children; ++seed)
                runs.append(simulateChild(pictures, model, deck, static_cast<std::uint32_t>(seed), kMostRounds,
                                          kRoundsKept));
            DeckFigures &these = figures[deck == DeckKind::Adaptive ? 1 : 0];
            these = figuresOf(runs);
            std::printf("%-8s  %-22s  %11.0f  %13d  %12d  %11.1f  %8.1f%%\n", model.name,
                        deck == DeckKind::Adaptive ? "follows the child" : "the game's, repeats on",
                        these.meanRounds, these.medianRounds, these.neverThere, these.wordsThere,
                        100 * these.success);
        }
        all.append({figures[0], figures[1]});
    }
    std::printf("\nGoal: the deck that follows the child needs at most %.0f%% of the rounds and holds first-try "
                "success between %.0f%% and %.0f%% after round %d.\n",
                100 * kRoundsGoal, 100 * kLeastSuccess, 100 * kMostSuccess, kFrom);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const auto &[specified, adaptive] = all.at(i);
        const double share = adaptive.meanRounds / specified.meanRounds;
        std::printf("%-8s  rounds %.0f%% of the game's deck: %s; first try %.1f%%: %s\n", models.at(i)->name,
                    100 * share, verdict(share <= kRoundsGoal), 100 * adaptive.success,
                    verdict(adaptive.success >= kLeastSuccess && adaptive.success <= kMostSuccess));
    }

    if (!parser.isSet(QStringLiteral("plots")))
        return 0;
    const QDir plots(parser.value(QStringLiteral("plots")));
    QDir().mkpath(plots.path());

    auto *rounds = new QChart;
    rounds->setTitle(QStringLiteral("Rounds until every word was right at the first try twice in a row (mean of %1 "
                                    "children; %2: not there yet)")
                         .arg(children)
                         .arg(kMostRounds));
    auto *bars = new QBarSeries;
    auto *specifiedBars = new QBarSet(QStringLiteral("the game's deck, repeats on"));
    auto *adaptiveBars = new QBarSet(QStringLiteral("the deck that follows the child"));
    QStringList sets;
    double most = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        sets.append(QString::fromLatin1(models.at(i)->name));
        *specifiedBars << std::round(all.at(i).first.meanRounds);
        *adaptiveBars << std::round(all.at(i).second.meanRounds);
        most = std::max({most, all.at(i).first.meanRounds, all.at(i).second.meanRounds});
    }
    adaptiveBars->setLabelColor(Qt::black);
    specifiedBars->setLabelColor(Qt::black);
    bars->append(specifiedBars);
    bars->append(adaptiveBars);
    bars->setLabelsVisible(true);
    bars->setLabelsFormat(QStringLiteral("@value"));
    bars->setLabelsPrecision(6);
    rounds->addSeries(bars);
    auto *setAxis = new QBarCategoryAxis;
    setAxis->append(sets);
    rounds->addAxis(setAxis, Qt::AlignBottom);
    bars->attachAxis(setAxis);
    auto *roundAxis = new QValueAxis;
    roundAxis->setRange(0, most * 1.1);
    roundAxis->applyNiceNumbers();
    roundAxis->setLabelFormat(QStringLiteral("%d"));
    roundAxis->setTitleText(QStringLiteral("rounds"));
    rounds->addAxis(roundAxis, Qt::AlignLeft);
    bars->attachAxis(roundAxis);
    save(rounds, plots.filePath(QStringLiteral("learning-rounds.png")));

    auto *success = new QChart;
    success->setTitle(QStringLiteral("First-try success by round (share of %1 children, 20 rounds averaged)").arg(children));
    auto *roundsAxis = new QValueAxis;
    roundsAxis->setRange(1, kRoundsKept);
    roundsAxis->setLabelFormat(QStringLiteral("%d"));
    roundsAxis->setTitleText(QStringLiteral("round"));
    auto *shareAxis = new QValueAxis;
    shareAxis->setRange(0, 100);
    shareAxis->setLabelFormat(QStringLiteral("%d %%"));
    success->addAxis(roundsAxis, Qt::AlignBottom);
    success->addAxis(shareAxis, Qt::AlignLeft);
    const QList<QColor> colours{QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c)};
    for (qsizetype i = 0; i < all.size(); ++i) {
        for (const bool adaptive : {false, true}) {
            const DeckFigures &figures = adaptive ? all.at(i).second : all.at(i).first;
            auto *line = new QLineSeries;
            line->setName(QStringLiteral("%1, %2").arg(QString::fromLatin1(models.at(i)->name),
                                                       adaptive ? QStringLiteral("following (solid)")
                                                                : QStringLiteral("game's deck (dashed)")));
            for (int round = 0; round < kRoundsKept; ++round) {
                const int from = std::max(0, round - 19);
                double sum = 0;
                for (int r = from; r <= round; ++r)
                    sum += figures.byRound.at(r);
                line->append(round + 1, 100 * sum / (round - from + 1));
            }
            QPen pen(colours.at(i % colours.size()), 2);
            pen.setStyle(adaptive ? Qt::SolidLine : Qt::DashLine);
            line->setPen(pen);
            success->addSeries(line);
            line->attachAxis(roundsAxis);
            line->attachAxis(shareAxis);
        }
    }
    for (const double bound : {kLeastSuccess, kMostSuccess}) {
        auto *goal = new QLineSeries;
        goal->setName(bound == kLeastSuccess ? QStringLiteral("goal: 70-90 %") : QString());
        goal->append(kFrom, 100 * bound);
        goal->append(kRoundsKept, 100 * bound);
        goal->setPen(QPen(Qt::gray, 1, Qt::DotLine));
        success->addSeries(goal);
        goal->attachAxis(roundsAxis);
        goal->attachAxis(shareAxis);
    }
    // The second bound's line needs no second entry in the legend.
    success->legend()->markers(success->series().constLast()).constFirst()->setVisible(false);
    success->legend()->setAlignment(Qt::AlignRight);
    save(success, plots.filePath(QStringLiteral("learning-success.png")));
    std::printf("\nPlots: %s, %s\n", qPrintable(plots.filePath(QStringLiteral("learning-rounds.png"))),
                qPrintable(plots.filePath(QStringLiteral("learning-success.png"))));
    return 0;
}
