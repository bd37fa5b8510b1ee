// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ExercisesWindow.h"

#include "catalogue/PictureName.h"
#include "catalogue/PolishCounts.h"
#include "catalogue/ShownName.h"
#include "catalogue/SyllableStage.h"
#include "game/Game.h"
#include "windows/AccessWindow.h"
#include "game/KeptExercises.h"
#include "seams/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace brelonka {

ExercisesWindow::ExercisesWindow(Game &game, Dialogs &dialogs, QString childId, QString childName,
                                 QString keptPath, QWidget *parent)
    : QDialog(parent)
    , m_game(game)
    , m_dialogs(dialogs)
    , m_childId(std::move(childId))
    , m_keptPath(std::move(keptPath))
{
    setWindowTitle(QStringLiteral("Ćwiczenia"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_exercise = new QComboBox(this);
    m_exercise->setObjectName(QStringLiteral("exercise"));
    m_exercise->setAccessibleName(QStringLiteral("Ćwiczenie"));
    for (const ExerciseKind &kind : kExercises) {
        m_exercise->addItem(QString::fromUtf16(kind.name), static_cast<int>(kind.id));
        m_exercise->setItemData(m_exercise->count() - 1, QString::fromUtf16(kind.about), Qt::ToolTipRole);
    }
    form->addRow(QStringLiteral("Ćwiczenie:"), m_exercise);
    m_stage = new QComboBox(this);
    m_stage->setObjectName(QStringLiteral("stage"));
    m_stage->setAccessibleName(QStringLiteral("Etap"));
    m_stage->setToolTip(QStringLiteral("Gra pokazuje tylko słowa, których sylaby dziecko już poznało: z tego etapu "
                                       "metody sylabowej i wcześniejszych. Zmiana działa od następnego słowa."));
    // A name too long for the window is cut in the middle, not the window widened.
    form->addRow(childName.isEmpty()
                     ? QStringLiteral("Etap:")
                     : QStringLiteral("Etap dziecka „%1”:")
                           .arg(fontMetrics().elidedText(shownName(childName), Qt::ElideMiddle, 320)),
                 m_stage);
    m_capitals = new QCheckBox(QStringLiteral("WIELKIE LITERY"), this);
    m_capitals->setObjectName(QStringLiteral("capitals"));
    m_capitals->setToolTip(QStringLiteral("Sylaby i słowa na planszy pisane wielkimi literami"));
    form->addRow(QString(), m_capitals);
    m_adaptive = new QCheckBox(QStringLiteral("Słowa dobierane do dziecka"), this);
    m_adaptive->setObjectName(QStringLiteral("adaptive"));
    m_adaptive->setEnabled(!m_childId.isEmpty());
    m_adaptive->setToolTip(
        m_childId.isEmpty()
            ? QStringLiteral("Działa, gdy gra wybrane dziecko: wybierz je w oknie „Kto gra?” albo opcją --child.")
            : QStringLiteral("Gra daje słowa, które dziecko ułoży za pierwszym razem mniej więcej cztery razy na "
                             "pięć; słowo, z którym miało kłopot, wraca po kilku innych, a dobrze ułożone wraca, "
                             "zanim dziecko je zapomni. Nowe słowa przychodzą, gdy dziecku dobrze idzie, i co "
                             "najmniej co dwadzieścia słów. Wybrany etap ogranicza słowa i tutaj."));
    form->addRow(QString(), m_adaptive);
    m_followed = new QLabel(this);
    m_followed->setObjectName(QStringLiteral("followed"));
    form->addRow(QString(), m_followed);
    layout->addLayout(form);
    // The options for children who cannot hear, and more, in a window of their own.
    m_access = new AccessWindow(m_game, [this](ExerciseOption id, int value) { change(id, value); }, this);
    auto *access = new QPushButton(QStringLiteral("Dostępność…"), this);
    access->setObjectName(QStringLiteral("access"));
    connect(access, &QPushButton::clicked, m_access, &QDialog::exec);
    form->addRow(QString(), access);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The stages' counts are made when the window opens: a start with many
    // pictures does not wait for them.
    showChoices();
    connect(m_exercise, &QComboBox::activated, this,
            [this](int index) { change(ExerciseOption::Exercise, m_exercise->itemData(index).toInt()); });
    connect(m_stage, &QComboBox::activated, this,
            [this](int index) { change(ExerciseOption::Stage, m_stage->itemData(index).toInt()); });
    connect(m_capitals, &QCheckBox::toggled, this,
            [this](bool on) { change(ExerciseOption::Capitals, on ? 1 : 0); });
    connect(m_adaptive, &QCheckBox::toggled, this, [this](bool on) {
        change(ExerciseOption::Adaptive, on ? 1 : 0);
        showChoices();
    });
}

void ExercisesWindow::applyKept()
{
    for (const auto &[id, value] : readKeptExercises(m_keptPath, m_childId))
        m_game.setExerciseOption(id, value);
    showChoices();
}

void ExercisesWindow::showChoices()
{
    const QSignalBlocker quietCapitals(m_capitals);
    m_capitals->setChecked(m_game.exercises().capitals());
    const QSignalBlocker quietExercise(m_exercise);
    m_exercise->setCurrentIndex(m_exercise->findData(static_cast<int>(m_game.exercises().exercise())));
    const QSignalBlocker quietAdaptive(m_adaptive);
    m_adaptive->setChecked(m_game.exercises().adaptive());
    // While the game chooses the words, it tells the stage the child is learning.
    const bool follows = m_game.followsChild();
    m_followed->setVisible(follows);
    const std::optional<int> stage = m_game.followedStage();
    m_followed->setText(stage ? QStringLiteral("Słowa dobiera gra (dziecko uczy się teraz etapu %1).").arg(*stage)
                              : QStringLiteral("Słowa dobiera gra od następnego słowa."));
}

void ExercisesWindow::showEvent(QShowEvent *event)
{
    // The folder may have changed since: the counts are the folder's now;
    // and the command line may have chosen the exercise.
    showStages();
    showExercises();
    showChoices();
    QDialog::showEvent(event);
}

void ExercisesWindow::showStages()
{
    std::array<int, kLastStage + 1> perStage{};
    const PictureList &pictures = m_game.pictures();
    for (int i = 0; i < pictures.count(); ++i)
        ++perStage[static_cast<std::size_t>(wordStage(PictureNameOf(pictures.at(i))))];
    const QSignalBlocker quiet(m_stage);
    m_stage->clear();
    m_stage->addItem(QStringLiteral("wszystkie słowa (%1)").arg(wordCountText(pictures.count())), 0);
    auto *model = qobject_cast<QStandardItemModel *>(m_stage->model());
    int upTo = 0;
    for (const SyllableStage &stage : kSyllableStages) {
        upTo += perStage[static_cast<std::size_t>(stage.number)];
        m_stage->addItem(QStringLiteral("do etapu %1: %2 (%3; %4)")
                             .arg(stage.number)
                             .arg(QString::fromUtf16(stage.name), QString::fromUtf16(stage.example), wordCountText(upTo)),
                         stage.number);
        // A stage without a word yet deals nothing.
        if (upTo == 0 && model)
            model->item(m_stage->count() - 1)->setEnabled(false);
    }
    m_stage->setCurrentIndex(m_stage->findData(m_game.exercises().stage()));
}

// An exercise the folder (or the stage) cannot serve is shown, greyed, with
// the reason in place of what it is.
void ExercisesWindow::showExercises()
{
    auto *model = qobject_cast<QStandardItemModel *>(m_exercise->model());
    for (int i = 0; i < m_exercise->count() && model; ++i) {
        const ExerciseKind &kind = kindOf(static_cast<ExerciseId>(m_exercise->itemData(i).toInt()));
        // Drawn when the window is first shown: a start that never opens it
        // loads no picture reader for them.
        if (m_exercise->itemIcon(i).isNull())
            m_exercise->setItemIcon(i, QIcon(QString::fromLatin1(kind.icon)));
        const QString why = m_game.whyNotPlayable(kind.id);
        model->item(i)->setEnabled(why.isEmpty());
        m_exercise->setItemData(i, why.isEmpty() ? QString::fromUtf16(kind.about) : why, Qt::ToolTipRole);
    }
}

void ExercisesWindow::change(ExerciseOption id, int value)
{
    m_game.setExerciseOption(id, value);
    // The game may have changed another choice with it (a stage that
    // cannot serve the exercise brings the building back).
    showExercises();
    showChoices();
    // What the game did not take is not kept either.
    if (m_game.exercises().value(id) != value)
        return;
    if (!keepExercise(m_keptPath, m_childId, id, value))
        m_dialogs.message(MessageIcon::Warning,
                          QStringLiteral("Nie można zapisać ćwiczeń w pliku %1; do końca gry zostają takie, jak "
                                         "wybrano.")
                              .arg(m_keptPath));
}

} // namespace brelonka
