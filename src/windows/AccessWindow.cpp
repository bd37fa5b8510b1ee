// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/AccessWindow.h"

#include "game/Game.h"
#include "seams/Text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace brelonka {

AccessWindow::AccessWindow(const Game &game, Change change, QWidget *parent)
    : QDialog(parent)
    , m_game(game)
    , m_change(std::move(change))
{
    setWindowTitle(QStringLiteral("Dostępność"));
    auto *layout = new QVBoxLayout(this);
    for (const ExerciseRow &row : kExerciseRows) {
        if (row.accessCaption.empty())
            continue;
        auto *box = new QCheckBox(toQString(row.accessCaption), this);
        box->setObjectName(QString::fromLatin1(row.key.data(), static_cast<qsizetype>(row.key.size())));
        box->setToolTip(toQString(row.accessTip));
        box->setAccessibleDescription(toQString(row.accessTip));
        // What belongs to the captions stands under them, set in.
        if (row.id == ExerciseOption::FindLetters) {
            auto *under = new QHBoxLayout;
            under->addSpacing(24);
            under->addWidget(box);
            layout->addLayout(under);
        } else {
            layout->addWidget(box);
        }
        m_boxes.emplace_back(row.id, box);
        connect(box, &QCheckBox::toggled, this, [this, id = row.id](bool on) {
            m_change(id, on ? 1 : 0);
            showChoices();
        });
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    showChoices();
}

QCheckBox *AccessWindow::option(ExerciseOption id) const
{
    for (const auto &[row, box] : m_boxes) {
        if (row == id)
            return box;
    }
    return nullptr;
}

void AccessWindow::showChoices()
{
    for (const auto &[id, box] : m_boxes) {
        const QSignalBlocker quiet(box);
        box->setChecked(m_game.exercises().value(id) != 0);
    }
    if (QCheckBox *letters = option(ExerciseOption::FindLetters))
        letters->setEnabled(m_game.exercises().captions());
}

void AccessWindow::showEvent(QShowEvent *event)
{
    showChoices();
    QDialog::showEvent(event);
}

} // namespace brelonka
