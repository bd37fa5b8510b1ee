/*
 * Creates the recordings a picture folder lacks by having a Voice speak them. It first gathers the
 * missing paths over the pictures with a valid name, then records them one by one and stops at the
 * first failure. Recordings already present are left alone, so a run that stopped can be repeated
 * and takes up what is still missing.
 */
#include "content/Filler.h"

#include "catalogue/FolderCheck.h"
#include "catalogue/PictureList.h"
#include "content/Voice.h"
#include "content/Wav.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brelonka {

namespace {

QString record(const Recording &recording, Voice &voice)
{
    const QFileInfo target(recording.path);
    if (!QDir().mkpath(target.path()))
        return QStringLiteral("nie mogę utworzyć katalogu %1").arg(target.path());
    const std::vector<short> samples = trimmedAndNormalised(voice.speak(recording.text, recording.ssml));
    if (samples.empty())
        return QStringLiteral("głos nie powiedział nic dla %1").arg(recording.path);

    // Written aside, then moved into place only if nothing appeared there meanwhile.
    const QString partial = target.path() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".part");
    // For koza.wav the partial file is ".koza.wav.part" in the same folder, so a half-written
    // recording does not bear the final name.
    if (const QString fault = writeWav(partial, samples); !fault.isEmpty()) {
        QFile::remove(partial);
        return QStringLiteral("nie mogę zapisać %1: %2").arg(recording.path, fault);
    }
    // QFile::rename does not overwrite; a file that turned up while the voice spoke stays, and
    // this take is dropped with an error.
    if (!QFile::rename(partial, recording.path)) {
        QFile::remove(partial);
        return QStringLiteral("nie mogę zapisać %1").arg(recording.path);
    }
    return {};
}

} // namespace

FillResult fillRecordings(const ContentFolders &folders, Voice &voice,
                          const std::function<void(int, int, const QString &)> &progress)
{
    PictureList pictures;
    pictures.setFolder(folders.pictures);
    QList<Recording> missing;
    QStringList planned;
    for (const QString &name : pictures.names()) {
        if (!pictureNameFault(name).isEmpty())
            continue;
        for (const Recording &recording : recordingsFor(folders, name)) {
            // Words can share a syllable; planning its path once keeps it from being spoken twice
            // and keeps the total given to progress right.
            if (!QFileInfo::exists(recording.path) && !planned.contains(recording.path)) {
                planned.append(recording.path);
                missing.append(recording);
            }
        }
    }

    FillResult result;
    for (const Recording &recording : missing) {
        if (progress)
            progress(result.created + 1, static_cast<int>(missing.size()), recording.path);
        result.error = record(recording, voice);
        if (!result.error.isEmpty())
            return result;
        ++result.created;
    }
    return result;
}

} // namespace brelonka
