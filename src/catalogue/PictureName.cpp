// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/PictureName.h"

namespace brelonka {

QString PictureNameOf(const QString &fileName)
{
    // Composed, whatever the file system wrote: a Mac stores "ż" as "z" and a
    // combining dot, which would show as two marks and never match a caption.
    return fileName.size() <= 4 ? QString()
                                : fileName.first(fileName.size() - 4).normalized(QString::NormalizationForm_C);
}

QString withoutHyphens(QString text)
{
    return text.remove(QLatin1Char('-'));
}

QString spokenNameOf(const QString &pictureName)
{
    return withoutHyphens(pictureName);
}

QString charactersNoWordHolds(const QString &syllabified)
{
    QString found;
    for (const QChar c : syllabified) {
        if (!c.isLetter() && c != u'-' && !found.contains(c))
            found += c;
    }
    return found;
}

QStringList syllablesOf(const QString &pictureName)
{
    QStringList syllables;
    QString current;
    for (qsizetype p = 0; p < pictureName.size();) {
        if (pictureName[p] == QLatin1Char('-')) {
            syllables.append(current);
            current.clear();
            while (p < pictureName.size() && pictureName[p] == QLatin1Char('-'))
                ++p;
        } else {
            current.append(pictureName[p++]);
        }
    }
    syllables.append(current);
    return syllables;
}

int syllableCountOf(const QString &name)
{
    return static_cast<int>(name.count(QLatin1Char('-'))) + 1;
}

} // namespace brelonka
