// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtRandomSource.h"

#include <QtTest>

#include <set>

using namespace brelonka;

// Checks the game's random source in two ways: that draws stay inside their bound and reach every
// value in it, and that a seed fixes the sequence. The range test runs once per data row on an
// unseeded source, while the seed test compares sources seeded alike and then differently.
class QtRandomSourceTest : public QObject {
    Q_OBJECT

private slots:
    // random(n) draws from 0 to n - 1, each of them in time; with nothing to
    // choose from, 0.
    void drawsEveryNumberBelowItsBoundAndNoOther_data()
    {
        QTest::addColumn<int>("bound");
        QTest::addColumn<int>("kinds"); // how many different numbers come
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("10") << 10 << 10;
    }

    void drawsEveryNumberBelowItsBoundAndNoOther()
    {
        QFETCH(int, bound);
        QFETCH(int, kinds);
        QtRandomSource random;
        std::set<int> drawn;
        // A thousand draws make a missed value practically impossible: with even chances and bound
        // 10, one given number stays away with probability 0.9 to the power 1000.
        for (int i = 0; i < 1000; ++i) {
            const int n = random.random(bound);
            // For bound 0 the limit becomes 1, so 0 is the one value let through.
            QVERIFY2(n >= 0 && n < std::max(bound, 1), qPrintable(QString::number(n)));
            drawn.insert(n);
        }
        QCOMPARE(static_cast<int>(drawn.size()), kinds);
    }

    void theSameSeedDrawsTheSameNumbers()
    {
        QtRandomSource first;
        QtRandomSource second;
        first.seed(2026);
        second.seed(2026);
        QList<int> a;
        QList<int> b;
        for (int i = 0; i < 20; ++i) {
            a.append(first.random(1000));
            b.append(second.random(1000));
        }
        QCOMPARE(a, b);
        second.seed(2027);
        QList<int> c;
        for (int i = 0; i < 20; ++i)
            c.append(second.random(1000));
        QVERIFY(c != a);
    }
};

QTEST_GUILESS_MAIN(QtRandomSourceTest)
#include "QtRandomSourceTest.moc"
