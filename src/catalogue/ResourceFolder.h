// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

// Folders and files the game looks for in its working folder.
inline const QString kResourceFolder = QStringLiteral("Zasoby");
inline const QString kSyllableFolder = QStringLiteral("Sylaby");
inline const QString kSyllabifiedFolder = QStringLiteral("Sylabizacja");
inline const QString kWrongFileName = QStringLiteral("zle.wav");
inline const QString kApplauseFileName = QStringLiteral("oklaski.wav");
inline const QString kPictureMask = QStringLiteral("*.jpg");
inline constexpr QChar kSeparator = QLatin1Char('/');

// Whether "Zasoby" exists in the current working folder.
bool resourceFolderExists();

// Paths of the sounds. pictureFolder already ends with the separator.
// Paths without the working folder are relative and resolve against it.
QString wordSoundPath(const QString &pictureFolder, const QString &fileName);
QString syllabifiedReadingPath(const QString &fileName);
QString syllabifiedFallbackPath(const QString &pictureFolder, const QString &fileName);
QString syllableSoundPath(const QString &caption);
QString syllableFallbackPath(const QString &pictureFolder, const QString &caption);
// A game folder of its own keeps its recordings beside its pictures: the
// path of relativePath (a syllable's or a syllabified reading's) in the folder
// that holds pictureFolder, when that folder is not the working folder and the
// recording is there; relativePath otherwise.
QString recordingBesidePictures(const QString &pictureFolder, const QString &relativePath);
// A sound the game keeps beside its pictures in the working folder's "Zasoby"
// (the wrong-order sound and the applause).
QString resourceSoundPath(const QString &workingFolder, const QString &fileName);
QString wrongFilePath(const QString &workingFolder);
QString applauseFilePath(const QString &workingFolder);

// The path as the file system spells it: the path itself when it exists,
// otherwise its composed (NFC) or decomposed (NFD) form that does, as a Mac
// or a Linux desktop may have written the name; the path when none exists.
QString existingSpelling(const QString &path);

} // namespace brelonka
