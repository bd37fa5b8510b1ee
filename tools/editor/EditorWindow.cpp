// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/EditorWindow.h"

#include "editor/ChildrenWindow.h"
#include "editor/PrintWindow.h"
#include "editor/ProgressWindow.h"

#include "catalogue/PictureBox.h"
#include "catalogue/Syllables.h"
#include "content/GameFolder.h"
#include "sound/Voice.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorSettings.h"
#include "editor/NewWordWindow.h"
#include "seams/SoundOutput.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace brelonka {

namespace {

// Builds the editor's main window and turns each button press into a call on the open game folder.
// The tree shows the folder's words with their recordings, and its current item decides what the
// buttons act on. A change to the words or recordings goes to m_folder, and showFolder then
// rebuilds the tree from the folder's words and puts the selection back. showSelection afterwards
// brings the preview, the target line and the enabled buttons into step. Pointers to words and
// recordings reach into m_folder's own list, so what is needed after a change is copied before it.
// A microphone recording spans two presses, and its target is kept in m_recordingTarget between
// them.
constexpr int kFileRole = Qt::UserRole;
// Set on recording rows only, so its absence marks a word's own row. The file role is on both
// kinds of row, and in the problem list the same role holds the path of the problem instead.
constexpr int kRecordingRole = Qt::UserRole + 1;

// One entry of the button table in the constructor. The name becomes the button's object name, the
// key by which button() finds it again, so the names here and in showSelection must agree.
struct ButtonRow {
    const char16_t *name;
    const char16_t *caption;
    const char16_t *tooltip;
    void (EditorWindow::*action)();
};

// The words with something to do come first, and in colour.
const QColor kToDoColour(0xB0, 0x20, 0x20);

// What a word lacks, or "komplet".
QString wordStateText(const EditorWord &word)
{
    // A count of zero adds nothing. Two missing and one stale give "brakuje nagrań: 2,
    // nieaktualne: 1".
    QStringList parts;
    if (const int missing = word.count(RecordingState::Missing))
        parts.append(QStringLiteral("brakuje nagrań: %1").arg(missing));
    if (const int broken = word.count(RecordingState::Broken))
        parts.append(QStringLiteral("uszkodzone: %1").arg(broken));
    if (const int stale = word.count(RecordingState::Stale))
        parts.append(QStringLiteral("nieaktualne: %1").arg(stale));
    return parts.isEmpty() ? QStringLiteral("komplet") : parts.join(QStringLiteral(", "));
}

} // namespace

// The three references are kept, not owned, so they must outlive the window. The widgets are built
// first and the list's signals connected after them, because showSelection reaches for the
// preview, the target line and the buttons without checking that they exist.
EditorWindow::EditorWindow(EditorDialogs &dialogs, Voice &voice, SoundOutput &sound)
    : m_dialogs(dialogs)
    , m_voice(voice)
    , m_sound(sound)
{
    setWindowTitle(QStringLiteral("Brelonka: obrazki i nagrania"));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *top = new QHBoxLayout;
    m_path = new QLabel(QStringLiteral("Nie wybrano katalogu gry."), central);
    top->addWidget(m_path, 1);
    layout->addLayout(top);

    m_toDoOnly = new QCheckBox(QStringLiteral("tylko do uzupełnienia"), central);
    m_toDoOnly->setObjectName(QStringLiteral("toDoOnly"));
    m_toDoOnly->setToolTip(QStringLiteral("Pokazuje tylko słowa, którym brakuje nagrań albo mają uszkodzone lub "
                                          "nieaktualne"));
    // Both states of the box go through the same full rebuild. The filter is applied there, not by
    // hiding rows.
    connect(m_toDoOnly, &QCheckBox::toggled, this, &EditorWindow::showFolder);
    top->addWidget(m_toDoOnly);
    auto *children = new QPushButton(QStringLiteral("Dzieci…"), central);
    children->setObjectName(QStringLiteral("children"));
    children->setToolTip(QStringLiteral("Dzieci, które grają, i zapis ich postępów"));
    connect(children, &QPushButton::clicked, this, &EditorWindow::showChildren);
    top->addWidget(children);
    auto *progress = new QPushButton(QStringLiteral("Postępy…"), central);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setToolTip(QStringLiteral("Jak idzie każdemu dziecku: wykresy, najtrudniejsze słowa i sylaby, raport "
                                        "do wydruku"));
    connect(progress, &QPushButton::clicked, this, &EditorWindow::showProgress);
    top->addWidget(progress);
    auto *print = new QPushButton(QStringLiteral("Drukuj…"), central);
    print->setObjectName(QStringLiteral("print"));
    print->setToolTip(QStringLiteral("Karty z sylabami, tabela sylab i karty pracy ze słów katalogu, na papier "
                                     "albo do PDF"));
    connect(print, &QPushButton::clicked, this, &EditorWindow::showPrint);
    top->addWidget(print);

    auto *middle = new QHBoxLayout;
    m_list = new QTreeWidget(central);
    // Several rows can be selected for printing and for playing chosen words. The other actions
    // follow the one current row.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({QStringLiteral("Obrazek i nagrania"), QStringLiteral("Stan")});
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->setAccessibleName(QStringLiteral("Obrazki i ich nagrania"));
    middle->addWidget(m_list, 1);
    m_preview = new QLabel(central);
    m_preview->setFixedSize(kPictureBoxSize);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_preview->setAccessibleName(QStringLiteral("Obrazek tak, jak pokaże go gra"));
    middle->addWidget(m_preview, 0, Qt::AlignTop);
    layout->addLayout(middle, 1);

    // One row of buttons for the folder and its words, one for the recordings.
    const std::array<std::array<ButtonRow, 6>, 2> rows{{
        {{{u"open", u"Otwórz katalog…", u"Otwiera katalog gry, w którym leżą Zasoby, Sylaby i Sylabizacja",
           &EditorWindow::chooseFolder},
          {u"newFolder", u"Nowy katalog gry…", u"Zakłada nowy katalog gry z dźwiękami gry, gotowy na obrazki",
           &EditorWindow::makeFolder},
          {u"add", u"Dodaj słowo…", u"Dodaje nowy obrazek z jego słowem i nagraniami", &EditorWindow::addWord},
          {u"rename", u"Zmień nazwę…", u"Zmienia słowo wybranego obrazka", &EditorWindow::renameWord},
          {u"remove", u"Usuń do kosza", u"Przenosi wybrany obrazek z jego nagraniami do kosza",
           &EditorWindow::removeWord},
          {u"fillAll", u"Uzupełnij wszystkie brakujące nagrania",
           u"Nagrywa polskim głosem każde nagranie, którego brakuje w katalogu", &EditorWindow::fillAll}}},
        {{{u"play", u"Odtwórz", u"Odtwarza wybrane nagranie", &EditorWindow::play},
          {u"record", u"Nagraj z mikrofonu", u"Nagrywa wybrane nagranie z mikrofonu", &EditorWindow::record},
          {u"stop", u"Zatrzymaj nagrywanie", u"Kończy nagrywanie i zapisuje nagranie",
           &EditorWindow::stopRecording},
          {u"fill", u"Nagraj polskim głosem", u"Nagrywa wybrane nagranie polskim głosem syntezatora",
           &EditorWindow::fillSelected},
          {u"game", u"Zagraj w tym katalogu", u"Uruchamia grę ze wszystkimi obrazkami tego katalogu",
           &EditorWindow::playGame},
          {u"gameWords", u"Zagraj tymi wyrazami", u"Uruchamia grę tylko z zaznaczonymi wyrazami",
           &EditorWindow::playSelectedWords}}},
    }};
    // The table's order is the order on screen, left to right and top to bottom. The texts are
    // UTF-16 literals because of the Polish letters, hence the conversions.
    for (const auto &row : rows) {
        auto *buttons = new QHBoxLayout;
        for (const ButtonRow &entry : row) {
            auto *button = new QPushButton(QString::fromUtf16(entry.caption), central);
            button->setObjectName(QString::fromUtf16(entry.name));
            button->setToolTip(QString::fromUtf16(entry.tooltip));
            connect(button, &QPushButton::clicked, this, entry.action);
            buttons->addWidget(button);
        }
        layout->addLayout(buttons);
    }
    m_target = new QLabel(central);
    m_target->setAccessibleName(QStringLiteral("Wybrane nagranie"));
    layout->addWidget(m_target);
    m_level = new QProgressBar(central);
    m_level->setRange(0, 100);
    m_level->setValue(0);
    m_level->setFormat(QStringLiteral("poziom dźwięku"));
    m_level->setAccessibleName(QStringLiteral("Poziom dźwięku z mikrofonu"));
    layout->addWidget(m_level);
    // The meter runs from 0 to 100, so a peak of 0.37 shows as 37.
    connect(&m_recorder, &Recorder::level, this, [this](double peak) { m_level->setValue(qRound(peak * 100)); });

    layout->addWidget(new QLabel(QStringLiteral("Problemy katalogu:"), central));
    m_problems = new QListWidget(central);
    m_problems->setAccessibleName(QStringLiteral("Problemy katalogu"));
    m_problems->setMaximumHeight(140);
    layout->addWidget(m_problems);
    setCentralWidget(central);
    resize(1000, 720);

    // Both signals are needed. The current row decides the preview and the target, while the set
    // of selected rows decides whether "gameWords" is enabled, and one can change without the
    // other.
    connect(m_list, &QTreeWidget::currentItemChanged, this, &EditorWindow::showSelection);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &EditorWindow::showSelection);
    connect(m_problems, &QListWidget::currentRowChanged, this, &EditorWindow::selectProblemsWord);
    // Files changed by another program show as they change; a burst of
    // changes (a whole folder copied in) is read once.
    m_reread.setSingleShot(true);
    // Each further change starts the 300 ms again, so the folder is read once things have been
    // quiet that long. Three changes at 0, 100 and 200 ms lead to one reading at about 500 ms.
    m_reread.setInterval(300);
    // Nothing is read again while the microphone records, so the list is not rebuilt under a
    // recording in progress.
    connect(&m_reread, &QTimer::timeout, this, [this] {
        if (!m_folder.isOpen() || m_recorder.recording())
            return;
        m_folder.refresh();
        showFolder();
    });
    // QTimer::start has two forms. The empty qOverload picks the one without arguments, which
    // keeps the interval set above.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_reread, qOverload<>(&QTimer::start));
    // With no folder open yet this disables every button that needs one, leaving "open" and
    // "newFolder" usable.
    showSelection();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::showChildren()
{
    // The window lives on the stack, which works because exec returns only once it is closed.
    ChildrenWindow window(m_dialogs, m_databaseAddress, this);
    window.exec();
}

void EditorWindow::showProgress()
{
    ProgressWindow window(m_dialogs, m_databaseAddress, QDate::currentDate(), this);
    window.exec();
}

void EditorWindow::showPrint()
{
    if (!m_folder.isOpen()) {
        m_dialogs.tell(QStringLiteral("Najpierw otwórz katalog gry."));
        return;
    }
    // Every picture of the folder is handed over, including those the "to do" filter hides, since
    // the names come from the folder and not from the tree.
    QStringList pictures;
    for (const EditorWord &word : m_folder.words())
        pictures.append(word.file);
    // Recording rows carry their picture's file too, so a word selected together with two of its
    // recordings is still one entry. With nothing selected the list stays empty.
    QStringList chosen;
    for (const QTreeWidgetItem *item : m_list->selectedItems()) {
        const QString file = item->data(0, kFileRole).toString();
        if (!file.isEmpty() && !chosen.contains(file))
            chosen.append(file);
    }
    PrintWindow window(m_dialogs, pictures, chosen, m_folder.folders().pictures, this);
    window.exec();
}

QPushButton *EditorWindow::button(const QString &name) const
{
    // Gives null for a name that no button has.
    return findChild<QPushButton *>(name);
}

QString EditorWindow::lastFolder()
{
    return rememberedByEditor(QStringLiteral("katalog")).toString();
}

bool EditorWindow::openFolder(const QString &root)
{
    // A refusal ends here, before the remembered folder or the watched paths are touched.
    const QString error = m_folder.open(root);
    if (!error.isEmpty()) {
        m_dialogs.tell(error);
        return false;
    }
    // Stores the root as m_folder holds it, not the argument as it was passed.
    rememberForEditor(QStringLiteral("katalog"), m_folder.folders().root);
    // The previous folder's paths are dropped first, or changes there would keep causing readings
    // of the new one. The check is there because Qt warns when asked to remove an empty list.
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    const ContentFolders &folders = m_folder.folders();
    for (const QString &watched : {folders.root, folders.pictures, folders.root + QStringLiteral("/Sylaby"),
                                   folders.root + QStringLiteral("/Sylabizacja")}) {
        // Only directories that exist can be watched, so one the folder lacks is passed over.
        if (QFileInfo(watched).isDir())
            m_watcher.addPath(watched);
    }
    showFolder();
    return true;
}

void EditorWindow::makeFolder()
{
    // Starts in the directory that holds the open folder, so a new one is made beside it and not
    // inside: with /gry/a open the dialog starts in /gry.
    const QString chosen = m_dialogs.chooseFolder(m_folder.isOpen() ? QFileInfo(m_folder.folders().root).path()
                                                                    : QDir::homePath());
    if (chosen.isEmpty())
        return;
    const MadeFiles made = makeGameFolder(chosen);
    if (!made.error.isEmpty()) {
        m_dialogs.tell(QStringLiteral("Nie mogę założyć katalogu gry: %1").arg(made.error));
        return;
    }
    // openFolder tells its own error, so this message is for success only.
    if (openFolder(chosen))
        m_dialogs.tell(QStringLiteral("Katalog gry %1 jest gotowy. Dodaj obrazki przyciskiem „Dodaj słowo…”.")
                           .arg(QDir::toNativeSeparators(chosen)));
}

void EditorWindow::chooseFolder()
{
    // An empty answer means that nothing was chosen, and the folder already open stays as it is.
    const QString start = m_folder.isOpen() ? m_folder.folders().root : QDir::homePath();
    const QString chosen = m_dialogs.chooseFolder(start);
    if (!chosen.isEmpty())
        openFolder(chosen);
}

void EditorWindow::showFolder()
{
    // The selection is kept as a file name and an index, because clearing the list destroys its
    // rows. When the folder has been read again and the picture is gone, find gives null, the name
    // stays empty and nothing is selected again below.
    const QString selected = selectedWord() ? selectedWord()->file : QString();
    const std::optional<int> selectedChild = selectedRecordingIndex();
    // A list rebuilt keeps the words opened and where it was scrolled to.
    QSet<QString> expanded;
    // The opened words are remembered by file name, since rows may change places when a word moves
    // from "to do" to complete.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->isExpanded())
            expanded.insert(m_list->topLevelItem(i)->data(0, kFileRole).toString());
    }
    const int scrolled = m_list->verticalScrollBar()->value();
    m_path->setText(QStringLiteral("Katalog gry: %1").arg(QDir::toNativeSeparators(m_folder.folders().root)));
    m_list->clear();
    // These point into the folder's own list, so the folder must not be changed or read again
    // while the rows are being built.
    QList<const EditorWord *> toDo;
    QList<const EditorWord *> complete;
    // Within each group the folder's order is kept. A word with no recordings at all counts as
    // complete, as zero present equals zero needed.
    for (const EditorWord &word : m_folder.words())
        (word.complete() ? complete : toDo).append(&word);
    if (m_toDoOnly->isChecked())
        complete.clear();
    for (const EditorWord *word : toDo + complete) {
        // Shown as "buty (bu-ty)". Giving the tree as parent appends the row at once.
        auto *item = new QTreeWidgetItem(m_list, {QStringLiteral("%1 (%2)").arg(word->word, word->syllables.join(u'-')),
                                                  wordStateText(*word)});
        item->setData(0, kFileRole, word->file);
        if (!word->complete()) {
            item->setForeground(1, kToDoColour);
            QFont bold = item->font(1);
            bold.setBold(true);
            item->setFont(1, bold);
        }
        // Children are added in the order of word->recordings, so a row's position equals its
        // index there. select relies on this when it asks for a child by index.
        for (qsizetype i = 0; i < word->recordings.size(); ++i) {
            const RecordingStatus &status = word->recordings[i];
            const QString path = QDir(m_folder.folders().root).relativeFilePath(status.recording.path);
            auto *child = new QTreeWidgetItem(item, {QStringLiteral("%1: %2").arg(kindText(status.recording.kind), path),
                                                     stateText(status.state)});
            // The picture's file is repeated here so that selectedWord works from a recording row
            // without looking at its parent.
            child->setData(0, kFileRole, word->file);
            child->setData(0, kRecordingRole, static_cast<int>(i));
            if (status.state != RecordingState::Present)
                child->setForeground(1, kToDoColour);
            if (status.state == RecordingState::Broken)
                child->setToolTip(1, status.fault);
            else if (status.state == RecordingState::Stale)
                child->setToolTip(1, QStringLiteral("Nagranie mówi jeszcze „%1”. Nagraj je od nowa.").arg(status.fault));
        }
        item->setExpanded(expanded.contains(word->file));
    }
    m_problems->clear();
    // Each problem is taken by value because its message may be rewritten for display. For a bad
    // name the text before the first " Popraw" is kept and the editor's advice added; a message
    // without that word is kept whole.
    for (Problem problem : m_folder.problems()) {
        // The game's advice is to restart it; here the file is to be renamed.
        if (problem.badName)
            problem.message = problem.message.section(QStringLiteral(" Popraw"), 0, 0)
                + QStringLiteral(" Zmień nazwę tego pliku na słowo podzielone na sylaby, np. ko-za.jpg.");
        auto *line = new QListWidgetItem(problemLine(problem), m_problems);
        // selectProblemsWord compares this path with those of the pictures and recordings.
        line->setData(kFileRole, problem.path);
    }
    if (!selected.isEmpty())
        select(selected, selectedChild);
    // Must come after select, which scrolls to the chosen row and would undo the old position.
    m_list->verticalScrollBar()->setValue(scrolled);
    // Needed even when nothing was selected again, so that the buttons and the preview do not go
    // on describing a row that no longer exists.
    showSelection();
}

std::optional<int> EditorWindow::selectedRecordingIndex() const
{
    // The test is for a valid value, not a non-zero one, because index 0 is a real recording.
    const QTreeWidgetItem *item = m_list->currentItem();
    if (!item || !item->data(0, kRecordingRole).isValid())
        return std::nullopt;
    return item->data(0, kRecordingRole).toInt();
}

// A problem line leads to the word it is about: its picture or one of its recordings.
void EditorWindow::selectProblemsWord(int row)
{
    // There is no line when the row is -1, which the signal reports once the list has no current
    // row.
    const QListWidgetItem *line = m_problems->item(row);
    if (!line)
        return;
    // Both sides are cleaned before comparing, so that "a//b.jpg" and "a/b.jpg" match. A problem
    // that belongs to no word's picture or recordings leaves the selection alone.
    const QString path = QDir::cleanPath(line->data(kFileRole).toString());
    for (const EditorWord &word : m_folder.words()) {
        if (QDir::cleanPath(m_folder.folders().pictures + QLatin1Char('/') + word.file) == path) {
            select(word.file);
            return;
        }
        for (qsizetype i = 0; i < word.recordings.size(); ++i) {
            if (QDir::cleanPath(word.recordings[i].recording.path) == path) {
                select(word.file, static_cast<int>(i));
                return;
            }
        }
    }
}

// Gives false when the picture is not in the tree, for example when the filter hides it, or when
// it has no recording with that index. The index counts through all of the word's recordings,
// whatever their kind.
bool EditorWindow::select(const QString &file, std::optional<int> recording)
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(i);
        if (item->data(0, kFileRole).toString() != file)
            continue;
        // Without an index the word's own row is chosen. child gives null for an index out of
        // range.
        QTreeWidgetItem *target = recording ? item->child(*recording) : item;
        if (!target)
            return false;
        // Making the row current also fires the signals that run showSelection, so callers need
        // not.
        m_list->setCurrentItem(target);
        m_list->scrollToItem(target);
        return true;
    }
    return false;
}

const EditorWord *EditorWindow::selectedWord() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // The pointer is into m_folder's list and may not survive a change to the folder. Callers that
    // change it copy the file name first.
    return item ? m_folder.find(item->data(0, kFileRole).toString()) : nullptr;
}

// The recording a button acts on: the one chosen, or, with a word chosen,
// the first it lacks (else its own), so that a word needs no opening.
const RecordingStatus *EditorWindow::selectedRecording() const
{
    const EditorWord *word = selectedWord();
    if (!word || word->recordings.isEmpty())
        return nullptr;
    // A recording row is taken strictly: an index beyond the list gives null and does not fall
    // back to another recording.
    if (const std::optional<int> index = selectedRecordingIndex())
        return *index < word->recordings.size() ? &word->recordings[*index] : nullptr;
    // Broken and stale count as lacking too. For a word whose recordings are present, stale and
    // missing, the second is returned.
    for (const RecordingStatus &status : word->recordings) {
        if (status.state != RecordingState::Present)
            return &status;
    }
    return &word->recordings.constFirst();
}

// The words chosen, as the game takes them.
QStringList EditorWindow::selectedWords() const
{
    // A recording row counts for its word, and a word selected in several rows is listed once.
    QStringList words;
    for (const QTreeWidgetItem *item : m_list->selectedItems()) {
        if (const EditorWord *word = m_folder.find(item->data(0, kFileRole).toString());
            word && !words.contains(word->word))
            words.append(word->word);
    }
    return words;
}

void EditorWindow::showSelection()
{
    const EditorWord *word = selectedWord();
    const RecordingStatus *recording = selectedRecording();
    // Cleared first because showPreview ignores an image that could not be read. Otherwise the
    // previous word's picture would stay beside the new selection.
    m_preview->clear();
    if (word)
        showPreview(EditorFolder::readImage(m_folder.folders().pictures + QLatin1Char('/') + word->file));
    // While the microphone records, whatever adds, renames, removes or fills is switched off, and
    // only "stop" is switched on.
    const bool recording_now = m_recorder.recording();
    button(QStringLiteral("add"))->setEnabled(m_folder.isOpen() && !recording_now);
    button(QStringLiteral("fillAll"))->setEnabled(m_folder.isOpen() && !recording_now);
    button(QStringLiteral("game"))->setEnabled(m_folder.isOpen() && m_startGame != nullptr);
    // Without a selected word this stays off, because an empty list of words would mean the whole
    // folder to the game starter.
    button(QStringLiteral("gameWords"))->setEnabled(m_startGame != nullptr && !selectedWords().isEmpty());
    // A recording is found only through a word, so word is not null where its text is used. A
    // syllable shows its own text, the other kinds the whole word.
    m_target->setText(recording ? QStringLiteral("Wybrane nagranie: %1 „%2” (%3)")
                                      .arg(kindText(recording->recording.kind),
                                           recording->recording.kind == Recording::Kind::Syllable
                                               ? recording->recording.text
                                               : word->word,
                                           stateText(recording->state))
                                : QString());
    button(QStringLiteral("rename"))->setEnabled(word && !recording_now);
    button(QStringLiteral("remove"))->setEnabled(word && !recording_now);
    button(QStringLiteral("play"))->setEnabled(recording && recording->state == RecordingState::Present);
    button(QStringLiteral("record"))->setEnabled(recording && !recording_now);
    button(QStringLiteral("stop"))->setEnabled(recording_now);
    // A recording that is present cannot be replaced by the voice from here, whereas "record" is
    // open to it and asks first.
    button(QStringLiteral("fill"))->setEnabled(recording && recording->state != RecordingState::Present && !recording_now);
}

// As the game shows a picture: whole, fitted into its box.
void EditorWindow::showPreview(const QImage &image)
{
    if (!image.isNull())
        m_preview->setPixmap(QPixmap::fromImage(image.scaled(kPictureBoxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void EditorWindow::answer(const QString &error)
{
    // The list is rebuilt after a refusal as well, and before the message, so the dialog appears
    // over the folder's present state.
    showFolder();
    if (!error.isEmpty())
        m_dialogs.tell(error);
}

std::optional<QString> EditorWindow::askSyllables(const QString &title, const QString &word)
{
    // The split is only a suggestion in the text field. No value means the question was cancelled.
    const QString suggestion = splitSyllables(word).join(u'-');
    return m_dialogs.askText(title, QStringLiteral("Sylaby słowa, rozdzielone łącznikami (popraw, jeśli trzeba):"),
                             suggestion);
}

void EditorWindow::addWord()
{
    if (!m_folder.isOpen())
        return;
    // open returns at once, unlike exec, so the window has to live on the heap and delete itself
    // when closed.
    auto *window = new NewWordWindow(m_folder, m_dialogs, m_voice, m_sound, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The list is rebuilt first, because select can only find a row that is already there.
    connect(window, &NewWordWindow::saved, this, [this](const QString &file) {
        showFolder();
        select(file);
    });
    window->open();
}

void EditorWindow::renameWord()
{
    const EditorWord *word = selectedWord();
    if (!word)
        return;
    // Copied before the folder changes, as word points into the list that the rename alters.
    const QString file = word->file;
    const QString oldWord = word->word;
    // Only the first and last recordings are asked about, the word's own and its syllabified
    // reading. The syllables' recordings between them do not say the old word.
    const bool recorded = word->recordings[0].state != RecordingState::Missing
        || word->recordings.constLast().state != RecordingState::Missing;
    const std::optional<QString> name =
        m_dialogs.askText(QStringLiteral("Zmień nazwę"), QStringLiteral("Nowe słowo:"), word->word);
    if (!name || name->isEmpty())
        return;
    const std::optional<QString> syllables = askSyllables(QStringLiteral("Zmień nazwę"), *name);
    if (!syllables)
        return;
    // Checked before the question about recordings, so nobody decides their fate for a name that
    // will be refused. Passing the current file lets the same word be split differently, such as
    // "bu-ty" for "but-y".
    if (const QString fault = m_folder.nameFault(*syllables, *name, file); !fault.isEmpty()) {
        m_dialogs.tell(fault);
        return;
    }
    // The word's recordings say the old word: the parent decides.
    enum Choice { RecordAnew, Synthesize, KeepStale };
    // Stands when there is nothing old to decide about. Trash is then passed below, with no old
    // recording to move.
    std::optional<int> chosen = RecordAnew;
    if (recorded) {
        // The answer is an index into this list, so the captions must stay in the order of Choice.
        chosen = m_dialogs.choose(
            QStringLiteral("Nagrania słowa „%1” mówią stare słowo. Co z nimi zrobić?").arg(oldWord),
            {QStringLiteral("Nagram nowe z mikrofonu"), QStringLiteral("Nagraj nowe polskim głosem"),
             QStringLiteral("Zostaw stare, oznaczone jako nieaktualne")});
        // Up to this point nothing has been changed, so cancelling needs no undoing.
        if (!chosen)
            return;
    }
    const QString error = m_folder.renameWord(
        file, *syllables, *chosen == KeepStale ? OldRecordings::KeepAsStale : OldRecordings::Trash);
    answer(error);
    if (!error.isEmpty())
        return;
    // The row is now found under the new name, so the syllables "ko-za" lead to "ko-za.jpg".
    const QString renamed = EditorFolder::fileFor(*syllables);
    if (*chosen == Synthesize) {
        if (const EditorWord *now = m_folder.find(renamed)) {
            // A copy, because fill changes the folder and the list that now points into may be
            // replaced during the loop.
            const QList<RecordingStatus> recordings = now->recordings;
            for (const RecordingStatus &status : recordings) {
                // This covers missing syllables as well as the word itself. Existing files are
                // left out, so no replacement has to be agreed to.
                if (status.state == RecordingState::Missing)
                    m_folder.fill(status.recording, m_voice);
            }
        }
        showFolder();
    }
    // Ready for the microphone: the new word's own recording.
    select(renamed, *chosen == RecordAnew ? std::optional<int>(0) : std::nullopt);
}

void EditorWindow::removeWord()
{
    const EditorWord *word = selectedWord();
    if (!word)
        return;
    // Taken before the removal, after which word may point at nothing.
    const QString file = word->file;
    if (!m_dialogs.confirm(QStringLiteral("Przenieść obrazek %1 z jego nagraniem słowa i sylabizacji do kosza?")
                               .arg(file)))
        return;
    answer(m_folder.removeWord(file));
}

void EditorWindow::play()
{
    // The conditions run in order, so the sound is started only for a recording that is present,
    // and the message appears only when starting it failed.
    if (const RecordingStatus *recording = selectedRecording();
        recording && recording->state == RecordingState::Present && !m_sound.play(recording->recording.path))
        m_dialogs.tell(QStringLiteral("Nie mogę odtworzyć %1.").arg(QDir::toNativeSeparators(recording->recording.path)));
}

void EditorWindow::record()
{
    const RecordingStatus *recording = selectedRecording();
    if (!recording)
        return;
    // Asked for everything but a missing recording, so also for a good one. This consent is what
    // lets stopRecording replace the file without asking.
    if (recording->state != RecordingState::Missing
        && !m_dialogs.confirm(QStringLiteral("Nagranie %1 już jest. Nagrać je od nowa i zastąpić?")
                                  .arg(QFileInfo(recording->recording.path).fileName())))
        return;
    // A copy, because the selection can move and the list can be rebuilt before the recording is
    // stopped. The samples go to this target whatever is selected by then.
    m_recordingTarget = recording->recording;
    if (const QString error = m_recorder.start(); !error.isEmpty()) {
        m_dialogs.tell(error);
        return;
    }
    // Nothing in the list has changed, only the state of the recorder, so refreshing the buttons
    // is enough.
    showSelection();
}

void EditorWindow::stopRecording()
{
    if (!m_recorder.recording())
        return;
    const std::vector<short> samples = m_recorder.stop();
    m_level->setValue(0);
    // This is the word selected now, which need not be the one being recorded. It only decides
    // where the selection ends up.
    const QString file = selectedWord() ? selectedWord()->file : QString();
    const QString error = m_folder.saveRecording(m_recordingTarget, samples, true);
    answer(error);
    // Selecting the word and not its recording makes the next press of "record" act on the first
    // recording it still lacks, so a word can be recorded one after another.
    if (!file.isEmpty())
        select(file);
}

void EditorWindow::fillSelected()
{
    const RecordingStatus *recording = selectedRecording();
    if (!recording)
        return;
    // A selected recording implies a selected word, so there is no check for null. The name is
    // taken before fill changes the folder.
    const QString file = selectedWord()->file;
    // A damaged or stale file is replaced only when the parent agrees.
    const bool replace = recording->state != RecordingState::Missing;
    if (replace
        && !m_dialogs.confirm(QStringLiteral("Nagranie %1 jest %2. Zastąpić je nagraniem polskim głosem?")
                                  .arg(QFileInfo(recording->recording.path).fileName(), stateText(recording->state))))
        return;
    answer(m_folder.fill(recording->recording, m_voice, replace));
    // Moves from the recording's row to the word's, so the next press takes the next recording it
    // lacks.
    select(file);
}

void EditorWindow::fillAll()
{
    // Counts the recordings made, for the message at the end. After an error only the error is
    // told.
    int created = 0;
    const QString error = m_folder.fillAll(m_voice, &created);
    answer(error);
    if (!error.isEmpty())
        return;
    // What filling leaves alone is said, not skipped in silence.
    int left = 0;
    // One broken and two stale recordings make 3. Missing ones are not counted here.
    for (const EditorWord &word : m_folder.words())
        left += word.count(RecordingState::Broken) + word.count(RecordingState::Stale);
    QString text = QStringLiteral("Nowych nagrań: %1.").arg(created);
    if (left > 0)
        text += QStringLiteral(" Uszkodzonych albo nieaktualnych nagrań zostało: %1. Wybierz każde z nich i "
                               "nagraj je od nowa (z mikrofonu albo polskim głosem).")
                    .arg(left);
    m_dialogs.tell(text);
}

// The game plays the folder's pictures with the recordings kept beside them.
void EditorWindow::playGame()
{
    // An empty list of words stands for every picture of the folder. A starter that was never set
    // tests as false, so nothing is called or told.
    if (m_folder.isOpen() && m_startGame && !m_startGame(m_folder.folders().root, {}))
        m_dialogs.tell(QStringLiteral("Nie mogę uruchomić gry."));
}

void EditorWindow::playSelectedWords()
{
    const QStringList words = selectedWords();
    // The empty selection is ruled out here too, and not just by the disabled button, since an
    // empty list would start the game with all the words.
    if (m_folder.isOpen() && m_startGame && !words.isEmpty() && !m_startGame(m_folder.folders().root, words))
        m_dialogs.tell(QStringLiteral("Nie mogę uruchomić gry."));
}

} // namespace brelonka
