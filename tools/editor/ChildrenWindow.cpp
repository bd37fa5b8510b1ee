// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/ChildrenWindow.h"

#include "catalogue/ShownName.h"

#include "editor/EditorDialogs.h"
#include "record/RecordDatabase.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSqlDatabase>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace brelonka {

namespace {

// One row of the table from which the constructor makes a button. The name becomes the widget's
// object name, by which button() finds it again, and the action is the member function its click
// calls.
struct ChildButton {
    const char16_t *name;
    const char16_t *caption;
    const char16_t *tooltip;
    void (ChildrenWindow::*action)();
};

// The order here is the order in the window. The names of the last three are repeated in
// showChildren, which switches them off when there is no child to act on, so a renamed entry has
// to be renamed there as well.
const std::array<ChildButton, 4> kChildButtons{{
    {u"addChild", u"Dodaj dziecko…", u"Dodaje dziecko: jego imię pokaże gra w oknie „Kto gra?”",
     &ChildrenWindow::addChild},
    {u"renameChild", u"Zmień imię…", u"Zmienia imię wybranego dziecka; jego postępy zostają",
     &ChildrenWindow::renameChild},
    {u"recolourChild", u"Zmień kolor…", u"Zmienia kolor przycisku wybranego dziecka", &ChildrenWindow::recolourChild},
    {u"removeChild", u"Usuń…", u"Usuwa wybrane dziecko i cały zapis jego postępów, po pytaniu",
     &ChildrenWindow::removeChild},
}};

} // namespace

QIcon childSwatch(const QString &colour)
{
    // The same 24 by 24 as the icon size the constructor sets for the list, so the swatch is shown
    // without scaling.
    QPixmap pixmap(24, 24);
    pixmap.fill(QColor(colour));
    return QIcon(pixmap);
}

QString childRemovalQuestion(const QString &name)
{
    // Uses the name as the list shows it, so the teacher can match the question with the row.
    return QStringLiteral("Usunąć dziecko „%1” i cały zapis jego postępów? Tego nie da się cofnąć.")
        .arg(shownName(name));
}

// Leaves a server alone. For a file it removes SQLite's two companion files along with it; the
// database has to be closed first, as removeChild does.
void removeEmptyRecordFile(const RecordPlace &place)
{
    if (place.isServer())
        return;
    // The empty suffix is the record itself: "a.db" gives "a.db", "a.db-wal" and "a.db-shm". A
    // companion that does not exist makes remove return false, which does no harm here.
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(place.file + QLatin1String(suffix));
}

ChildrenWindow::ChildrenWindow(EditorDialogs &dialogs, QString givenAddress, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_givenAddress(std::move(givenAddress))
{
    setWindowTitle(QStringLiteral("Dzieci"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Dzieci, które grają (gra zapyta „Kto gra?”):"), this));
    auto *middle = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setAccessibleName(QStringLiteral("Dzieci"));
    m_list->setIconSize({24, 24});
    middle->addWidget(m_list, 1);
    auto *buttons = new QVBoxLayout;
    for (const ChildButton &entry : kChildButtons) {
        auto *button = new QPushButton(QString::fromUtf16(entry.caption), this);
        button->setObjectName(QString::fromUtf16(entry.name));
        button->setToolTip(QString::fromUtf16(entry.tooltip));
        connect(button, &QPushButton::clicked, this, entry.action);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    middle->addLayout(buttons);
    layout->addLayout(middle, 1);

    m_where = new QLabel(this);
    m_where->setWordWrap(true);
    m_where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_where);
    auto *server = new QFormLayout;
    // Made even when no server can be used, because the end of the constructor and keepServer both
    // use the field.
    m_server = new QLineEdit(this);
    m_server->setPlaceholderText(QStringLiteral("postgresql://nauczyciel@serwer/brelonka?sslmode=require"));
    m_server->setAccessibleName(QStringLiteral("Adres serwera szkoły"));
    m_server->setToolTip(QStringLiteral("Puste: dzieci i postępy tylko na tym komputerze. Hasło do serwera "
                                        "zapisz w pliku ~/.pgpass, nie w adresie."));
    auto *keep = new QPushButton(QStringLiteral("Zapisz adres"), this);
    keep->setObjectName(QStringLiteral("keepServer"));
    keep->setToolTip(QStringLiteral("Gra, edytor i brelonka-content będą odtąd używać tego serwera"));
    connect(keep, &QPushButton::clicked, this, &ChildrenWindow::keepServer);
    auto *row = new QHBoxLayout;
    row->addWidget(m_server, 1);
    row->addWidget(keep);
    // Without the toolkit's PostgreSQL driver (the Windows build has none)
    // a school's server cannot be named.
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        server->addRow(QStringLiteral("Serwer szkoły:"), row);
        layout->addLayout(server);
    } else {
        // Both widgets belong to the dialog already; outside a layout they would appear in its
        // corner if they were not hidden.
        m_server->hide();
        keep->hide();
        // Neither layout was added to the dialog's, so nothing owns them and they are deleted
        // here. That leaves the widgets, which the dialog owns.
        delete row;
        delete server;
    }
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    resize(640, 420);

    // An address given at the start goes before the kept one, as it does in reopen.
    m_server->setText(m_givenAddress.isEmpty() ? keptServerAddress() : m_givenAddress);
    // Has to stay last: it fills the label and the list and switches the buttons, so all of them
    // must exist.
    reopen();
}

ChildrenWindow::~ChildrenWindow() = default;

QPushButton *ChildrenWindow::button(const QString &name) const
{
    // Gives null for a name no button has; showChildren uses the result without a test.
    return findChild<QPushButton *>(name);
}

bool ChildrenWindow::reopen()
{
    // The old record is closed and the children forgotten first, so a failure below cannot leave
    // the children of another place in the list.
    m_record.reset();
    m_writing = false;
    m_children.clear();
    QString error;
    if (!recordPlaceOf(m_givenAddress, &m_place, &error)) {
        m_dialogs.tell(error);
        // After a bad address the window falls back to the place used when none is given, so
        // m_place is set again before it is shown and opened.
        recordPlaceOf(QString(), &m_place, &error);
    }
    m_where->setText(m_place.isServer()
                         ? QStringLiteral("Dzieci i ich postępy są na serwerze szkoły: %1").arg(m_place.shown)
                         : QStringLiteral("Dzieci i ich postępy są tylko na tym komputerze, w pliku %1. Nic nie "
                                          "jest wysyłane gdzie indziej.")
                               .arg(QDir::toNativeSeparators(m_place.file)));
    auto record = std::make_unique<RecordDatabase>();
    // Read only: a record that is not there yet is made with the first child.
    const bool opened = record->open(m_place, RecordDatabase::Access::Read);
    // Handed over before the result is tested, so that the error can be read from it and m_record
    // is not null even after a failure.
    m_record = std::move(record);
    if (!opened) {
        m_dialogs.tell(m_record->error());
        // Still needed after a failure: it empties the list and switches off the buttons that need
        // a child.
        showChildren();
        return false;
    }
    showChildren();
    return true;
}

bool ChildrenWindow::openToWrite()
{
    // Once open for writing the record is kept and just checked again. The comma tells the error
    // and then gives false.
    if (m_writing)
        return m_record->checkWritable() || (m_dialogs.tell(m_record->error()), false);
    // Opened beside the current record, so when this fails the one open for reading stays in use.
    auto record = std::make_unique<RecordDatabase>();
    if (!record->open(m_place, RecordDatabase::Access::Write)) {
        m_dialogs.tell(record->error());
        return false;
    }
    m_record = std::move(record);
    // Set before the check, so after a failed check the next try tests this record again instead
    // of opening another.
    m_writing = true;
    if (!m_record->checkWritable()) {
        m_dialogs.tell(m_record->error());
        return false;
    }
    return true;
}

void ChildrenWindow::showChildren()
{
    // The id is remembered before the list is cleared, because rows may shift when a child is
    // added, renamed or removed.
    const QString current = selected() ? selected()->id : QString();
    m_list->clear();
    if (m_record && m_record->isOpen()) {
        // If the children cannot be read, the previous ones stay in the list and the error is
        // told.
        if (const std::optional<QList<Child>> all = m_record->children())
            m_children = *all;
        else
            m_dialogs.tell(m_record->error());
    }
    for (const Child &child : std::as_const(m_children)) {
        auto *item = new QListWidgetItem(childSwatch(child.colour), shownName(child.name), m_list);
        if (child.id == current)
            m_list->setCurrentItem(item);
    }
    // Reached when the child selected before is gone or none was selected; the first row then
    // takes the selection.
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    for (const char *name : {"renameChild", "recolourChild", "removeChild"})
        button(QLatin1String(name))->setEnabled(!m_children.isEmpty());
}

const Child *ChildrenWindow::selected() const
{
    const int row = m_list ? m_list->currentRow() : -1;
    // The rows match m_children by position. The pointer leads into that list, so it must not be
    // used after showChildren has refilled it.
    return row >= 0 && row < m_children.size() ? &m_children.at(row) : nullptr;
}

void ChildrenWindow::addChild()
{
    const std::optional<QString> name =
        m_dialogs.askText(QStringLiteral("Dodaj dziecko"), QStringLiteral("Imię dziecka:"), QString());
    if (!name)
        return;
    // Checked before openToWrite, because opening for writing can create the record, and a bad
    // name should not leave an empty one behind.
    if (const QString problem = childNameProblem(*name); !problem.isEmpty()) {
        m_dialogs.tell(problem);
        return;
    }
    if (!openToWrite())
        return;
    if (const std::optional<Child> known = m_record->childNamed(*name)) {
        m_dialogs.tell(QStringLiteral("Jest już dziecko o imieniu „%1”.").arg(shownName(known->name)));
        return;
    }
    const std::optional<Child> added = m_record->addChild(*name);
    if (!added) {
        m_dialogs.tell(m_record->error());
        return;
    }
    showChildren();
    // The new child is found by its id, since its row depends on the order in which the record
    // returns the children.
    for (int row = 0; row < m_children.size(); ++row) {
        if (m_children.at(row).id == added->id)
            m_list->setCurrentRow(row);
    }
}

void ChildrenWindow::renameChild()
{
    const Child *child = selected();
    if (!child)
        return;
    const std::optional<QString> name =
        m_dialogs.askText(QStringLiteral("Zmień imię"), QStringLiteral("Nowe imię dziecka:"), child->name);
    // The tests run from left to right, so a cancelled dialog or an unchanged name never opens the
    // record for writing.
    if (!name || *name == child->name || !openToWrite())
        return;
    if (!m_record->renameChild(child->id, *name))
        m_dialogs.tell(m_record->error());
    // Read again after a failure too, so the list shows what the record really holds.
    showChildren();
}

void ChildrenWindow::recolourChild()
{
    const Child *child = selected();
    if (!child)
        return;
    const std::optional<QString> colour = m_dialogs.chooseColour(child->colour);
    if (!colour || !openToWrite())
        return;
    if (!m_record->recolourChild(child->id, *colour))
        m_dialogs.tell(m_record->error());
    showChildren();
}

void ChildrenWindow::removeChild()
{
    const Child *child = selected();
    if (!child)
        return;
    // A copy, so the name in the question and the id removed after it belong to the same child
    // whatever happens to the list meanwhile.
    const Child removed = *child;
    if (!m_dialogs.confirm(childRemovalQuestion(removed.name)) || !openToWrite())
        return;
    if (!m_record->removeChild(removed.id)) {
        m_dialogs.tell(m_record->error());
        return;
    }
    showChildren();
    if (m_children.isEmpty()) {
        // The record must be closed before its file is deleted. Clearing m_writing makes the next
        // addChild open, and so create, a record anew.
        m_record.reset();
        m_writing = false;
        removeEmptyRecordFile(m_place);
    }
}

void ChildrenWindow::keepServer()
{
    const QString address = m_server->text().trimmed();
    // An empty address is valid and means this computer only. Any other is parsed just to refuse a
    // bad one before it is kept; the parsed place itself is not used.
    if (!address.isEmpty()) {
        RecordPlace place;
        if (QString error; !parseServerAddress(address, &place, &error)) {
            m_dialogs.tell(error);
            return;
        }
    }
    if (!keepServerAddress(address)) {
        m_dialogs.tell(QStringLiteral("Nie można zapisać adresu w pliku %1.").arg(recordSettingPath()));
        return;
    }
    // What was named on the command line gives way to what was just kept.
    m_givenAddress.clear();
    // reopen tells its own errors, so success is announced only when it returns true; by then
    // m_children holds the children of the new place and can be counted.
    if (reopen())
        m_dialogs.tell(address.isEmpty() ? QStringLiteral("Dzieci i postępy są odtąd tylko na tym komputerze.")
                                         : QStringLiteral("Połączono z serwerem szkoły. Dzieci na serwerze: %1.")
                                               .arg(m_children.size()));
}

} // namespace brelonka
