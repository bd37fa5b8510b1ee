// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Audit.h"

#include "catalogue/FolderCheck.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "catalogue/ResourceFolder.h"
#include "content/StaleRecordings.h"
#include "content/Wav.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QStringDecoder>

#ifndef Q_OS_WIN
#include <dirent.h>
#endif

namespace brelonka {

namespace {

// Adds at most one kind of problem for a recording: missing, then unreadable, then out of date.
// Each early return keeps a later check from running on a file that already failed.
void auditRecording(const Recording &recording, const QString &picture, const QList<StaleRecording> &stale,
                    QList<Problem> &problems)
{
    // The file is looked up by the spelling found on disk, but the problems name recording.path as
    // it was asked for.
    const QFileInfo file(existingSpelling(recording.path));
    if (!file.exists()) {
        problems.append(
            {recording.path, QStringLiteral("brak nagrania (%1, obrazek %2)").arg(describeRecording(recording), picture)});
        return;
    }
    // The order matters: wavFault opens only something that is a file and can be read, so a
    // directory or a lack of permission gets its own message.
    const QString fault = !file.isFile()       ? QStringLiteral("to nie jest plik")
                          : !file.isReadable() ? QStringLiteral("brak uprawnień do odczytu")
                                               : wavFault(file.filePath());
    if (!fault.isEmpty()) {
        problems.append({recording.path, QStringLiteral("nagranie nie daje się odczytać: %1").arg(fault)});
        return;
    }
    for (const StaleRecording &mark : stale) {
        // Only the recording's side is cleaned here, "a//b.wav" becoming "a/b.wav", so a mark
        // matches only if its own path is already in clean form.
        if (mark.path == QDir::cleanPath(recording.path))
            problems.append({recording.path, QStringLiteral("nagranie jest nieaktualne: mówi jeszcze „%1”; nagraj "
                                                            "je od nowa")
                                                 .arg(mark.oldWord)});
    }
}

// A Qt message handler is a plain function pointer and cannot capture, so it reaches the current
// list through this pointer. It is null outside pictureDecodes, which must therefore not run twice
// at once.
QStringList *g_decoderWarnings = nullptr;

// Decodes the whole picture. The JPEG decoder fills a cut-off file with grey
// and only warns, so its warnings count as faults too.
bool pictureDecodes(const QString &path)
{
    QStringList warnings;
    g_decoderWarnings = &warnings;
    // While installed, the handler keeps messages to itself and passes none on, so the previous
    // one must be put back before returning.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            // Everything but debug output counts against the picture, informational messages
            // included.
            if (type != QtDebugMsg && g_decoderWarnings)
                g_decoderWarnings->append(message);
        });
    // Reads the pixels, not just the header, as damage further into the file shows only then.
    const bool decoded = !QImageReader(path).read().isNull();
    qInstallMessageHandler(previous);
    g_decoderWarnings = nullptr;
    return decoded && warnings.isEmpty();
}

// Names of "*.jpg" files that are not UTF-8, which Qt's listings leave out;
// shown with replacement marks for the bytes that are not.
QStringList namesNotInUtf8(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_WIN
    // Windows keeps every name in UTF-16.
    Q_UNUSED(folder);
    return names;
#else
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (!raw.toLower().endsWith(".jpg"))
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8(raw);
        if (utf8.hasError())
            names.append(name);
    }
    ::closedir(dir);
    names.sort();
    return names;
#endif
}

// Why the game leaves out a file of its picture folder that is not named
// like a picture, or an empty text for the files it uses.
// A file name as the file system tells it from others: composed, as the game
// finds a recording in either form, and on Windows, whose file systems ignore
// letter case, in one case ("Kak-Tus.JPG" plays "kaktus.wav").
QString usedKey(const QString &name)
{
    const QString composed = name.normalized(QString::NormalizationForm_C);
#ifdef Q_OS_WIN
    return composed.toCaseFolded();
#else
    return composed;
#endif
}

QString whyUnused(const QFileInfo &entry, const QSet<QString> &used)
{
    static const QStringList kPictureSuffixes{
        QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("jfif"), QStringLiteral("png"),
        QStringLiteral("gif"),  QStringLiteral("bmp"), QStringLiteral("webp"), QStringLiteral("tif"),
        QStringLiteral("tiff"), QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("svg"),
    };
    if (used.contains(usedKey(entry.fileName())))
        return {};
    if (entry.isDir())
        return QStringLiteral("to katalog; gra nie szuka obrazków w katalogach wewnątrz Zasoby");
    const QString suffix = entry.suffix().toLower();
    if (suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpe") || suffix == QLatin1String("jfif"))
        return QStringLiteral("gra pokazuje tylko pliki .jpg; zmień końcówkę nazwy na .jpg");
    if (kPictureSuffixes.contains(suffix))
        return QStringLiteral("gra pokazuje tylko pliki .jpg; zapisz ten obrazek jako .jpg albo dodaj go w "
                              "edytorze (brelonka-edytor)");
    if (suffix == QLatin1String("wav"))
        return QStringLiteral("nie ma obrazka z tym słowem; gra nie odtworzy tego nagrania");
    return QStringLiteral("gra pokazuje tylko pliki .jpg i nie używa tego pliku");
}

} // namespace

QList<Problem> auditFolder(const ContentFolders &folders)
{
    QList<Problem> problems;
    if (!QFileInfo(folders.pictures).isDir()) {
        problems.append({folders.pictures, QStringLiteral("katalog z obrazkami nie istnieje")});
        return problems;
    }
    PictureList pictures;
    pictures.setFolder(folders.pictures);
    if (pictures.count() == 0)
        problems.append({folders.pictures, QStringLiteral("Brak obrazków typu JPG w wybranym katalogu.")});

    // Named like a picture, but left out of the game's list.
    const QFileInfoList named = QDir(folders.pictures)
                                    .entryInfoList({kPictureMask}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const QSet<QString> listed(pictures.names().begin(), pictures.names().end());
    for (const QFileInfo &entry : named) {
        if (listed.contains(entry.fileName()))
            continue;
        QString why;
        if (entry.isSymLink() && !entry.exists())
            why = QStringLiteral("dowiązanie nie prowadzi do pliku; gra je pomija");
        else if (entry.isDir())
            why = QStringLiteral("to katalog, a nie obrazek; gra go pomija");
        else if (!entry.isFile())
            why = QStringLiteral("to nie jest zwykły plik; gra go pomija");
        if (!why.isEmpty())
            problems.append({entry.filePath(), why});
    }
    for (const QString &name : namesNotInUtf8(folders.pictures))
        problems.append({QDir(folders.pictures).filePath(name),
                         QStringLiteral("nazwa pliku nie jest zapisana w UTF-8; gra pomija ten plik, zmień jego nazwę")});

    // The wrong-order sound and the applause live in the working folder's Zasoby.
    QStringList gameSounds;
    for (const QString &name : {kWrongFileName, kApplauseFileName})
        gameSounds.append(resourceSoundPath(folders.root, name));

    // The files of the picture folder the game uses: its pictures, their
    // words' recordings and the game's sounds.
    QSet<QString> used;
    for (const QString &name : listed)
        used.insert(usedKey(name));
    for (const QString &path : gameSounds)
        used.insert(usedKey(QFileInfo(path).fileName()));
    const QList<StaleRecording> stale = StaleRecordings::read(folders);
    QStringList checked;
    for (const QString &name : pictures.names()) {
        const QString path = pictures.pictureFolder() + name;
        used.insert(usedKey(QFileInfo(wordSoundPath(pictures.pictureFolder(), name)).fileName()));
        const QString fault = pictureNameFaultForTools(name);
        if (!fault.isEmpty()) {
            // The game's message on one line; the name keeps any control
            // character it has, for the line to show as such.
            problems.append({path, QString(fault).replace(name, QStringLiteral("%1")).simplified().arg(name), true});
            continue;
        }
        if (const QString odd = charactersNoWordHolds(PictureNameOf(name)); !odd.isEmpty())
            problems.append({path, QStringLiteral("w nazwie są znaki, których słowo nie może mieć: „%1”; słowo to "
                                                  "same litery, a sylaby rozdziela „-”")
                                       .arg(odd)});
        if (!QFileInfo(path).isReadable() || !pictureDecodes(path))
            problems.append({path, QStringLiteral("obrazek jest uszkodzony albo nie jest plikiem JPEG")});
        const QList<Recording> recordings = recordingsFor(folders, name);
        if (gameSounds.contains(recordings.first().path)) {
            problems.append({path, QStringLiteral("nagranie tego słowa ma tę samą nazwę co dźwięk gry; "
                                                  "zmień nazwę obrazka")});
            continue;
        }
        for (const Recording &recording : recordings) {
            // A syllable shared by several words is reported once.
            if (checked.contains(recording.path))
                continue;
            checked.append(recording.path);
            auditRecording(recording, name, stale, problems);
        }
    }

    const QFileInfoList entries =
        QDir(folders.pictures).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (QDir::match(kPictureMask, entry.fileName()))
            continue; // named like a picture: checked above
        if (const QString why = whyUnused(entry, used); !why.isEmpty())
            problems.append({entry.filePath(), why});
    }

    for (const QString &path : gameSounds) {
        if (!QFileInfo::exists(path))
            problems.append({path, QStringLiteral("brak dźwięku gry")});
        else if (const QString fault = wavFault(path); !fault.isEmpty())
            problems.append({path, QStringLiteral("nagranie nie daje się odczytać: %1").arg(fault)});
    }
    return problems;
}

// Gives the problem as one printable line. A line break in a file name comes out as a backslash
// and "n", and the character 7 as "\x07", so a name cannot split the report or act on the
// terminal.
QString problemLine(const Problem &problem)
{
    QString line;
    // Both texts go into one arg() call, which fills the places together; a "%2" inside the path
    // is then left as it is.
    for (const QChar c : QStringLiteral("%1: %2").arg(problem.path, problem.message)) {
        if (c == QLatin1Char('\n'))
            line += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            line += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

} // namespace brelonka
