/*
 * Checks a content folder and returns its problems, each a path with a Polish message. A picture
 * folder that does not exist ends the audit at once; other faults are collected and the run goes
 * on. Each picture has its name tested first, then its image decoded, then its expected recordings
 * examined. The two game sounds under the root's own Zasoby come last, whatever the pictures gave.
 */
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

// The game's message on one line.
QString oneLine(const QString &message)
{
    return message.simplified();
}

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
        problems.append({recording.path, QStringLiteral("brak nagrania (%1, do %2)").arg(describe(recording), picture)});
        return;
    }
    // wavFault is asked only about a file that can be read, so a missing permission gets its own
    // message. An empty text means no fault.
    const QString fault = file.isReadable() ? wavFault(recording.path) : QStringLiteral("brak prawa odczytu");
    if (!fault.isEmpty())
        problems.append({recording.path, QStringLiteral("nagranie nie daje się odczytać: %1").arg(fault)});
}

} // namespace

QList<Problem> auditFolder(const ContentFolders &folders)
{
    QList<Problem> problems;
    if (!QFileInfo(folders.pictures).isDir()) {
        problems.append({folders.pictures, QStringLiteral("nie ma takiego katalogu z obrazkami")});
        return problems;
    }
    PictureList pictures;
    pictures.setFolder(folders.pictures);
    // An empty folder is reported without returning: the picture loop then has nothing to do, and
    // the game sounds are still checked.
    if (pictures.count() == 0)
        problems.append({folders.pictures, QStringLiteral("Brak obrazków typu JPG w wybranym katalogu.")});

    QStringList checked;
    for (const QString &name : pictures.names()) {
        const QString path = pictures.pictureFolder() + name;
        const QString fault = pictureNameFault(name);
        if (!fault.isEmpty()) {
            problems.append({path, oneLine(fault)});
            // A picture with a faulty name gets this one problem; neither its image nor its
            // recordings are looked at.
            continue;
        }
        QImageReader reader(path);
        // The whole image is decoded, since a file may exist under a .jpg name and still be
        // damaged.
        if (reader.read().isNull())
            problems.append({path, QStringLiteral("obrazek nie daje się odczytać: %1").arg(reader.errorString())});
        for (const Recording &recording : recordingsFor(folders, name)) {
            // A syllable shared by several words is reported once.
            if (checked.contains(recording.path))
                continue;
            checked.append(recording.path);
            auditRecording(recording, name, problems);
        }
    }

    // The wrong-order sound and the applause live in the working folder's Zasoby.
    for (const QString &name : {kWrongFileName, kApplauseFileName}) {
        const QString path = folders.root + kSeparator + kResourceFolder + kSeparator + name;
        // Existence is tested first, so an absent sound is reported as missing and not as
        // unreadable.
        if (!QFileInfo::exists(path))
            problems.append({path, QStringLiteral("brak dźwięku gry")});
        else if (const QString fault = wavFault(path); !fault.isEmpty())
            problems.append({path, QStringLiteral("nagranie nie daje się odczytać: %1").arg(fault)});
    }
    return problems;
}

} // namespace brelonka
