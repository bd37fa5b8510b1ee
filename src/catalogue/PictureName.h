// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace brelonka {

// A picture's file name spells its word: the syllables joined by "-", then ".jpg".

// The file name less its last four characters (the extension in any letter
// case), its letters composed (NFC); empty for names of four characters or fewer.
QString PictureNameOf(const QString &fileName);

// The text with every "-" removed; also what a caption with the hint's dash reads as.
QString withoutHyphens(QString text);

// The picture name with every "-" removed: how the word is spelt and spoken.
QString spokenNameOf(const QString &pictureName);

// The characters of a word, or of a word split by "-", that a word cannot
// hold: anything but letters and "-", each once, in the order met.
QString charactersNoWordHolds(const QString &syllabified);

// The picture name cut at each "-"; a run of hyphens is a single cut.
QStringList syllablesOf(const QString &pictureName);

// One more than the number of "-" in the name.
int syllableCountOf(const QString &name);

} // namespace brelonka
