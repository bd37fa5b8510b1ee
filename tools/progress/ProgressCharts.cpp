// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/ProgressCharts.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

namespace brelonka {

namespace {

// The game's own colours: orange for what was met, green for what was solved.
const QColor kMetColour(0xf5, 0x7c, 0x00);
const QColor kSolvedColour(0x2e, 0x7d, 0x32);

// The axis shows local time: a day is its local midnight, whatever the zone.
qreal msOf(QDate day)
{
    return static_cast<qreal>(day.startOfDay().toMSecsSinceEpoch());
}

QLineSeries *series(const QString &name, const QColor &colour)
{
    auto *line = new QLineSeries;
    line->setName(name);
    line->setPointsVisible(true);
    QPen pen(colour);
    pen.setWidthF(2.0);
    line->setPen(pen);
    return line;
}

QChart *chart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setBold(true);
    chart->setTitleFont(font);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// A time axis over the days given, a day wider on each side so that a single
// day still has a width; with no days, an axis over nothing in particular.
QDateTimeAxis *dayAxis(QDate first, QDate last)
{
    auto *axis = new QDateTimeAxis;
    axis->setFormat(first.year() == last.year() ? QStringLiteral("d.MM") : QStringLiteral("d.MM.yy"));
    if (first.isValid() && last.isValid()) {
        axis->setRange(first.addDays(-1).startOfDay(), last.addDays(1).startOfDay());
        axis->setTickCount(std::clamp<int>(static_cast<int>(first.daysTo(last)) + 3, 3, 6));
    }
    return axis;
}

void attach(QChart *chart, QAbstractAxis *x, QValueAxis *y)
{
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *each : chart->series()) {
        each->attachAxis(x);
        each->attachAxis(y);
    }
}

} // namespace

QChart *wordsPerDayChart(const ProgressFigures &figures)
{
    QChart *words = chart(QStringLiteral("Słowa dziennie"));
    QLineSeries *met = series(QStringLiteral("spotkane"), kMetColour);
    QLineSeries *solved = series(QStringLiteral("ułożone"), kSolvedColour);
    int most = 0;
    for (const DayFigures &day : figures.days()) {
        met->append(msOf(day.day), day.met);
        solved->append(msOf(day.day), day.solved);
        most = std::max(most, day.met);
    }
    words->addSeries(met);
    words->addSeries(solved);
    auto *count = new QValueAxis;
    count->setRange(0, std::max(most, 4));
    count->setLabelFormat(QStringLiteral("%d"));
    count->applyNiceNumbers();
    attach(words, dayAxis(figures.firstDay(), figures.lastDay()), count);
    return words;
}

QChart *firstTryChart(const ProgressFigures &figures)
{
    QChart *weeks = chart(QStringLiteral("Ułożone za pierwszym razem, tydzień po tygodniu"));
    QLineSeries *share = series(QStringLiteral("% słów spotkanych w tygodniu"), kSolvedColour);
    for (const WeekFigures &week : figures.weeks())
        share->append(msOf(week.monday), week.firstTryPercent());
    weeks->addSeries(share);
    auto *percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setLabelFormat(QStringLiteral("%d%%"));
    percent->setTickCount(6);
    const bool played = !figures.weeks().isEmpty();
    attach(weeks,
           dayAxis(played ? figures.weeks().constFirst().monday : QDate(),
                   played ? figures.weeks().constLast().monday : QDate()),
           percent);
    return weeks;
}

} // namespace brelonka
