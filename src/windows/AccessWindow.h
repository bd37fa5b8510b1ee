// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ExerciseOptions.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;

namespace brelonka {

class Game;

// "Dostępność", opened from "Ćwiczenia": the options for children who
// cannot hear, and more, one control a row of kExerciseRows that has an
// accessCaption. They are the exercises' options: kept the same way, a
// child's own when a child plays; all off, the game is as it always was.
class AccessWindow final : public QDialog {
    Q_OBJECT

public:
    using Change = std::function<void(ExerciseOption id, int value)>;
    AccessWindow(const Game &game, Change change, QWidget *parent = nullptr);

    QCheckBox *option(ExerciseOption id) const;
    // The control of any row: a check box, a list of choices, a number.
    QWidget *control(ExerciseOption id) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showChoices();
    void changed(ExerciseOption id, int value);

    const Game &m_game;
    Change m_change;
    std::vector<std::pair<ExerciseOption, QWidget *>> m_controls;
};

} // namespace brelonka
