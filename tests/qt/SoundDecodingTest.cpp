// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/SoundChannel.h"

#include "fakes/FormatTone.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace brelonka;

namespace {

QString writeTone(const QTemporaryDir &dir, const QString &name, int format, int rate, double seconds)
{
    const QString path = dir.filePath(name);
    return testing::writeFormatTone(path, format, rate, seconds) ? path : QString();
}

int peak(const Pcm &sound)
{
    int loudest = 0;
    for (qsizetype i = 0; i + 1 < sound.samples.size(); i += 2)
        loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(sound.samples.constData() + i))));
    return loudest;
}

} // namespace

// The recordings the content check accepts, and a parent's audio editor
// writes, all reach the child as the same sound.
class SoundDecodingTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindOfRecordingIsDecodedWhole_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("8 bits") << int(SF_FORMAT_PCM_U8);
        QTest::newRow("16 bits") << int(SF_FORMAT_PCM_16);
        QTest::newRow("24 bits") << int(SF_FORMAT_PCM_24);
        QTest::newRow("32 bits") << int(SF_FORMAT_PCM_32);
        QTest::newRow("floats") << int(SF_FORMAT_FLOAT);
    }

    void everyKindOfRecordingIsDecodedWhole()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        const auto sound = decodeSound(writeTone(dir, QStringLiteral("ton.wav"), format, 22050, 0.5));
        QVERIFY(sound);
        QCOMPARE(sound->format.sampleRate(), 22050);
        QCOMPARE(sound->format.channelCount(), 1);
        QCOMPARE(sound->samples.size(), qsizetype(11025 * 2));
        QVERIFY2(std::abs(peak(*sound) - 16384) < 400, qPrintable(QString::number(peak(*sound))));
    }

    // A recording far longer than any word is played for two minutes, and
    // one too short for the stream's buffer is padded with silence.
    void aSoundIsHeldWithinItsBounds()
    {
        QTemporaryDir dir;
        const auto long1 = decodeSound(writeTone(dir, QStringLiteral("dlugi.wav"), SF_FORMAT_PCM_16, 8000, 130));
        QVERIFY(long1);
        QCOMPARE(long1->samples.size(), qsizetype(120 * 8000 * 2));
        const auto short1 = decodeSound(writeTone(dir, QStringLiteral("krotki.wav"), SF_FORMAT_PCM_16, 8000, 0.01));
        QVERIFY(short1);
        QCOMPARE(short1->samples.size(), qsizetype(8000 / 25 * 2)); // 40 ms
        QVERIFY(!decodeSound(dir.filePath(QStringLiteral("brak.wav"))));
        QFile empty(dir.filePath(QStringLiteral("pusty.wav")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(!decodeSound(empty.fileName()));
        // Up to eight channels, as a surround recording has; more is no voice.
        QTemporaryDir many;
        QVERIFY(testing::writeFormatTone(many.filePath(QStringLiteral("osiem.wav")), SF_FORMAT_PCM_16, 8000, 0.1, 8));
        QVERIFY(testing::writeFormatTone(many.filePath(QStringLiteral("dziewiec.wav")), SF_FORMAT_PCM_16, 8000, 0.1, 9));
        const auto eight = decodeSound(many.filePath(QStringLiteral("osiem.wav")));
        QVERIFY(eight);
        QCOMPARE(eight->format.channelCount(), 8);
        QVERIFY(!decodeSound(many.filePath(QStringLiteral("dziewiec.wav"))));
    }
};

QTEST_MAIN(SoundDecodingTest)
#include "SoundDecodingTest.moc"
