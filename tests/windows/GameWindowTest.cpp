#include "windows/GameWindow.h"

#include "fakes/FakeClock.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "settings/SettingsWindow.h"
#include "sound/MediaPlayer.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;

class GameWindowTest : public QObject {
    Q_OBJECT

private:
    struct Fakes {
        FakeDialogs dialogs;
        FakeClock clock;
        ScriptedRandom random;
        FakeSoundOutput sound{[this] { return clock.now(); }};
        GameServices services() { return {dialogs, clock, random, sound, QStringLiteral("okrzyk.wav")}; }
    };

private slots:
    void theOffscreenScreenIsFullHd()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->size(), QSize(1920, 1080));
        QCOMPARE(screen->logicalDotsPerInch(), 96.0);
    }

    void withoutZasobyOnlyTheWarningIsShownAndTheProgramEnds()
    {
        TempFolder dir;
        dir.enter();
        Fakes fakes;

        GameWindow window(fakes.services(), {1920, 1080});

        QVERIFY(!window.created());
        QCOMPARE(fakes.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(fakes.dialogs.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(fakes.dialogs.messages[0].text,
                 QStringLiteral("Problem z dostępem do katalogu Zasoby. Prawdopodobnie nie rozpakowałaś programu "
                                "do osobnego folderu. Program kończy pracę."));
        QCOMPARE(fakes.dialogs.exitCode, std::optional<int>(0));
        QVERIFY(!window.isVisible());
    }

    void theWindowIsFittedToTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("label2");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1630, 894) << QPoint(1028, 449);
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1191, 708) << QPoint(887, 353);
    }

    void theWindowIsFittedToTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, label2);
        TempFolder dir;
        dir.addPicture(QStringLiteral("Zasoby/bu-ty.jpg"));
        dir.enter();
        Fakes fakes;

        GameWindow game(fakes.services(), screen);
        game.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game));

        QVERIFY(game.created());
        QCOMPARE(game.size(), window);
        QCOMPARE(game.menuBar()->height(), 25);
        // Board coordinates start below the menu.
        QCOMPARE(game.board()->geometry(), QRect(0, 25, window.width(), window.height() - 25));
        QCOMPARE(game.syllableLabel(2)->pos(), label2);
        QCOMPARE(game.picture()->geometry(), QRect(8, 26, 385, 377));
        QCOMPARE(game.game().state().FrameBaseWidth, window.width() - 516);
        QVERIFY(fakes.dialogs.messages.empty());
    }

    void theDelayTimerPlaysThroughThePlayer()
    {
        TempFolder dir;
        dir.makeFolder(QStringLiteral("Zasoby"));
        dir.enter();
        Fakes fakes;
        GameWindow game(fakes.services(), {1920, 1080});

        QVERIFY(!game.game().TimerOpozniacz().isOn());
        game.game().MediaPlayer().FileName = QStringLiteral("Zasoby/buty.wav");
        game.game().MediaPlayer().Delayed = true;
        game.game().MediaPlayer().Play();
        fakes.clock.advance(750);

        QCOMPARE(fakes.sound.playbacks.size(), std::size_t(1));
        QCOMPARE(fakes.sound.playbacks[0].path, QStringLiteral("Zasoby/buty.wav"));
    }

    void theSettingsDefaultsSetTheGameWindowsButtons()
    {
        TempFolder dir;
        dir.addPicture(QStringLiteral("Zasoby/bu-ty.jpg"));
        dir.enter();
        Fakes fakes;
        GameWindow game(fakes.services(), {1920, 1080});

        SettingsWindow settings(game.game().options(), game.game().pictures(), game.game(), fakes.dialogs,
                                fakes.random);
        game.show();

        QVERIFY(game.button(GameButton::BTipForNextLabel)->isHidden());
        QVERIFY(game.button(GameButton::BPodpowiedz)->isHidden());
        QVERIFY(game.button(GameButton::BPomin)->isHidden());
        QVERIFY(!game.button(GameButton::BGraj)->isHidden());
        QVERIFY(game.button(GameButton::BDalej)->isEnabled());
        QCOMPARE(game.board()->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(game.syllableLabel(1)->font().pointSize(), 72);
        QCOMPARE(game.syllableLabel(1)->font().family(), QStringLiteral("Arial"));
        QCOMPARE(game.game().state().files.WrongFile, dir.path() + QStringLiteral("/Zasoby/zle.wav"));
        QVERIFY(settings.isHidden());
    }
};

QTEST_MAIN(GameWindowTest)
#include "GameWindowTest.moc"
