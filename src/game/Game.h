// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Board.h"
#include "catalogue/PictureDeck.h"
#include "catalogue/PictureList.h"
#include "exercises/Exercise.h"
#include "game/CaptionedSound.h"
#include "game/Captions.h"
#include "game/ExerciseOptions.h"
#include "game/Hints.h"
#include "game/LearningRecord.h"
#include "game/Options.h"
#include "game/PracticeScheduler.h"
#include "game/SwitchScan.h"
#include "seams/Dialogs.h"
#include "sound/MediaPlayer.h"
#include "sound/Speech.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace brelonka {

class Clock;
struct OptionButton;
class PictureDisplay;
class RandomSource;
class SoundOutput;
class Timer;

// The game window's rules: start-up, the flow of rounds, and the child's
// actions on the board, the voice and the hints. The window shows `view()`
// and `window()`, forwards events here and redraws on `changed()`.
class Game final : public QObject {
    Q_OBJECT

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

    const BoardView &view() const { return m_board.view(); }
    const WindowView &window() const { return m_window; }
    const Word &word() const { return m_board.word(); }
    const Board &board() const { return m_board; }
    const Hints &hints() const { return m_hints; }
    const Options &options() const { return m_options; }
    const PictureList &pictures() const { return m_pictures; }
    // The settings form is the one writer of the options and of the picture
    // folder, so that every change runs its reaction: only it can make the key.
    class FormKey {
        friend class SettingsForm;
        FormKey() = default;
    };
    Options &options(FormKey) { return m_options; }
    PictureList &pictures(FormKey) { return m_pictures; }

    // Set once one of the three fatal conditions has been told and the
    // program asked to end: no Zasoby, a bad picture folder, a used-up deck.
    std::optional<int> exitCode() const { return m_exitCode; }

    // Creation: false when "Zasoby" is missing, after the warning.
    bool FormCreate(QSize screen);
    void FormShow();

    // The buttons.
    void BDalejClick();
    void BPominClick();
    void BMieszajClick();
    void BSplitterClick();
    void BGrajClick();
    void BSylabizujClick();
    void BTipForNextLabelClick();
    void BPodpowiedzClick();

    // A syllable label's mouse events; each reaches the rules only in the
    // label's present mode. touch: the press is a finger's, made a mouse's
    // by the toolkit.
    void labelPressed(int n, QPoint cursor, bool touch);
    void labelMoved(int n, QPoint cursor, bool leftButtonHeld);
    void labelClicked(int n);
    void labelReleased(int n);
    void labelEntered(int n);
    void labelLeft(int n);
    // One of the exercises' own controls pressed (a picture to choose, a
    // number), and a press on the board outside every control, in the
    // board's coordinates.
    void chooseControl(ControlId id);
    void boardClicked(QPoint at);
    // The control under the keyboard's highlight, when there is one: the
    // exercise's, or a button the switch scan has reached.
    std::optional<ControlId> highlightedControl() const
    {
        if (const std::optional<ControlId> scanned = m_scan.control(); scanned && m_board.view()[*scanned].visible)
            return scanned;
        return m_exercise->highlightedControl();
    }
    // A button of the round pressed: what its click does.
    void pressButton(ControlId id);

    // The keyboard: the arrows and Tab move the highlight through the
    // syllables still to be placed; Space and Enter place the highlighted
    // one, or press ">>>" once nothing is left to place and it is enabled;
    // Backspace takes the last placed syllable back.
    void highlightNext();
    void highlightPrevious();
    void confirmKey();
    void takeBackKey();
    // Space and Enter: as confirmKey, unless the child plays by switches:
    // with one, either chooses what the scan has ringed; with two, Space
    // moves the ring on through the syllables and the buttons, Enter chooses.
    void spaceKey();
    void enterKey();

    // The window reports where the user put it. Its size stays the one the
    // board was fitted to: a bigger window only shows more around the board.
    void windowMoved(QPoint pos) { m_window.pos = pos; }

    // What the settings window changes at once.
    void setVisible(ControlId id, bool visible);
    void setEnabled(ControlId id, bool enabled);
    void setBackgroundColour(Colour colour);
    void setDragColour(Colour colour);
    // OK in the settings after a change to a good folder: its first word.
    void startInNewFolder();
    void letterSizeChosen(LetterSize size);
    void fontChosen(const QString &fontName);
    // The picture list now reads another folder (or the same one again).
    void pictureFolderChanged();
    // From now on, what the child does goes into their record; without this
    // call nothing is recorded.
    void keepRecord(FactStore &store, const WallClock &clock, const QString &childId);
    const LearningRecord *record() const { return m_record.get(); }
    // Where the deck that follows the child reads the child's past, the
    // first time it deals: a Polish message in *error when it cannot.
    using PastWords = std::function<std::optional<QList<PastWord>>(QString *error)>;
    void readPastFrom(PastWords pastWords) { m_pastWords = std::move(pastWords); }
    // The deck that follows the child deals: the option is on and a child plays.
    bool followsChild() const;
    // Its stage, when it deals.
    std::optional<int> followedStage() const;

    // "Ćwiczenia": a stage deals from the next word on only the words of it
    // and the stages before; capitals rewrite the word on the board at once;
    // another exercise starts the word on the board again. An exercise the
    // folder cannot serve is said so and not taken.
    const ExerciseOptions &exercises() const { return m_exercises; }
    void setExerciseOption(ExerciseOption id, int value);
    // Why the folder (or the stage) cannot serve the exercise, in Polish;
    // empty when it can.
    QString whyNotPlayable(ExerciseId id);
    // The program closes: the word on the board ends unfinished.
    void leaveGame();

    // A parent's kept options were applied after the first word was laid
    // out from the defaults: what that start took from the defaults follows
    // them now.
    void keptOptionsApplied();

signals:
    // What the window shows has changed outside the window's own events.
    void changed();

private:
    enum class RoundStart { FirstWord, NextWord, Shuffle };

    bool DrawNextPicture();
    std::optional<int> drawPicture();
    PracticeScheduler &practice();
    void endWord(WordOutcome outcome);
    const QList<int> &stagePictures();
    bool layOutWord();
    void prepareSounds();
    void setRoundButtons(RoundStart start);
    // Whether the button's option shows it, on this word.
    bool shownByOptions(const OptionButton &row) const;
    void leaveWord();
    void recordHint(Hint hint);
    void playReward();
    // "Spokojna gra": a right order found shows the solved word at once.
    void completeAtOnce();
    void applyCalm();
    void changeExercise(ExerciseId id);
    // Another exercise takes the board, the round's buttons as the options show them.
    void replaceExercise(ExerciseId id);
    // The word on the board laid out anew: a shuffle, or another exercise.
    void layOutAgain(bool newExercise);
    void recordWordMet();
    // The exercise is no longer one the folder can serve: the building
    // takes its place, and the parent is told why.
    void keepPlayableExercise();
    void endProgram(MessageIcon icon, const QString &text, int exitCode = 0);

    const QList<int> &dealable();
    void sayAtWordStart();
    void playWord();

    // What an exercise is given: the game's parts, and its facts.
    class Host;

    Services m_services;
    CaptionedSound m_sound; // what the board and the player play, told for the captions
    WindowView m_window;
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
    ExerciseOptions m_exercises;
    Captions m_captions;
    SwitchScan m_scan;
    std::unique_ptr<LearningRecord> m_record;
    // The pictures of the chosen stage and those before it, by their index;
    // made again when the folder or the stage changes.
    std::optional<QList<int>> m_stagePictures;
    // The deck that follows the child, made from the child's past and this
    // folder's words at its first deal, and again for another folder.
    PastWords m_pastWords;
    std::optional<QList<PastWord>> m_past; // read once, then added to as words end
    std::optional<PracticeScheduler> m_practice;
    const WallClock *m_wallClock = nullptr;
    Colour m_chosenBackground = kDefaultColour; // shown unless the game is calm
    // Every picture of the folder, by its index, for an exercise that
    // chooses among them; made again when the folder changes.
    std::optional<QList<int>> m_allPictures;
    std::optional<int> m_exitCode;
    // Last: they are made on the parts above.
    std::unique_ptr<Host> m_host;
    std::unique_ptr<Exercise> m_exercise;
};

// What each button of the round does when pressed.
inline constexpr std::array<std::pair<ControlId, void (Game::*)()>, 8> kButtonActions{{
    {ControlId::BDalej, &Game::BDalejClick},
    {ControlId::BMieszaj, &Game::BMieszajClick},
    {ControlId::BGraj, &Game::BGrajClick},
    {ControlId::BSylabizuj, &Game::BSylabizujClick},
    {ControlId::BTipForNextLabel, &Game::BTipForNextLabelClick},
    {ControlId::BPodpowiedz, &Game::BPodpowiedzClick},
    {ControlId::BPomin, &Game::BPominClick},
    {ControlId::BSplitter, &Game::BSplitterClick},
}};

} // namespace brelonka
