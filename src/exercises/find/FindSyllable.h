// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/Exercise.h"

#include <memory>

namespace brelonka {

class Timer;

// "Znajdź sylabę": the word's syllables are said one by one, each touched
// among the others; the right one goes to its place in the frame, and the
// last one found lays the word whole.
class FindSyllable final : public Exercise {
public:
    // How long a wrong choice stays grey: a moment, once.
    static constexpr int kWrongChoiceMs = 800;
    // A word is found among at least this many syllables.
    static constexpr int kLeastChoices = 3;

    explicit FindSyllable(ExerciseHost &host);
    ~FindSyllable() override;

    bool layOut() override;
    void leave() override;
    void sayAtStart(bool newWord) override;
    void afterSolvedShown() override;

    void labelPressed(int n, QPoint cursor, bool touch) override;
    void labelClicked(int n) override;
    void labelEntered(int n) override;
    void labelLeft(int n) override;
    void moveHighlight(int step) override;
    bool confirm() override;
    void takeBack() override;

private:
    void sayToFind(bool delayed);
    void answer(int n);
    void addOtherSyllables();

    std::unique_ptr<Timer> m_wrongChoice; // greys a wrong choice for a moment
    int m_greyed = 0;                     // ... that label
    // The syllables of the word found so far, in its order.
    int m_found = 0;
};

} // namespace brelonka
