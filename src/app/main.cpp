#include "catalogue/AppPaths.h"
#include "qt/Fonts.h"
#include "qt/QtDialogs.h"
#include "qt/QtRandomSource.h"
#include "qt/QtSoundOutput.h"
#include "qt/QtTimer.h"
#include "windows/AboutWindow.h"
#include "windows/GameWindow.h"
#include "windows/SettingsWindow.h"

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
    GameWindow FOperacje({dialogs, clock, random, sound, shoutFilePath()});
    Game &game = FOperacje.game();
    // Each step may meet a fatal condition; the game has then told the user,
    // and nothing more is created or shown.
    if (!FOperacje.create(QGuiApplication::primaryScreen()->size()))
        return game.exitCode().value_or(0);

    SettingsWindow FParametry(game, dialogs, random, &FOperacje);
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
    if (const std::optional<int> code = game.exitCode())
        return *code;
    return app.exec();
}
