// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ExerciseOptions.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;

namespace brelonka {
class AccessWindow;
}

namespace brelonka {

class Dialogs;
class Game;

// "Ćwiczenia", opened from the game's menu: the exercise ("Znajdź sylabę"
// beside laying the word), the stage of the syllable method whose words the
// game deals ("Etap"), the child's own while a child plays, and "WIELKIE
// LITERY"; and, while a child plays, the words chosen for them by how they
// are doing. A change takes effect at once and is kept at once;
// untouched, the game is as it always was and nothing is written.
class ExercisesWindow final : public QDialog {
    Q_OBJECT

public:
    // child: the id and name of the child who plays, empty for nobody in particular.
    ExercisesWindow(Game &game, Dialogs &dialogs, QString childId, QString childName, QString keptPath,
                    QWidget *parent = nullptr);

    QComboBox *exercise() const { return m_exercise; }
    QComboBox *stage() const { return m_stage; }
    QCheckBox *capitals() const { return m_capitals; }
    QCheckBox *adaptive() const { return m_adaptive; }
    AccessWindow *access() const { return m_access; }

    // The options kept for this child (or everyone), given to the game.
    void applyKept();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The stages, each with how many words of the folder it deals.
    void showStages();
    void showExercises();
    void showChoices();
    void change(ExerciseOption id, int value);

    Game &m_game;
    Dialogs &m_dialogs;
    QString m_childId;
    QString m_keptPath;
    QComboBox *m_exercise = nullptr;
    QComboBox *m_stage = nullptr;
    QCheckBox *m_capitals = nullptr;
    QCheckBox *m_adaptive = nullptr;
    QLabel *m_followed = nullptr; // the stage the game chose, while it chooses
    AccessWindow *m_access = nullptr;
};

} // namespace brelonka
