/*
 * Gives the player two kinds of hint: the first syllable missing from the line or out of place,
 * and the picture's name in the title. The syllable's label gets its dash and blinks, one label at
 * a time. The timer, BlinkLabelNo and BlinkCount together describe the running blink, so
 * startBlink(), the tick and stopBlink() must keep them in step.
 */
#include "sound/Hints.h"

#include "board/Board.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "platform/Timer.h"

namespace brelonka {

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0x0000FF;

} // namespace

Hints::Hints(GameState &state, Board &board, const PictureList &pictures, Timer &TBlinkSylaba)
    : m_state(state)
    , m_board(board)
    , m_pictures(pictures)
    , m_blink(TBlinkSylaba)
{
}

void Hints::markWithDash(int labelNo, bool dash)
{
    TextLabel &label = m_state.label(labelNo);
    // Old hyphens come off first, so marking a label twice does not double its dash.
    m_board.setCaption(label, withoutHyphens(label.caption) + (dash ? QStringLiteral("-") : QString()));
}

void Hints::BTipForNextLabelClick()
{
    const int count = m_state.SyllableCount;
    quint16 placed = 0;
    for (int i = 1; i <= count; ++i) {
        const int labelNo = m_state.WordSyllables[static_cast<std::size_t>(i)].LabelNo;
        if (m_board.IsLabelInFrame(m_state.label(labelNo)))
            placed |= labelBit(labelNo);
    }
    // Read along the line by text, so either of two equal syllables matches.
    for (int i = 1; i <= count; ++i) {
        // Each match removes its label from the mask, so the next leftmost one is compared with
        // the next syllable. For a word A, B, C with A, C on the line, A matches, C differs from
        // B, and B is hinted.
        const WordSyllable &syllable = m_state.WordSyllables[static_cast<std::size_t>(i)];
        const int k = m_board.LeftmostLabel(placed);
        const QString onLine = k ? withoutHyphens(m_state.label(k).caption) : QString();
        if (onLine == syllable.Text) {
            placed &= static_cast<quint16>(~labelBit(k));
            continue;
        }
        markWithDash(syllable.LabelNo, i != count);
        startBlink(syllable.LabelNo);
        // The syllable before is followed by this one, so it needs a dash too.
        if (i > 1)
            markWithDash(m_state.WordSyllables[static_cast<std::size_t>(i - 1)].LabelNo, true);
        return;
    }
}

void Hints::startBlink(int labelNo)
{
    // A blink already running goes on with its remaining ticks; only a new
    // target ends it first, so that no syllable is left hidden.
    if (m_blink.isOn() && labelNo != BlinkLabelNo)
        stopBlink();
    BlinkLabelNo = labelNo;
    if (!m_blink.isOn()) {
        BlinkCount = kBlinkTicks;
        // Saved only when a blink starts, because a running one has already changed the colour.
        m_colourBeforeBlink = m_state.label(labelNo).colour;
        m_blink.switchOn();
    }
}

void Hints::TBlinkSylabaTimer()
{
    // From a count of 4 and a visible black label, the ticks give hidden, red, hidden, then black
    // and off.
    --BlinkCount;
    TextLabel &label = m_state.label(BlinkLabelNo);
    if (BlinkCount > 0) {
        label.visible = !label.visible;
        if (label.visible)
            label.colour = label.colour == kBlack ? kRed : kBlack;
        return;
    }
    label.colour = kBlack;
    label.visible = true;
    m_blink.switchOff();
}

void Hints::stopBlink()
{
    // With no blink running, the saved colour may be out of date and must not be applied.
    if (!m_blink.isOn())
        return;
    m_blink.switchOff();
    TextLabel &label = m_state.label(BlinkLabelNo);
    label.visible = true;
    label.colour = m_colourBeforeBlink;
    BlinkCount = 0;
}

void Hints::BPodpowiedzClick()
{
    if (m_state.title.isEmpty() || m_state.title.contains(QLatin1String("Liczba obrazk")))
        m_state.title = QString(17, QLatin1Char(' ')) + PictureNameOf(m_pictures.selectedName());
    else
        m_state.title.clear();
}

} // namespace brelonka
