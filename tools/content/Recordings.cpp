// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Recordings.h"

#include "catalogue/PictureName.h"
#include "catalogue/ResourceFolder.h"

#include <QDir>
#include <QFileInfo>

namespace brelonka {

// Works out which sound files a picture needs, where they belong and what the voice must say for
// each. ContentFolders settles the root and the picture folder first, and recordingsFor builds its
// paths from them without looking at the disk, so its list holds existing recordings as well as
// missing ones. The word comes first, then each different syllable, then the syllabified reading.
ContentFolders ContentFolders::of(const QString &root, const QString &pictures)
{
    const QString cleanRoot = QDir::cleanPath(root);
    return {cleanRoot, pictures.isEmpty() ? cleanRoot + kSeparator + kResourceFolder : QDir::cleanPath(pictures)};
}

ContentFolders ContentFolders::named(const QString &folder, const QString &pictures)
{
    const QFileInfo named(QDir::cleanPath(folder));
    // With /gra/Zasoby the root becomes /gra, so the syllables are sought beside Zasoby and not
    // inside it. The folder stays the root itself if it holds a Zasoby directory of its own or if
    // the caller names a picture folder.
    if (pictures.isEmpty() && named.fileName() == kResourceFolder
        && !QFileInfo(named.filePath() + kSeparator + kResourceFolder).isDir())
        return of(named.path());
    return of(folder, pictures);
}

QString describeRecording(const Recording &recording)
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

QString syllabifiedSsml(const QString &pictureName)
{
    QStringList escaped;
    // The syllables go into XML, where a bare & or < from a name would break the markup.
    for (const QString &syllable : syllablesOf(pictureName))
        escaped.append(syllable.toHtmlEscaped());
    // About 400 ms between syllables; a comma gives only half of that.
    return QStringLiteral("<speak>") + escaped.join(QStringLiteral("<break time=\"400ms\"/>"))
        + QStringLiteral("</speak>");
}

QList<Recording> recordingsFor(const ContentFolders &folders, const QString &fileName)
{
    const QString pictureName = PictureNameOf(fileName);
    const QString pictureFolder = folders.pictures + kSeparator;
    QList<Recording> recordings;
    recordings.append({Recording::Kind::Word, wordSoundPath(pictureFolder, fileName), spokenNameOf(pictureName)});

    const QStringList syllables = syllablesOf(pictureName);
    if (syllables.size() < 2)
        return recordings;
    QStringList seen;
    for (const QString &syllable : syllables) {
        // Equal syllables share one file. A name split into ma and ma gets one syllable recording,
        // yet it still counts as two syllables above and so gets its syllabified reading.
        if (seen.contains(syllable))
            continue;
        seen.append(syllable);
        recordings.append({Recording::Kind::Syllable,
                           folders.root + kSeparator + syllableSoundPath(syllable), syllable});
    }
    // The last value sets ssml: this text is markup, and recordWithVoice passes the flag on to the
    // voice.
    recordings.append({Recording::Kind::Syllabified,
                       folders.root + kSeparator + syllabifiedReadingPath(fileName), syllabifiedSsml(pictureName),
                       true});
    return recordings;
}

} // namespace brelonka
