// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game makes of bad content: the table of tests/fakes/BadContent.h
// on the real window, each picture drawn in turn, and what can happen to a
// folder while the game runs.
#include "fakes/BadContent.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/SeededRandom.h"
#include "windows/GameWindow.h"
#include "windows/SettingsWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// Plays the real game and settings windows over temporary folders, with fakes in place of dialogs,
// clock, chance and sound. Play opens and starts the game in its constructor, so a folder must be
// ready before Play is built, unless the change during play is the thing tested. From there a test
// steps with skip() and judges the game by its messages, its picture box and whether it has ended.
// This text opens the message of a deck played to its end; the tests compare just the beginning.
const QString kAllShown = QStringLiteral("Wszystkie obrazki zostaly wyswietlone");

// The game on a folder, every picture once, "X" offered for every word.
struct Play {
    // The order matters: the game looks for its pictures in the current folder, so that is entered
    // before create(), and the options have to be set before start() deals the first word.
    explicit Play(const TempFolder &dir)
    {
        dir.enter();
        window.create({1920, 1080});
        settings = std::make_unique<SettingsWindow>(window.game(), dialogs, random);
        // Shows the skip button, hidden by default, which skip() presses.
        settings->form().set(Option::CBPomin, true);
        settings->form().set(Option::EPoziom, 1);
        window.start();
    }

    Game &game() { return window.game(); }
    bool ended() { return game().exitCode().has_value(); }
    // Goes through the button itself, so a step takes the way a player's click does.
    void skip() { QTest::mouseClick(window.button(BPomin), Qt::LeftButton); }
    QStringList messages() const
    {
        QStringList texts;
        for (const auto &message : dialogs.messages)
            texts.append(message.text);
        return texts;
    }

    // Members are built in this order and destroyed in reverse: the fakes come before the window
    // that is given them, and the settings go before the window whose game they were given.
    FakeDialogs dialogs;
    FakeClock clock;
    // A fixed seed, so that each run deals the pictures in the same order.
    SeededRandom random{7};
    FakeSoundOutput sound;
    GameWindow window{{dialogs, clock, random, sound, QStringLiteral("okrzyk.wav")}};
    // Made later, in the constructor's body, because it is to act on a window already created.
    std::unique_ptr<SettingsWindow> settings;
};

} // namespace

class BadContentTest : public QObject {
    Q_OBJECT

private slots:
    void theGameSkipsOrReportsBadContent_data()
    {
        QTest::addColumn<int>("row");
        // A row carries just its index, and the test looks the entry up again, so the table must
        // keep its order between calls.
        for (std::size_t i = 0; i < badContent().size(); ++i)
            QTest::newRow(badContent()[i].name) << static_cast<int>(i);
    }

    void theGameSkipsOrReportsBadContent()
    {
        QFETCH(int, row);
        const BadContent &bad = badContent()[static_cast<std::size_t>(row)];
        TempFolder dir;
        makeGoodFolder(dir);
        // Each row spoils or adds to a folder that is good to begin with, so what differs is due
        // to the row alone.
        bad.make(dir);
        Play play(dir);
        QCOMPARE(play.game().pictures().count(), bad.listed);

        const QString expected = QString::fromUtf16(bad.gameMessage);
        if (!expected.isEmpty()) {
            // The expected text may be part of a longer message, and other messages may stand
            // beside it.
            QVERIFY2(play.messages().filter(expected).size() > 0, qPrintable(play.messages().join(u'|')));
            QVERIFY(play.ended());
            return;
        }
        // A row without an expected message must have played so far without any; the one allowed
        // comes when the deck ends.
        QVERIFY2(play.dialogs.messages.empty(), qPrintable(play.messages().join(u'|')));

        // Every picture in turn: "bu-ty" shows, the bad one as the table says,
        // and the syllables on the board are the word's, composed.
        for (int shown = 0; shown < bad.listed; ++shown) {
            // With 2 pictures listed the game must be running before the first and the second
            // skip, and have ended after the second: a bad picture neither ends it early nor is
            // passed over.
            QVERIFY(!play.ended());
            const QString name = play.game().pictures().selectedName();
            const bool isPicture = !play.window.picture()->pixmap().isNull();
            // For "bu-ty.jpg" a picture is required whatever the row says; for any other name the
            // row decides.
            QCOMPARE(isPicture, name == QStringLiteral("bu-ty.jpg") || bad.shown);
            for (const WordSyllable &syllable : play.game().word().syllables) {
                QCOMPARE(syllable.Text, syllable.Text.normalized(QString::NormalizationForm_C));
                QCOMPARE(play.window.syllableLabel(syllable.LabelNo)->text(), syllable.Text);
            }
            // The word's recording plays whichever form its name is written in.
            if (name.normalized(QString::NormalizationForm_C) == QStringLiteral("\u017Ca-ba.jpg")) {
                // The word is said after a delay of 750 on the fake clock, so nothing would have
                // been played without this step.
                play.clock.advance(750);
                QVERIFY(!play.sound.playbacks.empty());
                // The path must name a file that exists in the spelling the disk uses; just the
                // comparison after it sets the spelling aside.
                const QFileInfo heard(play.sound.playbacks.back().path);
                QVERIFY(heard.exists());
                QCOMPARE(heard.fileName().normalized(QString::NormalizationForm_C), QStringLiteral("\u017Caba.wav"));
            }
            play.skip();
        }
        QVERIFY(play.ended());
        QCOMPARE(play.dialogs.messages.size(), std::size_t(1));
        QVERIFY(play.dialogs.messages[0].text.startsWith(kAllShown));
    }

    void thePictureFolderRemovedOrEmptiedWhilePlaying_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("removed") << true;
        QTest::newRow("emptied") << false;
    }

    void thePictureFolderRemovedOrEmptiedWhilePlaying()
    {
        QFETCH(bool, removed);
        TempFolder dir;
        makeGoodFolder(dir);
        // A second picture, so that one word is still to come when the folder is gone.
        addKoza(dir, QStringLiteral("ko-za.jpg"), goodJpeg());
        Play play(dir);
        QVERIFY(!play.window.picture()->pixmap().isNull());

        QDir zasoby(dir.file(QStringLiteral("Zasoby")));
        // In one case the folder itself is missing, in the other it is there with no files left.
        if (removed) {
            QVERIFY(zasoby.removeRecursively());
        } else {
            for (const QString &file : zasoby.entryList(QDir::Files))
                QVERIFY(zasoby.remove(file));
        }
        // The next word comes from the list read at the start, so the game goes on and has
        // syllables though the file behind the name is gone.
        play.skip();
        QVERIFY(!play.ended());
        QVERIFY2(play.window.picture()->pixmap().isNull(), "no picture rather than the last one");
        QVERIFY(play.game().word().count() > 0);
        // Lets the delayed sounds of the new word fall due while their files are missing too; the
        // game has to carry on to its normal end.
        play.clock.advance(2000);
        play.skip();
        QVERIFY(play.ended());
    }

    void tenThousandPictures()
    {
        TempFolder dir;
        makeGoodFolder(dir);
        const QByteArray jpeg = goodJpeg();
        for (int i = 0; i < 10000; ++i)
            dir.addFile(QStringLiteral("Zasoby/ko-za-%1.jpg").arg(i), jpeg);
        Play play(dir);
        // The 10000 added here and the one picture of the good folder.
        QCOMPARE(play.game().pictures().count(), 10001);
        QVERIFY(play.dialogs.messages.empty());
        QVERIFY(!play.window.picture()->pixmap().isNull());
        // A few steps are enough to show that play goes on; the deck is far from its end.
        for (int i = 0; i < 20; ++i)
            play.skip();
        QVERIFY(!play.ended());
    }

    void aPictureFolderThatCannotBeRead()
    {
        // Permission bits do not stop root, so the folder would be read and the checks below would
        // fail.
        if (::geteuid() == 0)
            QSKIP("root reads every folder");
        TempFolder dir;
        makeGoodFolder(dir);
        // Write permission alone: the names in the folder cannot be listed.
        QFile::setPermissions(dir.file(QStringLiteral("Zasoby")), QFileDevice::WriteOwner);
        Play play(dir);
        // Put back before the first check, because a failing check leaves the function at once and
        // the temporary folder would be left unreadable for its cleaning up.
        QFile::setPermissions(dir.file(QStringLiteral("Zasoby")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(play.game().pictures().count(), 0);
        QVERIFY(play.ended());
        QVERIFY(!play.dialogs.messages.empty());
    }
};

QTEST_MAIN(BadContentTest)
#include "BadContentTest.moc"
