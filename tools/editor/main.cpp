// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// brelonka-edytor: a parent's pictures and recordings for the game, a few
// clicks each: open a game folder, add a word from a photo, record or
// synthesize its recordings, rename, remove to the trash.
#include "catalogue/AppPaths.h"
#include "catalogue/CommandLine.h"
#include "catalogue/RecordPlace.h"
#include "sound/Voice.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorWindow.h"
#include "qt/AppIcon.h"
#include "qt/QtPolish.h"
#include "qt/QtSoundOutput.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <cstdio>

using namespace brelonka;

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("brelonka-edytor"));
    QCoreApplication::setApplicationVersion(programVersion());
    CommandLine parser(QStringLiteral("brelonka-edytor"),
                       {{QStringLiteral("[opcje] [KATALOG_GRY]")},
                        QStringLiteral("Edytor obrazków i nagrań do gry Brelonka: dodaje słowa ze zdjęć, nagrywa "
                                       "je z mikrofonu lub polskim głosem, zmienia ich nazwy i usuwa je do kosza."),
                        {{QStringLiteral("Argumenty"),
                          {{QStringLiteral("KATALOG_GRY"),
                            QStringLiteral("Katalog gry: ten, w którym leżą Zasoby, Sylaby i Sylabizacja. Bez "
                                           "niego edytor otwiera katalog z ostatniego razu.")}}}}},
                       {{{QStringLiteral("database")},
                         QStringLiteral("Dzieci i ich postępy na serwerze PostgreSQL szkoły (okno „Dzieci…”), np. "
                                        "postgresql://nauczyciel@serwer/brelonka; hasło z pliku ~/.pgpass."),
                         QStringLiteral("ADRES")}});
    // Help, the version and a wrong command line are answered on a terminal
    // that may have no display; the toolkit's own options (-platform ...)
    // are known only once it runs.
    const QStringList arguments = commandLineArguments(argc, argv);
    const bool parsed = parser.parse(arguments);
    if (parsed && (parser.helpAsked() || parser.versionAsked())) {
        writeText(parser.helpAsked() ? parser.helpText() : parser.versionText() + QLatin1Char('\n'), stdout);
        return 0;
    }
    if (!parsed && !CommandLine::hasToolkitOption(arguments)) {
        printError(parser.errorText());
        return 2;
    }
    QApplication app(argc, argv);
    installQtPolish(app);
    QApplication::setWindowIcon(appIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.brelonka.brelonka.edytor"));
    if (!parsed && !parser.parse(QApplication::arguments())) {
        printError(parser.errorText());
        return 2;
    }
    if (parser.positionalArguments().size() > 1) {
        printError(parser.usageError(QStringLiteral("Podaj najwyżej jeden katalog gry.")));
        return 2;
    }

    if (parser.isSet(QStringLiteral("database"))) {
        RecordPlace place;
        if (QString error; !parseServerAddress(parser.value(QStringLiteral("database")), &place, &error)) {
            printError(parser.usageError(error));
            return 2;
        }
    }

    EspeakVoice voice;
    QtSoundOutput sound(beepFilePath());
    QtEditorDialogs dialogs;
    EditorWindow window(dialogs, voice, sound);
    dialogs.setParent(&window);
    window.setDatabaseAddress(parser.value(QStringLiteral("database")));
    // The game installed beside the editor, in the folder as its working
    // folder, with the school's server the editor was named, if any.
    window.setGameStarter([database = parser.value(QStringLiteral("database"))](const QString &root,
                                                                                const QStringList &words) {
        QStringList game;
        if (!words.isEmpty())
            game << QStringLiteral("--words") << words.join(QLatin1Char(','));
        if (!database.isEmpty())
            game << QStringLiteral("--database") << database;
#ifdef Q_OS_WIN
        const QString program = QStringLiteral("/brelonka.exe");
#else
        const QString program = QStringLiteral("/brelonka");
#endif
        return QProcess::startDetached(QCoreApplication::applicationDirPath() + program, game << root);
    });
    window.show();
    const QString folder = parser.positionalArguments().isEmpty() ? EditorWindow::lastFolder()
                                                                  : parser.positionalArguments().constFirst();
    if (!folder.isEmpty())
        window.openFolder(folder);
    if (!voice.ready())
        dialogs.tell(QStringLiteral("Polski głos espeak-ng nie działa (pakiet espeak-ng-data): nagrania można "
                                    "tylko nagrać z mikrofonu."));
    return app.exec();
}
