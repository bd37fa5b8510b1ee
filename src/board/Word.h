// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace brelonka {

struct WordSyllable {
    int LabelNo = 0;
    QString Text;
};

// A syllable put into the frame, and where it stood before.
struct Placement {
    int LabelNo = 0;
    QPoint from;
};

// The round's own state: the word on the board and what the child is doing with it.
struct Word {
    std::vector<WordSyllable> syllables; // in reading order
    // "Znajdź sylabę": syllables of other words, laid out beside the word's
    // so that there is always a choice; never part of the word.
    std::vector<WordSyllable> others;
    bool Dragging = false;
    bool Solved = false;
    bool SplitShown = false;
    QString SolvedWord;
    // A syllable in the frame was just said by a click; its drop is not answered as wrong.
    bool ClickedInFrame = false;
    int ClickedLabel = 0;
    QPoint LastCursorPos;
    // Where the held label stood when it was pressed.
    QPoint PressedFrom;
    // The syllables put into the frame, the last one last: Backspace takes
    // that one back.
    std::vector<Placement> Placements;
    // The keyboard's syllable; 0 until a key asks for one.
    int Highlighted = 0;

    int count() const { return static_cast<int>(syllables.size()); }
};

// A label's bit in a set of label numbers 1 to 10.
inline quint16 labelBit(int n)
{
    return static_cast<quint16>(1u << n);
}

} // namespace brelonka
