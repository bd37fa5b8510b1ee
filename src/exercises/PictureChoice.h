// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/Exercise.h"

#include <QList>

#include <memory>
#include <vector>

namespace brelonka {

class Timer;

// What the exercises that show three or four pictures share: the dealt
// picture among others, one chosen by a touch, a click or the keys; a wrong
// one greys and the prompt is said again, the right one ends the word with
// the word written in the frame, said, then the reward.
class PictureChoice : public Exercise {
public:
    static constexpr int kLeastChoices = 3;
    static constexpr int kMostChoices = 4;
    // After a wrong choice, the prompt again once its sound has been heard;
    // after the right one, the reward once the word has.
    static constexpr int kAgainMs = 1200;
    static constexpr int kRewardMs = 1500;

    ~PictureChoice() override;

    bool layOut() override;
    void framed() override;
    void sayAtStart(bool newWord) override { prompt(newWord); }
    void leave() override;
    void afterSolvedShown() override {}
    void adjustButtons() override;
    bool sayAgain() override;

    void chosen(ControlId id) override;
    void moveHighlight(int step) override;
    bool confirm() override;
    std::optional<ControlId> highlightedControl() const override;

    // The pictures shown, by their index in the picture list, in their places.
    const QList<int> &choices() const { return m_choices; }

protected:
    explicit PictureChoice(ExerciseHost &host);
    // The others beside the dealt picture, by their index, at most three.
    virtual QList<int> othersFor(int dealt) = 0;
    // What the child hears (and sees) to choose by; a choice cuts it short.
    virtual void prompt(bool delayed) = 0;
    virtual void stopPrompt() {}
    // Picks up to `wanted` of the candidates at random, the higher a rank
    // the sooner, each word once and never the dealt word.
    QList<int> pick(QList<std::pair<int, int>> rankedCandidates, int dealt, int wanted);
    // What the frame holds until the word is found: nothing, or the prompt.
    void writeInFrame(const QString &text);

private:
    void place();
    void choose(int place);

    QList<int> m_choices;
    QString m_inFrame;
    std::vector<bool> m_wrong; // greyed, by place
    int m_right = -1;          // the dealt picture's place
    int m_highlight = -1;
    bool m_done = false;
    std::unique_ptr<Timer> m_again;
    std::unique_ptr<Timer> m_reward;
};

} // namespace brelonka
