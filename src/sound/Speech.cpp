#include "sound/Speech.h"

#include "board/Board.h"
#include "catalogue/PictureList.h"
#include "catalogue/ResourceFolder.h"
#include "settings/Options.h"
#include "sound/MediaPlayer.h"


namespace brelonka {

Speech::Speech(GameState &state, const Options &options, const PictureList &pictures, TMediaPlayerSki &player,
               Board &board)
    : m_state(state)
    , m_options(options)
    , m_pictures(pictures)
    , m_player(player)
    , m_board(board)
{
}

void Speech::BGrajClick()
{
    if (!m_options.isOn(CheckBox::CBNoGlos))
        playIfExists(m_player, wordSoundPath(m_pictures.pictureFolder(), m_pictures.selectedName()));
    if (m_options.isOn(CheckBox::CBPodpZgas))
        m_state.BGraj.visible = false;
}

void Speech::BSylabizujClick()
{
    // A one-syllable word is its own syllabified reading; like every other
    // sound it is played only when it is there.
    if (!playIfExists(m_player, syllabifiedReadingPath(m_pictures.selectedName())) && m_state.SyllableCount == 1)
        playIfExists(m_player, syllabifiedFallbackPath(m_pictures.pictureFolder(), m_pictures.selectedName()));
    if (m_options.isOn(CheckBox::CBPodpZgas))
        m_state.BSylabizuj.visible = false;
}

void Speech::Label1Click(int n)
{
    if (n == 1 && m_state.Solved && !m_state.SplitShown) {
        BGrajClick();
        return;
    }
    // The release that ends a drag is no request to hear the syllable.
    if (m_state.Dragging)
        return;
    const TextLabel &label = m_state.label(n);
    if (playIfExists(m_player, syllableSoundPath(label.caption))) {
        if (m_board.IsLabelInFrame(label))
            m_state.ClickedInFrame = true;
        m_state.ClickedLabel = n;
        return;
    }
    if (m_state.SyllableCount == 1)
        playIfExists(m_player, syllableFallbackPath(m_pictures.pictureFolder(), label.caption));
}

void Speech::Label1MouseEnter(int n)
{
    if (!m_board.colourOnEnter(n))
        return;
    if (m_options.isOn(CheckBox::CBPlayOnMouseEnter))
        Label1Click(n);
}

} // namespace brelonka
