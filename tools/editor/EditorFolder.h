// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Audit.h"
#include "content/Recordings.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace brelonka {

class Voice;

enum class RecordingState { Present, Missing, Broken };

struct RecordingStatus {
    Recording recording;
    RecordingState state = RecordingState::Missing;
    QString fault; // why a broken file cannot be played
};

// A picture of the folder with its word and the state of each recording it needs.
struct EditorWord {
    QString file;        // "bu-ty.jpg"
    QString word;        // "buty"
    QStringList syllables;
    QList<RecordingStatus> recordings;
};

// A game folder as the editor sees it: its pictures with their recordings,
// and everything the content check finds wrong with it. Every change checks
// names with the game's own rules first, never replaces a file it was not
// told to replace, and answers with an empty text or, in Polish, what went
// wrong and what to do.
class EditorFolder {
public:
    // root holds Zasoby (the pictures), Sylaby and Sylabizacja.
    QString open(const QString &root);
    bool isOpen() const { return !m_folders.root.isEmpty(); }
    const ContentFolders &folders() const { return m_folders; }
    const QList<EditorWord> &words() const { return m_words; }
    const QList<Problem> &problems() const { return m_problems; }
    const EditorWord *find(const QString &file) const;
    // Reads the folder again.
    void refresh();

    // An image turned as its camera meant; null, and why in error, when it
    // cannot be read.
    static QImage readImage(const QString &path, QString *error = nullptr);

    // The picture file a word would have: its syllables joined by "-", ".jpg".
    static QString fileFor(const QString &syllabified) { return syllabified + QStringLiteral(".jpg"); }
    // What is wrong with a word as the name of a new picture of this folder.
    QString nameFault(const QString &syllabified) const;

    // The image (JPEG or PNG, any size, turned as its camera meant) as the
    // new picture of the word.
    QString addWord(const QString &image, const QString &syllabified);
    // The picture, the word's recording and its syllabified reading under the
    // new word's names; the syllables' recordings belong to every word that
    // has them and stay.
    QString renameWord(const QString &file, const QString &syllabified);
    // The picture, the word's recording and its syllabified reading to the
    // desktop's trash.
    QString removeWord(const QString &file);

    // A recording made with the voice; an existing file is left alone.
    QString fill(const Recording &recording, Voice &voice);
    // Every missing recording of the folder's good pictures.
    QString fillAll(Voice &voice, int *created = nullptr);
    // Samples from the microphone, trimmed and normalised as the voice's are;
    // replace: the user agreed to replace an existing file.
    QString saveRecording(const Recording &recording, const std::vector<short> &samples, bool replace);

private:
    ContentFolders m_folders;
    QList<EditorWord> m_words;
    QList<Problem> m_problems;
};

QString stateText(RecordingState state);
QString kindText(Recording::Kind kind);

} // namespace brelonka
