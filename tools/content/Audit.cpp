#include "content/Audit.h"

#include "catalogue/FolderCheck.h"
#include "catalogue/PictureList.h"
#include "catalogue/ResourceFolder.h"
#include "content/Wav.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace brelonka {

namespace {

QString describe(const Recording &recording)
{
    switch (recording.kind) {
    case Recording::Kind::Word:
        return QStringLiteral("słowo „%1”").arg(recording.text);
    case Recording::Kind::Syllable:
        return QStringLiteral("sylaba „%1”").arg(recording.text);
    case Recording::Kind::Syllabified:
        return QStringLiteral("słowo czytane sylabami");
    }
    return {};
}

void auditRecording(const Recording &recording, const QString &picture, QList<Problem> &problems)
{
    const QFileInfo file(recording.path);
    if (!file.exists()) {
        problems.append(
            {recording.path, QStringLiteral("brak nagrania (%1, obrazek %2)").arg(describe(recording), picture)});
        return;
    }
    const QString fault = !file.isFile()       ? QStringLiteral("to nie jest plik")
                          : !file.isReadable() ? QStringLiteral("brak uprawnień do odczytu")
                                               : wavFault(recording.path);
    if (!fault.isEmpty())
        problems.append({recording.path, QStringLiteral("nagranie nie daje się odczytać: %1").arg(fault)});
}

QStringList *g_decoderWarnings = nullptr;

// Decodes the whole picture. The JPEG decoder fills a cut-off file with grey
// and only warns, so its warnings count as faults too.
bool pictureDecodes(const QString &path)
{
    QStringList warnings;
    g_decoderWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type != QtDebugMsg && g_decoderWarnings)
                g_decoderWarnings->append(message);
        });
    const bool decoded = !QImageReader(path).read().isNull();
    qInstallMessageHandler(previous);
    g_decoderWarnings = nullptr;
    return decoded && warnings.isEmpty();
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

    // The wrong-order sound and the applause live in the working folder's Zasoby.
    QStringList gameSounds;
    for (const QString &name : {kWrongFileName, kApplauseFileName})
        gameSounds.append(resourceSoundPath(folders.root, name));

    QStringList checked;
    for (const QString &name : pictures.names()) {
        const QString path = pictures.pictureFolder() + name;
        const QString fault = pictureNameFault(name);
        if (!fault.isEmpty()) {
            problems.append({path, fault.simplified()}); // the game's message, on one line
            continue;
        }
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
            auditRecording(recording, name, problems);
        }
    }

    for (const QString &path : gameSounds) {
        if (!QFileInfo::exists(path))
            problems.append({path, QStringLiteral("brak dźwięku gry")});
        else if (const QString fault = wavFault(path); !fault.isEmpty())
            problems.append({path, QStringLiteral("nagranie nie daje się odczytać: %1").arg(fault)});
    }
    return problems;
}

} // namespace brelonka
