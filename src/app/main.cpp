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
    GameWindow FOperacje({dialogs, clock, random, sound}, QGuiApplication::primaryScreen()->size());
    if (dialogs.programEnded())
        return dialogs.exitCode();

    SettingsWindow FParametry(FOperacje, dialogs, random, FOperacje.soundFiles(), shoutFilePath(), &FOperacje);
    AboutWindow FOprogramie(&FOperacje);
    QObject::connect(&FOperacje, &GameWindow::settingsRequested, &FParametry, [&] {
        FParametry.move(FOperacje.pos() + QPoint(8, 20));
        FParametry.exec();
    });
    QObject::connect(&FOperacje, &GameWindow::aboutRequested, &FOprogramie, [&] {
        FOprogramie.move(FOperacje.pos() + QPoint(10, 10));
        FOprogramie.exec();
    });

    FOperacje.show();
    return app.exec();
}
