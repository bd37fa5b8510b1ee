// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtDialogs.h"

#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace brelonka;

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // A fatal message may come before the event loop runs (during start-up),
    // while a window is already shown: the program must still end, with its
    // code, as soon as the loop starts.
    void anEndAskedBeforeTheLoopEndsItWhenItStarts()
    {
        QWidget window;
        window.show();
        QtDialogs().endProgram(3);
        // Were the end lost, the loop would run for as long as the window
        // stays open; this ends it with another code instead of hanging.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 3);
    }
};

QTEST_MAIN(QtDialogsTest)
#include "QtDialogsTest.moc"
