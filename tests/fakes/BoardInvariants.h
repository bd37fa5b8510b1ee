// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/PictureName.h"
#include "game/Game.h"

#include <QStringList>

namespace brelonka::testing {

// What must hold on the board after any event the child can make; empty when
// it does, otherwise what broke. held: the label under the pressed mouse
// button, if any; it is not dropped yet. solvedBefore: this picture's word
// was solved before, and shuffled since; ">>>" then stays to leave it.
inline QString boardInvariantsBroken(const Game &game, bool snapping, int held = 0, bool solvedBefore = false)
{
    const Board &board = game.board();
    const BoardView &view = game.view();
    const Word &word = game.word();
    if (view[ControlId::BDalej].enabled && !word.Solved && !solvedBefore)
        return QStringLiteral(">>> is enabled for a word never solved");
    if (word.Solved) {
        // The whole word, once shown (Label1 then only takes clicks), is kept
        // inside the frame's right side.
        const TextLabel &whole = view.label(1);
        if (!word.SplitShown && whole.visible && whole.mode == LabelMode::ClickOnly && whole.caption == word.SolvedWord
            && whole.left() + whole.width() > view[ControlId::lp].left())
            return QStringLiteral("the solved word reaches past the frame (%1 + %2 > %3)")
                .arg(whole.left())
                .arg(whole.width())
                .arg(view[ControlId::lp].left());
        return {};
    }

    // Every syllable on its own label, shown unless it blinks; no other label shown.
    QStringList onBoard;
    for (const WordSyllable &syllable : word.syllables) {
        const TextLabel &label = view.label(syllable.LabelNo);
        // The next-syllable hint may add its dash to a caption.
        if (withoutHyphens(label.caption) != syllable.Text)
            return QStringLiteral("label %1 reads \"%2\" instead of \"%3\"")
                .arg(syllable.LabelNo)
                .arg(label.caption, syllable.Text);
        const bool blinks = game.hints().blinking() && game.hints().blinkingLabel() == syllable.LabelNo;
        if (!label.visible && !blinks)
            return QStringLiteral("label %1 (\"%2\") is hidden").arg(syllable.LabelNo).arg(syllable.Text);
        onBoard.append(QString::number(syllable.LabelNo));
    }
    for (int n = 1; n <= kSyllableLabels; ++n) {
        if (view.label(n).visible && !onBoard.contains(QString::number(n)))
            return QStringLiteral("label %1 (\"%2\") is shown but holds no syllable").arg(n).arg(view.label(n).caption);
    }

    // Once dropped, a syllable in the frame lies on the snap line.
    if (snapping && !word.Dragging) {
        for (const WordSyllable &syllable : word.syllables) {
            const TextLabel &label = view.label(syllable.LabelNo);
            if (syllable.LabelNo != held && board.IsLabelInFrame(label) && label.top() != view[ControlId::ltrim].top())
                return QStringLiteral("label %1 lies in the frame off the snap line (%2, not %3)")
                    .arg(syllable.LabelNo)
                    .arg(label.top())
                    .arg(view[ControlId::ltrim].top());
        }
    }
    return {};
}

} // namespace brelonka::testing
