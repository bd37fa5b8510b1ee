// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/ProgressCharts.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QTimeZone>
#include <QValueAxis>
#include <QtTest>

#include <memory>

using namespace brelonka;

namespace {

// Builds the words-per-day chart and the first-try chart from a few hand-made word records and
// checks what a parent would see drawn. Records from met() go into ProgressFigures, both chart
// functions take those figures, and the helpers read series and axes back out of the finished
// QChart. Each test makes its own figures and owns its charts, so the slots share no state and can
// run in any order.
WordProgress met(QDate day, WordOutcome outcome)
{
    WordProgress row;
    row.word = QStringLiteral("kot");
    // Ten o'clock at UTC+1 is 09:00 UTC. The zone here and utcOffsetS below must agree, or the
    // record's local time would no longer be 10:00 on the day asked for.
    row.metMs = QDateTime(day, QTime(10, 0), QTimeZone(3600)).toMSecsSinceEpoch();
    row.utcOffsetS = 3600;
    row.outcome = outcome;
    row.endMs = row.metMs + 5000;
    return row;
}

// Each series' points as (day, value), read through the axis it is drawn on.
QList<QPair<QDate, qreal>> pointsOn(const QChart &chart, int series)
{
    // A missing series, or one that is not a line, gives null and so an empty list: the comparison
    // then fails instead of crashing.
    auto *line = qobject_cast<QLineSeries *>(chart.series().value(series));
    QList<QPair<QDate, qreal>> points;
    if (!line)
        return points;
    // The time axis counts x in milliseconds since the epoch, so x is turned back into a local
    // date; the hour is dropped.
    for (const QPointF &point : line->points())
        points.append({QDateTime::fromMSecsSinceEpoch(qint64(point.x())).date(), point.y()});
    return points;
}

bool drawnOnBothAxes(const QChart &chart)
{
    for (QAbstractSeries *series : chart.series()) {
        const QList<QAbstractAxis *> axes = series->attachedAxes();
        const bool time = std::any_of(axes.begin(), axes.end(),
                                      [](QAbstractAxis *a) { return qobject_cast<QDateTimeAxis *>(a); });
        const bool value = std::any_of(axes.begin(), axes.end(),
                                       [](QAbstractAxis *a) { return qobject_cast<QValueAxis *>(a); });
        if (!time || !value)
            return false;
    }
    // The loop passes over a chart without series, which must not count as drawn.
    return !chart.series().isEmpty();
}

} // namespace

class ProgressChartsTest : public QObject {
    Q_OBJECT

private slots:
    void aPointADayPlayedAndAWeeksShareAtTheFirstTryOnTimeAndValueAxes()
    {
        const QDate monday(2027, 1, 4);
        // Monday has two words met and one solved, Wednesday one of each, Tuesday none and so no
        // point. In the week two of three words are solved at the first try: 200 / 3, about 66.7%,
        // with the skipped word counted in the three.
        const ProgressFigures figures({met(monday, WordOutcome::Solved), met(monday, WordOutcome::Skipped),
                                       met(monday.addDays(2), WordOutcome::Solved)},
                                      {}, monday.addDays(3));
        const std::unique_ptr<QChart> words(wordsPerDayChart(figures));
        QVERIFY(drawnOnBothAxes(*words));
        QCOMPARE(pointsOn(*words, 0), (QList<QPair<QDate, qreal>>{{monday, 2}, {monday.addDays(2), 1}}));
        QCOMPARE(pointsOn(*words, 1), (QList<QPair<QDate, qreal>>{{monday, 1}, {monday.addDays(2), 1}}));
        // A day wider on each side: the first and the last point are not on the edge.
        auto *time = qobject_cast<QDateTimeAxis *>(words->axes(Qt::Horizontal).value(0));
        QVERIFY(time);
        QCOMPARE(time->min().date(), monday.addDays(-1));
        QCOMPARE(time->max().date(), monday.addDays(3));

        const std::unique_ptr<QChart> weeks(firstTryChart(figures));
        QVERIFY(drawnOnBothAxes(*weeks));
        const QList<QPair<QDate, qreal>> share = pointsOn(*weeks, 0);
        QCOMPARE(share.size(), 1);
        QCOMPARE(share[0].first, monday);
        QCOMPARE(share[0].second, 200.0 / 3);
        auto *percent = qobject_cast<QValueAxis *>(weeks->axes(Qt::Vertical).value(0));
        QVERIFY(percent);
        // Room above 100% and below 0 for a whole dot; labels at 0, 20, ... 100.
        QVERIFY(percent->max() > 100.0 && percent->max() < 120.0);
        QVERIFY(percent->min() < 0.0 && percent->min() > -20.0);
        // Ticks spread evenly from min to max would start at the negative minimum; counted from
        // the anchor 0 in steps of 20, they fall on round percentages.
        QCOMPARE(percent->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(percent->tickAnchor(), 0.0);
        QCOMPARE(percent->tickInterval(), 20.0);
    }

    // One day alone: dots a parent sees; "spotkane", as many as "ułożone",
    // wider and under it, so that both show; the top day's dot whole.
    void oneDaysDotsAreSeenAndEqualLinesBothShow()
    {
        const QDate monday(2027, 1, 4);
        // Five met and five solved put both lines on the same point, Monday at 5.
        const ProgressFigures figures({met(monday, WordOutcome::Solved), met(monday, WordOutcome::Solved),
                                       met(monday, WordOutcome::Solved), met(monday, WordOutcome::Solved),
                                       met(monday, WordOutcome::Solved)},
                                      {}, monday);
        const std::unique_ptr<QChart> words(wordsPerDayChart(figures));
        auto *spotkane = qobject_cast<QLineSeries *>(words->series().value(0));
        auto *ulozone = qobject_cast<QLineSeries *>(words->series().value(1));
        QVERIFY(spotkane && ulozone);
        QCOMPARE(spotkane->name(), QStringLiteral("spotkane"));
        QVERIFY(ulozone->markerSize() >= 8);
        // Four more in diameter leaves a rim of two visible all round the upper dot.
        QVERIFY(spotkane->markerSize() >= ulozone->markerSize() + 4);
        QVERIFY(spotkane->pen().widthF() >= ulozone->pen().widthF() + 3);
        auto *count = qobject_cast<QValueAxis *>(words->axes(Qt::Vertical).value(0));
        QVERIFY(count);
        // Strictly above 5, as a dot centred on the edge would lose its upper half.
        QVERIFY2(count->max() > 5.0, qPrintable(QString::number(count->max())));
        QVERIFY(count->min() < 0.0);
    }

    // No word yet: an empty chart says no dates at all.
    void anEmptyChartHasNoDates()
    {
        const ProgressFigures none({}, {}, QDate(2027, 1, 4));
        for (QChart *made : {wordsPerDayChart(none), firstTryChart(none)}) {
            const std::unique_ptr<QChart> chart(made);
            auto *time = qobject_cast<QDateTimeAxis *>(chart->axes(Qt::Horizontal).value(0));
            QVERIFY(time);
            // The axis itself stays; only its labels are hidden, as no record gives them a date.
            QVERIFY(!time->labelsVisible());
        }
    }
};

// Charts are graphics widgets and need the application object this macro creates before the slots
// run.
QTEST_MAIN(ProgressChartsTest)
#include "ProgressChartsTest.moc"
