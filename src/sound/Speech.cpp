// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/Speech.h"

#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "catalogue/ResourceFolder.h"
#include "sound/MediaPlayer.h"

#include <QStringList>

namespace brelonka {

// Turns a request for a word or syllable into file paths and hands them to the shared player.
// Folder and word are read from the picture list at each call, so the same call follows the
// selection. The player's play() answers only whether the file exists, and that answer picks the
// next step: a fallback recording, the synthetic voice or silence. prepareWord() lists the same
// recordings ahead of need, so a path added to one of the say methods belongs there too.
Speech::Speech(const PictureList &pictures, TMediaPlayerSki &player)
    : m_pictures(pictures)
    , m_player(player)
{
}

QString Speech::ownRecording(const QString &relativePath) const
{
    return recordingBesidePictures(m_pictures.pictureFolder(), relativePath);
}

void Speech::sayWord(bool delayed)
{
    m_player.play(wordSoundPath(m_pictures.pictureFolder(), m_pictures.selectedName()), delayed);
}

void Speech::saySyllabified(bool oneSyllable)
{
    if (!m_player.play(ownRecording(syllabifiedReadingPath(m_pictures.selectedName()))) && oneSyllable)
        m_player.play(syllabifiedFallbackPath(m_pictures.pictureFolder(), m_pictures.selectedName()));
}

bool Speech::saySyllable(const QString &caption, bool oneSyllable)
{
    if (m_player.play(ownRecording(syllableSoundPath(caption))))
        return true;
    if (oneSyllable)
        m_player.play(syllableFallbackPath(m_pictures.pictureFolder(), caption));
    return false;
}

void Speech::sayToFind(const QString &caption, bool delayed)
{
    // play() refuses a missing file before it arms the timer, so the voice can take the same delay
    // without two sounds waiting.
    if (!m_player.play(ownRecording(syllableSoundPath(caption)), delayed))
        m_player.speak(caption, delayed);
}

void Speech::sayFoundWord()
{
    sayWordByEar(false);
}

void Speech::sayWordByEar(bool delayed)
{
    const QString name = m_pictures.selectedName();
    if (!m_player.play(wordSoundPath(m_pictures.pictureFolder(), name), delayed))
        m_player.speak(spokenNameOf(PictureNameOf(name)), delayed);
}

bool Speech::sayOwnSyllabified(bool delayed)
{
    return m_player.play(ownRecording(syllabifiedReadingPath(m_pictures.selectedName())), delayed);
}

void Speech::prepareWord(const QStringList &captions, const QStringList &others)
{
    const QString folder = m_pictures.pictureFolder();
    const QString name = m_pictures.selectedName();
    const bool oneSyllable = captions.size() == 1;
    // Paths go in unchecked, since preload() drops missing files and duplicates. One caption gives
    // five paths, fallbacks included; two captions give four.
    QStringList paths{wordSoundPath(folder, name), ownRecording(syllabifiedReadingPath(name))};
    if (oneSyllable)
        paths.append(syllabifiedFallbackPath(folder, name));
    for (const QString &caption : captions) {
        paths.append(ownRecording(syllableSoundPath(caption)));
        if (oneSyllable)
            paths.append(syllableFallbackPath(folder, caption));
    }
    m_player.preload(paths + others);
}

} // namespace brelonka
