// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// brelonka-content: checks a game folder, fills its missing recordings with
// the Polish voice, builds a whole set of pictures and recordings from a word
// list, and splits words into syllables.
#include "catalogue/Syllables.h"
#include "content/Audit.h"
#include "content/Filler.h"
#include "content/SetBuilder.h"
#include "content/Voice.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

using namespace brelonka;

namespace {

const char kUsage[] = "Użycie:\n"
                      "  brelonka-content check [--pictures KATALOG_OBRAZKÓW] KATALOG_GRY\n"
                      "      sprawdza nazwy obrazków, same obrazki i nagrania\n"
                      "  brelonka-content fill [--pictures KATALOG_OBRAZKÓW] KATALOG_GRY\n"
                      "      nagrywa polskim głosem nagrania, których brakuje\n"
                      "  brelonka-content build LISTA_SŁÓW KATALOG_GRY\n"
                      "      tworzy obrazki i nagrania ze słów z listy; słowo bez łączników\n"
                      "      dzieli na sylaby jak split\n"
                      "  brelonka-content split SŁOWO...\n"
                      "      dzieli słowa na sylaby: każde w osobnym wierszu, sylaby połączone\n"
                      "      łącznikami\n"
                      "KATALOG_GRY zawiera katalogi Zasoby, Sylaby i Sylabizacja.\n"
                      "--pictures wskazuje katalog z obrazkami inny niż KATALOG_GRY/Zasoby.\n";

void out(const QString &text) { std::fputs(qPrintable(text + QLatin1Char('\n')), stdout); }
void err(const QString &text) { std::fputs(qPrintable(text + QLatin1Char('\n')), stderr); }

int usage()
{
    std::fputs(kUsage, stderr);
    return 2;
}

void showProgress(int done, int total, const QString &path)
{
    out(QStringLiteral("[%1/%2] %3").arg(done).arg(total).arg(path));
    std::fflush(stdout);
}

int check(const ContentFolders &folders)
{
    const QList<Problem> problems = auditFolder(folders);
    for (const Problem &problem : problems)
        out(problemLine(problem));
    if (problems.isEmpty()) {
        out(QStringLiteral("Wszystko w porządku."));
        return 0;
    }
    out(QStringLiteral("Problemów: %1.").arg(problems.size()));
    return 1;
}

bool voiceReady(EspeakVoice &voice)
{
    if (!voice.ready())
        err(QStringLiteral("Nie mogę uruchomić polskiego głosu espeak-ng. Czy jest zainstalowany pakiet "
                           "espeak-ng-data?"));
    return voice.ready();
}

int fill(const ContentFolders &folders)
{
    if (!QFileInfo(folders.pictures).isDir()) {
        err(QStringLiteral("%1: katalog z obrazkami nie istnieje").arg(folders.pictures));
        return 1;
    }
    EspeakVoice voice;
    if (!voiceReady(voice))
        return 1;
    const FillResult result = fillRecordings(folders, voice, showProgress);
    if (!result.error.isEmpty()) {
        err(result.error);
        return 1;
    }
    out(QStringLiteral("Nowych nagrań: %1.").arg(result.created));
    return 0;
}

int build(const QString &wordList, const QString &folder)
{
    EspeakVoice voice;
    if (!voiceReady(voice))
        return 1;
    const BuildResult result = buildSet(wordList, folder, voice, showProgress);
    if (!result.error.isEmpty()) {
        err(result.error);
        return result.pictures == 0 && result.recordings == 0 ? 2 : 1;
    }
    out(QStringLiteral("Nowych obrazków: %1, nowych nagrań: %2.").arg(result.pictures).arg(result.recordings));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Pictures are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();

    if (command == QLatin1String("split")) {
        if (args.isEmpty())
            return usage();
        for (const QString &word : args)
            out(splitSyllables(word.normalized(QString::NormalizationForm_C)).join(QLatin1Char('-')));
        return 0;
    }
    if (command == QLatin1String("build"))
        return args.size() == 2 ? build(args[0], args[1]) : usage();

    QString pictures;
    if (args.size() == 3 && args[0] == QLatin1String("--pictures")) {
        pictures = args[1];
        args = args.mid(2);
    }
    if (args.size() != 1)
        return usage();
    const ContentFolders folders = ContentFolders::of(args[0], pictures);
    if (command == QLatin1String("check"))
        return check(folders);
    if (command == QLatin1String("fill"))
        return fill(folders);
    return usage();
}
