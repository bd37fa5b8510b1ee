#include "app/AppPaths.h"
#include "app/Fonts.h"
#include "platform/QtDialogs.h"
#include "platform/QtRandomSource.h"
#include "platform/QtTimer.h"
#include "settings/SettingsWindow.h"
#include "sound/QtSoundOutput.h"
#include "windows/AboutWindow.h"
#include "windows/GameWindow.h"

#include <QApplication>
#include <QScreen>

using namespace brelonka;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelonka"));
    installFontSubstitutions();

    QtDialogs dialogs;
    QtClock clock;
    QtRandomSource random;
    QtSoundOutput sound;

    // The game window comes first: the settings window's defaults set its controls.
    GameWindow FOperacje({dialogs, clock, random, sound, shoutFilePath()}, QGuiApplication::primaryScreen()->size());
    if (dialogs.programEnded())
        return dialogs.exitCode();

    Game &game = FOperacje.game();
    SettingsWindow FParametry(game.options(), game.pictures(), game, dialogs, random, &FOperacje);
    AboutWindow FOprogramie(&FOperacje);
    QObject::connect(&FOperacje, &GameWindow::settingsRequested, &FParametry, [&] {
        FParametry.move(FOperacje.pos() + QPoint(8, 20));
        FParametry.exec();
        FOperacje.render();
    });
    QObject::connect(&FOperacje, &GameWindow::aboutRequested, &FOprogramie, [&] {
        FOprogramie.move(FOperacje.pos() + QPoint(10, 10));
        FOprogramie.exec();
    });

    FOperacje.start();
    if (dialogs.programEnded())
        return dialogs.exitCode();
    return app.exec();
}
