// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Filler.h"

#include "catalogue/FolderCheck.h"
#include "catalogue/PictureList.h"
#include "content/GameFolder.h"
#include "content/NewFile.h"
#include "sound/Voice.h"
#include "content/Wav.h"

#include <QDir>
#include <QFileInfo>

namespace brelonka {

// Fills a game folder with the recordings it lacks: each text is spoken by the voice, trimmed and
// normalised, then put in place through writeNewFile. fillRecordings gathers the whole list of
// missing paths before it records any, so the total it reports stays fixed. The first error ends
// the run, but finished recordings stay on disk, and a later run takes up only what is still
// missing.
QString recordWithVoice(const Recording &recording, Voice &voice)
{
    const QFileInfo target(recording.path);
    if (!QDir().mkpath(target.path()))
        return QStringLiteral("nie mogę utworzyć katalogu %1").arg(target.path());
    const std::vector<short> samples = trimmedAndNormalised(voice.speak(recording.text, recording.ssml));
    if (samples.empty())
        return QStringLiteral("syntezator mowy nie wytworzył dźwięku dla %1").arg(recording.path);
    return writeNewFile(recording.path, [&samples](const QString &scratch) { return writeWav(scratch, samples); });
}

FillResult fillRecordings(const ContentFolders &folders, Voice &voice,
                          const std::function<void(int, int, const QString &)> &progress)
{
    PictureList pictures;
    pictures.setFolder(folders.pictures);
    QList<Recording> missing;
    QStringList planned;
    for (const QString &name : pictures.names()) {
        if (!pictureNameFaultForTools(name).isEmpty())
            continue;
        for (const Recording &recording : recordingsFor(folders, name)) {
            // Two pictures may both need the syllable ko, and neither finds a file for it yet.
            // planned lets the path in once; a second entry would fail in writeNewFile, because
            // the first had already made the file.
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
        result.error = recordWithVoice(recording, voice);
        if (!result.error.isEmpty())
            return result;
        ++result.created;
    }
    // Reached only when every recording succeeded, so the error overwritten below was empty.
    const MadeFiles sounds = copyGameSounds(folders);
    result.gameSounds = static_cast<int>(sounds.made.size());
    result.error = sounds.error;
    return result;
}

} // namespace brelonka
