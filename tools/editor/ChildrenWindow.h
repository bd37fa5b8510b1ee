// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/RecordPlace.h"
#include "seams/Record.h"

#include <QDialog>
#include <QIcon>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brelonka {

class EditorDialogs;
class RecordDatabase;

// A child's colour as a list's icon.
QIcon childSwatch(const QString &colour);

// The question asked before a child goes with their whole record.
QString childRemovalQuestion(const QString &name);
// A record file with nobody left in it goes too, with SQLite's files beside
// it: a game that starts then finds no record, opens no database and plays
// for nobody in particular. Every connection to it must be closed.
void removeEmptyRecordFile(const RecordPlace &place);

// "Dzieci": the children who play, each with a name and a colour, added,
// renamed, recoloured and removed with their whole record after a question;
// and the school's server, when a teacher keeps the record there. Opening
// the window makes no file: the record is made with the first child.
class ChildrenWindow final : public QDialog {
    Q_OBJECT

public:
    // givenAddress: the server named on the command line, which wins over
    // the kept one while the editor runs.
    ChildrenWindow(EditorDialogs &dialogs, QString givenAddress, QWidget *parent = nullptr);
    ~ChildrenWindow() override;

    QListWidget *list() const { return m_list; }
    QPushButton *button(const QString &name) const;
    QLineEdit *serverField() const { return m_server; }
    QList<Child> children() const { return m_children; }

    void addChild();
    void renameChild();
    void recolourChild();
    void removeChild();
    void keepServer();

private:
    // Opens the record again where it now is; false when it cannot, told.
    bool reopen();
    bool openToWrite();
    void showChildren();
    const Child *selected() const;

    EditorDialogs &m_dialogs;
    QString m_givenAddress;
    RecordPlace m_place;
    std::unique_ptr<RecordDatabase> m_record;
    bool m_writing = false;
    QList<Child> m_children;
    QListWidget *m_list = nullptr;
    QLineEdit *m_server = nullptr;
    QLabel *m_where = nullptr;
};

} // namespace brelonka
