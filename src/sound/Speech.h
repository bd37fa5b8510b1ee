#pragma once

#include <QString>

namespace brelonka {

class Board;
class Options;
class PictureList;
class TMediaPlayerSki;
struct GameState;

// The game's voice on demand: the word, the syllabified reading and single
// syllables, on a button, a click or the pointer entering a syllable.
class Speech {
public:
    Speech(GameState &state, const Options &options, const PictureList &pictures, TMediaPlayerSki &player,
           Board &board);

    void BGrajClick();
    void BSylabizujClick();
    void Label1Click(int n);
    void Label1MouseEnter(int n);

private:
    GameState &m_state;
    const Options &m_options;
    const PictureList &m_pictures;
    TMediaPlayerSki &m_player;
    Board &m_board;
};

} // namespace brelonka
