// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Record.h"

#include <QDialog>
#include <QList>

#include <optional>

class QPushButton;

namespace brelonka {

// "Kto gra?": a big button for each child, in the child's colour, before the
// game starts. The arrows and Tab move between them, Space and Enter choose,
// a tap chooses; a screen reader reads each button as the child's name.
// Closing the window ends the program.
class ChildChoiceWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ChildChoiceWindow(QList<Child> children, QWidget *parent = nullptr);

    // The chosen child once the window has closed; empty when it was closed.
    std::optional<Child> chosen() const { return m_chosen; }
    QList<QPushButton *> buttons() const { return m_buttons; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Child> m_children;
    QList<QPushButton *> m_buttons;
    std::optional<Child> m_chosen;
    int m_columns = 1;
};

// Asked when another game plays the child now: whether this one plays too
// (the words of both would mix in the child's progress). Neither Enter nor
// Escape plays: the safe answer is the default.
// onServer: the record is a school's server, whose other machines may play.
bool playAlongsideAnotherGame(const QString &childName, bool onServer, QWidget *parent = nullptr);
QString alongsideQuestion(const QString &childName, bool onServer);

} // namespace brelonka
