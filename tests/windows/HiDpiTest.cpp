// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;

// The game on a 200 % screen.
class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    // Decoded at the box's size, a picture would be stretched twice over on
    // screen and look blurred.
    void thePictureIsDecodedAtTheScreensOwnPixels()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        ButyOnScreen run({});
        const QPixmap shown = run.window.picture()->pixmap();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        // The square picture fills the 377 px height of the fitted box.
        QCOMPARE(shown.size(), QSize(754, 754));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HiDpiTest.moc"
