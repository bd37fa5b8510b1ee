#include "qt/QtTimer.h"
#include "sound/MediaPlayer.h"
#include "qt/QtSoundOutput.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace brelonka;

namespace {

constexpr int kRate = 22050;

// A 16-bit mono PCM WAV file holding a tone, standing in for a recorded word.
QByteArray toneWav(double seconds)
{
    const int samples = static_cast<int>(seconds * kRate);
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto value = static_cast<qint16>(12000 * std::sin(2 * M_PI * 440.0 * i / kRate));
        qToLittleEndian(value, pcm.data() + 2 * i);
    }
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) { wav.append(reinterpret_cast<const char *>(&v), 4); };
    const auto u16 = [&wav](quint16 v) { wav.append(reinterpret_cast<const char *>(&v), 2); };
    wav.append("RIFF");
    u32(36 + static_cast<quint32>(pcm.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);         // PCM
    u16(1);         // mono
    u32(kRate);
    u32(kRate * 2); // bytes per second
    u16(2);         // bytes per frame
    u16(16);        // bits per sample
    wav.append("data");
    u32(static_cast<quint32>(pcm.size()));
    return wav + pcm;
}

int peak(const QByteArray &recording)
{
    int loudest = 0;
    for (qsizetype i = 0; i + 1 < recording.size(); i += 2) {
        const int sample = qFromLittleEndian<qint16>(recording.constData() + i);
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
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

        QtSoundOutput output;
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
};

QTEST_MAIN(RealAudioTest)
#include "RealAudioTest.moc"
