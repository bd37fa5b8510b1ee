#pragma once

#include "settings/OptionTypes.h"

namespace brelonka {

class Board;
class PictureList;
class Timer;
struct GameState;

// The written hints: "?" blinks the syllable that should come next on the
// line and marks it, and the one before it, with a dash; "..." shows the
// word in the title bar and takes it away again.
class Hints {
public:
    static constexpr int kBlinkMs = 150;
    static constexpr int kBlinkTicks = 12;

    Hints(GameState &state, Board &board, const PictureList &pictures, Timer &TBlinkSylaba);

    void BTipForNextLabelClick();
    void TBlinkSylabaTimer();
    void BPodpowiedzClick();

    // Ends a running blink and leaves its label visible in the colour it had.
    void stopBlink();

    int BlinkLabelNo = 0;
    int BlinkCount = 0;

private:
    void startBlink(int labelNo);
    void markWithDash(int labelNo, bool dash);

    GameState &m_state;
    Board &m_board;
    const PictureList &m_pictures;
    Timer &m_blink;
    Colour m_colourBeforeBlink = 0;
};

} // namespace brelonka
