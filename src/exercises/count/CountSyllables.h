// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/Exercise.h"
#include "exercises/Steps.h"

namespace brelonka {

// "Policz sylaby": the picture is shown and its word said; the child answers
// how many syllables it has, by a number (a button or its key) or by
// tapping the picture once a syllable and then the frame. Right: the word
// appears split, each syllable said as it comes; wrong: the word is said
// syllable by syllable, each one lit, and the child answers again.
class CountSyllables final : public Exercise {
public:
    // Taps beyond the last number are not counted; a word longer than it is
    // passed over.
    static constexpr int kMostTaps = static_cast<int>(kNumberButtons.size());

    explicit CountSyllables(ExerciseHost &host);

    bool layOut() override;
    void sayAtStart(bool newWord) override;
    void leave() override;
    void afterSolvedShown() override {}
    void adjustButtons() override;
    bool sayAgain() override;

    void labelClicked(int n) override;
    void chosen(ControlId id) override;
    void boardClicked(QPoint at) override;
    void moveHighlight(int step) override;
    bool confirm() override;
    std::optional<ControlId> highlightedControl() const override;

    // What the child answered, or the syllables tapped.
    int taps() const { return m_taps; }

private:
    void answer(int count);
    void sayStep(int n, bool lit);
    void placeNumbers();

    Steps m_steps;
    int m_taps = 0;
    bool m_done = false;
    int m_highlight = -1; // the number button under the keyboard's ring
};

} // namespace brelonka
