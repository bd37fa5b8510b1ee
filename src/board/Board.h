#pragma once

#include "board/GameState.h"

#include <QtGlobal>

namespace brelonka {

class Options;
class PictureList;
class RandomSource;
class SoundOutput;
class TMediaPlayerSki;
class Timer;

// The syllable board: laying a word out, dragging and snapping, the order
// check and the solved word, the split view, and the board's reactions to a
// new letter size or font. Labels are numbered 1 to 10.
class Board {
public:
    struct Services {
        TextMeasure &measure;
        RandomSource &random;
        SoundOutput &sound;
        TMediaPlayerSki &player;
        Timer &TimerOrderOk;
        const Options &options;
        const PictureList &pictures;
    };

    Board(GameState &state, Services services);

    TextLabel &UchwytDoEtyk(int n) { return m_state.label(n); }
    TextLabel &UchwytDoKreski(int n) { return m_state.dash(n); }

    // Captions and fonts keep a label's size in step with its text.
    void setCaption(TextLabel &label, const QString &caption);
    void setFont(TextLabel &label, const LabelFont &font);

    // Word layout.
    quint16 UsedLabels() const;
    int LeftmostLabel(quint16 set) const;
    void ResetBoard();
    void LayOutWord(const QString &fileName);
    void KeepRightLabelsInWindow();
    void AttachLabelHandlers();

    // Dragging and snapping; positions are the cursor's on the screen.
    int letterSizeDrop() const;
    bool IsLabelInFrame(const TextLabel &label) const;
    bool AreAllSyllablesInFrame() const;
    void Label1MouseDown(int n, QPoint cursor);
    void Label1MouseMove(int n, QPoint cursor, bool leftButtonHeld);
    void Label1MouseUp(int n);
    void Label1MouseLeave(int n);
    // The colour part of entering a label; the spoken part belongs to the voice.
    bool colourOnEnter(int n);

    // Order check and the solved word.
    void TimerOrderOkTimer();
    void ShowSolvedWord(const QString &word);
    void FreezeLabels();
    void FitLabelsIntoFrame();
    void FitLabel1IntoFrame();
    void PlaceSplitter();

    // Split view.
    void BSplitterClick();
    int SplitGap() const;
    void AttachClickHandlers();

    // The frame's width for a word of n syllables.
    void FitFrameToWord(int n);

    // The reactions to a chosen letter size and to a font button.
    void RBSmallClick(LetterSize size);
    void applyFontName(const QString &name);

    // The whole word as it must be read from the board, hyphens left out.
    QString expectedWord() const;

private:
    void orderCheck(int n);
    void KeepInWindow(TextLabel &label, int margin);
    int DrawFreeLabel(quint16 used);
    void resnapAndRefit();

    GameState &m_state;
    Services m_services;
};

} // namespace brelonka
