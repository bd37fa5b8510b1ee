// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/EditorWindow.h"

#include "sound/Voice.h"
#include "content/Wav.h"
#include "editor/EditorDialogs.h"
#include "editor/NewWordWindow.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/TempFolder.h"
#include "fakes/ToneWav.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// A dialog double that answers at once, so no modal window can block a test. The choosers come
// back empty, as if cancelled, confirm agrees, and the texts given to tell gather in told, which
// the tests expect to stay empty.
class QuietDialogs final : public EditorDialogs {
public:
    QString chooseFolder(const QString &) override { return {}; }
    QString chooseImage(const QString &) override { return {}; }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override { return {}; }
    bool confirm(const QString &) override { return true; }
    std::optional<int> choose(const QString &, const QStringList &) override { return {}; }
    void tell(const QString &text) override { told.append(text); }
    std::optional<QString> chooseColour(const QString &) override { return {}; }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override { return {}; }
    QStringList told;
};

// With no samples to give, this voice cannot be the source of a tone found in a saved WAV.
class SilentVoice final : public Voice {
public:
    std::vector<short> speak(const QString &, bool) override { return {}; }
};

// The samples of a 16-bit mono WAV file with the plain 44-byte header.
std::vector<qint16> samplesOf(const QString &path)
{
    // A file that cannot be opened gives an empty vector, so callers check the size before they
    // trust a pitch.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The header is skipped by its fixed length, not parsed; extra chunks before the data would be
    // read as sound.
    const QByteArray bytes = file.readAll().mid(44);
    // Two bytes make a sample and the division drops an odd last byte: 48,000 bytes of data give
    // 24,000 samples.
    std::vector<qint16> samples(static_cast<std::size_t>(bytes.size() / 2));
    // WAV samples are little-endian, so they are converted one by one instead of being copied in
    // the host's own byte order.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    return samples;
}

// A tone's pitch at the voice's rate, from its rising zero crossings.
double pitchOf(const std::vector<qint16> &samples)
{
    // A step from below zero to zero or above happens once in a tone's period, so the crossings
    // count its cycles.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    // Cycles divided by seconds, where seconds are samples over rate: 1,500 crossings in a second
    // and a half give 1000 Hz. An empty vector gives 0/0, which is not a number and fails any
    // comparison with a limit.
    return crossings * static_cast<double>(kVoiceRate) / static_cast<double>(samples.size());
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
        // The tone lies beside the game's folder, not in it, so the editor can only get it through
        // the microphone.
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
        // Recording starts before the player does, so the beginning of the tone is not lost.
        QTest::mouseClick(window.button(QStringLiteral("record")), Qt::LeftButton);
        // Anything the editor told, such as a microphone that would not open, becomes the failure
        // message.
        QVERIFY2(dialogs.told.isEmpty(), qPrintable(dialogs.told.join(u'\n')));
        QVERIFY(window.button(QStringLiteral("stop"))->isEnabled());

        QProcess player;
        player.start(QStringLiteral("paplay"), {tone});
        QVERIFY(player.waitForStarted());
        // The meter shows the tone while it plays.
        QTRY_VERIFY_WITH_TIMEOUT(window.levelMeter()->value() > 20, 5000);
        // The player's own exit marks the end of the tone, so nothing here depends on how long the
        // playing takes to start.
        QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, 10000);
        // Sound may still be on its way through the server when the player exits; the pause lets
        // the tail arrive before the recording is stopped.
        QTest::qWait(300);
        QTest::mouseClick(window.button(QStringLiteral("stop")), Qt::LeftButton);
        QVERIFY2(dialogs.told.isEmpty(), qPrintable(dialogs.told.join(u'\n')));

        // The tone, trimmed of the silence around it, at the voice's rate:
        // its rising zero crossings give its pitch.
        const std::vector<qint16> samples = samplesOf(dir.file(QStringLiteral("gra/Zasoby/kot.wav")));
        // More than a second is asked of a tone of a second and a half, which leaves room for
        // trimming at both ends.
        QVERIFY2(samples.size() > static_cast<std::size_t>(kVoiceRate), "about a second and a half of tone");
        // The limit also catches silence left in the file: a tenth of a second of it would give
        // 1500 / 1.6 = 937 Hz, well outside the 30 Hz allowed.
        QVERIFY2(std::abs(pitchOf(samples) - 1000.0) < 30.0, qPrintable(QString::number(pitchOf(samples))));
        QVERIFY(window.folder().find(QStringLiteral("kot.jpg"))->recordings[0].state == RecordingState::Present);
    }

    // A parent's new word in one window: a photo, the word, a split that
    // spells another word put right, the word said into the microphone, and
    // Save; nothing chosen or typed is asked again after the refusal.
    void aNewWordIsAddedWithItsRecordingInOneWindow()
    {
        TempFolder dir;
        dir.addPicture(QStringLiteral("gra/Zasoby/kot.jpg"));
        dir.addFile(QStringLiteral("ton.wav"), toneWav(1.5, 700.0));
        QImage photo(120, 90, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        const QString jpeg = dir.file(QStringLiteral("zdjecie.jpg"));
        QVERIFY(photo.save(jpeg, "JPG"));

        QuietDialogs dialogs;
        SilentVoice voice;
        FakeSoundOutput sound;
        EditorWindow window(dialogs, voice, sound);
        QVERIFY(window.openFolder(dir.file(QStringLiteral("gra"))));
        QTest::mouseClick(window.button(QStringLiteral("add")), Qt::LeftButton);
        // The click returns with the new window open as a child of the editor, so the test can
        // find it and go on driving it.
        NewWordWindow *add = window.findChild<NewWordWindow *>();
        QVERIFY(add);
        QVERIFY(add->setPicture(jpeg));
        QTest::keyClicks(add->wordEdit(), QStringLiteral("dziewczynka"));
        // The field is emptied first because keyClicks adds to whatever text is already there.
        add->syllablesEdit()->clear();
        // These syllables join to "dziewczyn", two letters short of the word, so the rules must
        // object and Save must stay off.
        QTest::keyClicks(add->syllablesEdit(), QStringLiteral("dziew-czyn"));
        QVERIFY2(add->rules()->text().contains(QStringLiteral("nie składają się na słowo")),
                 qPrintable(add->rules()->text()));
        QVERIFY(!add->button(QStringLiteral("save"))->isEnabled());
        // Typed at the end of what is there, this makes dziew-czyn-ka, which spells the word
        // again.
        QTest::keyClicks(add->syllablesEdit(), QStringLiteral("-ka"));
        QVERIFY(add->button(QStringLiteral("save"))->isEnabled());

        // The same button starts the recording here and stops it further down.
        QTest::mouseClick(add->button(QStringLiteral("record:0")), Qt::LeftButton);
        QVERIFY2(dialogs.told.isEmpty(), qPrintable(dialogs.told.join(u'\n')));
        QProcess player;
        player.start(QStringLiteral("paplay"), {dir.file(QStringLiteral("ton.wav"))});
        QVERIFY(player.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, 10000);
        QTest::qWait(300);
        QTest::mouseClick(add->button(QStringLiteral("record:0")), Qt::LeftButton);
        QCOMPARE(add->findChild<QLabel *>(QStringLiteral("state:0"))->text(), QStringLiteral("nagrane z mikrofonu"));
        QTest::mouseClick(add->button(QStringLiteral("save")), Qt::LeftButton);
        QVERIFY2(dialogs.told.isEmpty(), qPrintable(dialogs.told.join(u'\n')));

        // The picture's name carries the split, while the recording's name is the bare word.
        QVERIFY(QFileInfo::exists(dir.file(QStringLiteral("gra/Zasoby/dziew-czyn-ka.jpg"))));
        const std::vector<qint16> samples = samplesOf(dir.file(QStringLiteral("gra/Zasoby/dziewczynka.wav")));
        QVERIFY2(samples.size() > static_cast<std::size_t>(kVoiceRate), "about a second and a half of tone");
        // The tone is 700 Hz here, so the pitch also tells this recording from the other test's
        // 1000 Hz.
        QVERIFY2(std::abs(pitchOf(samples) - 700.0) < 25.0, qPrintable(QString::number(pitchOf(samples))));
        QCOMPARE(window.list()->currentItem()->text(0), QStringLiteral("dziewczynka (dziew-czyn-ka)"));
    }
};

QTEST_MAIN(MicrophoneTest)
#include "MicrophoneTest.moc"
