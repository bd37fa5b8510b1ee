// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

class PictureList;
class TMediaPlayerSki;

// The game's voice: the picture's word, its syllabified reading and single
// syllables, each from its recording when that is there.
class Speech {
public:
    Speech(const PictureList &pictures, TMediaPlayerSki &player);

    // The word of the picture on show, now or at the delay timer's tick.
    void sayWord(bool delayed = false);
    // A one-syllable word is its own syllabified reading.
    void saySyllabified(bool oneSyllable);
    // True when the syllable's own recording played; a one-syllable word
    // falls back to the word's recording, which does not count.
    bool saySyllable(const QString &caption, bool oneSyllable);
    // A syllable of "Znajdź sylabę", the one to find or the one touched, now
    // or at the delay timer's tick: its own recording, or the synthetic
    // voice when it has none, for the exercise is played by ear alone.
    void sayToFind(const QString &caption, bool delayed);
    // The word of a picture all found: its recording, or the voice.
    void sayFoundWord();
    // The word on show by ear alone, for the exercises that are heard: its
    // recording or the voice, now or at the delay timer's tick.
    void sayWordByEar(bool delayed);
    // Its own syllabified reading ("Sylabizacja"), now or at the tick;
    // false when it has none.
    bool sayOwnSyllabified(bool delayed);
    // Has every sound the word on show may need loaded ahead: a child who
    // touches a syllable hears it at once. others: the round's other sounds.
    void prepareWord(const QStringList &captions, const QStringList &others);

private:
    // The recording in the picture folder's own game folder, when it has one.
    QString ownRecording(const QString &relativePath) const;

    const PictureList &m_pictures;
    TMediaPlayerSki &m_player;
};

} // namespace brelonka
