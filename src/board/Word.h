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

// The round's own state: the word on the board and what the child is doing with it.
struct Word {
    std::vector<WordSyllable> syllables; // in reading order
    bool Dragging = false;
    bool Solved = false;
    bool SplitShown = false;
    QString SolvedWord;
    // A syllable in the frame was just said by a click; its drop is not answered as wrong.
    bool ClickedInFrame = false;
    int ClickedLabel = 0;
    QPoint LastCursorPos;

    int count() const { return static_cast<int>(syllables.size()); }
};

// A label's bit in a set of label numbers 1 to 10.
inline quint16 labelBit(int n)
{
    return static_cast<quint16>(1u << n);
}

} // namespace brelonka
