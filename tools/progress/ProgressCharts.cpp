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
#include <cmath>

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

// A line whose dots stay big enough to see when there is one day alone,
// and give way to the line itself when there are many. Drawn under the
// next, a wide line stays seen round a narrower one drawn over it where the
// two are equal ("spotkane" under "ułożone"): `wider` is how much.
QLineSeries *series(const QString &name, const QColor &colour, qsizetype points, qreal wider = 0)
{
    constexpr qsizetype kMostDotted = 31; // a month of days
    auto *line = new QLineSeries;
    line->setName(name);
    line->setPointsVisible(points <= kMostDotted);
    line->setMarkerSize(std::clamp(90.0 / static_cast<qreal>(std::max<qsizetype>(points, 1)), 5.0, 9.0) + 2 * wider);
    QPen pen(colour);
    pen.setWidthF(2.5 + wider);
    line->setPen(pen);
    return line;
}

// A value axis from 0 to at least `most`, its labels at round steps from 0,
// with room below 0 and above the top so that a dot on either is whole.
QValueAxis *valueAxis(qreal most, qreal step, const QString &format)
{
    auto *axis = new QValueAxis;
    const qreal top = std::ceil(most / step) * step;
    const qreal room = top * 0.06;
    axis->setRange(-room, top + room);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(format);
    return axis;
}

// A round step for an axis up to `most`: four or five labels.
qreal stepFor(int most)
{
    for (const int step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000})
        if (most <= 5 * step)
            return step;
    return std::ceil(most / 5000.0) * 1000;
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

// A time axis over the days given, wider on each side by a day or a
// twentieth of the span, so that a single day still has a width and no dot
// at either end is cut in half; with no days, no dates at all (the toolkit
// would label an axis of nothing "1.01" over and over).
QDateTimeAxis *dayAxis(QDate first, QDate last)
{
    auto *axis = new QDateTimeAxis;
    axis->setFormat(first.year() == last.year() ? QStringLiteral("d.MM") : QStringLiteral("d.MM.yy"));
    if (first.isValid() && last.isValid()) {
        const qint64 room = std::max<qint64>(1, first.daysTo(last) / 20);
        axis->setRange(first.addDays(-room).startOfDay(), last.addDays(room).startOfDay());
        axis->setTickCount(std::clamp<int>(static_cast<int>(first.daysTo(last)) + 3, 3, 6));
    } else {
        axis->setLabelsVisible(false);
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
    const qsizetype days = figures.days().size();
    QLineSeries *met = series(QStringLiteral("spotkane"), kMetColour, days, 3);
    QLineSeries *solved = series(QStringLiteral("ułożone"), kSolvedColour, days);
    int most = 0;
    for (const DayFigures &day : figures.days()) {
        met->append(msOf(day.day), day.met);
        solved->append(msOf(day.day), day.solved);
        most = std::max(most, day.met);
    }
    words->addSeries(met);
    words->addSeries(solved);
    const int top = std::max(most, 4);
    attach(words, dayAxis(figures.firstDay(), figures.lastDay()), valueAxis(top, stepFor(top), QStringLiteral("%d")));
    return words;
}

QChart *firstTryChart(const ProgressFigures &figures)
{
    QChart *weeks = chart(QStringLiteral("Ułożone za pierwszym razem, tydzień po tygodniu"));
    QLineSeries *share =
        series(QStringLiteral("% słów spotkanych w tygodniu"), kSolvedColour, figures.weeks().size());
    for (const WeekFigures &week : figures.weeks())
        share->append(msOf(week.monday), week.firstTryPercent());
    weeks->addSeries(share);
    QValueAxis *percent = valueAxis(100, 20, QStringLiteral("%d%%"));
    const bool played = !figures.weeks().isEmpty();
    attach(weeks,
           dayAxis(played ? figures.weeks().constFirst().monday : QDate(),
                   played ? figures.weeks().constLast().monday : QDate()),
           percent);
    return weeks;
}

} // namespace brelonka
