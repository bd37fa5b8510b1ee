// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/AccessWindow.h"

#include "game/Game.h"
#include "seams/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace brelonka {

// Builds a dialog with one control for each captioned row of the option table and keeps those
// controls in step with the game. The window never writes an option itself: changed() passes the
// new value to the callback, then showChoices() reads every value back, so a control shows what
// the game holds and not merely what was clicked. The same refresh runs after construction and at
// each showing. The game is kept by reference and must outlive the window.
AccessWindow::AccessWindow(const Game &game, Change change, QWidget *parent)
    : QDialog(parent)
    , m_game(game)
    , m_change(std::move(change))
{
    setWindowTitle(QStringLiteral("Dostępność"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    for (const ExerciseRow &row : kExerciseRows) {
        if (row.accessCaption.empty())
            continue;
        const QString name = QString::fromLatin1(row.key.data(), static_cast<qsizetype>(row.key.size()));
        QWidget *control = nullptr;
        switch (row.kind) {
        case OptionKind::Check: {
            auto *box = new QCheckBox(toQString(row.accessCaption), this);
            connect(box, &QCheckBox::toggled, this, [this, id = row.id](bool on) { changed(id, on ? 1 : 0); });
            control = box;
            // What belongs to the captions stands under them, set in.
            if (row.id == ExerciseOption::FindLetters) {
                auto *under = new QHBoxLayout;
                under->addSpacing(24);
                under->addWidget(box);
                form->addRow(under);
            } else {
                form->addRow(box);
            }
            break;
        }
        case OptionKind::Choice: {
            auto *choices = new QComboBox(this);
            // The choices come as one string parted by "|", and the index is the option's value:
            // picking the third stores 2, so reordering them changes what stored values mean.
            choices->addItems(toQString(row.accessChoices).split(QLatin1Char('|')));
            // activated comes only from the user's own choice, whereas toggled and valueChanged
            // also follow changes made by code.
            connect(choices, &QComboBox::activated, this, [this, id = row.id](int index) { changed(id, index); });
            control = choices;
            form->addRow(toQString(row.accessCaption), choices);
            break;
        }
        case OptionKind::Number:
        case OptionKind::Folder: {
            auto *number = new QSpinBox(this);
            // The range is set before the signal is connected: a least value above 0 moves the
            // fresh box off 0, and that must not be reported as the user's change.
            number->setRange(row.least, row.most);
            number->setSingleStep(row.step);
            connect(number, &QSpinBox::valueChanged, this, [this, id = row.id](int value) { changed(id, value); });
            control = number;
            form->addRow(toQString(row.accessCaption), number);
            break;
        }
        }
        control->setObjectName(name);
        control->setToolTip(toQString(row.accessTip));
        control->setAccessibleName(toQString(row.accessCaption).remove(QLatin1Char(':')));
        control->setAccessibleDescription(toQString(row.accessTip));
        m_controls.emplace_back(row.id, control);
    }
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so pressing it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    showChoices();
}

QWidget *AccessWindow::control(ExerciseOption id) const
{
    for (const auto &[row, widget] : m_controls) {
        if (row == id)
            return widget;
    }
    return nullptr;
}

QCheckBox *AccessWindow::option(ExerciseOption id) const
{
    // Null both for a row without a control and for one whose control is a list or a number.
    return qobject_cast<QCheckBox *>(control(id));
}

void AccessWindow::changed(ExerciseOption id, int value)
{
    m_change(id, value);
    showChoices();
}

void AccessWindow::showChoices()
{
    const ExerciseOptions &options = m_game.exercises();
    for (const auto &[id, widget] : m_controls) {
        // Without the blocker, setting a check box or a number would emit its signal, call
        // changed() and so start this refresh again from inside itself.
        const QSignalBlocker quiet(widget);
        if (auto *box = qobject_cast<QCheckBox *>(widget))
            box->setChecked(options.value(id) != 0);
        else if (auto *choices = qobject_cast<QComboBox *>(widget))
            choices->setCurrentIndex(options.value(id));
        else if (auto *number = qobject_cast<QSpinBox *>(widget))
            number->setValue(options.value(id));
    }
    // What belongs to another option works only beside it.
    if (QWidget *letters = control(ExerciseOption::FindLetters))
        letters->setEnabled(options.captions());
    // The control is only greyed when switches() is anything but 1; its value stays shown and
    // stored.
    if (QWidget *speed = control(ExerciseOption::ScanMs))
        speed->setEnabled(options.switches() == 1);
}

void AccessWindow::showEvent(QShowEvent *event)
{
    // The options may have changed while the window was hidden, so they are read again before it
    // appears.
    showChoices();
    QDialog::showEvent(event);
}

} // namespace brelonka
