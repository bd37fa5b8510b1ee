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
        timer.switchOn(); // restarted, it would tick at 1600 ms
        QTRY_VERIFY_WITH_TIMEOUT(!ticks.isEmpty(), 3000);
        timer.switchOff();

        qInfo("first tick after %lld ms", static_cast<long long>(ticks.first()));
        // A coarse timer may fire up to 5 % early.
        QVERIFY(ticks.first() >= 900);
        QVERIFY2(ticks.first() < 1450, "the second switch-on restarted the timer");
        QCOMPARE(ticks.size(), 1);
    }
};

QTEST_GUILESS_MAIN(QtTimerTest)
#include "QtTimerTest.moc"
