// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/BoardView.h"
#include "board/GameLayout.h"
#include "board/LetterSize.h"
#include "board/Word.h"

#include <QtGlobal>

#include <optional>

namespace brelonka {

class BoardSettings;
class PictureList;
class RandomSource;
class SoundOutput;
class Timer;

// What a syllable's drop led to, for the caller to answer with a sound.
enum class DropOutcome { Nothing, Solved, Wrong };

// The syllable board: laying a word out, dragging and snapping, the order
// check and the solved word, the split view, and the board's reactions to a
// new letter size or font. It owns what the window shows below the menu and
// the word on it; labels are numbered 1 to 10.
class Board {
public:
    struct Services {
        TextMeasure &measure;
        RandomSource &random;
        SoundOutput &sound;
        Timer &TimerOrderOk;
        const BoardSettings &settings;
        const PictureList &pictures;
        const WindowView &window;
    };

    explicit Board(Services services);

    const BoardView &view() const { return m_view; }
    const Word &word() const { return m_word; }

    // The labels' fonts and captions as the form designs them, the controls
    // where the fitted layout puts them, and the labels' homes.
    void create(const FittedLayout &fitted);

    void setVisible(ControlId id, bool visible) { m_view[id].visible = visible; }
    void setEnabled(ControlId id, bool enabled) { m_view[id].enabled = enabled; }
    void setRect(ControlId id, QRect rect) { m_view[id].rect = rect; }
    void showCaption(CaptionKind kind, const QString &text) { m_view.caption = {true, kind, text, m_view.caption.snapMarked}; }
    void hideCaption() { m_view.caption.shown = false; }
    void markSnapLine(bool marked) { m_view.caption.snapMarked = marked; }
    void setLabelCaption(int n, const QString &caption) { setCaption(m_view.label(n), caption); }
    // Syllables and words written in capitals ("WIELKIE LITERY"), measured
    // as written; the captions themselves, which the sounds and the order
    // check read, stay as the word is.
    void setCapitals(bool on);
    void setLabelShown(int n, bool visible) { m_view.label(n).visible = visible; }
    void setLabelColour(int n, Colour colour) { m_view.label(n).colour = colour; }
    void setDragColour(Colour colour) { m_dragColour = colour; }
    Colour dragColour() const { return m_dragColour; }

    // Before the first round: the snap line is hidden and LMS holds one space,
    // the unit of the split view's gaps.
    void prepareFirstRound();
    void forgetSolved();

    // Word layout.
    int LeftmostLabel(quint16 set) const;
    void ResetBoard();
    void LayOutWord(const QString &fileName);

    // Dragging and snapping; positions are the cursor's on the screen.
    bool IsLabelInFrame(const TextLabel &label) const;
    void pressLabel(int n, QPoint cursor);
    void dragLabel(int n, QPoint cursor, bool leftButtonHeld);
    DropOutcome dropLabel(int n);

    // The keyboard. The syllables still to be put into the frame, in reading
    // order: top to bottom, then left to right.
    std::vector<int> syllablesToPlace() const;
    // The highlighted syllable while it is still to be placed, else 0.
    int highlighted() const;
    // step 1 or -1 through syllablesToPlace(), round the end; from none to
    // the first or the last.
    void moveHighlight(int step);
    // The ring on label n, as the keys would put it there.
    void highlightLabel(int n) { m_word.Highlighted = n; }
    // Puts syllable n at the next free place on the snap line, answered as a
    // drop there.
    DropOutcome placeLabel(int n);
    // Puts the highlighted syllable at the next free place on the snap line,
    // answered as a drop there; the highlight moves on to the next syllable.
    DropOutcome placeHighlighted();
    // Takes the last syllable put into the frame back to where it stood, and
    // highlights it; false when there is none or the word is solved.
    bool takeBackLast();
    void leaveLabel(int n);
    // The colour part of entering a label; false when the label takes none.
    bool colourOnEnter(int n);
    // Label n has just said its syllable on a click.
    void rememberSpokenSyllable(int n);
    // Where syllable n stands in the frame, 1 leftmost, when it cannot stand
    // there in the word's order: the syllable to its left cannot come before
    // it, or the one to its right cannot come after it, or the word has
    // syllables between them with no room left for them (less than half
    // their width): "no" and "ro" side by side in "nosorożec". Equal
    // syllables (ma-ma) stand for each other. Empty when it fits, or is out
    // of the frame.
    std::optional<int> misplacedAt(int n) const;
    // The syllable label n holds, without a hint's dash: the word's, or one
    // of the others beside it.
    QString syllableOn(int n) const;
    // "Znajdź sylabę": lays the syllables given on free labels beside the
    // word's, to choose among; taken off again when the word is found, or
    // laid out anew.
    void addChoices(const QStringList &syllables);
    void hideChoices();
    // A wrong choice greyed for a moment, or back to the default colour.
    void markWrongChoice(int n, bool wrong);

    // The exercises' frame: a text alone in it (a syllable heard, a count
    // of taps, the word found), or the word's first `shown` syllables as
    // the split view lays them, the `lit` one (1 first) in the drag colour.
    // Neither takes the mouse.
    void showInFrame(const QString &text);
    void showSyllablesInFrame(int shown, int lit = 0);
    // The word is done outside the order check: ">>>" can be pressed and
    // "X" goes, as after the right order.
    void markDone();

    // The solved word, 700 ms after the right order.
    void TimerOrderOkTimer();

    // Split view.
    void BSplitterClick();

    // The frame's width for a word of n syllables.
    void FitFrameToWord(int n);
    // The frame in the middle of the window, the buttons at its ends.
    void CentreFrameAndButtons();

    // The reactions to a chosen letter size and to a font button.
    void applyLetterSize(LetterSize size);
    void applyFontName(const QString &name);

private:
    // The whole word as it must be read from the board, hyphens left out.
    QString expectedWord() const;
    quint16 UsedLabels() const;
    bool AreAllSyllablesInFrame() const;
    // Pulls back into the window each visible label that reaches past its
    // right edge. On the form's layout only Label5 and Label10, whose homes
    // are rightmost, ever do; every label is tried, so that no other layout
    // depends on that.
    void KeepRightLabelsInWindow();
    Control &at(ControlId id) { return m_view[id]; }
    const Control &at(ControlId id) const { return m_view[id]; }
    // Captions and fonts keep a label's size in step with its text.
    void setCaption(TextLabel &label, const QString &caption);
    void setFont(TextLabel &label, const LabelFont &font);
    void setLabelsDraggable();
    void setLabelsClickOnly();
    DropOutcome settle(int n, bool arriving);
    void bringBackOnBoard(TextLabel &label) const;
    DropOutcome orderCheck(int n);
    bool isInFrame(QPoint topLeft) const;
    QPoint nextFreePlace(int n) const;
    void notePlacement(int n, QPoint from);
    void ShowSolvedWord(const QString &word);
    void FreezeLabels();
    void FitLabelsIntoFrame();
    void FitLabel1IntoFrame();
    void PlaceSplitter();
    int SplitGap() const;
    int letterSizeDrop() const;
    void KeepInWindow(TextLabel &label, int margin);
    int DrawFreeLabel(quint16 used);
    void resnapAndRefit();

    Services m_services;
    BoardView m_view;
    bool m_capitals = false;
    Word m_word;
    std::array<QPoint, kSyllableLabels> m_homes{};
    QSize m_frameBase;
    Colour m_dragColour;
};

} // namespace brelonka
