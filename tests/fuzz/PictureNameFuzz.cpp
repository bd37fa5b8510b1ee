// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture's file name, from any bytes: its word, syllables, spoken name,
// the verdict of the name rules and the paths of its sounds.
#include "catalogue/FolderCheck.h"
#include "catalogue/PictureName.h"
#include "catalogue/ResourceFolder.h"
#include "fuzz/FuzzInput.h"

using namespace brelonka;
using namespace brelonka::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString fileName = QString::fromUtf8(bytesOf(data, size));
    const QString name = PictureNameOf(fileName);
    const QString spoken = spokenNameOf(name);
    const QStringList syllables = syllablesOf(name);
    require(!spoken.contains(QLatin1Char('-')));
    require(syllableCountOf(name) == name.count(QLatin1Char('-')) + 1);
    require(syllables.join(QString()) == spoken);

    // A picture's name the rules accept is a word the board can lay out (the
    // list holds only "*.jpg" names; the rules look at the name before it).
    if (fileName.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) && pictureNameFault(fileName).isEmpty()) {
        require(!syllables.isEmpty() && syllables.size() <= MaxSyllables);
        for (const QString &syllable : syllables)
            require(!syllable.isEmpty());
    }

    const QString folder = QStringLiteral("/gra/Zasoby/");
    require(wordSoundPath(folder, fileName).startsWith(folder));
    syllabifiedReadingPath(fileName);
    syllabifiedFallbackPath(folder, fileName);
    for (const QString &syllable : syllables) {
        syllableSoundPath(syllable);
        syllableFallbackPath(folder, syllable);
    }
    return 0;
}
