// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/NewWordWindow.h"

#include "catalogue/PictureBox.h"
#include "catalogue/PictureName.h"
#include "catalogue/Syllables.h"
#include "sound/Voice.h"
#include "content/Wav.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorFolder.h"
#include "editor/EditorSettings.h"
#include "seams/SoundOutput.h"

#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace brelonka {

namespace {

// Collects a picture, a word, its syllables and its recordings in memory, and hands them to the
// editor's folder only when the parent saves. Each change of the picture, word or syllables ends
// in check(), which finds the first broken rule, switches Save on or off and refreshes the table
// of recordings. The table is derived afresh from the word and syllables, while the sounds lie in
// a map under what they say, so they outlive a change of the rows. While the microphone records,
// both text fields and Save are locked, which keeps the row being recorded in place.
const QString kPhotoFolderKey = QStringLiteral("zdjecia");

// The object name is more than a label: button() finds the widgets again by it, so a changed name
// must be changed at each lookup too.
QPushButton *makeButton(const QString &name, const QString &caption, const QString &tooltip, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    return button;
}

} // namespace

// Builds the widgets first and calls check() last, because check() looks up the Save button by
// name and writes to the rules label and the recordings grid, which must all exist by then.
NewWordWindow::NewWordWindow(EditorFolder &folder, EditorDialogs &dialogs, Voice &voice, SoundOutput &sound,
                             QWidget *parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_dialogs(dialogs)
    , m_voice(voice)
    , m_sound(sound)
{
    setWindowTitle(QStringLiteral("Nowy wyraz"));
    setAcceptDrops(true);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    layout->addLayout(top);

    auto *pictureSide = new QVBoxLayout;
    m_preview = new QLabel(QStringLiteral("Przeciągnij tu zdjęcie albo obrazek"), this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(kPictureBoxSize);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setAccessibleName(QStringLiteral("Obrazek tak, jak zapisze go edytor"));
    pictureSide->addWidget(m_preview);
    auto *pictureButtons = new QHBoxLayout;
    QPushButton *choose = makeButton(QStringLiteral("choosePicture"), QStringLiteral("Wybierz obrazek…"),
                                     QStringLiteral("Wybiera zdjęcie albo obrazek z dysku"), this);
    connect(choose, &QPushButton::clicked, this, &NewWordWindow::choosePicture);
    QPushButton *paste = makeButton(QStringLiteral("pastePicture"), QStringLiteral("Wklej obrazek"),
                                    QStringLiteral("Wkleja obrazek skopiowany w innym programie (klawisze: Ctrl+V)"),
                                    this);
    connect(paste, &QPushButton::clicked, this, &NewWordWindow::pastePicture);
    pictureButtons->addWidget(choose);
    pictureButtons->addWidget(paste);
    pictureSide->addLayout(pictureButtons);
    pictureSide->addStretch();
    top->addLayout(pictureSide);
    // In the word fields Ctrl+V pastes text; elsewhere it pastes a picture.
    auto *pasteKey = new QShortcut(QKeySequence::Paste, this);
    connect(pasteKey, &QShortcut::activated, this, &NewWordWindow::pastePicture);

    auto *wordSide = new QVBoxLayout;
    auto *form = new QFormLayout;
    m_word = new QLineEdit(this);
    m_word->setObjectName(QStringLiteral("word"));
    m_word->setAccessibleName(QStringLiteral("Słowo"));
    m_word->setToolTip(QStringLiteral("Co jest na obrazku: jedno słowo, same litery"));
    m_syllables = new QLineEdit(this);
    m_syllables->setObjectName(QStringLiteral("syllables"));
    m_syllables->setAccessibleName(QStringLiteral("Sylaby"));
    m_syllables->setToolTip(QStringLiteral("Sylaby słowa rozdzielone łącznikami, np. ko-za; popraw, jeśli trzeba"));
    form->addRow(QStringLiteral("Słowo:"), m_word);
    form->addRow(QStringLiteral("Sylaby:"), m_syllables);
    wordSide->addLayout(form);
    m_rules = new QLabel(this);
    m_rules->setObjectName(QStringLiteral("rules"));
    m_rules->setWordWrap(true);
    m_rules->setAccessibleName(QStringLiteral("Czy słowo i sylaby są dobre"));
    wordSide->addWidget(m_rules);
    // textEdited comes only from the user's typing, not from setText(). So when wordEdited() fills
    // in the syllables, syllablesEdited() does not run and the split is not mistaken for one made
    // by hand.
    connect(m_word, &QLineEdit::textEdited, this, &NewWordWindow::wordEdited);
    connect(m_syllables, &QLineEdit::textEdited, this, &NewWordWindow::syllablesEdited);

    wordSide->addWidget(new QLabel(QStringLiteral("Nagrania:"), this));
    m_recordingsBox = new QWidget(this);
    m_recordings = new QGridLayout(m_recordingsBox);
    wordSide->addWidget(m_recordingsBox);
    QPushButton *missing = makeButton(QStringLiteral("synthMissing"), QStringLiteral("Brakujące polskim głosem"),
                                      QStringLiteral("Nagrywa polskim głosem każde nagranie, którego jeszcze nie ma"),
                                      this);
    connect(missing, &QPushButton::clicked, this, &NewWordWindow::synthesizeMissing);
    wordSide->addWidget(missing);
    m_level = new QProgressBar(this);
    m_level->setRange(0, 100);
    m_level->setValue(0);
    m_level->setFormat(QStringLiteral("poziom dźwięku"));
    m_level->setAccessibleName(QStringLiteral("Poziom dźwięku z mikrofonu"));
    wordSide->addWidget(m_level);
    // The peak is a fraction and the bar counts in hundredths: 0.5 shows as 50. QProgressBar
    // ignores values outside its range of 0 to 100.
    connect(&m_recorder, &Recorder::level, this, [this](double peak) { m_level->setValue(qRound(peak * 100)); });
    wordSide->addStretch();
    top->addLayout(wordSide, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton *save = makeButton(QStringLiteral("save"), QStringLiteral("Zapisz"),
                                   QStringLiteral("Zapisuje obrazek i nagrania nowego słowa w katalogu gry"), this);
    // Enter in a text field presses the default button, and does nothing while check() keeps it
    // disabled.
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, &NewWordWindow::save);
    QPushButton *cancel = makeButton(QStringLiteral("cancel"), QStringLiteral("Anuluj"),
                                     QStringLiteral("Zamyka okno bez zapisywania"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(save);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    resize(980, 520);
    // A parent starts with the word; the picture can come at any time.
    m_word->setFocus();
    check();
}

NewWordWindow::~NewWordWindow()
{
    // Stopped here in the body, while the recorder, the level bar and the other widgets still
    // exist; the samples are dropped.
    if (m_recorder.recording())
        m_recorder.stop();
}

QPushButton *NewWordWindow::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

QString NewWordWindow::lastPhotoFolder()
{
    // The remembered folder may have been removed or unmounted since, so it counts only if it is a
    // folder now; otherwise choosing starts in the home folder.
    const QString remembered = rememberedByEditor(kPhotoFolderKey).toString();
    return QFileInfo(remembered).isDir() ? remembered : QDir::homePath();
}

// Normal form C turns a letter typed as a base and a combining mark, such as o with an acute, into
// the single character ó. The word is normalised the same way wherever it is read, so the two can
// be compared and the file name does not depend on the keyboard.
QString NewWordWindow::syllabified() const
{
    return m_syllables->text().trimmed().normalized(QString::NormalizationForm_C);
}

bool NewWordWindow::setPicture(const QString &path)
{
    QString error;
    const QImage read = EditorFolder::readImage(path, &error);
    if (read.isNull()) {
        m_dialogs.tell(error);
        return false;
    }
    // Remembered only once the image has been read, so a failed file does not move the starting
    // folder. Dropped and pasted files come through here as well and move it too.
    rememberForEditor(kPhotoFolderKey, QFileInfo(path).absolutePath());
    setPictureImage(read);
    return true;
}

void NewWordWindow::setPictureImage(const QImage &image)
{
    // The preview is made from the same converted picture that save() passes on, not from the
    // image that came in. The scaling makes a copy for the label, and m_picture keeps its own
    // size.
    m_picture = EditorFolder::pictureFor(image);
    if (!m_picture.isNull())
        m_preview->setPixmap(QPixmap::fromImage(
            m_picture.scaled(kPictureBoxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    check();
}

bool NewWordWindow::takePicture(const QMimeData *mime)
{
    if (!mime)
        return false;
    // A local file goes before image data, and its result is final: if it cannot be read, the
    // image data is not tried. Only the first address counts when several files are dropped. An
    // address that is not a local file falls through to the image data that may come with it.
    if (mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().constFirst().isLocalFile())
        return setPicture(mime->urls().constFirst().toLocalFile());
    if (mime->hasImage()) {
        // The cast gives a null image when the data cannot be turned into one, hence the second
        // test after hasImage().
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        if (!image.isNull()) {
            setPictureImage(image);
            return true;
        }
    }
    return false;
}

void NewWordWindow::choosePicture()
{
    const QString path = m_dialogs.chooseImage(lastPhotoFolder());
    if (!path.isEmpty())
        setPicture(path);
}

void NewWordWindow::pastePicture()
{
    if (!takePicture(QGuiApplication::clipboard()->mimeData()))
        m_dialogs.tell(QStringLiteral("W schowku nie ma obrazka. Skopiuj obrazek albo plik i wklej go jeszcze raz."));
}

void NewWordWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Without this acceptance Qt would send no drop event. Only the kind of data is looked at
    // here; whether it really holds a picture is settled at the drop.
    if (event->mimeData()->hasUrls() || event->mimeData()->hasImage())
        event->acceptProposedAction();
}

void NewWordWindow::dropEvent(QDropEvent *event)
{
    if (takePicture(event->mimeData()))
        event->acceptProposedAction();
}

// The syllables follow the word until the parent splits it by hand.
void NewWordWindow::wordEdited()
{
    // Parts such as ko and za are joined into ko-za, the form the syllables field expects. Once
    // m_syllablesTyped is set, typing in the word leaves the field alone.
    if (!m_syllablesTyped)
        m_syllables->setText(splitSyllables(m_word->text().trimmed().normalized(QString::NormalizationForm_C))
                                 .join(QLatin1Char('-')));
    check();
}

void NewWordWindow::syllablesEdited()
{
    // Emptying the field gives the splitting back: the flag turns false and the next edit of the
    // word fills the syllables in again.
    m_syllablesTyped = !m_syllables->text().trimmed().isEmpty();
    check();
}

// Every rule a name must keep, checked at each keystroke; Save only when all hold.
void NewWordWindow::check()
{
    const QString word = m_word->text().trimmed().normalized(QString::NormalizationForm_C);
    // One fault is shown at a time, in the order the parent can mend them: no word, then a bad
    // word or split, then no picture. An empty word is caught first, so nameFault() is asked only
    // about a word that is there.
    QString fault = word.isEmpty() ? QStringLiteral("Wpisz słowo: co jest na obrazku?")
                                   : m_folder.nameFault(syllabified(), word);
    if (fault.isEmpty() && m_picture.isNull())
        fault = QStringLiteral("Wybierz obrazek: przyciskiem „Wybierz obrazek…”, przeciągając plik albo wklejając "
                               "go.");
    m_rules->setText(fault.isEmpty() ? QStringLiteral("Słowo i sylaby są dobre. Można zapisać.")
                                     : keepQuotedWordsWhole(fault));
    QPalette palette = m_rules->palette();
    palette.setColor(QPalette::WindowText, fault.isEmpty() ? QColor(0x1E, 0x7B, 0x1E) : QColor(0xB0, 0x20, 0x20));
    m_rules->setPalette(palette);
    // Save also waits for a running recording to end, since its sound reaches m_made only when it
    // is stopped.
    button(QStringLiteral("save"))->setEnabled(fault.isEmpty() && !m_recordingRow);
    layOutRecordings();
}

void NewWordWindow::layOutRecordings()
{
    // Only a good name has recordings: a split that spells another word
    // would have them say that word.
    const QString word = m_word->text().trimmed().normalized(QString::NormalizationForm_C);
    std::vector<Row> rows;
    if (!word.isEmpty() && m_folder.nameFault(syllabified(), word).isEmpty()) {
        // The key joins the number of the kind and the text: kind 1 saying "ko" has the key "1ko".
        // Two kinds with the same text thus keep separate sounds. Whether the file exists is asked
        // of the disk on each call.
        for (const Recording &recording : recordingsFor(m_folder.folders(), EditorFolder::fileFor(syllabified())))
            rows.push_back({recording, QString::number(static_cast<int>(recording.kind)) + recording.text,
                            QFileInfo::exists(recording.path)});
    }
    // Only the keys are compared, in order. While they stay the same the widgets are kept and just
    // their texts and enabled states are refreshed below, so an ordinary refresh does not replace
    // the button being clicked.
    const bool same = rows.size() == m_rows.size()
        && std::equal(rows.begin(), rows.end(), m_rows.begin(),
                      [](const Row &a, const Row &b) { return a.key == b.key; });
    // Taken over even when the keys match, because a file may have appeared or gone since and the
    // paths belong to the present name.
    m_rows = rows;
    if (!same) {
        // The buttons of a row may be the sender of this very change: they go later.
        while (QLayoutItem *item = m_recordings->takeAt(0)) {
            if (QWidget *widget = item->widget()) {
                // Nameless, so that nothing finds it by name before it goes.
                widget->setObjectName(QString());
                widget->hide();
                widget->deleteLater();
            }
            // takeAt() hands the layout item over to the caller, and deleting it does not delete
            // the widget, which has its own deleteLater() above.
            delete item;
        }
        for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
            auto *caption = new QLabel(describeRecording(m_rows[i].recording), m_recordingsBox);
            auto *state = new QLabel(m_recordingsBox);
            state->setObjectName(QStringLiteral("state:%1").arg(i));
            QPushButton *record = makeButton(QStringLiteral("record:%1").arg(i), QStringLiteral("Nagraj"),
                                             QStringLiteral("Nagrywa z mikrofonu; drugie kliknięcie kończy"),
                                             m_recordingsBox);
            QPushButton *synth = makeButton(QStringLiteral("synth:%1").arg(i), QStringLiteral("Polskim głosem"),
                                            QStringLiteral("Nagrywa polskim głosem syntezatora"), m_recordingsBox);
            QPushButton *play = makeButton(QStringLiteral("play:%1").arg(i), QStringLiteral("Odtwórz"),
                                           QStringLiteral("Odtwarza nagranie"), m_recordingsBox);
            // The row number is captured by value and stays right because a change of keys
            // rebuilds all the rows with new buttons.
            connect(record, &QPushButton::clicked, this, [this, i] { recordOrStop(i); });
            connect(synth, &QPushButton::clicked, this, [this, i] { synthesize(i); });
            // The class name is needed: inside this block "play" is the local button, which hides
            // the method.
            connect(play, &QPushButton::clicked, this, [this, i] { NewWordWindow::play(i); });
            m_recordings->addWidget(caption, i, 0);
            m_recordings->addWidget(state, i, 1);
            m_recordings->addWidget(record, i, 2);
            m_recordings->addWidget(synth, i, 3);
            m_recordings->addWidget(play, i, 4);
        }
    }
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const Row &row = m_rows[static_cast<std::size_t>(i)];
        // Looked up with count() because operator[] would insert an empty sound, which save() and
        // play() would then find and take for a recording.
        const bool made = m_made.count(row.key) > 0;
        const bool recordingThis = m_recordingRow == i;
        // Later tests win over earlier ones: nothing yet, then made in this window or already in
        // the folder, where the file goes before a sound made here, and above them all the
        // recording now running.
        QString state = QStringLiteral("brak");
        if (row.exists)
            state = QStringLiteral("już jest w katalogu");
        else if (made)
            state = m_fromMicrophone[row.key] ? QStringLiteral("nagrane z mikrofonu") : QStringLiteral("polskim głosem");
        if (recordingThis)
            state = QStringLiteral("nagrywam…");
        findChild<QLabel *>(QStringLiteral("state:%1").arg(i))->setText(state);
        QPushButton *record = button(QStringLiteral("record:%1").arg(i));
        record->setText(recordingThis ? QStringLiteral("Zatrzymaj") : QStringLiteral("Nagraj"));
        // During a recording the only active button among the rows is this one, now serving as the
        // stop button. A file already in the folder cannot be recorded over from here.
        record->setEnabled(!row.exists && (!m_recordingRow || recordingThis));
        button(QStringLiteral("synth:%1").arg(i))->setEnabled(!row.exists && !m_recordingRow);
        button(QStringLiteral("play:%1").arg(i))->setEnabled((made || row.exists) && !m_recordingRow);
    }
}

void NewWordWindow::recordOrStop(int row)
{
    if (row >= static_cast<int>(m_rows.size()))
        return;
    // A copy, because check() below assigns m_rows anew.
    const QString key = m_rows[static_cast<std::size_t>(row)].key;
    // The same button starts and stops: a click on the running row ends it, a click on another row
    // meanwhile is ignored, and otherwise a recording begins.
    if (m_recordingRow == row) {
        const std::vector<short> sound = trimmedAndNormalised(m_recorder.stop());
        // Cleared before check(), which reads it to decide on Save and on the buttons of the rows.
        m_recordingRow.reset();
        m_level->setValue(0);
        m_word->setEnabled(true);
        m_syllables->setEnabled(true);
        // Nothing left after trimming means silence. An earlier sound under this key is then kept,
        // since m_made is written only in the other branch.
        if (sound.empty()) {
            m_dialogs.tell(QStringLiteral("Nagranie jest ciche. Sprawdź mikrofon i nagraj jeszcze raz."));
        } else {
            m_made[key] = sound;
            m_fromMicrophone[key] = true;
        }
        check();
        return;
    }
    if (m_recordingRow)
        return;
    // The row is marked and the fields are locked only after the microphone has started, so a
    // failed start leaves the window as it was.
    if (const QString error = m_recorder.start(); !error.isEmpty()) {
        m_dialogs.tell(error);
        return;
    }
    m_recordingRow = row;
    // What is being recorded says this word: it stays as it is meanwhile.
    m_word->setEnabled(false);
    m_syllables->setEnabled(false);
    check();
}

void NewWordWindow::synthesize(int row)
{
    if (row >= static_cast<int>(m_rows.size()))
        return;
    const Row &target = m_rows[static_cast<std::size_t>(row)];
    const std::vector<short> sound =
        trimmedAndNormalised(m_voice.speak(target.recording.text, target.recording.ssml));
    if (sound.empty()) {
        m_dialogs.tell(QStringLiteral("Polski głos nie wytworzył dźwięku. Czy jest zainstalowany pakiet "
                                      "espeak-ng-data? Nagraj to z mikrofonu."));
        return;
    }
    // Replaces an earlier sound under the same key, also one from the microphone. The two maps are
    // written together, so a made sound has its origin recorded.
    m_made[target.key] = sound;
    m_fromMicrophone[target.key] = false;
    // The word, syllables and picture have not changed, so refreshing the rows is enough and the
    // rules need no new check.
    layOutRecordings();
}

void NewWordWindow::synthesizeMissing()
{
    // synthesize() refreshes m_rows, so each turn reads the size and the row again, and the
    // reference is not used after the call. Sounds already made, by microphone or voice, are left
    // alone.
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const Row &row = m_rows[static_cast<std::size_t>(i)];
        if (!row.exists && m_made.count(row.key) == 0)
            synthesize(i);
    }
}

void NewWordWindow::play(int row)
{
    if (row >= static_cast<int>(m_rows.size()))
        return;
    const Row &target = m_rows[static_cast<std::size_t>(row)];
    QString path = target.recording.path;
    // A sound made in this window goes before the file in the folder. It exists only in memory, so
    // it is first written to the temporary folder, under a name by row that the next playing of
    // that row overwrites.
    if (const auto made = m_made.find(target.key); made != m_made.end()) {
        path = m_scratch.filePath(QStringLiteral("%1.wav").arg(row));
        if (const QString error = writeWav(path, made->second); !error.isEmpty()) {
            m_dialogs.tell(error);
            return;
        }
    }
    if (!m_sound.play(path))
        m_dialogs.tell(QStringLiteral("Nie mogę odtworzyć nagrania."));
}

void NewWordWindow::save()
{
    // Checked again at the last moment, as the folder may have changed since the last keystroke.
    // The button's state then carries the verdict, so a call that did not come from a click obeys
    // the same rules.
    check();
    if (!button(QStringLiteral("save"))->isEnabled())
        return;
    const QString word = m_word->text().trimmed().normalized(QString::NormalizationForm_C);
    const QString file = EditorFolder::fileFor(syllabified());
    // The copy holds the rows as just checked, so the loop below does not depend on what happens
    // to m_rows in between.
    const std::vector<Row> rows = m_rows;
    // The word and picture go first: if the folder refuses them, no recording has been written for
    // a word that is not there.
    if (const QString error = m_folder.addWord(m_picture, syllabified(), word); !error.isEmpty()) {
        // Refused: everything typed, chosen and recorded stays for the parent to mend.
        m_rules->setText(keepQuotedWordsWhole(error));
        return;
    }
    QStringList errors;
    for (const Row &row : rows) {
        // Only the rows of the present name are written. Sounds left in m_made from an earlier
        // spelling or split are passed over, and so are rows whose file was already there, because
        // other words may share it.
        if (const auto made = m_made.find(row.key); made != m_made.end() && !row.exists) {
            if (const QString error = m_folder.saveRecording(row.recording, made->second, false); !error.isEmpty())
                errors.append(error);
        }
    }
    // A recording that fails does not undo the word: the errors are gathered and shown together,
    // and the window still reports the word as saved and closes.
    if (!errors.isEmpty())
        m_dialogs.tell(QStringLiteral("Obrazek zapisany, ale nie wszystkie nagrania:\n") + errors.join(u'\n'));
    emit saved(file);
    accept();
}

} // namespace brelonka
