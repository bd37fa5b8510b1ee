#include "sound/Speech.h"

#include "catalogue/PictureList.h"
#include "catalogue/ResourceFolder.h"
#include "sound/MediaPlayer.h"

namespace brelonka {

Speech::Speech(const PictureList &pictures, TMediaPlayerSki &player)
    : m_pictures(pictures)
    , m_player(player)
{
}

void Speech::sayWord(bool delayed)
{
    m_player.play(wordSoundPath(m_pictures.pictureFolder(), m_pictures.selectedName()), delayed);
}

void Speech::saySyllabified(bool oneSyllable)
{
    if (!m_player.play(syllabifiedReadingPath(m_pictures.selectedName())) && oneSyllable)
        m_player.play(syllabifiedFallbackPath(m_pictures.pictureFolder(), m_pictures.selectedName()));
}

bool Speech::saySyllable(const QString &caption, bool oneSyllable)
{
    if (m_player.play(syllableSoundPath(caption)))
        return true;
    if (oneSyllable)
        m_player.play(syllableFallbackPath(m_pictures.pictureFolder(), caption));
    return false;
}

} // namespace brelonka
