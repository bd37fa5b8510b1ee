// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/EditorDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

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

void QtEditorDialogs::tell(const QString &text)
{
    QMessageBox::information(m_parent, kTitle, text);
}

} // namespace brelonka
