// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/PictureDecoding.h"

#include "fakes/CameraPhoto.h"
#include "fakes/TempFolder.h"

#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;

class PictureDecodingTest : public QObject {
    Q_OBJECT

private slots:
    // A phone's portrait photo stands upright in the picture box, fitted to
    // it, as the camera meant it.
    void aCameraPhotoStandsAsTheCameraMeantIt()
    {
        TempFolder dir;
        dir.addFile(QStringLiteral("Zasoby/ko-za.jpg"), sidewaysPhoto({400, 200}, Qt::green));
        const QImage shown = decodeForBox(dir.file(QStringLiteral("Zasoby/ko-za.jpg")), {385, 377});
        QCOMPARE(shown.size(), QSize(188, 377)); // 200 x 400 upright, fitted to the box
    }
};

QTEST_MAIN(PictureDecodingTest)
#include "PictureDecodingTest.moc"
