// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/EditorDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace brelonka {

namespace {
const QString kTitle = QStringLiteral("Brelonka: obrazki i nagrania");
}

QString QtEditorDialogs::chooseFolder(const QString &start)
{
    return QFileDialog::getExistingDirectory(m_parent, QStringLiteral("Wybierz katalog gry"), start);
}

QString QtEditorDialogs::chooseImage(const QString &start)
{
    return QFileDialog::getOpenFileName(m_parent, QStringLiteral("Wybierz obrazek"), start,
                                        QStringLiteral("Obrazki (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"));
}

std::optional<QString> QtEditorDialogs::askText(const QString &title, const QString &label, const QString &text)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, title, label, QLineEdit::Normal, text, &ok);
    return ok ? std::optional<QString>(answer.trimmed()) : std::nullopt;
}

bool QtEditorDialogs::confirm(const QString &question)
{
    return QMessageBox::question(m_parent, kTitle, question) == QMessageBox::Yes;
}

std::optional<int> QtEditorDialogs::choose(const QString &question, const QStringList &answers)
{
    QMessageBox box(QMessageBox::Question, kTitle, question, QMessageBox::Cancel, m_parent);
    QList<QAbstractButton *> buttons;
    for (const QString &answer : answers)
        buttons.append(box.addButton(answer, QMessageBox::AcceptRole));
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen < 0 ? std::nullopt : std::optional<int>(static_cast<int>(chosen));
}

void QtEditorDialogs::tell(const QString &text)
{
    QMessageBox::information(m_parent, kTitle, text);
}

} // namespace brelonka
