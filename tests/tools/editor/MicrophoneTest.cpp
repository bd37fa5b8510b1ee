// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/EditorWindow.h"

#include "content/Voice.h"
#include "content/Wav.h"
#include "editor/EditorDialogs.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/TempFolder.h"
#include "fakes/ToneWav.h"

#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

class QuietDialogs final : public EditorDialogs {
public:
    QString chooseFolder(const QString &) override { return {}; }
    QString chooseImage(const QString &) override { return {}; }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override { return {}; }
    bool confirm(const QString &) override { return true; }
    std::optional<int> choose(const QString &, const QStringList &) override { return {}; }
    void tell(const QString &text) override { told.append(text); }
    QStringList told;
};

class SilentVoice final : public Voice {
public:
    std::vector<short> speak(const QString &, bool) override { return {}; }
};

// The samples of a 16-bit mono WAV file with the plain 44-byte header.
std::vector<qint16> samplesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll().mid(44);
    std::vector<qint16> samples(static_cast<std::size_t>(bytes.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    return samples;
}

} // namespace

// Run beside a private PulseAudio server whose null sink's monitor is the
// only, and so the default, microphone: what is played into the sink is what
// the editor hears.
class MicrophoneTest : public QObject {
    Q_OBJECT

private slots:
    void aToneIntoTheMicrophoneIsRecordedIntoTheWordsWav()
    {
        TempFolder dir;
        dir.addPicture(QStringLiteral("gra/Zasoby/kot.jpg"));
        const QString tone = dir.file(QStringLiteral("ton.wav"));
        dir.addFile(QStringLiteral("ton.wav"), toneWav(1.5, 1000.0));

        QuietDialogs dialogs;
        SilentVoice voice;
        FakeSoundOutput sound;
        EditorWindow window(dialogs, voice, sound);
        QVERIFY(window.openFolder(dir.file(QStringLiteral("gra"))));
        QVERIFY(window.select(QStringLiteral("kot.jpg"), 0));
        QTest::mouseClick(window.button(QStringLiteral("record")), Qt::LeftButton);
        QVERIFY2(dialogs.told.isEmpty(), qPrintable(dialogs.told.join(u'\n')));
        QVERIFY(window.button(QStringLiteral("stop"))->isEnabled());

        QProcess player;
        player.start(QStringLiteral("paplay"), {tone});
        QVERIFY(player.waitForStarted());
        // The meter shows the tone while it plays.
        QTRY_VERIFY_WITH_TIMEOUT(window.levelMeter()->value() > 20, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, 10000);
        QTest::qWait(300);
        QTest::mouseClick(window.button(QStringLiteral("stop")), Qt::LeftButton);
        QVERIFY2(dialogs.told.isEmpty(), qPrintable(dialogs.told.join(u'\n')));

        // The tone, trimmed of the silence around it, at the voice's rate:
        // its rising zero crossings give its pitch.
        const std::vector<qint16> samples = samplesOf(dir.file(QStringLiteral("gra/Zasoby/kot.wav")));
        QVERIFY2(samples.size() > static_cast<std::size_t>(kVoiceRate), "about a second and a half of tone");
        int crossings = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            crossings += samples[i - 1] < 0 && samples[i] >= 0;
        const double pitch = crossings * static_cast<double>(kVoiceRate) / static_cast<double>(samples.size());
        QVERIFY2(std::abs(pitch - 1000.0) < 30.0, qPrintable(QString::number(pitch)));
        QVERIFY(window.folder().find(QStringLiteral("kot.jpg"))->recordings[0].state == RecordingState::Present);
    }
};

QTEST_MAIN(MicrophoneTest)
#include "MicrophoneTest.moc"
