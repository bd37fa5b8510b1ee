// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editor/EditorFolder.h"
#include "editor/Recorder.h"

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace brelonka {

class EditorDialogs;
class SoundOutput;
class Voice;

// The parents' editor: a game folder's pictures with their recordings, and
// what can be done to them. Every change goes through EditorFolder; its
// answer, when it is a refusal, is told as it is.
class EditorWindow final : public QMainWindow {
    Q_OBJECT

public:
    EditorWindow(EditorDialogs &dialogs, Voice &voice, SoundOutput &sound);
    ~EditorWindow() override;

    // Starts the game in a game folder, on the words given or on every one;
    // false when it could not be started.
    using GameStarter = std::function<bool(const QString &root, const QStringList &words)>;
    void setGameStarter(GameStarter start) { m_startGame = std::move(start); }
    // The school server named on the command line, for "Dzieci…".
    void setDatabaseAddress(const QString &address) { m_databaseAddress = address; }
    // "Dzieci…": the children who play and their record.
    void showChildren();
    // "Postępy…": how each child is doing.
    void showProgress();
    // "Drukuj…": the folder's syllables on paper.
    void showPrint();
    // Opens a game folder and remembers it for the next start.
    bool openFolder(const QString &root);
    const EditorFolder &folder() const { return m_folder; }

    // The controls, for tests.
    QTreeWidget *list() const { return m_list; }
    QListWidget *problemList() const { return m_problems; }
    QCheckBox *toDoOnly() const { return m_toDoOnly; }
    QLabel *target() const { return m_target; }
    QLabel *preview() const { return m_preview; }
    QProgressBar *levelMeter() const { return m_level; }
    QPushButton *button(const QString &name) const;
    // Selects a picture, or one of its recordings (kind and index among its kind).
    bool select(const QString &file, std::optional<int> recording = std::nullopt);

    // The folder opened last time, if any.
    static QString lastFolder();

private:
    void chooseFolder();
    void makeFolder();
    void addWord();
    void renameWord();
    void removeWord();
    void play();
    void record();
    void stopRecording();
    void fillSelected();
    void fillAll();
    void playGame();
    void playSelectedWords();
    void showFolder();
    void showSelection();
    void selectProblemsWord(int row);
    const EditorWord *selectedWord() const;
    std::optional<int> selectedRecordingIndex() const;
    const RecordingStatus *selectedRecording() const;
    QStringList selectedWords() const;
    std::optional<QString> askSyllables(const QString &title, const QString &word);
    void answer(const QString &error);
    void showPreview(const QImage &image);

    EditorDialogs &m_dialogs;
    Voice &m_voice;
    SoundOutput &m_sound;
    EditorFolder m_folder;
    Recorder m_recorder;
    GameStarter m_startGame;
    QFileSystemWatcher m_watcher;
    QTimer m_reread;
    Recording m_recordingTarget{Recording::Kind::Word, {}, {}, false};

    QLabel *m_path = nullptr;
    QCheckBox *m_toDoOnly = nullptr;
    QLabel *m_target = nullptr;
    QTreeWidget *m_list = nullptr;
    QLabel *m_preview = nullptr;
    QListWidget *m_problems = nullptr;
    QProgressBar *m_level = nullptr;
    QString m_databaseAddress;
};

} // namespace brelonka
