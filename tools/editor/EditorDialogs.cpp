// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/EditorDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace brelonka {

namespace {
// Short enough for a message box's title bar.
const QString kTitle = QStringLiteral("Brelonka");
} // namespace

// Works on its own copy and swaps one character for one, so the length stays the same. In „ko-za”
// the hyphen becomes U+2011, while a hyphen outside the marks is left alone. An opening mark that
// is never closed leaves the rest of the text quoted. Use the result for display only: it no
// longer equals the word with plain hyphens.
QString keepQuotedWordsWhole(QString text)
{
    bool quoted = false;
    for (QChar &c : text) {
        if (c == u'„')
            quoted = true;
        else if (c == u'”')
            quoted = false;
        else if (quoted && c == u'-')
            c = QChar(0x2011); // a non-breaking hyphen
    }
    return text;
}

QString QtEditorDialogs::chooseFolder(const QString &start)
{
    // Qt returns an empty string when the parent cancels.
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
    // OK on a blank field gives an empty string, which callers must tell apart from the nothing of
    // a cancel.
    return ok ? std::optional<QString>(answer.trimmed()) : std::nullopt;
}

bool QtEditorDialogs::confirm(const QString &question)
{
    // Every question is before a file is replaced or removed: Enter keeps it.
    return QMessageBox::question(m_parent, kTitle, keepQuotedWordsWhole(question), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
        == QMessageBox::Yes;
}

std::optional<int> QtEditorDialogs::choose(const QString &question, const QStringList &answers)
{
    QMessageBox box(QMessageBox::Question, kTitle, keepQuotedWordsWhole(question), QMessageBox::Cancel, m_parent);
    QList<QAbstractButton *> buttons;
    for (const QString &answer : answers)
        buttons.append(box.addButton(answer, QMessageBox::AcceptRole));
    box.exec();
    // Buttons are matched by pointer, so two answers with the same text stay distinct. The second
    // answer gives 1; Cancel was never put in the list, so it gives -1 and the caller gets
    // nothing.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen < 0 ? std::nullopt : std::optional<int>(static_cast<int>(chosen));
}

std::optional<QString> QtEditorDialogs::chooseColour(const QString &start)
{
    const QColor colour = QColorDialog::getColor(QColor(start), m_parent, QStringLiteral("Kolor dziecka"));
    // A cancelled dialog returns an invalid colour. name() writes #rrggbb without any alpha.
    return colour.isValid() ? std::optional<QString>(colour.name()) : std::nullopt;
}

void QtEditorDialogs::tell(const QString &text)
{
    QMessageBox::information(m_parent, kTitle, keepQuotedWordsWhole(text));
}

QString QtEditorDialogs::chooseSaveFile(const QString &title, const QString &suggested, const QString &filter)
{
    // The dialog asks before it lets a file already there be chosen.
    return QFileDialog::getSaveFileName(m_parent, title, suggested, filter);
}

} // namespace brelonka
