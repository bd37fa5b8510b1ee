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

// Stale: present, but kept from before the word was renamed; it says the old word.
enum class RecordingState { Present, Missing, Broken, Stale };

// What a rename does with the word's own recordings (its word and its
// syllabified reading): they say the old word.
enum class OldRecordings { KeepAsStale, Trash };

struct RecordingStatus {
    Recording recording;
    RecordingState state = RecordingState::Missing;
    QString fault; // why a broken file cannot be played; for a stale one, the old word
};

// A picture of the folder with its word and the state of each recording it needs.
struct EditorWord {
    QString file;        // "bu-ty.jpg"
    QString word;        // "buty"
    QStringList syllables;
    QList<RecordingStatus> recordings;

    // How many of its recordings are in the state.
    int count(RecordingState state) const;
    bool complete() const { return count(RecordingState::Present) == recordings.size(); }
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
    // What is wrong with a word as the name of a new picture of this folder;
    // word, when given, is the word the syllables must spell; renamed, the
    // picture being renamed, which may keep its word in another split.
    QString nameFault(const QString &syllabified, const QString &word = {}, const QString &renamed = {}) const;

    // An image as the game's picture will be: no bigger than the game needs,
    // what was see-through white.
    static QImage pictureFor(QImage image);
    // The image (any size, turned as its camera meant) as the new picture of
    // the word; word, when given, is the word the syllables must spell.
    QString addWord(const QImage &image, const QString &syllabified, const QString &word = {});
    // The picture under the new word's name; the word's recording and its
    // syllabified reading too, marked stale, or to the trash. The syllables'
    // recordings belong to every word that has them and stay.
    QString renameWord(const QString &file, const QString &syllabified, OldRecordings old);
    // The picture, the word's recording and its syllabified reading to the
    // desktop's trash.
    QString removeWord(const QString &file);

    // A recording made with the voice; an existing file is left alone unless
    // replace (the user agreed to replace it: a damaged or stale one).
    QString fill(const Recording &recording, Voice &voice, bool replace = false);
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
