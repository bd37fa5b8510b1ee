// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/ChildrenWindow.h"

#include "fakes/TempFolder.h"
#include "record/RecordDatabase.h"
#include "tools/editor/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// The editor's children on a scratch data and configuration folder.
struct ChildrenOnScratch {
    ChildrenOnScratch()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("dane"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.file(QStringLiteral("ustawienia"))));
    }
    QString recordFile() const { return dir.file(QStringLiteral("dane/brelonka/dziennik.sqlite")); }
    // The names listed, each shown isolated in its own direction.
    QStringList names(const ChildrenWindow &window) const
    {
        QStringList all;
        for (int i = 0; i < window.list()->count(); ++i) {
            const QString shown = window.list()->item(i)->text();
            if (!shown.startsWith(QChar(0x2068)) || !shown.endsWith(QChar(0x2069)))
                return {QStringLiteral("not isolated: ") + shown};
            all.append(shown.mid(1, shown.size() - 2));
        }
        return all;
    }
    static void click(const ChildrenWindow &window, const char *name)
    {
        QTest::mouseClick(window.button(QLatin1String(name)), Qt::LeftButton);
    }

    TempFolder dir;
    ScriptedDialogs dialogs;
};

} // namespace

class ChildrenWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aParentAddsRenamesAndRecoloursChildrenWhoStayForTheGame()
    {
        ChildrenOnScratch run;
        {
            ChildrenWindow window(run.dialogs, QString());
            // Looking makes nothing.
            QVERIFY(filesUnder(run.dir.path()).empty());
            QVERIFY(!window.button(QStringLiteral("removeChild"))->isEnabled());
            run.dialogs.texts = {QStringLiteral("Zosia"), QStringLiteral("Staś"), QStringLiteral("zosia"),
                                 QStringLiteral("Stanisław")};
            run.click(window, "addChild");
            run.click(window, "addChild");
            QCOMPARE(run.names(window), QStringList({QStringLiteral("Staś"), QStringLiteral("Zosia")}));
            // A name there already, whatever its case, is said so.
            run.click(window, "addChild");
            QCOMPARE(run.dialogs.told.last(), QStringLiteral("Jest już dziecko o imieniu „\u2068Zosia\u2069”."));
            // The one just added is the one chosen.
            QCOMPARE(window.list()->currentItem()->text(), QStringLiteral("\u2068Staś\u2069"));
            run.click(window, "renameChild");
            run.dialogs.colours = {QStringLiteral("#00ff00")};
            run.click(window, "recolourChild");
        }
        RecordDatabase record;
        RecordPlace place;
        place.file = run.recordFile();
        QVERIFY(record.open(place, RecordDatabase::Access::Read));
        const QList<Child> children = *record.children();
        QCOMPARE(children.size(), 2);
        QCOMPARE(children[0].name, QStringLiteral("Stanisław"));
        QCOMPARE(children[0].colour, QStringLiteral("#00ff00"));
        QCOMPARE(children[1].name, QStringLiteral("Zosia"));
    }

    void removingAChildAsksFirstAndTheLastOneTakesTheFileWithIt()
    {
        ChildrenOnScratch run;
        ChildrenWindow window(run.dialogs, QString());
        run.dialogs.texts = {QStringLiteral("Ola"), QStringLiteral("Ala")};
        run.click(window, "addChild");
        run.click(window, "addChild");
        window.list()->setCurrentRow(1);
        run.dialogs.confirms = {false};
        run.click(window, "removeChild");
        QCOMPARE(run.dialogs.asked.last(),
                 QStringLiteral("Usunąć dziecko „\u2068Ola\u2069” i cały zapis jego postępów? Tego nie da się cofnąć."));
        QCOMPARE(run.names(window), QStringList({QStringLiteral("Ala"), QStringLiteral("Ola")}));
        run.dialogs.confirms = {true, true};
        run.click(window, "removeChild");
        QCOMPARE(run.names(window), QStringList({QStringLiteral("Ala")}));
        QVERIFY(QFile::exists(run.recordFile()));
        run.click(window, "removeChild");
        QVERIFY(run.names(window).isEmpty());
        QVERIFY(filesUnder(run.dir.file(QStringLiteral("dane"))).empty());
    }

    // Removing a child cannot be undone: Enter on the question keeps them.
    void enterOnAQuestionBeforeARemovalAnswersNo()
    {
        QtEditorDialogs dialogs;
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
        });
        QVERIFY(!dialogs.confirm(QStringLiteral("Usunąć dziecko „Ola” i cały zapis jego postępów?")));
    }

    // A name of 10,000 characters, words with spaces, put into the file by
    // hand: the question before its removal still fits the screen, its
    // answers within reach.
    void theQuestionAboutAnOverlongNameFitsTheScreen()
    {
        QtEditorDialogs dialogs;
        const QString huge = QStringLiteral("imię długie ").repeated(834);
        QSize seen;
        QTimer::singleShot(0, [&seen] {
            QTRY_VERIFY(QApplication::activeModalWidget() && QApplication::activeModalWidget()->isVisible());
            seen = QApplication::activeModalWidget()->frameGeometry().size();
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
        QVERIFY(!dialogs.confirm(childRemovalQuestion(huge)));
        const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(seen.isValid() && seen.height() <= screen.height() && seen.width() <= screen.width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(seen.width()).arg(seen.height())));
    }

    void aSchoolServerIsKeptOnlyWithoutAPassword()
    {
        ChildrenOnScratch run;
        ChildrenWindow window(run.dialogs, QString());
        window.serverField()->setText(QStringLiteral("postgresql://ola:tajne@szkola/brelonka"));
        run.click(window, "keepServer");
        QVERIFY(run.dialogs.told.last().startsWith(QStringLiteral("Hasła do serwera nie podaje się w adresie")));
        QCOMPARE(keptServerAddress(), QString());
        // Emptied, the record is this machine's again.
        window.serverField()->clear();
        run.click(window, "keepServer");
        QCOMPARE(run.dialogs.told.last(), QStringLiteral("Dzieci i postępy są odtąd tylko na tym komputerze."));
    }
};

QTEST_MAIN(ChildrenWindowTest)
#include "ChildrenWindowTest.moc"
