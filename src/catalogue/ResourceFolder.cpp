// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/ResourceFolder.h"

#include "catalogue/PictureName.h"

#include <QDir>
#include <QFileInfo>

namespace brelonka {

namespace {

const QString kWav = QStringLiteral(".wav");

} // namespace

bool resourceFolderExists()
{
    return QDir(kResourceFolder).exists();
}

// Hyphens leave only the word's part of a path: a picture folder such as
// "gry-dla-dzieci" keeps its own.
QString wordSoundPath(const QString &pictureFolder, const QString &fileName)
{
    // The folder must already end with the separator: "gry/" and "bu-ty.jpg" give "gry/buty.wav".
    return pictureFolder + spokenNameOf(PictureNameOf(fileName)) + kWav;
}

QString syllabifiedReadingPath(const QString &fileName)
{
    // The hyphens stay here: "bu-ty.jpg" is read out by "bu-ty.wav".
    return kSyllabifiedFolder + kSeparator + PictureNameOf(fileName) + kWav;
}

QString syllabifiedFallbackPath(const QString &pictureFolder, const QString &fileName)
{
    return pictureFolder + PictureNameOf(fileName) + kWav;
}

QString syllableSoundPath(const QString &caption)
{
    // A caption may carry the hint's trailing "-"; the file names the bare syllable.
    return withoutHyphens(kSyllableFolder + kSeparator + caption + kWav);
}

QString syllableFallbackPath(const QString &pictureFolder, const QString &caption)
{
    // Hyphens are removed before the folder is joined, so its own survive: the caption "bu-" gives
    // "bu.wav".
    return pictureFolder + withoutHyphens(caption + kWav);
}

QString recordingBesidePictures(const QString &pictureFolder, const QString &relativePath)
{
    QDir gameFolder(pictureFolder);
    if (!gameFolder.cdUp())
        return relativePath;
    // Canonical paths have links resolved, so one folder reached by two routes compares equal. A
    // folder that does not exist gives an empty text. In the working folder itself the relative
    // path already leads to the same place.
    const QString game = gameFolder.canonicalPath();
    if (game.isEmpty() || game == QDir::current().canonicalPath())
        return relativePath;
    // existingSpelling() hands back its input when it finds nothing, so the isFile() test below
    // still decides, and turns down a folder of that name.
    const QString own = existingSpelling(game + kSeparator + relativePath);
    return QFileInfo(own).isFile() ? own : relativePath;
}

QString resourceSoundPath(const QString &workingFolder, const QString &fileName)
{
    return workingFolder + kSeparator + kResourceFolder + kSeparator + fileName;
}

QString wrongFilePath(const QString &workingFolder)
{
    return resourceSoundPath(workingFolder, kWrongFileName);
}

QString applauseFilePath(const QString &workingFolder)
{
    return resourceSoundPath(workingFolder, kApplauseFileName);
}

QString existingSpelling(const QString &path)
{
    // The spelling as given wins over the other forms.
    if (QFileInfo::exists(path))
        return path;
    // A letter such as "ż" may be stored as one character or as "z" and a combining dot; both are
    // tried.
    for (const QString::NormalizationForm form : {QString::NormalizationForm_C, QString::NormalizationForm_D}) {
        const QString other = path.normalized(form);
        if (other != path && QFileInfo::exists(other))
            return other;
    }
    // Nothing found: the path goes back unchanged, so a result does not prove that the file
    // exists.
    return path;
}

} // namespace brelonka
