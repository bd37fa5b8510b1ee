#pragma once

#include "board/Board.h"
#include "board/GameState.h"
#include "catalogue/PictureDeck.h"
#include "catalogue/PictureList.h"
#include "settings/GameControls.h"
#include "settings/Options.h"
#include "sound/Hints.h"
#include "sound/MediaPlayer.h"
#include "sound/Speech.h"

#include <functional>
#include <memory>

namespace brelonka {

class Clock;
class Dialogs;
class PictureDisplay;
class RandomSource;
class SoundOutput;
class Timer;

// The game window's rules: start-up, the flow of rounds, and the routing of
// the child's actions to the board and the voice. The window shows `state()`
// and forwards events here.
class Game final : public GameControls {
public:
    struct Services {
        Dialogs &dialogs;
        Clock &clock;
        RandomSource &random;
        SoundOutput &sound;
        TextMeasure &measure;
        PictureDisplay &display;
        QString shoutFile;
    };

    explicit Game(Services services);
    ~Game() override;

    Dialogs &dialogs() { return m_services.dialogs; }
    GameState &state() { return m_state; }
    Options &options() { return m_options; }
    PictureList &pictures() { return m_pictures; }
    Board &board() { return m_board; }
    Speech &speech() { return m_speech; }
    Hints &hints() { return m_hints; }
    TMediaPlayerSki &MediaPlayer() { return m_player; }
    Timer &TimerOpozniacz() { return *m_delay; }
    Timer &TimerOrderOk() { return *m_orderOk; }
    Timer &TBlinkSylaba() { return *m_blink; }

    // Called after a timer or a setting changed what the window shows.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    // Creation: false when "Zasoby" is missing, after the warning.
    bool FormCreate(QSize screen);
    void FormShow();
    void BDalejClick();
    void BPominClick();
    void BMieszajClick();
    void BSplitterClick();

    // A syllable label's mouse events; each reaches the rules only in the
    // label's present mode.
    void labelPressed(int n, QPoint cursor);
    void labelMoved(int n, QPoint cursor, bool leftButtonHeld);
    void labelClicked(int n);
    void labelReleased(int n);
    void labelEntered(int n);
    void labelLeft(int n);

    void setButtonVisible(GameButton button, bool visible) override;
    void setButtonEnabled(GameButton button, bool enabled) override;
    void setPictureVisible(bool visible) override;
    void setBackgroundColour(Colour colour) override;
    void letterSizeChosen(LetterSize size) override;
    void fontChosen(const QString &fontName) override;
    void pictureFolderChanged() override;

private:
    bool DrawNextPicture();
    void armWordSound();
    void CentreFrameAndButtons();
    void leaveWord();
    void changed();
    Control &control(GameButton button);

    Services m_services;
    GameState m_state;
    Options m_options;
    PictureList m_pictures;
    PictureDeck m_deck;
    std::unique_ptr<Timer> m_delay;
    std::unique_ptr<Timer> m_orderOk;
    std::unique_ptr<Timer> m_blink;
    TMediaPlayerSki m_player;
    Board m_board;
    Speech m_speech;
    Hints m_hints;
    std::function<void()> m_onChange;
};

} // namespace brelonka
