// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// brelonka-edytor: a parent's pictures and recordings for the game, a few
// clicks each: open a game folder, add a word from a photo, record or
// synthesize its recordings, rename, remove to the trash.
#include "catalogue/AppPaths.h"
#include "content/Voice.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorWindow.h"
#include "qt/AppIcon.h"
#include "qt/QtPolish.h"
#include "qt/QtSoundOutput.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QProcess>

#include <cstdio>

using namespace brelonka;

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("brelonka-edytor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRELONKA_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Obrazki i nagrania do gry Brelonka."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("KATALOG_GRY"),
                                 QStringLiteral("katalog gry: ten, w którym leżą Zasoby, Sylaby i Sylabizacja"),
                                 QStringLiteral("[KATALOG_GRY]"));
    // Help and the version are answered on a terminal that may have no
    // display; the rest, with the toolkit's own options, once it runs.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (parser.parse(arguments) && (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")))) {
        const QCoreApplication terminal(argc, argv);
        if (parser.isSet(QStringLiteral("help")))
            parser.showHelp(0);
        parser.showVersion();
    }
    QApplication app(argc, argv);
    installQtPolish(app);
    QApplication::setWindowIcon(appIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.brelonka.brelonka.edytor"));
    parser.process(app);
    if (parser.positionalArguments().size() > 1) {
        std::fputs("Podaj najwyżej jeden katalog gry.\n", stderr);
        return 2;
    }

    EspeakVoice voice;
    QtSoundOutput sound(beepFilePath());
    QtEditorDialogs dialogs;
    EditorWindow window(dialogs, voice, sound);
    dialogs.setParent(&window);
    // The game installed beside the editor, in the folder as its working folder.
    window.setGameStarter([](const QString &root) {
        return QProcess::startDetached(QCoreApplication::applicationDirPath() + QStringLiteral("/brelonka"), {root});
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
