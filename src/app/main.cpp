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
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

#include <cstdio>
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

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Brelonka – gra w układanie wyrazów z sylab."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("fullscreen"),
                      QStringLiteral("Gra na całym ekranie (F11 przełącza między ekranem a oknem).")});
    parser.addPositionalArgument(QStringLiteral("KATALOG_GRY"),
                                 QStringLiteral("Katalog gry: ten, w którym leżą katalogi Zasoby, Sylaby i "
                                                "Sylabizacja. Bez niego gra zaczyna w bieżącym katalogu."),
                                 QStringLiteral("[KATALOG_GRY]"));
}

void tell(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

int answerMissingFolder(const QString &named);

// A wrong command line, help or the version; the last two end the program.
int answerOnTerminal(QCommandLineParser &parser, bool parsed, const QStringList &folders)
{
    if (!parsed) {
        tell(parser.errorText() + QStringLiteral("\nPomoc: brelonka --help"));
        return 2;
    }
    if (folders.size() > 1) {
        tell(QStringLiteral("Podaj najwyżej jeden katalog gry.\nPomoc: brelonka --help"));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    parser.showVersion();
}

// Answers a command line the game does not start from: help, the version,
// or what is wrong with it. Returns the exit code. Only a missing game folder
// needs the window system; the rest is answered on a terminal without one.
int answer(int &argc, char *argv[], QCommandLineParser &parser, bool parsed, const QStringList &folders)
{
    const bool folderMissing = parsed && !parser.isSet(QStringLiteral("help"))
        && !parser.isSet(QStringLiteral("version")) && folders.size() == 1;
    if (!folderMissing) {
        const QCoreApplication core(argc, argv);
        return answerOnTerminal(parser, parsed, folders);
    }
    const QApplication app(argc, argv);
    return answerMissingFolder(folders.first());
}

// Started from a menu or a shortcut, nobody reads the terminal: the message
// is shown as well.
int answerMissingFolder(const QString &named)
{
    const QString folder = QDir::toNativeSeparators(named);
    const QString text = QFileInfo(folder).isDir()
        ? QStringLiteral("Nie można otworzyć katalogu gry:\n%1").arg(folder)
        : QStringLiteral("Nie ma katalogu gry:\n%1\nPodaj katalog, w którym leży katalog Zasoby.").arg(folder);
    tell(text);
    QtDialogs().message(MessageIcon::Error, text);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Brelonka"));
    QApplication::setApplicationVersion(QStringLiteral(BRELONKA_VERSION));
    QCommandLineParser parser;
    describe(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // The toolkit's own options (-platform, -style ...) are known only to the
    // application object, which takes them out of the arguments: a command
    // line this parser does not understand is read again once it exists.
    const bool parsed = parser.parse(arguments);
    const QStringList folders = parser.positionalArguments();
    // A game folder named on the command line becomes the working folder
    // before anything looks for "Zasoby" in it.
    const bool starts = parsed && !parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("version"))
        && folders.size() <= 1 && (folders.isEmpty() || QDir::setCurrent(folders.first()));
    if (parsed && !starts)
        return answer(argc, argv, parser, parsed, folders);

    // A school's folder of thousands of pictures is read and put in order on
    // a second core while the toolkit starts, not before the first frame.
    std::shared_future<QStringList> pictures;
    if (starts)
        pictures = std::async(std::launch::async, PictureList::readNames, kResourceFolder).share();

    QApplication app(argc, argv);
    if (!parsed) {
        QCommandLineParser again;
        describe(again);
        const bool understood = again.parse(QApplication::arguments());
        const QStringList named = again.positionalArguments();
        if (!understood || again.isSet(QStringLiteral("help")) || again.isSet(QStringLiteral("version"))
            || named.size() > 1)
            return answerOnTerminal(again, understood, named);
        if (!named.isEmpty() && !QDir::setCurrent(named.first()))
            return answerMissingFolder(named.first());
        parser.parse(QApplication::arguments());
    }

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

    FOperacje.start(parser.isSet(QStringLiteral("fullscreen")));
    if (const std::optional<int> code = game.exitCode())
        return *code;
    return app.exec();
}
