// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace brelonka {

// One recording that a picture needs, with what the voice must say.
struct Recording {
    enum class Kind { Word, Syllable, Syllabified };

    Kind kind;
    QString path;
    QString text;  // plain text, or SSML for the syllabified reading
    bool ssml = false;
};

// Where a game folder keeps its recordings: the working folder holds Sylaby
// and Sylabizacja, the picture folder the pictures and their words.
struct ContentFolders {
    QString root;
    QString pictures;

    // The picture folder is root/Zasoby unless another is named.
    static ContentFolders of(const QString &root, const QString &pictures = {});
    // The folders of a folder a parent names: the game folder, or its Zasoby
    // (without a Zasoby of its own), which stands for the game folder.
    static ContentFolders named(const QString &folder, const QString &pictures = {});
};

// The recordings a picture's word needs. A one-syllable word needs only its
// word: the game says the word for its syllable and its syllabified reading.
QList<Recording> recordingsFor(const ContentFolders &folders, const QString &fileName);

// What a recording says, for a parent: słowo „koza”, sylaba „ko”, słowo
// czytane sylabami.
QString describeRecording(const Recording &recording);

// The syllables read one by one with a clear pause between them.
QString syllabifiedSsml(const QString &pictureName);

} // namespace brelonka
