// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace brelonka {

// The text with the hyphens of every quoted word („ko-za”) made ones a line
// never breaks at, so that a word split into syllables stays on one line.
QString keepQuotedWordsWhole(QString text);

// The questions the editor asks a parent; tests answer them from a script.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    virtual QString chooseFolder(const QString &start) = 0;
    virtual QString chooseImage(const QString &start) = 0;
    // The text typed, or nothing when the parent cancelled.
    virtual std::optional<QString> askText(const QString &title, const QString &label, const QString &text) = 0;
    virtual bool confirm(const QString &question) = 0;
    // The place of the answer chosen, or nothing when the parent cancelled.
    virtual std::optional<int> choose(const QString &question, const QStringList &answers) = 0;
    virtual void tell(const QString &text) = 0;
    // A colour as #rrggbb, starting from `start`; nothing when cancelled.
    virtual std::optional<QString> chooseColour(const QString &start) = 0;
    // Where to save a file, from the suggested path; a file already there is
    // chosen only after the parent agreed to replace it. Empty when cancelled.
    virtual QString chooseSaveFile(const QString &title, const QString &suggested, const QString &filter) = 0;
};

class QtEditorDialogs final : public EditorDialogs {
public:
    explicit QtEditorDialogs(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }
    void setParent(QWidget *parent) { m_parent = parent; }

    QString chooseFolder(const QString &start) override;
    QString chooseImage(const QString &start) override;
    std::optional<QString> askText(const QString &title, const QString &label, const QString &text) override;
    bool confirm(const QString &question) override;
    std::optional<int> choose(const QString &question, const QStringList &answers) override;
    void tell(const QString &text) override;
    std::optional<QString> chooseColour(const QString &start) override;
    QString chooseSaveFile(const QString &title, const QString &suggested, const QString &filter) override;

private:
    QWidget *m_parent;
};

} // namespace brelonka
