// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtSoundOutput.h"
#include "qt/QtTimer.h"
#include "sound/MediaPlayer.h"

#include "fakes/ToneWav.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

constexpr int kRate = kToneRate;

int peak(const QByteArray &recording)
{
    int loudest = 0;
    for (qsizetype i = 0; i + 1 < recording.size(); i += 2) {
        const int sample = qFromLittleEndian<qint16>(recording.constData() + i);
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

// How long the recording was loud, in 10 ms blocks.
int loudBlocks(const QByteArray &recording)
{
    constexpr qsizetype kBlock = kRate / 100 * 2;
    int loud = 0;
    for (qsizetype at = 0; at + kBlock <= recording.size(); at += kBlock)
        loud += peak(recording.mid(at, kBlock)) > 2000 ? 1 : 0;
    return loud;
}

// The pitch of the last loud 50 ms, to the nearest 440 Hz step, from its
// zero crossings; 0 when nothing was loud.
int lastLoudPitch(const QByteArray &recording)
{
    constexpr qsizetype kSpan = kRate / 20 * 2;
    qsizetype end = recording.size() - recording.size() % 2;
    while (end >= kSpan && peak(recording.mid(end - kSpan, kSpan)) < 2000)
        end -= kRate / 100 * 2;
    if (end < kSpan)
        return 0;
    // Skip the tone's fading end.
    const QByteArray span = recording.mid(end - 2 * kSpan, kSpan);
    int crossings = 0;
    for (qsizetype i = 2; i + 1 < span.size(); i += 2) {
        const bool before = qFromLittleEndian<qint16>(span.constData() + i - 2) < 0;
        crossings += before != (qFromLittleEndian<qint16>(span.constData() + i) < 0) ? 1 : 0;
    }
    const int hertz = crossings * 20 / 2;
    return (hertz + 220) / 440 * 440;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Records the null sink while `play` runs and the sound dies away.
void record(const std::function<void()> &play, int waitMs, QByteArray &recording)
{
    QProcess recorder;
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("-d"), QStringLiteral("nullspk.monitor"), QStringLiteral("--raw"),
                    QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                    QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    QVERIFY2(recorder.waitForStarted(), "parec is missing");
    // The recorder takes a while to connect; the monitor then hands out
    // silence, and only from then on is a sound caught whole.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.bytesAvailable() > 0, 10000);
    play();
    QTest::qWait(waitMs);
    recorder.terminate();
    recorder.waitForFinished(3000);
    recording = recorder.readAllStandardOutput();
}

// From the first to the last sample above a whisper, in milliseconds: what
// a listener hears of a sound, whatever silence its file holds at its ends.
double heardMs(const QByteArray &recording)
{
    constexpr int kWhisper = 100;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i + 1 < recording.size(); i += 2) {
        if (std::abs(qFromLittleEndian<qint16>(recording.constData() + i)) > kWhisper) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return first < 0 ? 0.0 : (last - first) / 2 * 1000.0 / kRate;
}

// The loud stretches of a recording, in milliseconds each.
QList<double> burstsMs(const QByteArray &recording)
{
    QList<double> bursts;
    constexpr qsizetype kGap = kRate / 50 * 2; // 20 ms of quiet ends a burst
    qsizetype start = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i + 1 < recording.size(); i += 2) {
        if (std::abs(qFromLittleEndian<qint16>(recording.constData() + i)) <= 100)
            continue;
        if (start >= 0 && i - last > kGap) {
            bursts.append((last - start) / 2 * 1000.0 / kRate);
            start = -1;
        }
        if (start < 0)
            start = i;
        last = i;
    }
    if (start >= 0)
        bursts.append((last - start) / 2 * 1000.0 / kRate);
    return bursts;
}

// The longest of three hearings: the recorder now and then misses a
// sound's first few milliseconds, but never adds any.
double longestHeard(const std::function<void()> &play, int waitMs)
{
    double longest = 0;
    for (int i = 0; i < 3; ++i) {
        QByteArray recording;
        record(play, waitMs, recording);
        longest = std::max(longest, heardMs(recording));
    }
    return longest;
}

// How long the sound server's own player is heard playing the file.
double heardFromPaplay(const QString &path)
{
    return longestHeard(
        [&path] {
            QProcess::execute(QStringLiteral("paplay"), {QStringLiteral("-d"), QStringLiteral("nullspk"), path});
        },
        300);
}

QString sharedFile(const QString &relative)
{
    return qEnvironmentVariable("BRELONKA_SHARE") + QLatin1Char('/') + relative;
}

} // namespace

// Sound is the game's voice: this plays a word through the game's own player
// into a null sink and listens to what came out.
class RealAudioTest : public QObject {
    Q_OBJECT

private slots:
    void aWordPlayedThroughThePlayerIsHeard()
    {
        QTemporaryDir dir;
        const QString word = dir.filePath(QStringLiteral("żaba.wav"));
        QFile file(word);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(toneWav(0.8));
        file.close();

        QProcess recorder;
        recorder.start(QStringLiteral("parec"),
                       {QStringLiteral("-d"), QStringLiteral("nullspk.monitor"), QStringLiteral("--raw"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                        QStringLiteral("--channels=1")});
        QVERIFY2(recorder.waitForStarted(), "parec is missing");
        QTest::qWait(300);

        QtSoundOutput output({});
        QtTimer delay(TMediaPlayerSki::kDelayMs);
        TMediaPlayerSki player(output, delay);
        QVERIFY(player.play(word, true));

        QTest::qWait(2500);
        recorder.terminate();
        QVERIFY(recorder.waitForFinished(3000));
        const QByteArray recording = recorder.readAllStandardOutput();

        qInfo("recorded %lld bytes, peak %d", static_cast<long long>(recording.size()), peak(recording));
        QVERIFY2(recording.size() > kRate, "the recorder caught less than half a second");
        QVERIFY2(peak(recording) > 3000, qPrintable(QStringLiteral("only silence came out (peak %1)")
                                                          .arg(peak(recording))));
    }

    // The snap's beep is the game's own sound, heard on any desktop, and it
    // sounds over a word without cutting it short.
    void theBeepIsHeardOverAWordWithoutStoppingIt()
    {
        QTemporaryDir dir;
        const QString word = writeFile(dir, QStringLiteral("słowo.wav"), toneWav(1.5));
        const QString beep = writeFile(dir, QStringLiteral("sygnal.wav"), toneWav(0.25, 1320.0));
        QtSoundOutput output(beep);
        QTest::qWait(1000); // the beep is loaded ahead, as at the program's start

        QByteArray alone;
        record([&output] { output.beep(); }, 1000, alone);
        QVERIFY2(peak(alone) > 3000, qPrintable(QStringLiteral("the beep was not heard (peak %1)").arg(peak(alone))));

        QByteArray over;
        record(
            [&output, &word] {
                QVERIFY(output.play(word));
                QTest::qWait(300);
                output.beep();
            },
            2000, over);
        qInfo("word with a beep: %d loud blocks of 10 ms", loudBlocks(over));
        QVERIFY2(loudBlocks(over) >= 100, "the word stopped at the beep");
    }

    // A child touches the same syllable again and again, and touches the next
    // one before the last has ended: each touch is heard, and only the last.
    void aSyllableLoadedAheadIsHeardAtEveryTouchAndAloneWhenCutShort()
    {
        QTemporaryDir dir;
        const QString short1 = writeFile(dir, QStringLiteral("ba.wav"), toneWav(0.2));
        const QString long1 = writeFile(dir, QStringLiteral("ża.wav"), toneWav(1.5));
        QtSoundOutput output({});
        output.preload({short1, long1});
        QTest::qWait(500);

        QByteArray touches;
        record(
            [&output, &short1] {
                for (int i = 0; i < 4; ++i) {
                    QVERIFY(output.play(short1));
                    QTest::qWait(400);
                }
            },
            600, touches);
        // Bursts of sound: loud 10 ms blocks after quiet ones.
        int bursts = 0;
        constexpr qsizetype kBlock = kRate / 100 * 2;
        bool loud = false;
        for (qsizetype at = 0; at + kBlock <= touches.size(); at += kBlock) {
            const bool now = peak(touches.mid(at, kBlock)) > 2000;
            bursts += now && !loud ? 1 : 0;
            loud = now;
        }
        QCOMPARE(bursts, 4);

        // The long sound is low, the one that cuts it high: the last thing
        // heard tells which one sounded last.
        const QString high = writeFile(dir, QStringLiteral("ga.wav"), toneWav(0.2, 1320.0));
        output.preload({long1, high});
        QTest::qWait(500);
        QByteArray cut;
        record(
            [&output, &long1, &high] {
                QVERIFY(output.play(long1));
                QTest::qWait(300);
                QVERIFY(output.play(high));
            },
            1800, cut);
        qInfo("a long sound cut short by a short one: %d loud blocks of 10 ms", loudBlocks(cut));
        QVERIFY2(loudBlocks(cut) < 80, "the first sound went on under the second");
        QCOMPARE(lastLoudPitch(cut), 1320);
    }

    // A child hears every sound to its last sample: the end of a word is its
    // last vowel. The yardstick is the sound server's own player on the same
    // sink, since a file's silent ends are never heard.
    void everySoundIsHeardToItsEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("beep");
        QTest::newRow("a word") << QStringLiteral("samples/Zasoby/gitara.wav") << false;
        QTest::newRow("a syllable") << QStringLiteral("samples/Sylaby/ta.wav") << false;
        QTest::newRow("the wrong order") << QStringLiteral("samples/Zasoby/zle.wav") << false;
        QTest::newRow("the shout") << QStringLiteral("okrzyk.wav") << false;
        QTest::newRow("the beep") << QStringLiteral("sygnal.wav") << true;
    }

    void everySoundIsHeardToItsEnd()
    {
        QFETCH(QString, file);
        QFETCH(bool, beep);
        if (file.startsWith(QLatin1String("samples/")) && qEnvironmentVariableIsSet("BRELONKA_WITHOUT_SAMPLES"))
            QSKIP("this build makes no sample set");
        const QString path = sharedFile(file);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const double expected = heardFromPaplay(path);
        QVERIFY2(expected > 50, qPrintable(QStringLiteral("paplay played %1 ms").arg(expected)));

        QtSoundOutput output(sharedFile(QStringLiteral("sygnal.wav")));
        output.preload({path});
        QTest::qWait(500);
        const double heard = longestHeard(
            [&] {
                if (beep)
                    output.beep();
                else
                    QVERIFY(output.play(path));
            },
            1300);
        qInfo("%s: heard %.1f ms, from paplay %.1f ms", qPrintable(file), heard, expected);
        QVERIFY2(std::abs(heard - expected) <= 15, qPrintable(QStringLiteral("heard %1 ms of %2 ms").arg(heard).arg(expected)));
    }

    // Each snap's beep is heard, however soon the next snap comes.
    void theBeepIsHeardAtEachOfThreeSnaps()
    {
        QVERIFY2(QFileInfo::exists(sharedFile(QStringLiteral("sygnal.wav"))), "the game's beep was not built");
        QtSoundOutput output(sharedFile(QStringLiteral("sygnal.wav")));
        QTest::qWait(500);
        QByteArray recording;
        record(
            [&output] {
                for (int snap = 0; snap < 3; ++snap) {
                    output.beep();
                    QTest::qWait(250);
                }
            },
            500, recording);
        const QList<double> bursts = burstsMs(recording);
        QCOMPARE(bursts.size(), 3);
        for (const double ms : bursts)
            QVERIFY2(ms >= 50, qPrintable(QStringLiteral("a beep of %1 ms").arg(ms)));
    }

    // "Znajdź sylabę" in a folder without recordings: the syllable is said in
    // the voice, whose library is mapped only from the first text said.
    void aSyllableWithoutARecordingIsSaidInTheVoice()
    {
        if (qEnvironmentVariableIsSet("BRELONKA_WITHOUT_VOICE"))
            QSKIP("this build has no voice (espeak-ng)");
        const auto voiceMapped = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libespeak-ng");
        };
        QtSoundOutput output({});
        QTemporaryDir dir;
        QVERIFY(output.play(writeFile(dir, QStringLiteral("słowo.wav"), toneWav(0.2))));
        QVERIFY2(!voiceMapped(), "the voice was loaded before any text was said");

        QByteArray heard;
        record([&output] { QVERIFY(output.speak(QStringLiteral("ma"))); }, 1500, heard);
        QVERIFY(voiceMapped());
        qInfo("the voice's \"ma\": %.1f ms, peak %d", heardMs(heard), peak(heard));
        QVERIFY2(peak(heard) > 20000, "the voice was not heard at the recordings' loudness");
        QVERIFY2(heardMs(heard) > 100 && heardMs(heard) < 1000, qPrintable(QString::number(heardMs(heard))));
    }

    // Broken recordings from a parent's folder reach the real sound stack:
    // each is refused or fails quietly, and the next word still plays.
    void brokenRecordingsNeitherCrashNorStopTheNextWord()
    {
        QTemporaryDir dir;
        QByteArray lying = toneWav(0.2);
        qToLittleEndian<quint32>(0x7FFFFFF0, lying.data() + 4);
        qToLittleEndian<quint32>(0x7FFFFFF0, lying.data() + 40);
        QByteArray mpeg = toneWav(0.2);
        qToLittleEndian<quint16>(0x55, mpeg.data() + 20);
        QByteArray noise(4000, Qt::Uninitialized);
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<char>((i * 7919 + 13) % 251);
        QtSoundOutput output({});
        int n = 0;
        for (const QByteArray &bytes : {QByteArray(), noise, lying, mpeg}) {
            output.play(writeFile(dir, QStringLiteral("zepsute%1.wav").arg(++n), bytes));
            QTest::qWait(300);
        }
        const QString word = writeFile(dir, QStringLiteral("słowo.wav"), toneWav(1.0));
        QByteArray heard;
        record([&output, &word] { QVERIFY(output.play(word)); }, 1500, heard);
        QVERIFY2(peak(heard) > 3000, "the word after the broken ones was not heard");
    }
};

QTEST_MAIN(RealAudioTest)
#include "RealAudioTest.moc"
