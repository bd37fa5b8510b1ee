// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/AppPaths.h"
#include "catalogue/CommandLine.h"
#include "catalogue/PictureList.h"
#include "catalogue/RecordPlace.h"
#include "catalogue/ResourceFolder.h"
#include "catalogue/WordChoice.h"
#include "game/KeptExercises.h"
#include "qt/AppIcon.h"
#include "qt/QtBrowser.h"
#include "qt/QtDialogs.h"
#include "qt/QtPolish.h"
#include "qt/QtRandomSource.h"
#include "qt/QtSoundOutput.h"
#include "qt/QtTimer.h"
#include "qt/QtWallClock.h"
#include "qt/QuitOnTermination.h"
#include "record/RecordModule.h"
#include "windows/AboutWindow.h"
#include "windows/ChildChoiceWindow.h"
#include "windows/ExercisesWindow.h"
#include "windows/GameWindow.h"
#include "windows/SettingsWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

#include <atomic>
#include <cstdio>
#include <future>
#include <utility>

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

CommandLine commandLine()
{
    return CommandLine(
        QStringLiteral("brelonka"),
        {{QStringLiteral("[opcje] [KATALOG_GRY]")},
         QStringLiteral("Brelonka – gra w układanie wyrazów z sylab."),
         {{QStringLiteral("Argumenty"),
           {{QStringLiteral("KATALOG_GRY"),
             QStringLiteral("Katalog gry: ten, w którym leżą katalogi Zasoby, Sylaby i Sylabizacja. Bez niego "
                            "gra zaczyna w bieżącym katalogu.")}}}}},
        {{{QStringLiteral("fullscreen")},
          QStringLiteral("Gra na całym ekranie (F11 przełącza między ekranem a oknem)."), {}},
         {{QStringLiteral("words")},
          QStringLiteral("Gra tylko tymi słowami z katalogu Zasoby, np. --words koza,lody (słowa oddzielone "
                         "przecinkami). Słowa bez obrazka wymienia i pomija. Zapamiętanego katalogu z obrazkami "
                         "wtedy nie wczytuje."),
          QStringLiteral("SŁOWA")},
         {{QStringLiteral("child")},
          QStringLiteral("Gra dziecko o tym imieniu, bez pytania „Kto gra?”; jego postępy są zapisywane. Dziecko, "
                         "którego jeszcze nie ma, zostaje dodane."),
          QStringLiteral("IMIĘ")},
         {{QStringLiteral("exercise")},
          QStringLiteral("Ćwiczenie na tę grę: %1. Wybór w oknie „Ćwiczenia” zostaje taki, jaki był.")
              .arg(exerciseChoices()),
          QStringLiteral("ĆWICZENIE")},
         {{QStringLiteral("adaptive")},
          QStringLiteral("Razem z --child: słowa na tę grę dobiera gra według postępów dziecka (trudne wracają "
                         "szybciej, łatwe później, etap rośnie z sukcesami). Wybór w oknie „Ćwiczenia” zostaje "
                         "taki, jaki był."),
          {}},
         {{QStringLiteral("database")},
          QStringLiteral("Dzieci i ich postępy na serwerze PostgreSQL szkoły zamiast na tym komputerze, np. "
                         "postgresql://nauczyciel@serwer/brelonka?sslmode=require. Hasło bierze z pliku "
                         "~/.pgpass, nigdy z adresu."),
          QStringLiteral("ADRES")}});
}

void tell(const QString &text)
{
    printError(text);
}

// A record that cannot be read or written never keeps a child from playing.
void tellPlayingOnWithoutRecord(Dialogs &dialogs, const QString &why)
{
    tell(why);
    dialogs.message(MessageIcon::Warning, why + QStringLiteral("\nGra toczy się dalej, ale postępy nie będą zapisywane."));
}

// What a command line asks for.
enum class Request {
    Play,          // the game, from the working folder it has made current
    Terminal,      // help, the version, or an answer to a wrong command line
    MissingFolder, // a game folder that cannot be entered
};

// A named game folder becomes the working folder before anything looks for
// "Zasoby" in it.
Request requestOf(const CommandLine &parser)
{
    const QStringList folders = parser.positionalArguments();
    if (parser.helpAsked() || parser.versionAsked() || folders.size() > 1)
        return Request::Terminal;
    if (!folders.isEmpty() && !QDir::setCurrent(folders.first()))
        return Request::MissingFolder;
    return Request::Play;
}

// A wrong command line, help or the version; the last two end the program.
int answerOnTerminal(const CommandLine &parser, bool parsed)
{
    if (!parsed) {
        tell(parser.errorText());
        return 2;
    }
    if (parser.positionalArguments().size() > 1) {
        tell(parser.usageError(QStringLiteral("Podaj najwyżej jeden katalog gry.")));
        return 2;
    }
    writeText(parser.helpAsked() ? parser.helpText() : parser.versionText() + QLatin1Char('\n'), stdout);
    return 0;
}

// What is wrong with the child's name, the server's address or the exercise
// given on the command line: told on the terminal before any window, like a
// wrong option.
QString optionProblem(const CommandLine &parser)
{
    if (parser.isSet(QStringLiteral("exercise")) && !exerciseNamed(parser.value(QStringLiteral("exercise"))))
        return QStringLiteral("Nieznane ćwiczenie: %1. Podaj %2.")
            .arg(parser.value(QStringLiteral("exercise")), exerciseWords());
    if (parser.isSet(QStringLiteral("adaptive")) && !parser.isSet(QStringLiteral("child")))
        return QStringLiteral("Opcja --adaptive dobiera słowa do postępów dziecka: podaj też, kto gra, np. "
                              "--child Ola --adaptive.");
    if (parser.isSet(QStringLiteral("child"))) {
        if (const QString problem = childNameProblem(parser.value(QStringLiteral("child"))); !problem.isEmpty())
            return problem;
    }
    RecordPlace place;
    QString error;
    if (parser.isSet(QStringLiteral("database")) && !parseServerAddress(parser.value(QStringLiteral("database")), &place, &error))
        return error;
    return {};
}

// Started from a menu or a shortcut, nobody reads the terminal: the message
// is shown as well.
int answerMissingFolder(const CommandLine &parser)
{
    const QString folder = QDir::toNativeSeparators(parser.positionalArguments().constFirst());
    const QString text = QFileInfo(folder).isDir()
        ? QStringLiteral("Nie można otworzyć katalogu gry:\n%1").arg(folder)
        : QStringLiteral("Nie ma katalogu gry:\n%1\nPodaj katalog, w którym leży katalog Zasoby.").arg(folder);
    tell(text);
    QtDialogs().message(MessageIcon::Error, text);
    return 2;
}

// The child who plays, and the record their game writes to. Without
// children nothing here loads the database code or touches a file.
struct Player {
    std::unique_ptr<RecordAccess> access;
    std::unique_ptr<FactStore> writer;
    std::optional<Child> child;
    bool refused = false; // the program ends: "Kto gra?" was closed
};

Player choosePlayer(const CommandLine &parser, const RecordPlace &place, Dialogs &dialogs, QWidget *parent)
{
    Player player;
    const QString name = parser.value(QStringLiteral("child")).trimmed();
    const bool named = parser.isSet(QStringLiteral("child"));
    if (!named && !childrenMayExist(place))
        return player;
    QString error;
    player.access = openRecordModule(place, &error);
    const auto playOnWithout = [&](const QString &why) {
        tellPlayingOnWithoutRecord(dialogs, why);
        player.access.reset();
        return std::move(player);
    };
    if (!player.access)
        return playOnWithout(error);
    // Another game that plays the child now would mix its words with this
    // one's: asked, and no is the answer Enter gives.
    const auto mayPlay = [&player, &place, parent] {
        return player.access->holdChild(*player.child)
               || playAlongsideAnotherGame(player.child->name, place.isServer(), parent);
    };
    if (named) {
        player.child = player.access->childNamed(name, true, &error);
        if (!player.child)
            return playOnWithout(error);
        // The session may end while the question is open: nobody plays.
        quitOnTermination(*qApp);
        player.refused = !mayPlay() || terminationAsked();
        return player;
    }
    const std::optional<QList<Child>> children = player.access->children(&error);
    if (!children)
        return playOnWithout(error);
    if (children->isEmpty()) {
        player.access.reset();
        return player;
    }
    // The session may end while the question is open: nobody was chosen.
    quitOnTermination(*qApp);
    // A child another game plays: "Kto gra?" again, for someone else.
    for (;;) {
        ChildChoiceWindow choice(*children, parent);
        choice.exec();
        player.child = choice.chosen();
        if (!player.child || mayPlay() || terminationAsked())
            break;
    }
    player.refused = !player.child || terminationAsked();
    return player;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Brelonka"));
    QApplication::setApplicationVersion(programVersion());
    CommandLine parser = commandLine();
    const QStringList arguments = commandLineArguments(argc, argv);
    // The toolkit's own options (-platform, -style ...) are known only to the
    // application object, which takes them out of the arguments: a command
    // line this parser does not understand is read again once it exists.
    // Help and the version are answered without the window system, on a
    // terminal that may have none.
    const bool parsed = parser.parse(arguments);
    Request request = parsed ? requestOf(parser)
        : CommandLine::hasToolkitOption(arguments) ? Request::Play
                                                   : Request::Terminal;
    if (request == Request::Terminal) {
        const QCoreApplication core(argc, argv);
        return answerOnTerminal(parser, parsed);
    }
    if (const QString problem = parsed ? optionProblem(parser) : QString(); !problem.isEmpty()) {
        tell(parser.usageError(problem));
        return 2;
    }

    // A school's folder of thousands of pictures is read and put in order on
    // a second core while the toolkit starts, not before the first frame.
    std::shared_future<QStringList> pictures;
    if (parsed && request == Request::Play)
        pictures = std::async(std::launch::async, PictureList::readNames, kResourceFolder).share();

    QApplication app(argc, argv);
    installQtPolish(app);
    // A desktop matches the running game to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.brelonka.brelonka"));
    if (!parsed) {
        if (!parser.parse(QApplication::arguments()))
            return answerOnTerminal(parser, false);
        request = requestOf(parser);
        if (request == Request::Terminal)
            return answerOnTerminal(parser, true);
        if (const QString problem = optionProblem(parser); !problem.isEmpty()) {
            tell(parser.usageError(problem));
            return 2;
        }
    }
    if (request == Request::MissingFolder)
        return answerMissingFolder(parser);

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

    RecordPlace place;
    if (QString error; !recordPlaceOf(parser.value(QStringLiteral("database")), &place, &error)) {
        // A kept address gone wrong must not keep a child from playing.
        tell(error);
        dialogs.message(MessageIcon::Warning, error);
        recordPlaceOf(QString(), &place, &error);
    }

    // Words named on the command line: only their pictures are dealt, from
    // Zasoby, whatever folder was kept.
    const bool wordsNamed = parser.isSet(QStringLiteral("words"));
    if (wordsNamed) {
        const QStringList words = wordsOfList(parser.value(QStringLiteral("words")));
        const WordChoice choice =
            chooseWords(pictures.valid() ? pictures.get() : PictureList::readNames(kResourceFolder), words);
        for (const QString &word : choice.missing)
            tell(QStringLiteral("Nie ma obrazka do słowa „%1” w katalogu %2.")
                     .arg(word, QDir::toNativeSeparators(QDir(kResourceFolder).absolutePath())));
        if (choice.pictures.isEmpty()) {
            tell(parser.usageError(words.isEmpty() ? QStringLiteral("Po opcji --words podaj słowa.")
                                                   : QStringLiteral("Żadnego z podanych słów nie ma w katalogu Zasoby.")));
            return 2;
        }
        std::promise<QStringList> chosen;
        chosen.set_value(choice.pictures);
        pictures = chosen.get_future().share();
    }
    QtWallClock wallClock;
    // What the record's writer tells once the window's loop has ended (the
    // facts it could not keep as it finished) waits here for main.
    std::atomic<bool> loopEnded = false;
    QStringList toldAtTheEnd;
    Player player = choosePlayer(parser, place, dialogs, nullptr);
    if (player.refused)
        return 0;
    if (player.child) {
        // The writer's thread tells its failure, with what the game does
        // about it, on the terminal at once and in the window's thread.
        player.writer = player.access->writer([&](const QString &message) {
            tell(message);
            if (loopEnded) {
                toldAtTheEnd.append(message);
                return;
            }
            // Off the child's board, where the adult looks: nothing covers
            // the word, and nothing waits to be clicked away.
            QMetaObject::invokeMethod(
                &FOperacje, [&FOperacje, message] { FOperacje.showNotice(message); }, Qt::QueuedConnection);
        }, [&] {
            // The band goes once what it told of is written after all.
            tell(QStringLiteral("Postępy znów są zapisywane: wszystko, co czekało, jest już w dzienniku."));
            if (!loopEnded)
                QMetaObject::invokeMethod(&FOperacje, [&FOperacje] { FOperacje.clearNotice(); }, Qt::QueuedConnection);
        });
        game.keepRecord(*player.writer, wallClock, player.child->id);
        game.readPastFrom([&player](QString *error) { return player.access->pastWords(*player.child, error); });
        quitOnTermination(app);
    }
    SettingsWindow FParametry(game, dialogs, random, &FOperacje, pictures);
    AboutWindow FOprogramie(game.pictures().count(), homepage(), browser, dialogs, &FOperacje);
    ExercisesWindow exercises(game, dialogs, player.child ? player.child->id : QString(),
                              player.child ? player.child->name : QString(), keptExercisesPath(), &FOperacje);
    // Kept before the first word is dealt, which may be of a stage; the
    // command line's exercise is for this game only.
    exercises.applyKept();
    if (const std::optional<ExerciseId> named = exerciseNamed(parser.value(QStringLiteral("exercise"))))
        game.setExerciseOption(ExerciseOption::Exercise, static_cast<int>(*named));
    if (parser.isSet(QStringLiteral("adaptive")))
        game.setExerciseOption(ExerciseOption::Adaptive, 1);
    FOperacje.setMenuWindows(&FParametry, &FOprogramie, &exercises);

    // The options a parent asked to keep come back before the window shows;
    // a folder or words named on the command line win over the kept folder.
    const bool folderNamed = !parser.positionalArguments().isEmpty() || wordsNamed;
    // Nothing is heard before the first word's delay: the sound server and
    // the round's recordings wait until the window is on the screen, as
    // does the icon the other windows and dialogs take.
    QObject::connect(&FOperacje, &GameWindow::firstFramePainted, [&sound] {
        QApplication::setWindowIcon(appIcon());
        sound.start();
    });
    FOperacje.start(parser.isSet(QStringLiteral("fullscreen")), [&] { FParametry.form().restoreKept(!folderNamed); });
    if (const std::optional<int> code = game.exitCode())
        return *code;
    bool finished = false;
    const auto finish = [&] {
        if (std::exchange(finished, true))
            return;
        loopEnded = true;
        game.leaveGame();
        if (player.writer)
            player.writer->finish();
    };
#ifdef Q_OS_WIN
    // The end of a Windows session leaves no time after the loop.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, finish);
#endif
    const int code = app.exec();
    finish();
    if (player.writer) {
        // Shown too, unless the session is ending and nobody would answer.
        // The end's own queued exit, still waiting, would close the message
        // at once.
        // One message, however many things were told as the game ended.
        if (!toldAtTheEnd.isEmpty() && !terminationAsked()) {
            QCoreApplication::removePostedEvents(&app, QEvent::MetaCall);
            dialogs.message(MessageIcon::Warning, toldAtTheEnd.join(QStringLiteral("\n\n")));
        }
    }
    return code;
}
