// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/WordChoice.h"

#include "catalogue/PictureName.h"

#include <QSet>

namespace brelonka {

namespace {

// How a named word and a picture's word are compared.
QString key(const QString &word)
{
    // NFC makes a letter typed as one code point equal to the same letter stored as a base and an
    // accent; without it "źrebak" could miss its own picture.
    return withoutHyphens(word).normalized(QString::NormalizationForm_C).toLower();
}

} // namespace

// Blank items are dropped: "koza, ,lody," gives koza and lody.
QStringList wordsOfList(const QString &list)
{
    QStringList words;
    for (const QString &word : list.split(QLatin1Char(','))) {
        if (!word.trimmed().isEmpty())
            words.append(word.trimmed());
    }
    return words;
}

WordChoice chooseWords(const QStringList &pictureNames, const QStringList &words)
{
    QSet<QString> wanted;
    for (const QString &word : words)
        wanted.insert(key(word));
    WordChoice choice;
    QSet<QString> found;
    for (const QString &name : pictureNames) {
        const QString spoken = key(spokenNameOf(PictureNameOf(name)));
        if (wanted.contains(spoken)) {
            choice.pictures.append(name);
            // Several pictures may share one spoken word; all of them are chosen.
            found.insert(spoken);
        }
    }
    for (const QString &word : words) {
        if (!found.contains(key(word))) {
            // With no picture for it, "kot,Kot" yields one missing entry, spelled as first typed,
            // because both share a key.
            found.insert(key(word)); // named once
            choice.missing.append(word);
        }
    }
    return choice;
}

} // namespace brelonka
