// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// brelonka-content: makes a new game folder, checks one, fills its missing
// recordings with the Polish voice, builds a whole set of pictures and
// recordings from a word list, splits words into syllables and gives each
// its stage of the syllable method; and makes the children's progress
// readable: as lines, as CSV, as a one-page PDF report; and prints a
// folder's syllables on paper: cards, a syllable table, worksheets.
#include "catalogue/CommandLine.h"
#include "catalogue/PictureList.h"
#include "catalogue/PolishCounts.h"
#include "catalogue/WordChoice.h"
#include "catalogue/PictureName.h"
#include "catalogue/SyllableStage.h"
#include "catalogue/Syllables.h"
#include "content/Audit.h"
#include "content/Filler.h"
#include "content/GameFolder.h"
#include "content/Practice.h"
#include "content/SetBuilder.h"
#include "sound/Voice.h"
#include "print/SheetPdf.h"
#include "progress/ProgressPdf.h"
#include "record/ProgressReport.h"
#include "record/RecordDatabase.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <unistd.h>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

using namespace brelonka;

namespace {

// "1 samogłoski, 2 sylaby otwarte z p, m, ..."
QString stagesText()
{
    // The text is built from kSyllableStages, so the help of "stage" and the refusal of a bad
    // --stage both follow that table when a stage is added or reworded.
    QStringList stages;
    for (const SyllableStage &stage : kSyllableStages)
        stages.append(QStringLiteral("%1 %2").arg(stage.number).arg(QString::fromUtf16(stage.name)));
    return stages.join(QStringLiteral(", "));
}

// Builds the whole command line in one expression: first the usage lines, the description and the
// help of the commands, then the options. It only declares options; which command accepts which is
// settled in main, so an option added here also needs a check there, or it is accepted and ignored
// with the other commands.
CommandLine commandLine()
{
    // Shared by the usage lines of check and fill, the two commands for which main lets --pictures
    // through.
    const QString pictures = QStringLiteral("[--pictures KATALOG_OBRAZKÓW] ");
    // In the option list the last field names the option's value in the help; where it is {}, as
    // for --cards or --csv, the option is a plain switch and the code asks isSet instead of value.
    // An option with two names, such as -o and --output, is asked for by its long name in the rest
    // of the code.
    return CommandLine(
        QStringLiteral("brelonka-content"),
        {{QStringLiteral("new KATALOG_GRY"), QStringLiteral("check ") + pictures + QStringLiteral("KATALOG_GRY"),
          QStringLiteral("fill ") + pictures + QStringLiteral("KATALOG_GRY"),
          QStringLiteral("build LISTA_SŁÓW KATALOG_GRY"), QStringLiteral("split SŁOWO..."),
          QStringLiteral("stage SŁOWO..."), QStringLiteral("progress [--child IMIĘ] [--csv] [--database ADRES]"),
          QStringLiteral("report --child IMIĘ -o PLIK.pdf [--database ADRES]"),
          QStringLiteral("print KATALOG_GRY --cards|--table|--worksheet -o PLIK.pdf"),
          QStringLiteral("practice LISTA_SŁÓW [--seed N]"),
          QStringLiteral("--help | --version")},
         QStringLiteral("Obrazki i nagrania do gry Brelonka. KATALOG_GRY to katalog, w którym leżą katalogi "
                        "Zasoby (obrazki .jpg i nagrania słów), Sylaby i Sylabizacja."),
         {{QStringLiteral("Polecenia"),
           {{QStringLiteral("new KATALOG_GRY"),
             QStringLiteral("Tworzy katalog gry gotowy na obrazki: Zasoby, Sylaby, Sylabizacja i dźwięki gry "
                            "(zle.wav, oklaski.wav). Niczego, co już tam jest, nie zmienia.")},
            {QStringLiteral("check KATALOG_GRY"),
             QStringLiteral("Sprawdza nazwy obrazków, same obrazki i nagrania, i wymienia pliki, których gra "
                            "nie użyje. Można też podać sam katalog Zasoby.")},
            {QStringLiteral("fill KATALOG_GRY"),
             QStringLiteral("Nagrywa polskim głosem nagrania, których brakuje, i kopiuje brakujące dźwięki "
                            "gry. Niczego nie zastępuje.")},
            {QStringLiteral("build LISTA_SŁÓW KATALOG_GRY"),
             QStringLiteral("Tworzy obrazki i nagrania ze słów z listy; słowo bez łączników dzieli na sylaby "
                            "jak split.")},
            {QStringLiteral("split SŁOWO..."),
             QStringLiteral("Dzieli słowa na sylaby tak, jak uczy szkoła: każde słowo w osobnym wierszu, sylaby "
                            "połączone łącznikami. Słowa ze znakami innymi niż litery odrzuca.")},
            {QStringLiteral("stage SŁOWO..."),
             QStringLiteral("Podaje etap metody sylabowej każdego słowa, w kolejności podanej, w osobnym wierszu "
                            "zakończonym numerem etapu: %1. Słowo ma etap swojej najpóźniejszej sylaby.")
                 .arg(stagesText())},
            {QStringLiteral("progress"),
             QStringLiteral("Wypisuje postępy dzieci: każde słowo, które dziecko spotkało w grze, z wynikiem "
                            "(ułożone, pominięte, nieskończone), liczbą złych ułożeń, sylab położonych nie na swoim "
                            "miejscu i podpowiedzi.")},
            {QStringLiteral("report"),
             QStringLiteral("Tworzy raport postępów dziecka na jedną stronę A4 (PDF) na zebranie z rodzicami: "
                            "podsumowanie tygodnia, wykresy, najtrudniejsze słowa i sylaby. Plik, który już jest, "
                            "zastępuje tylko po pytaniu.")},
            {QStringLiteral("print KATALOG_GRY"),
             QStringLiteral("Drukuje do PDF na A4 sylaby słów z katalogu gry: karty z sylabami do wycięcia "
                            "(--cards), tabelę sylab, spółgłoska z każdą samogłoską (--table), albo karty pracy: "
                            "obrazek, okienka na sylaby i sylaby do wycięcia i wklejenia (--worksheet). Plik, który "
                            "już jest, zastępuje tylko po pytaniu. Słowa wybierają --words, --stage (także "
                            "sylaby tabeli), --capitals pisze je wielkimi literami, a --answers pisze na kartach "
                            "pracy słowo pod obrazkiem.")},
            {QStringLiteral("practice LISTA_SŁÓW"),
             QStringLiteral("Talia, która podąża za dzieckiem, wiersz po wierszu, dla symulacji i testów: czyta "
                            "ze standardowego wejścia „<czas-ms> start”, potem po każdym słowie „<czas-ms> "
                            "<wynik> [sylaba ...]” (wynik: first-try, trouble albo skipped; sylaby położone nie na "
                            "miejscu), i na każdy wiersz odpowiada „next <słowo>”: słowem, które gra dałaby "
                            "dziecku. LISTA_SŁÓW ma jedno słowo w wierszu, sylaby połączone łącznikami.")}}}}},
        {{{QStringLiteral("pictures")},
          QStringLiteral("Katalog z obrazkami inny niż KATALOG_GRY/Zasoby (dla check i fill)."),
          QStringLiteral("KATALOG_OBRAZKÓW")},
         {{QStringLiteral("child")},
          QStringLiteral("Tylko postępy dziecka o tym imieniu (dla progress); dziecko z raportu (dla report)."),
          QStringLiteral("IMIĘ")},
         {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("Plik PDF (dla report i print)."),
          QStringLiteral("PLIK.pdf")},
         {{QStringLiteral("cards")}, QStringLiteral("Karty z sylabami (dla print)."), {}},
         {{QStringLiteral("table")}, QStringLiteral("Tabela sylab (dla print)."), {}},
         {{QStringLiteral("worksheet")}, QStringLiteral("Karty pracy z obrazkami (dla print)."), {}},
         {{QStringLiteral("words")},
          QStringLiteral("Tylko te słowa, oddzielone przecinkami, np. --words koza,lody (dla print)."),
          QStringLiteral("SŁOWA")},
         {{QStringLiteral("stage")},
          QStringLiteral("Tylko słowa z tego etapu metody sylabowej i wcześniejszych, 1-%1 (dla print).").arg(kLastStage),
          QStringLiteral("N")},
         {{QStringLiteral("capitals")}, QStringLiteral("Wielkimi literami (dla print)."), {}},
         {{QStringLiteral("seed")},
          QStringLiteral("Ziarno losowania słów równie dobrych, liczba od 0 (dla practice; bez niej 1)."),
          QStringLiteral("N")},
         {{QStringLiteral("answers")},
          QStringLiteral("Słowo pod każdym obrazkiem karty pracy, czyli odpowiedź (dla print --worksheet)."), {}},
         {{QStringLiteral("csv")},
          QStringLiteral("Postępy jako CSV dla arkusza kalkulacyjnego: wiersz nagłówka, przecinki, UTF-8 (dla "
                         "progress)."),
          {}},
         {{QStringLiteral("database")},
          QStringLiteral("Postępy z serwera PostgreSQL szkoły (dla progress i report), np. postgresql://nauczyciel@serwer/brelonka; hasło "
                         "z pliku ~/.pgpass."),
          QStringLiteral("ADRES")}});
}

// Results go through out and complaints through err, so a caller can collect the answers without
// the error messages among them.
void out(const QString &text) { printOut(text); }
void err(const QString &text) { printError(text); }

// Returns the exit code 2 besides telling what is wrong, so a caller can end with "return
// usage(...)". Code 2 stands for a command line that cannot be obeyed; work that was tried and
// failed mostly ends with 1.
int usage(const CommandLine &parser, const QString &what)
{
    err(parser.usageError(what));
    return 2;
}

// The callback that fillRecordings and buildSet are given; it turns one step into a line such as
// "[3/12] path".
void showProgress(int done, int total, const QString &path)
{
    out(QStringLiteral("[%1/%2] %3").arg(done).arg(total).arg(path));
    // Output to a pipe or a file is held in a buffer, so without the flush the lines would come in
    // bursts, or at the end, instead of as the work goes on.
    std::fflush(stdout);
}

// The problems are the result of this command, so they go to out and not to err. The exit code
// lets a script tell the cases apart: 0 when the audit found nothing, 1 when it listed at least
// one problem.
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

// Tells the user when the voice cannot start, but leaves stopping to the caller: fill and build
// both return 1 on false, before anything is recorded.
bool voiceReady(EspeakVoice &voice)
{
    if (!voice.ready())
        err(QStringLiteral("Nie mogę uruchomić polskiego głosu espeak-ng. Czy jest zainstalowany pakiet "
                           "espeak-ng-data?"));
    return voice.ready();
}

int fill(const ContentFolders &folders)
{
    // Checked before the voice is started, so a mistyped folder is answered at once and with its
    // own message, not with one about espeak-ng.
    if (!QFileInfo(folders.pictures).isDir()) {
        err(QStringLiteral("%1: katalog z obrazkami nie istnieje").arg(folders.pictures));
        return 1;
    }
    EspeakVoice voice;
    if (!voiceReady(voice))
        return 1;
    // An error in the result ends the command with 1 and without the summary below.
    const FillResult result = fillRecordings(folders, voice, showProgress);
    if (!result.error.isEmpty()) {
        err(result.error);
        return 1;
    }
    // This count is printed even when it is 0, which tells the user that no recording was missing.
    // The copied game sounds get a line just when there were some.
    out(QStringLiteral("Nowych nagrań: %1.").arg(result.created));
    if (result.gameSounds > 0)
        out(QStringLiteral("Skopiowane dźwięki gry: %1.").arg(result.gameSounds));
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
        // The code tells whether the failure left something behind: 2 when neither a picture nor a
        // recording was made, as when the list cannot be read, and 1 when the set was begun. With
        // 3 pictures and 0 recordings made before the error the result is 1.
        return result.pictures == 0 && result.recordings == 0 ? 2 : 1;
    }
    out(QStringLiteral("Nowych obrazków: %1, nowych nagrań: %2.").arg(result.pictures).arg(result.recordings));
    return 0;
}

// Each word of the arguments, in the order given, to a line of its own; a
// word with a character no word holds is refused.
int eachWord(const QStringList &arguments, QString (*line)(const QString &word))
{
    // A refused word sets this to 1 and the loop goes on, so one bad word does not cost the
    // answers for the others: the good words are still printed and the exit code still shows that
    // something was refused.
    int status = 0;
    for (const QString &argument : arguments) {
        // One argument may hold several words, as when a quoted list is passed: "mama tata" gives
        // two lines. Runs of spaces, tabs or line ends count as one gap.
        const QStringList words = argument.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // An empty argument is a word left out, not nothing to do.
        if (words.isEmpty()) {
            err(QStringLiteral("Puste słowo: podaj słowo z liter."));
            status = 1;
        }
        for (const QString &word : words) {
            // The composed form makes one character of a letter typed as a base and a combining
            // mark, so "o" followed by an acute accent is judged as "ó" and not as a letter with
            // an odd sign after it. The same form goes on to the line function.
            const QString composed = word.normalized(QString::NormalizationForm_C);
            if (const QString odd = charactersNoWordHolds(composed); !odd.isEmpty()) {
                err(QStringLiteral("„%1”: słowo może mieć tylko litery (i łączniki między sylabami), a ma „%2”.")
                        .arg(composed, odd));
                status = 1;
                continue;
            }
            // Hyphens pass the check above, so a word such as "--" gets this far with no letter in
            // it. The copy is needed because remove changes the string it is called on.
            if (QString(composed).remove(QLatin1Char('-')).isEmpty()) {
                err(QStringLiteral("„%1”: w słowie nie ma ani jednej litery.").arg(composed));
                status = 1;
                continue;
            }
            // The function passed in is splitLine or stageLine; both can rely on a composed word
            // with at least one character that is not a hyphen.
            out(line(composed));
        }
    }
    return status;
}

QString splitLine(const QString &word)
{
    // Puts the syllables back together in the form picture names use, such as ko-za.
    return splitSyllables(word).join(QLatin1Char('-'));
}

// "mama: ma-ma, etap 2": the line ends with the stage's number.
QString stageLine(const QString &word)
{
    // The first field is the word without its hyphens, so "ma-ma" and "mama" begin their lines
    // alike. The number is turned into text first because this form of arg takes strings and fills
    // all three places in one pass, so nothing inside a word is taken for a place to fill.
    return QStringLiteral("%1: %2, etap %3").arg(QString(word).remove(QLatin1Char('-')), splitLine(word),
                                                   QString::number(wordStage(word)));
}

int makeNew(const QString &folder)
{
    // What was made is listed before the error is looked at, so after a failure halfway the user
    // still sees which files and folders are already there.
    const MadeFiles result = makeGameFolder(folder);
    for (const QString &path : result.made)
        out(QStringLiteral("Utworzono: %1").arg(path));
    if (!result.error.isEmpty()) {
        err(result.error);
        return 1;
    }
    const ContentFolders folders = ContentFolders::of(folder);
    // The number %1 stands twice in the text and both places get the root folder, so the suggested
    // fill command can be copied as it is.
    out(QStringLiteral("Katalog gry gotowy: %1\nDodaj obrazki .jpg do %2 (nazwa to słowo podzielone na sylaby, "
                       "np. ko-za.jpg), a potem nagraj słowa: brelonka-content fill %1")
            .arg(folders.root, folders.pictures));
    return 0;
}

// The record named by --database (or kept), open to read, and the child named
// by --child in it; the exit code when either is wrong, told.
std::optional<int> openRecord(const CommandLine &parser, RecordDatabase &database, std::optional<Child> *child)
{
    // The address and the child's name are judged before the database is opened, so a mistake on
    // the command line ends with 2 and no connection is tried. Failures from the opening on end
    // with 1.
    RecordPlace place;
    if (QString error; !recordPlaceOf(parser.value(QStringLiteral("database")), &place, &error))
        return usage(parser, error);
    const QString name = parser.value(QStringLiteral("child"));
    if (parser.isSet(QStringLiteral("child"))) {
        // Asked only when --child was given, because a missing option also reads as an empty name,
        // and for progress leaving it out is allowed.
        if (const QString problem = childNameProblem(name); !problem.isEmpty())
            return usage(parser, problem);
    }
    if (!database.open(place, RecordDatabase::Access::Read)) {
        err(database.error());
        return 1;
    }
    // Without --child the caller's optional stays empty. With it, a return of nullopt guarantees
    // that the optional holds a child, which report relies on.
    if (parser.isSet(QStringLiteral("child"))) {
        *child = database.childNamed(name);
        // An empty answer has two causes. The database's error text tells them apart: empty means
        // there is no such child, anything else means the question itself failed.
        if (!*child) {
            err(database.error().isEmpty() ? QStringLiteral("Nie ma dziecka o imieniu „%1”.").arg(name.trimmed())
                                           : database.error());
            return 1;
        }
    }
    // An empty result means success here; a value is the exit code to end with.
    return std::nullopt;
}

// Asks on the terminal before a file is replaced; never without one.
bool mayReplace(const QString &path)
{
    // A new file replaces nothing, so there is no question and this works in scripts too.
    if (!QFileInfo::exists(path))
        return true;
    // Without a terminal on the input nobody can answer, and reading would take a line of whatever
    // is piped in as consent. The file is kept and the caller ends with 1.
    if (!isatty(fileno(stdin))) {
        err(QStringLiteral("Plik %1 już jest. Bez pytania go nie zastąpię: usuń go albo podaj inną nazwę.")
                .arg(path));
        return false;
    }
    // The question goes to stderr, so it is still seen when the standard output is sent to a file.
    writeText(terminalText(QStringLiteral("Plik %1 już jest. Zastąpić go? [t/N] ").arg(path)), stderr);
    // Only the first character decides. "t", "T" and "tak" mean yes; Enter alone, "nie", a leading
    // space or the end of the input keep the file.
    char answer[16] = {};
    if (!std::fgets(answer, sizeof answer, stdin))
        return false;
    return answer[0] == 't' || answer[0] == 'T';
}

int report(const CommandLine &parser)
{
    // --child is optional for openRecord but not for a report. This check is what makes
    // child->name valid further down.
    if (!parser.isSet(QStringLiteral("child")))
        return usage(parser, QStringLiteral("Podaj dziecko: report --child IMIĘ -o PLIK.pdf."));
    const QString path = parser.value(QStringLiteral("output"));
    if (path.isEmpty())
        return usage(parser, QStringLiteral("Podaj plik raportu: report --child IMIĘ -o PLIK.pdf."));
    if (QFileInfo(path).isDir())
        return usage(parser, QStringLiteral("%1 to katalog; podaj plik raportu, np. %1/raport.pdf.").arg(path));
    RecordDatabase database;
    std::optional<Child> child;
    if (const std::optional<int> failed = openRecord(parser, database, &child))
        return *failed;
    // Taken once and used for both the figures and the page, so they agree even when midnight
    // passes in between.
    const QDate today = QDate::currentDate();
    // The figures are read before the question about replacing the file, so nobody is asked to
    // give up an old report for one that cannot be made.
    const std::optional<ProgressFigures> figures = readProgress(database, child->name, today);
    if (!figures) {
        err(database.error());
        return 1;
    }
    if (!mayReplace(path))
        return 1;
    if (QString error; !saveProgressPdf(path, child->name, *figures, today, &error)) {
        err(error);
        return 1;
    }
    out(QStringLiteral("Raport postępów dziecka „%1” zapisany w pliku %2.").arg(child->name, path));
    return 0;
}

// The sheets of the chosen words of a game folder, as PDF.
int print(const CommandLine &parser, const QStringList &args)
{
    if (args.size() != 1)
        return usage(parser, QStringLiteral("Podaj jeden katalog gry: print KATALOG_GRY --cards -o PLIK.pdf."));
    // Ties each switch to its kind of sheet; the loop below uses it to insist on a single one.
    const std::pair<const char *, SheetKind> kinds[]{
        {"cards", SheetKind::Cards}, {"table", SheetKind::Table}, {"worksheet", SheetKind::Worksheet}};
    std::optional<SheetKind> kind;
    for (const auto &[name, sheets] : kinds) {
        if (!parser.isSet(QLatin1String(name)))
            continue;
        // A kind found earlier means a second switch was given: with --cards --table the first
        // pass stores Cards and the second ends here, instead of one of them silently winning.
        if (kind)
            return usage(parser, QStringLiteral("Podaj jedno z --cards, --table i --worksheet."));
        kind = sheets;
    }
    if (!kind)
        return usage(parser, QStringLiteral("Podaj, co wydrukować: --cards, --table albo --worksheet."));
    // main has already refused --answers for other commands; this narrows it further to the one
    // kind of sheet that shows pictures.
    if (parser.isSet(QStringLiteral("answers")) && *kind != SheetKind::Worksheet)
        return usage(parser, QStringLiteral("Opcja --answers działa tylko z --worksheet: tylko karty pracy mają "
                                            "obrazki."));
    const QString path = parser.value(QStringLiteral("output"));
    if (path.isEmpty())
        return usage(parser, QStringLiteral("Podaj plik: print KATALOG_GRY --cards -o PLIK.pdf."));
    if (QFileInfo(path).isDir())
        return usage(parser, QStringLiteral("%1 to katalog; podaj plik, np. %1/sylaby.pdf.").arg(path));
    // The last stage is the default, so without --stage the filter below sets no lower limit than
    // the table of stages itself.
    int stage = kLastStage;
    if (parser.isSet(QStringLiteral("stage"))) {
        bool number = false;
        stage = parser.value(QStringLiteral("stage")).toInt(&number);
        // toInt gives 0 for text that is not a number, but the flag is tested as well so that the
        // rule does not hang on that. Both ends count: 1 and kLastStage are accepted.
        if (!number || stage < 1 || stage > kLastStage)
            return usage(parser, QStringLiteral("Etap to liczba od 1 do %1: %2.").arg(kLastStage).arg(stagesText()));
    }
    const ContentFolders folders = ContentFolders::named(args[0]);
    if (!QFileInfo(folders.pictures).isDir()) {
        err(QStringLiteral("%1: katalog z obrazkami nie istnieje").arg(folders.pictures));
        return 1;
    }
    // From here on the pictures' file names stand for the words; --words and then --stage each
    // shorten this list.
    QStringList pictures = PictureList::readNames(folders.pictures);
    if (parser.isSet(QStringLiteral("words"))) {
        const WordChoice choice = chooseWords(pictures, wordsOfList(parser.value(QStringLiteral("words"))));
        // A word without a picture is told but does not stop the printing: the words that were
        // found go on, and if none is left the check for an empty list ends the command.
        for (const QString &missing : choice.missing)
            err(QStringLiteral("Nie ma obrazka do słowa „%1” w katalogu %2.").arg(missing, folders.pictures));
        pictures = choice.pictures;
    }
    // Keeps the chosen stage and the earlier ones: with --stage 3 a word of stage 2 or 3 stays and
    // one of stage 4 goes. It also applies to words named with --words, so both conditions must
    // hold.
    pictures.removeIf([stage](const QString &picture) { return wordStage(PictureNameOf(picture)) > stage; });
    if (pictures.isEmpty()) {
        err(QStringLiteral("Nie ma żadnego słowa do wydruku: żaden obrazek katalogu %1 nie pasuje do wyboru. "
                           "Niczego nie zapisano.")
                .arg(folders.pictures));
        return 1;
    }
    // Asked last, when it is certain that there is something to print, so an empty choice never
    // leads to the question.
    if (!mayReplace(path))
        return 1;
    QString error;
    // The stage is passed on although the words are already filtered, because the syllable table
    // is limited by it too.
    if (!saveSheetsPdf(path,
                       {*kind, sheetWordsOf(pictures), folders.pictures, parser.isSet(QStringLiteral("capitals")), stage,
                        parser.isSet(QStringLiteral("answers"))},
                       &error)) {
        err(error);
        return 1;
    }
    out(QStringLiteral("Zapisano w pliku %1 (%2).").arg(path, wordCountText(static_cast<int>(pictures.size()))));
    return 0;
}

int progress(const CommandLine &parser)
{
    RecordDatabase database;
    std::optional<Child> named;
    if (const std::optional<int> failed = openRecord(parser, database, &named))
        return *failed;
    const QString child = parser.value(QStringLiteral("child"));
    // An empty name asks for the progress of all the children; a name given has already been found
    // in the record by openRecord.
    const std::optional<QList<WordProgress>> rows = database.progress(child);
    if (!rows) {
        err(database.error());
        return 1;
    }
    // CSV is handled before the test for an empty record, so a program reading it gets CSV data
    // and not the sentence meant for a person.
    if (parser.isSet(QStringLiteral("csv"))) {
        // The same bytes serve both ways out: on a terminal they are decoded and made readable,
        // otherwise they are written untouched.
        const QByteArray csv = progressCsv(*rows);
        // The file as it is for a file or a pipe; read on a terminal, what
        // the terminal would obey is shown instead.
        if (isatty(fileno(stdout))) {
            // The byte-order mark is for a spreadsheet, not a reader.
            QString shown = QString::fromUtf8(csv).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // U+FEFF is the byte-order mark after decoding; it is removed just when it is still
            // there, so no character of the header is lost.
            if (shown.startsWith(QChar(0xFEFF)))
                shown.remove(0, 1);
            writeText(terminalText(shown), stdout);
            return 0;
        }
#ifdef Q_OS_WIN
        // Byte for byte as the editor writes it: no \r added before each \n.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        // Written by length and as bytes, not through out, so neither the line ends nor the
        // encoding is changed on the way.
        std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), stdout);
        return 0;
    }
    if (rows->isEmpty()) {
        // Two messages, because an empty record and a child who has not played yet are different
        // news to a teacher.
        out(child.isEmpty() ? QStringLiteral("Nikt jeszcze nie grał: w dzienniku nie ma żadnego słowa.")
                            : QStringLiteral("Dziecko „%1” jeszcze nie grało: w dzienniku nie ma żadnego jego słowa.")
                                  .arg(child.trimmed()));
        return 0;
    }
    writeText(terminalText(progressText(*rows)), stdout);
    return 0;
}

int practice(const CommandLine &parser, const QStringList &args)
{
    if (args.size() != 1)
        return usage(parser, QStringLiteral("Podaj jedną listę słów."));
    // Used when --seed is left out, so a run without the option starts from a fixed value and can
    // be repeated.
    std::uint32_t seed = 1;
    if (parser.isSet(QStringLiteral("seed"))) {
        bool number = false;
        // The flag turns false for text, for a negative number and for one above 4294967295, the
        // largest that fits in 32 bits; the value is not used then.
        seed = parser.value(QStringLiteral("seed")).toUInt(&number);
        if (!number)
            return usage(parser, QStringLiteral("--seed to liczba od 0 do 4294967295, nie „%1”.")
                                     .arg(parser.value(QStringLiteral("seed"))));
    }
    const WordListResult list = readWordList(args.constFirst());
    // A list that cannot be used ends with 2, like a wrong command line, before a line of the
    // input is read.
    if (!list.error.isEmpty()) {
        err(list.error);
        return 2;
    }
#ifdef Q_OS_WIN
    // The protocol's lines end in "\n" alone, as on Linux.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // From here the exchange of lines belongs to practiceOn, and its result is the exit code.
    return practiceOn(list.words, seed, stdin, stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // The options are parsed and checked before an application object is made, so help and most
    // mistakes are answered without starting the graphical part of Qt.
    CommandLine parser = commandLine();
    const QStringList arguments = commandLineArguments(argc, argv);
    if (!parser.parse(arguments)) {
        err(parser.errorText());
        return 2;
    }
    // Comes before the test for a command, so --help and --version work alone.
    if (parser.helpAsked() || parser.versionAsked()) {
        // The plus binds tighter than the question mark: the line end is added to the version text
        // and not to the help text.
        writeText(parser.helpAsked() ? parser.helpText() : parser.versionText() + QLatin1Char('\n'), stdout);
        return 0;
    }
    QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return usage(parser,
                     QStringLiteral("Podaj polecenie: new, check, fill, build, split, stage, progress, report, "
                                    "print albo practice."));
    // Takes the command off the front, so args holds just what follows it and the counts below do
    // not include the command.
    const QString command = args.takeFirst();
    const QString pictures = parser.value(QStringLiteral("pictures"));
    const auto folderCommand = command == QLatin1String("check") || command == QLatin1String("fill");
    if (!pictures.isEmpty() && !folderCommand)
        return usage(parser, QStringLiteral("Opcja --pictures działa tylko z check i fill."));
    // The options of the record's commands, each with the commands it serves.
    struct RecordOption {
        // Must match a long name declared in commandLine, since the parser is asked for the option
        // by it.
        const char *name;
        // This flag and the next say whether the command of that name accepts the option.
        bool progress;
        bool report;
        // The commands as the refusal names them; it is text for the user and has to be kept in
        // step with the two flags by hand.
        const char16_t *serves;
    };
    const RecordOption recordOptions[]{{"child", true, true, u"progress i report"},
                                       {"database", true, true, u"progress i report"},
                                       {"csv", true, false, u"progress"},
                                       {"output", false, true, u"report i print"}};
    const bool progressCommand = command == QLatin1String("progress");
    const bool reportCommand = command == QLatin1String("report");
    const bool printCommand = command == QLatin1String("print");
    for (const RecordOption &option : recordOptions) {
        // print has no flag of its own in the table, because the output file is the one option it
        // shares with these commands.
        const bool printsToo = printCommand && QLatin1String(option.name) == QLatin1String("output");
        // An option given is refused unless one of the three cases allows it. For "report --csv"
        // the progress flag is set but the command is another, and the report flag is not set, so
        // the command ends here.
        if (parser.isSet(QLatin1String(option.name)) && !(progressCommand && option.progress)
            && !(reportCommand && option.report) && !printsToo)
            return usage(parser, QStringLiteral("Opcja --%1 działa tylko z %2.")
                                     .arg(QLatin1String(option.name), QString::fromUtf16(option.serves)));
    }
    for (const char *option : {"cards", "table", "worksheet", "words", "stage", "capitals", "answers"}) {
        if (parser.isSet(QLatin1String(option)) && !printCommand)
            return usage(parser, QStringLiteral("Opcja --%1 działa tylko z print.").arg(QLatin1String(option)));
    }
    // Stops "progress Ola" from showing every child's progress as if the name had been understood;
    // a name has to come with --child.
    if ((progressCommand || reportCommand) && !args.isEmpty())
        return usage(parser,
                     QStringLiteral("Polecenie %1 nie bierze argumentów: %2.").arg(command, args.join(u' ')));
    if (parser.isSet(QStringLiteral("seed")) && command != QLatin1String("practice"))
        return usage(parser, QStringLiteral("Opcja --seed działa tylko z practice."));
    // Needs Qt's core for the database driver but draws nothing, so it gets the small application
    // object and returns before the graphical one is made.
    if (progressCommand) {
        const QCoreApplication core(argc, argv);
        return progress(parser);
    }
    // Works on plain files and streams, so it runs without an application object.
    if (command == QLatin1String("practice"))
        return practice(parser, args);

    // Pictures are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The report's charts are widgets, drawn on no screen.
    const std::unique_ptr<QGuiApplication> app = reportCommand ? std::make_unique<QApplication>(argc, argv)
                                                               : std::make_unique<QGuiApplication>(argc, argv);
    // Both commands return from here, so the tests below deal with the commands that work on words
    // and folders.
    if (reportCommand)
        return report(parser);
    if (printCommand)
        return print(parser, args);

    // No word at all is a wrong command line and ends with 2; a word that is refused later gives 1
    // from eachWord.
    if (command == QLatin1String("split"))
        return args.isEmpty() ? usage(parser, QStringLiteral("Podaj słowa do podziału.")) : eachWord(args, splitLine);
    if (command == QLatin1String("stage"))
        return args.isEmpty() ? usage(parser, QStringLiteral("Podaj słowa.")) : eachWord(args, stageLine);
    // The one command here with two arguments, the list first and the folder second, so it has to
    // come before the test for a single folder.
    if (command == QLatin1String("build")) {
        return args.size() == 2 ? build(args[0], args[1])
                                : usage(parser, QStringLiteral("Podaj listę słów i katalog gry."));
    }
    // An unknown command is noticed only here, after the checks of the options, so a mistyped
    // command given with --csv is first told about the option.
    if (command != QLatin1String("new") && !folderCommand)
        return usage(parser, QStringLiteral("Nieznane polecenie: %1.").arg(command));
    if (args.size() != 1)
        return usage(parser, QStringLiteral("Podaj jeden katalog gry."));
    if (command == QLatin1String("new"))
        return makeNew(args[0]);
    // The pictures folder is empty unless --pictures was given. Just check and fill get this far:
    // new has returned above and other names were refused.
    const ContentFolders folders = ContentFolders::named(args[0], pictures);
    return command == QLatin1String("check") ? check(folders) : fill(folders);
}
