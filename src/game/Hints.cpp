// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Hints.h"

#include "board/Board.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "seams/Timer.h"

namespace brelonka {

// Finds the first syllable of the word that the line does not yet have in its place, and draws the
// child's eye to it. BTipForNextLabelClick compares the line with the word and hands the label to
// startBlink, which rings it in steady mode or else starts the timer. Each tick then runs
// TBlinkSylabaTimer until the ticks run out, and stopBlink can end the blink sooner. Whether the
// timer is on is the only sign of a running blink, so the remembered label, ticks and colour
// matter only while it is.
Hints::Hints(Board &board, const PictureList &pictures, Timer &TBlinkSylaba)
    : m_board(board)
    , m_pictures(pictures)
    , m_blink(TBlinkSylaba)
{
}

bool Hints::blinking() const
{
    return m_blink.isOn();
}

void Hints::markWithDash(int labelNo, bool dash)
{
    // Old hyphens go first, so that repeated hints leave "ma-" and not "ma--".
    const QString caption = m_board.view().label(labelNo).caption;
    m_board.setLabelCaption(labelNo, withoutHyphens(caption) + (dash ? QStringLiteral("-") : QString()));
}

void Hints::BTipForNextLabelClick()
{
    const std::vector<WordSyllable> &syllables = m_board.word().syllables;
    // One bit for each label lying in the frame; matched labels are cleared from it below.
    quint16 placed = 0;
    for (const WordSyllable &syllable : syllables) {
        if (m_board.IsLabelInFrame(m_board.view().label(syllable.LabelNo)))
            placed |= labelBit(syllable.LabelNo);
    }
    // Read along the line by text, so either of two equal syllables matches.
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        const WordSyllable &syllable = syllables[i];
        // Zero means no label is left, and the empty text then differs from the syllable. With
        // "ko" and "ta" on the line of "ko-ma-ta", "ko" matches and is cleared, then "ta" is read
        // where "ma" is due, so "ma" is hinted and "ko" gets a dash.
        const int k = m_board.LeftmostLabel(placed);
        const QString onLine = k ? withoutHyphens(m_board.view().label(k).caption) : QString();
        if (onLine == syllable.Text) {
            placed &= static_cast<quint16>(~labelBit(k));
            continue;
        }
        markWithDash(syllable.LabelNo, i + 1 != syllables.size());
        startBlink(syllable.LabelNo);
        if (i > 0)
            markWithDash(syllables[i - 1].LabelNo, true);
        return;
    }
}

void Hints::startBlink(int labelNo)
{
    if (m_steady) {
        m_board.highlightLabel(labelNo);
        return;
    }
    // A blink already running goes on with its remaining ticks; only a new
    // target ends it first, so that no syllable is left hidden.
    if (m_blink.isOn() && labelNo != m_labelNo)
        stopBlink();
    m_labelNo = labelNo;
    if (!m_blink.isOn()) {
        m_ticksLeft = kBlinkTicks;
        // Saved only when a blink starts: taken in the middle of one, it could be the blink's own
        // red.
        m_colourBeforeBlink = m_board.view().label(labelNo).colour;
        m_blink.switchOn();
    }
}

void Hints::TBlinkSylabaTimer()
{
    --m_ticksLeft;
    const TextLabel &label = m_board.view().label(m_labelNo);
    // From a visible black label, 12 ticks hide it on the odd ones and show it on the even ones,
    // red and black in turn. The twelfth skips the toggling and leaves it visible and black.
    if (m_ticksLeft > 0) {
        const bool visible = !label.visible;
        m_board.setLabelShown(m_labelNo, visible);
        if (visible)
            m_board.setLabelColour(m_labelNo, label.colour == colours::black ? colours::red : colours::black);
        return;
    }
    m_board.setLabelColour(m_labelNo, colours::black);
    m_board.setLabelShown(m_labelNo, true);
    m_blink.switchOff();
}

void Hints::stopBlink()
{
    // Without this check the saved colour would be painted over a label whose blink ended long
    // ago.
    if (!m_blink.isOn())
        return;
    m_blink.switchOff();
    m_board.setLabelShown(m_labelNo, true);
    m_board.setLabelColour(m_labelNo, m_colourBeforeBlink);
    m_ticksLeft = 0;
}

std::pair<TitleShows, QString> Hints::BPodpowiedzClick(TitleShows shown) const
{
    if (shown != TitleShows::Word)
        return {TitleShows::Word, QString(17, QLatin1Char(' ')) + PictureNameOf(m_pictures.selectedName())};
    return {TitleShows::Nothing, QString()};
}

} // namespace brelonka
