// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game played on a copy of a game folder changes nothing in it, and
// creates nothing in the working folder or in the home folder.
#include "fakes/WindowFixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QPushButton>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// Every entry under a folder, with its kind, size, time and content's hash.
QStringList snapshot(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString line = QDir(root).relativeFilePath(path) + QLatin1Char(' ') + (info.isDir() ? u'd' : u'f')
            + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ')
            + QString::number(info.lastModified().toMSecsSinceEpoch());
        if (info.isFile()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                line += QLatin1Char(' ') + QString::fromLatin1(QCryptographicHash::hash(file.readAll(),
                                                                                        QCryptographicHash::Sha256)
                                                                   .toHex());
        }
        entries.append(line);
    }
    entries.sort();
    return entries;
}

QTemporaryDir *g_home = nullptr;

} // namespace

class NothingWrittenTest : public QObject {
    Q_OBJECT

private slots:
    void aWholeGameLeavesEveryFileAsItWas()
    {
        TempFolder dir;
        const QStringList words{QStringLiteral("bu-ty"), QStringLiteral("kot"), QStringLiteral("ża-ba")};
        for (const QString &word : words) {
            dir.addPicture(QStringLiteral("Zasoby/") + word + QStringLiteral(".jpg"));
            dir.addFile(QStringLiteral("Zasoby/") + QString(word).remove(QLatin1Char('-')) + QStringLiteral(".wav"));
            dir.addFile(QStringLiteral("Sylabizacja/") + word + QStringLiteral(".wav"));
            for (const QString &syllable : word.split(QLatin1Char('-')))
                dir.addFile(QStringLiteral("Sylaby/") + syllable + QStringLiteral(".wav"));
        }
        for (const char *sound : {"Zasoby/zle.wav", "Zasoby/oklaski.wav"})
            dir.addFile(QString::fromLatin1(sound));
        dir.enter();
        const QStringList folderBefore = snapshot(dir.path());
        const QStringList homeBefore = snapshot(g_home->path());

        {
            Fakes fakes;
            GameWindow window(fakes.services());
            QVERIFY(window.create({1920, 1080}));
            SettingsWindow settings(window.game(), fakes.dialogs, fakes.random);
            for (Option box : {Option::CBNextLabel, Option::CBPodpPismo, Option::CBPomin})
                settings.form().set(box, true);
            settings.form().set(Option::EPoziom, 1);
            // "bu-ty" first, on Label3 and Label7; then plenty of label numbers.
            fakes.random.script = {0, 3, 7};
            window.start();
            QCOMPARE(window.syllableLabel(3)->text(), QStringLiteral("bu"));
            const auto click = [&window](ControlId id) { QTest::mouseClick(window.button(id), Qt::LeftButton); };
            const auto refill = [&fakes] {
                for (int round = 0; round < 20; ++round)
                    for (int n = 1; n <= kSyllableLabels; ++n)
                        fakes.random.script.push_back(n);
            };

            // The hints and the voice.
            click(BTipForNextLabel);
            fakes.clock.advance(3000);
            click(BPodpowiedz);
            click(BGraj);
            click(BSylabizuj);
            fakes.clock.advance(1000);

            // A wrong order, then a shuffle, then the right order.
            const BoardView &s = window.game().view();
            const int lineY = s[lg].top() + 20;
            dragLabel(window, 7, QPoint(s[ll].left() + 60, lineY));
            dragLabel(window, 3, QPoint(s[ll].left() + 400, lineY));
            QVERIFY(!window.game().word().Solved);
            fakes.random.script = {3, 7};
            click(BMieszaj);
            dragLabel(window, 3, QPoint(s[ll].left() + 60, lineY));
            dragLabel(window, 7, QPoint(s[ll].left() + 400, lineY));
            fakes.clock.advance(700);
            QVERIFY(window.game().word().Solved);

            // The split view, and on to the next word, which is skipped.
            click(BSplitter);
            QVERIFY(window.game().word().SplitShown);
            refill();
            click(BDalej);
            click(BPomin);
            QVERIFY(!window.game().exitCode());
            // The last word: ">>>" is not offered unsolved, so it is skipped too.
            click(BPomin);
            QCOMPARE(window.game().exitCode(), std::optional<int>(0));
            QVERIFY(!fakes.sound.playbacks.empty());
        }

        QCOMPARE(snapshot(dir.path()), folderBefore);
        QCOMPARE(snapshot(g_home->path()), homeBefore);
    }
};

// The home folder is a fresh one, so that anything written there shows.
int main(int argc, char *argv[])
{
    QTemporaryDir home;
    g_home = &home;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
    QApplication app(argc, argv);
    NothingWrittenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "NothingWrittenTest.moc"
