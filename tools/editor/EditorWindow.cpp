// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/EditorWindow.h"

#include "catalogue/AppPaths.h"
#include "catalogue/PictureBox.h"
#include "catalogue/Syllables.h"
#include "content/Voice.h"
#include "editor/EditorDialogs.h"
#include "seams/SoundOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace brelonka {

namespace {

constexpr int kFileRole = Qt::UserRole;
constexpr int kRecordingRole = Qt::UserRole + 1;

struct ButtonRow {
    const char16_t *name;
    const char16_t *caption;
    void (EditorWindow::*action)();
};

// What a word lacks, or "komplet".
QString wordStateText(const EditorWord &word)
{
    QStringList parts;
    if (const int missing = word.count(RecordingState::Missing))
        parts.append(QStringLiteral("brakuje nagrań: %1").arg(missing));
    if (const int broken = word.count(RecordingState::Broken))
        parts.append(QStringLiteral("uszkodzone: %1").arg(broken));
    if (const int stale = word.count(RecordingState::Stale))
        parts.append(QStringLiteral("nieaktualne: %1").arg(stale));
    return parts.isEmpty() ? QStringLiteral("komplet") : parts.join(QStringLiteral(", "));
}

QString editorSettingsPath()
{
    return configFolder() + QStringLiteral("/edytor.ini");
}

} // namespace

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

    auto *middle = new QHBoxLayout;
    m_list = new QTreeWidget(central);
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
    const std::array<std::array<ButtonRow, 5>, 2> rows{{
        {{{u"open", u"Otwórz katalog…", &EditorWindow::chooseFolder},
          {u"add", u"Dodaj słowo…", &EditorWindow::addWord},
          {u"rename", u"Zmień nazwę…", &EditorWindow::renameWord},
          {u"remove", u"Usuń do kosza", &EditorWindow::removeWord},
          {u"fillAll", u"Uzupełnij wszystkie brakujące nagrania", &EditorWindow::fillAll}}},
        {{{u"play", u"Odtwórz", &EditorWindow::play},
          {u"record", u"Nagraj z mikrofonu", &EditorWindow::record},
          {u"stop", u"Zatrzymaj nagrywanie", &EditorWindow::stopRecording},
          {u"fill", u"Nagraj polskim głosem", &EditorWindow::fillSelected},
          {u"game", u"Zagraj w tym katalogu", &EditorWindow::playGame}}},
    }};
    for (const auto &row : rows) {
        auto *buttons = new QHBoxLayout;
        for (const ButtonRow &entry : row) {
            auto *button = new QPushButton(QString::fromUtf16(entry.caption), central);
            button->setObjectName(QString::fromUtf16(entry.name));
            connect(button, &QPushButton::clicked, this, entry.action);
            buttons->addWidget(button);
        }
        layout->addLayout(buttons);
    }
    m_level = new QProgressBar(central);
    m_level->setRange(0, 100);
    m_level->setValue(0);
    m_level->setFormat(QStringLiteral("poziom dźwięku"));
    m_level->setAccessibleName(QStringLiteral("Poziom dźwięku z mikrofonu"));
    layout->addWidget(m_level);
    connect(&m_recorder, &Recorder::level, this, [this](double peak) { m_level->setValue(qRound(peak * 100)); });

    layout->addWidget(new QLabel(QStringLiteral("Problemy katalogu:"), central));
    m_problems = new QListWidget(central);
    m_problems->setAccessibleName(QStringLiteral("Problemy katalogu"));
    m_problems->setMaximumHeight(140);
    layout->addWidget(m_problems);
    setCentralWidget(central);
    resize(1000, 720);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &EditorWindow::showSelection);
    showSelection();
}

EditorWindow::~EditorWindow() = default;

QPushButton *EditorWindow::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

QString EditorWindow::lastFolder()
{
    return QSettings(editorSettingsPath(), QSettings::IniFormat).value(QStringLiteral("katalog")).toString();
}

bool EditorWindow::openFolder(const QString &root)
{
    const QString error = m_folder.open(root);
    if (!error.isEmpty()) {
        m_dialogs.tell(error);
        return false;
    }
    QDir().mkpath(QFileInfo(editorSettingsPath()).path());
    QSettings(editorSettingsPath(), QSettings::IniFormat).setValue(QStringLiteral("katalog"), m_folder.folders().root);
    showFolder();
    return true;
}

void EditorWindow::chooseFolder()
{
    const QString start = m_folder.isOpen() ? m_folder.folders().root : QDir::homePath();
    const QString chosen = m_dialogs.chooseFolder(start);
    if (!chosen.isEmpty())
        openFolder(chosen);
}

void EditorWindow::showFolder()
{
    const QString selected = selectedWord() ? selectedWord()->file : QString();
    m_path->setText(QStringLiteral("Katalog gry: %1").arg(QDir::toNativeSeparators(m_folder.folders().root)));
    m_list->clear();
    for (const EditorWord &word : m_folder.words()) {
        auto *item = new QTreeWidgetItem(m_list, {QStringLiteral("%1 (%2)").arg(word.word, word.syllables.join(u'-')),
                                                  wordStateText(word)});
        item->setData(0, kFileRole, word.file);
        for (qsizetype i = 0; i < word.recordings.size(); ++i) {
            const RecordingStatus &status = word.recordings[i];
            const QString path = QDir(m_folder.folders().root).relativeFilePath(status.recording.path);
            auto *child = new QTreeWidgetItem(item, {QStringLiteral("%1: %2").arg(kindText(status.recording.kind), path),
                                                     stateText(status.state)});
            child->setData(0, kFileRole, word.file);
            child->setData(0, kRecordingRole, static_cast<int>(i));
            if (status.state == RecordingState::Broken)
                child->setToolTip(1, status.fault);
            else if (status.state == RecordingState::Stale)
                child->setToolTip(1, QStringLiteral("Nagranie mówi jeszcze „%1”. Nagraj je od nowa.").arg(status.fault));
        }
    }
    m_problems->clear();
    for (const Problem &problem : m_folder.problems())
        m_problems->addItem(problemLine(problem));
    if (!selected.isEmpty())
        select(selected);
    showSelection();
}

bool EditorWindow::select(const QString &file, std::optional<int> recording)
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(i);
        if (item->data(0, kFileRole).toString() != file)
            continue;
        QTreeWidgetItem *target = recording ? item->child(*recording) : item;
        if (!target)
            return false;
        m_list->setCurrentItem(target);
        return true;
    }
    return false;
}

const EditorWord *EditorWindow::selectedWord() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    return item ? m_folder.find(item->data(0, kFileRole).toString()) : nullptr;
}

const RecordingStatus *EditorWindow::selectedRecording() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    const EditorWord *word = selectedWord();
    if (!item || !word || !item->data(0, kRecordingRole).isValid())
        return nullptr;
    const int index = item->data(0, kRecordingRole).toInt();
    return index < word->recordings.size() ? &word->recordings[index] : nullptr;
}

void EditorWindow::showSelection()
{
    const EditorWord *word = selectedWord();
    const RecordingStatus *recording = selectedRecording();
    m_preview->clear();
    if (word)
        showPreview(EditorFolder::readImage(m_folder.folders().pictures + QLatin1Char('/') + word->file));
    const bool recording_now = m_recorder.recording();
    button(QStringLiteral("add"))->setEnabled(m_folder.isOpen() && !recording_now);
    button(QStringLiteral("fillAll"))->setEnabled(m_folder.isOpen() && !recording_now);
    button(QStringLiteral("game"))->setEnabled(m_folder.isOpen() && m_startGame != nullptr);
    button(QStringLiteral("rename"))->setEnabled(word && !recording_now);
    button(QStringLiteral("remove"))->setEnabled(word && !recording_now);
    button(QStringLiteral("play"))->setEnabled(recording && recording->state == RecordingState::Present);
    button(QStringLiteral("record"))->setEnabled(recording && !recording_now);
    button(QStringLiteral("stop"))->setEnabled(recording_now);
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
    showFolder();
    if (!error.isEmpty())
        m_dialogs.tell(error);
}

std::optional<QString> EditorWindow::askSyllables(const QString &title, const QString &word)
{
    const QString suggestion = splitSyllables(word).join(u'-');
    return m_dialogs.askText(title, QStringLiteral("Sylaby słowa, rozdzielone łącznikami (popraw, jeśli trzeba):"),
                             suggestion);
}

void EditorWindow::addWord()
{
    const QString image = m_dialogs.chooseImage(QDir::homePath());
    if (image.isEmpty())
        return;
    QString unreadable;
    const QImage shown = EditorFolder::readImage(image, &unreadable);
    if (shown.isNull()) {
        m_dialogs.tell(unreadable);
        return;
    }
    showPreview(shown);
    const std::optional<QString> word =
        m_dialogs.askText(QStringLiteral("Nowe słowo"), QStringLiteral("Co jest na obrazku? Wpisz słowo:"), {});
    if (!word || word->isEmpty()) {
        showSelection();
        return;
    }
    const std::optional<QString> syllables = askSyllables(QStringLiteral("Nowe słowo"), *word);
    if (!syllables) {
        showSelection();
        return;
    }
    if (const QString fault = m_folder.nameFault(*syllables, *word); !fault.isEmpty()) {
        m_dialogs.tell(fault);
        showSelection();
        return;
    }
    const QString error = m_folder.addWord(image, *syllables);
    answer(error);
    if (!error.isEmpty())
        return;
    const QString file = EditorFolder::fileFor(*syllables);
    select(file);
    if (m_dialogs.confirm(QStringLiteral("Obrazek dodany. Nagrać teraz jego brakujące nagrania polskim głosem? "
                                         "Własne nagrania możesz potem nagrać z mikrofonu.")))
        fillAll();
    select(file);
}

void EditorWindow::renameWord()
{
    const EditorWord *word = selectedWord();
    if (!word)
        return;
    const QString file = word->file;
    const QString oldWord = word->word;
    const bool recorded = word->recordings[0].state != RecordingState::Missing
        || word->recordings.constLast().state != RecordingState::Missing;
    const std::optional<QString> name =
        m_dialogs.askText(QStringLiteral("Zmień nazwę"), QStringLiteral("Nowe słowo:"), word->word);
    if (!name || name->isEmpty())
        return;
    const std::optional<QString> syllables = askSyllables(QStringLiteral("Zmień nazwę"), *name);
    if (!syllables)
        return;
    if (const QString fault = m_folder.nameFault(*syllables, *name, file); !fault.isEmpty()) {
        m_dialogs.tell(fault);
        return;
    }
    // The word's recordings say the old word: the parent decides.
    enum Answer { RecordAnew, Synthesize, KeepStale };
    std::optional<int> chosen = RecordAnew;
    if (recorded) {
        chosen = m_dialogs.choose(
            QStringLiteral("Nagrania słowa „%1” mówią stare słowo. Co z nimi zrobić?").arg(oldWord),
            {QStringLiteral("Nagram nowe z mikrofonu"), QStringLiteral("Nagraj nowe polskim głosem"),
             QStringLiteral("Zostaw stare, oznaczone jako nieaktualne")});
        if (!chosen)
            return;
    }
    const QString error = m_folder.renameWord(
        file, *syllables, *chosen == KeepStale ? OldRecordings::KeepAsStale : OldRecordings::Trash);
    answer(error);
    if (!error.isEmpty())
        return;
    const QString renamed = EditorFolder::fileFor(*syllables);
    if (*chosen == Synthesize) {
        if (const EditorWord *now = m_folder.find(renamed)) {
            const QList<RecordingStatus> recordings = now->recordings;
            for (const RecordingStatus &status : recordings) {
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
    const QString file = word->file;
    if (!m_dialogs.confirm(QStringLiteral("Przenieść obrazek %1 z jego nagraniem słowa i sylabizacji do kosza?")
                               .arg(file)))
        return;
    answer(m_folder.removeWord(file));
}

void EditorWindow::play()
{
    if (const RecordingStatus *recording = selectedRecording();
        recording && recording->state == RecordingState::Present && !m_sound.play(recording->recording.path))
        m_dialogs.tell(QStringLiteral("Nie mogę odtworzyć %1.").arg(QDir::toNativeSeparators(recording->recording.path)));
}

void EditorWindow::record()
{
    const RecordingStatus *recording = selectedRecording();
    if (!recording)
        return;
    if (recording->state != RecordingState::Missing
        && !m_dialogs.confirm(QStringLiteral("Nagranie %1 już jest. Nagrać je od nowa i zastąpić?")
                                  .arg(QFileInfo(recording->recording.path).fileName())))
        return;
    m_recordingTarget = recording->recording;
    if (const QString error = m_recorder.start(); !error.isEmpty()) {
        m_dialogs.tell(error);
        return;
    }
    showSelection();
}

void EditorWindow::stopRecording()
{
    if (!m_recorder.recording())
        return;
    const std::vector<short> samples = m_recorder.stop();
    m_level->setValue(0);
    const QString file = selectedWord() ? selectedWord()->file : QString();
    const QString error = m_folder.saveRecording(m_recordingTarget, samples, true);
    answer(error);
    if (!file.isEmpty())
        select(file);
}

void EditorWindow::fillSelected()
{
    const RecordingStatus *recording = selectedRecording();
    if (!recording)
        return;
    const QString file = selectedWord()->file;
    // A damaged or stale file is replaced only when the parent agrees.
    const bool replace = recording->state != RecordingState::Missing;
    if (replace
        && !m_dialogs.confirm(QStringLiteral("Nagranie %1 jest %2. Zastąpić je nagraniem polskim głosem?")
                                  .arg(QFileInfo(recording->recording.path).fileName(), stateText(recording->state))))
        return;
    answer(m_folder.fill(recording->recording, m_voice, replace));
    select(file);
}

void EditorWindow::fillAll()
{
    int created = 0;
    const QString error = m_folder.fillAll(m_voice, &created);
    answer(error);
    if (error.isEmpty())
        m_dialogs.tell(QStringLiteral("Nowych nagrań: %1.").arg(created));
}

// The game plays the folder's pictures with the recordings kept beside them.
void EditorWindow::playGame()
{
    if (m_folder.isOpen() && m_startGame && !m_startGame(m_folder.folders().root))
        m_dialogs.tell(QStringLiteral("Nie mogę uruchomić gry."));
}

} // namespace brelonka
