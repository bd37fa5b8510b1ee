// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Recordings.h"
#include "editor/Recorder.h"

#include <QDialog>
#include <QImage>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QMimeData;
class QProgressBar;
class QPushButton;

namespace brelonka {

class EditorDialogs;
class EditorFolder;
class SoundOutput;
class Voice;

// "Nowy wyraz": a new word in one window. The picture (chosen, dropped from
// a file manager or pasted), the word, its syllables checked by the game's
// rules as they are typed, its recordings made from the microphone or with
// the voice, and Save. Nothing is written before Save, and a refusal keeps
// everything typed, chosen and recorded.
class NewWordWindow final : public QDialog {
    Q_OBJECT

public:
    NewWordWindow(EditorFolder &folder, EditorDialogs &dialogs, Voice &voice, SoundOutput &sound,
                  QWidget *parent = nullptr);
    ~NewWordWindow() override;

    // A picture file chosen or dropped; false, with why, when it cannot be read.
    bool setPicture(const QString &path);
    void setPictureImage(const QImage &image);
    // A drop or a paste: a picture file, or an image itself.
    bool takePicture(const QMimeData *mime);

    QLineEdit *wordEdit() const { return m_word; }
    QLineEdit *syllablesEdit() const { return m_syllables; }
    QLabel *rules() const { return m_rules; }
    QLabel *preview() const { return m_preview; }
    QPushButton *button(const QString &name) const;

    // The folder photos were last chosen from.
    static QString lastPhotoFolder();

signals:
    // The word was saved as this picture file.
    void saved(const QString &file);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // A recording the new word needs, as it stands now.
    struct Row {
        Recording recording;
        QString key;        // what it says: stays while the word and syllables do
        bool exists;        // a file of the folder already, shared with other words
    };

    void choosePicture();
    void pastePicture();
    void wordEdited();
    void syllablesEdited();
    void check();
    void layOutRecordings();
    void recordOrStop(int row);
    void synthesize(int row);
    void synthesizeMissing();
    void play(int row);
    void save();
    QString syllabified() const;

    EditorFolder &m_folder;
    EditorDialogs &m_dialogs;
    Voice &m_voice;
    SoundOutput &m_sound;
    Recorder m_recorder;
    QTemporaryDir m_scratch;
    QImage m_picture;
    bool m_syllablesTyped = false;
    std::vector<Row> m_rows;
    std::map<QString, std::vector<short>> m_made; // by what they say
    std::map<QString, bool> m_fromMicrophone;
    std::optional<int> m_recordingRow;

    QLabel *m_preview = nullptr;
    QLineEdit *m_word = nullptr;
    QLineEdit *m_syllables = nullptr;
    QLabel *m_rules = nullptr;
    QWidget *m_recordingsBox = nullptr;
    QGridLayout *m_recordings = nullptr;
    QProgressBar *m_level = nullptr;
};

} // namespace brelonka
