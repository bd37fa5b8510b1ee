// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtTimer.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace brelonka;

// The real timer keeps the rule the fake clock keeps: switching on a timer
// that already runs changes nothing, so its tick is not postponed.
class QtTimerTest : public QObject {
    Q_OBJECT

private slots:
    void switchingOnARunningTimerKeepsItsFirstTick()
    {
        QtTimer timer(1000);
        QElapsedTimer clock;
        QList<qint64> ticks;
        timer.setHandler([&] { ticks.append(clock.elapsed()); });

        clock.start();
        timer.switchOn();
        QTest::qWait(600);
        const qint64 again = clock.elapsed();
        timer.switchOn(); // restarted, it would tick 1000 ms from now
        QTRY_VERIFY_WITH_TIMEOUT(!ticks.isEmpty(), 5000);
        timer.switchOff();

        qInfo("first tick after %lld ms, switched on again after %lld ms", static_cast<long long>(ticks.first()),
              static_cast<long long>(again));
        // A coarse timer may fire up to 5 % early. Measured from the second
        // switch-on, not from a fixed time, so a busy machine that is late
        // with both is not taken for a restart.
        QVERIFY(ticks.first() >= 900);
        QVERIFY2(ticks.first() < again + 950, "the second switch-on restarted the timer");
        QCOMPARE(ticks.size(), 1);
    }
};

QTEST_GUILESS_MAIN(QtTimerTest)
#include "QtTimerTest.moc"
