#include "catalogue/AppPaths.h"
#include "catalogue/PictureList.h"
#include "catalogue/ResourceFolder.h"
#include "qt/QtBrowser.h"
#include "qt/QtDialogs.h"
#include "qt/QtRandomSource.h"
#include "qt/QtSoundOutput.h"
#include "qt/QtTimer.h"
#include "windows/AboutWindow.h"
#include "windows/GameWindow.h"
#include "windows/SettingsWindow.h"

#include <QApplication>
#include <QScreen>

#include <future>

using namespace brelonka;

namespace {

// The homepage is set when building; without one, the parents' guide that
// is installed with the game stands in for it.
Homepage homepage()
{
    const QString address = QStringLiteral(BRELONKA_HOMEPAGE);
    if (!address.isEmpty())
        return {QUrl(address), QStringLiteral(BRELONKA_HOMEPAGE_NAME)};
    return {QUrl::fromLocalFile(parentsGuidePath()), QStringLiteral("Poradnik dla rodziców")};
}

} // namespace

int main(int argc, char *argv[])
{
    // A school's folder of thousands of pictures is read and put in order on
    // a second core while the toolkit starts, not before the first frame.
    const std::shared_future<QStringList> pictures =
        std::async(std::launch::async, PictureList::readNames, kResourceFolder).share();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelonka"));

    QtDialogs dialogs;
    QtClock clock;
    QtRandomSource random;
    QtSoundOutput sound(beepFilePath());
    QtBrowser browser;

    // The game window comes first: the settings window's defaults set its controls.
    GameWindow FOperacje({dialogs, clock, random, sound, shoutFilePath()});
    Game &game = FOperacje.game();
    // Each step may meet a fatal condition; the game has then told the user,
    // and nothing more is created or shown.
    if (!FOperacje.create(QGuiApplication::primaryScreen()->size()))
        return game.exitCode().value_or(0);

    game.pictures().prefetch(kResourceFolder, pictures);
    SettingsWindow FParametry(game, dialogs, random, &FOperacje);
    // From now on a folder change reads the folder as it is then.
    game.pictures().dropPrefetched();
    AboutWindow FOprogramie(game.pictures().count(), homepage(), browser, dialogs, &FOperacje);
    FOperacje.setMenuWindows(&FParametry, &FOprogramie);

    FOperacje.start();
    if (const std::optional<int> code = game.exitCode())
        return *code;
    return app.exec();
}
