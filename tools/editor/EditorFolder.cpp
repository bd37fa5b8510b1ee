// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/EditorFolder.h"

#include "catalogue/FolderCheck.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "catalogue/ResourceFolder.h"
#include "content/Filler.h"
#include "content/NewFile.h"
#include "content/StaleRecordings.h"
#include "sound/Voice.h"
#include "content/Wav.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace brelonka {

namespace {

// A name as the file system keeps it: UTF-16 on Windows, whose 8-bit code
// page may not have its letters.
std::filesystem::path fileSystemPath(const QString &name)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

// The game shows a picture in a box of about 620 pixels on a full HD screen;
// a larger photo only makes the folder heavier.
constexpr int kLongestSide = 1280;

// The files that are the word's own: its picture, its recording and its
// syllabified reading (the syllables' recordings are shared).
QStringList ownFiles(const ContentFolders &folders, const QString &file)
{
    QStringList paths{folders.pictures + kSeparator + file};
    for (const Recording &recording : recordingsFor(folders, file)) {
        if (recording.kind != Recording::Kind::Syllable)
            paths.append(recording.path);
    }
    return paths;
}

} // namespace

QImage EditorFolder::pictureFor(QImage read)
{
    if (read.isNull())
        return {};
    if (read.width() > kLongestSide || read.height() > kLongestSide)
        read = read.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A JPEG has no transparency: what was see-through shows white, as on the board.
    QImage picture(read.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, read);
    return picture;
}

QImage EditorFolder::readImage(const QString &path, QString *error)
{
    QImageReader reader(path);
    // A phone's portrait photo is stored on its side with a note to turn it.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = QStringLiteral("Nie mogę odczytać obrazka %1 (%2). Wybierz plik JPEG albo PNG.")
                     .arg(path, reader.errorString());
    // Qt scales a picture of one-bit colours to noise; in true colour it
    // scales as any other.
    if (image.colorCount() > 0)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return image;
}

QString stateText(RecordingState state)
{
    switch (state) {
    case RecordingState::Present:
        return QStringLiteral("jest");
    case RecordingState::Missing:
        return QStringLiteral("brak");
    case RecordingState::Broken:
        return QStringLiteral("uszkodzone");
    case RecordingState::Stale:
        return QStringLiteral("nieaktualne");
    }
    return {};
}

QString kindText(Recording::Kind kind)
{
    switch (kind) {
    case Recording::Kind::Word:
        return QStringLiteral("słowo");
    case Recording::Kind::Syllable:
        return QStringLiteral("sylaba");
    case Recording::Kind::Syllabified:
        return QStringLiteral("sylabizacja");
    }
    return {};
}

QString EditorFolder::open(const QString &root)
{
    const ContentFolders folders = ContentFolders::named(QDir(root).absolutePath());
    if (!QFileInfo(folders.pictures).isDir())
        return QStringLiteral("W katalogu %1 nie ma katalogu Zasoby z obrazkami. Wybierz katalog gry: ten, w "
                              "którym leżą Zasoby, Sylaby i Sylabizacja.")
            .arg(QDir::toNativeSeparators(root));
    m_folders = folders;
    refresh();
    return {};
}

int EditorWord::count(RecordingState state) const
{
    return static_cast<int>(std::count_if(recordings.begin(), recordings.end(),
                                          [state](const RecordingStatus &status) { return status.state == state; }));
}

void EditorFolder::refresh()
{
    m_words.clear();
    m_problems = auditFolder(m_folders);
    const QList<StaleRecording> stale = StaleRecordings::read(m_folders);
    PictureList pictures;
    pictures.setFolder(m_folders.pictures);
    for (const QString &file : pictures.names()) {
        if (!pictureNameFaultForTools(file).isEmpty())
            continue;
        const QString name = PictureNameOf(file);
        EditorWord word{file, spokenNameOf(name), syllablesOf(name), {}};
        for (const Recording &recording : recordingsFor(m_folders, file)) {
            RecordingStatus status{recording, RecordingState::Present, {}};
            if (!QFileInfo::exists(recording.path))
                status.state = RecordingState::Missing;
            else if (const QString fault = wavFault(recording.path); !fault.isEmpty())
                status = {recording, RecordingState::Broken, fault};
            for (const StaleRecording &mark : stale) {
                if (status.state == RecordingState::Present && mark.path == QDir::cleanPath(recording.path))
                    status = {recording, RecordingState::Stale, mark.oldWord};
            }
            word.recordings.append(status);
        }
        m_words.append(word);
    }
}

const EditorWord *EditorFolder::find(const QString &file) const
{
    for (const EditorWord &word : m_words) {
        if (word.file == file)
            return &word;
    }
    return nullptr;
}

QString EditorFolder::nameFault(const QString &syllabified, const QString &word, const QString &renamed) const
{
    const QString file = fileFor(syllabified);
    if (syllabified.isEmpty())
        return QStringLiteral("Wpisz słowo.");
    // An edited split must still spell the word typed.
    if (!word.isEmpty() && withoutHyphens(syllabified).normalized(QString::NormalizationForm_C)
                               != word.normalized(QString::NormalizationForm_C))
        return QStringLiteral("Sylaby „%1” nie składają się na słowo „%2”. Popraw sylaby albo słowo.")
            .arg(syllabified, word);
    if (!charactersNoWordHolds(syllabified).isEmpty())
        return QStringLiteral("Słowo „%1” może zawierać tylko litery i łączniki między sylabami.").arg(syllabified);
    // The game's own verdict speaks of its start; a parent typing a word is
    // told what to type instead.
    if (syllabified.startsWith(u'-') || syllabified.endsWith(u'-'))
        return QStringLiteral("Łącznik stoi tylko między sylabami, nie na początku ani na końcu: „%1”.")
            .arg(syllabified);
    if (syllabified.contains(QStringLiteral("--")))
        return QStringLiteral("Między dwiema sylabami stawiaj jeden łącznik, np. ko-za: „%1”.").arg(syllabified);
    if (const qsizetype count = syllabified.count(u'-') + 1; count > MaxSyllables)
        return QStringLiteral("Gra układa słowa najwyżej z %1 sylab, a „%2” ma ich %3.")
            .arg(QString::number(MaxSyllables), syllabified, QString::number(count));
    if (!pictureNameFault(file).isEmpty())
        return QStringLiteral("Gra nie przyjmie obrazka o nazwie %1. Sprawdź podział na sylaby, np. ko-za.").arg(file);
    const QString spoken = spokenNameOf(syllabified);
    if (spoken + QStringLiteral(".wav") == kWrongFileName || spoken + QStringLiteral(".wav") == kApplauseFileName)
        return QStringLiteral("Nagranie słowa „%1” miałoby nazwę dźwięku gry. Wybierz inne słowo.").arg(spoken);
    for (const EditorWord &other : m_words) {
        if (other.file != renamed && other.word.compare(spoken, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Słowo „%1” już jest w tym katalogu (%2).").arg(spoken, other.file);
    }
    if (QFileInfo::exists(m_folders.pictures + kSeparator + file))
        return QStringLiteral("Plik %1 już istnieje.").arg(file);
    return {};
}

QString EditorFolder::addWord(const QImage &image, const QString &syllabified, const QString &word)
{
    if (const QString fault = nameFault(syllabified, word); !fault.isEmpty())
        return fault;
    const QImage picture = pictureFor(image);
    if (picture.isNull())
        return QStringLiteral("Wybierz obrazek.");
    const QString error =
        writeNewFile(m_folders.pictures + kSeparator + fileFor(syllabified), [&picture](const QString &scratch) {
            return picture.save(scratch, "JPG", 90) ? QString() : QStringLiteral("błąd zapisu obrazka");
        });
    refresh();
    return error.isEmpty() ? QString() : QStringLiteral("Nie zapisałem obrazka: %1").arg(error);
}

namespace {

// Moves the files that are there to the desktop's trash, all or nothing:
// when one will not go, those gone already come back, with the notes the
// trash keeps of them. Returns the file that would not go, or nothing.
std::optional<QString> trashAll(const QStringList &paths)
{
    // Qt 6.4 makes the home trash only inside an existing data folder, and
    // without one it "trashes" into a folder named files in the working
    // folder; the data folder is made first, and such a move is taken back.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QList<std::pair<QString, QString>> trashed;
    const auto putBack = [&trashed] {
        for (const auto &[path, landed] : trashed) {
            const QFileInfo inTrash(landed);
            // Only a real trash keeps notes; the stray move above has none.
            if (QFile::rename(landed, path) && inTrash.isAbsolute() && landed.contains(QLatin1String("Trash"))) {
                QFile::remove(inTrash.dir().absoluteFilePath(QStringLiteral("../info/") + inTrash.fileName()
                                                             + QStringLiteral(".trashinfo")));
            }
        }
    };
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path))
            continue;
        QFile moving(path);
        const bool moved = moving.moveToTrash();
        const QString landed = moving.fileName();
        if (moved)
            trashed.append({path, landed});
        if (!moved || !QFileInfo(landed).isAbsolute() || !landed.contains(QLatin1String("Trash"))) {
            putBack();
            return path;
        }
    }
    return std::nullopt;
}

} // namespace

QString EditorFolder::renameWord(const QString &file, const QString &syllabified, OldRecordings old)
{
    const EditorWord *word = find(file);
    if (!word)
        return QStringLiteral("Nie ma obrazka %1.").arg(file);
    const QString oldWord = word->word;
    if (const QString fault = nameFault(syllabified, {}, file); !fault.isEmpty())
        return fault;
    const QStringList from = ownFiles(m_folders, file);
    const QStringList to = ownFiles(m_folders, fileFor(syllabified));
    // With its recordings trashed, only the picture moves.
    const qsizetype moving = old == OldRecordings::KeepAsStale ? from.size() : 1;
    for (qsizetype i = 0; i < moving; ++i) {
        // A dangling link counts: a move would write the file where it points.
        if (to[i] != from[i] && (QFileInfo::exists(to[i]) || QFileInfo(to[i]).isSymLink()))
            return QStringLiteral("Plik %1 już istnieje; nie zastąpię go.").arg(QDir::toNativeSeparators(to[i]));
    }
    QList<std::pair<QString, QString>> done;
    const auto undo = [&done] {
        for (const auto &[before, renamed] : done)
            QFile::rename(renamed, before);
    };
    for (qsizetype i = 0; i < moving; ++i) {
        if (!QFileInfo::exists(from[i]) || from[i] == to[i])
            continue;
        QDir().mkpath(QFileInfo(to[i]).path());
        if (!QFile::rename(from[i], to[i])) {
            // All or nothing: what was already renamed gets its old name back.
            undo();
            refresh();
            return QStringLiteral("Nie mogę zmienić nazwy %1. Czy katalog jest tylko do odczytu?")
                .arg(QDir::toNativeSeparators(from[i]));
        }
        done.append({from[i], to[i]});
    }
    QString error;
    if (old == OldRecordings::Trash) {
        if (const std::optional<QString> stuck = trashAll(from.mid(1))) {
            undo();
            refresh();
            return QStringLiteral("Nie mogę przenieść %1 do kosza. Nazwa słowa się nie zmieniła.")
                .arg(QDir::toNativeSeparators(*stuck));
        }
        error = StaleRecordings::unmark(m_folders, from.mid(1));
    } else {
        // What the recordings say no longer matches: the word, when it
        // changed, and the reading by syllables.
        QStringList stale;
        for (qsizetype i = 1; i < to.size(); ++i) {
            const bool sameWord = i == 1 && spokenNameOf(PictureNameOf(file)) == spokenNameOf(syllabified);
            if (QFileInfo::exists(to[i]) && !sameWord)
                stale.append(to[i]);
        }
        error = StaleRecordings::unmark(m_folders, from.mid(1));
        if (error.isEmpty())
            error = StaleRecordings::mark(m_folders, stale, oldWord);
    }
    refresh();
    return error;
}

QString EditorFolder::removeWord(const QString &file)
{
    if (!find(file))
        return QStringLiteral("Nie ma obrazka %1.").arg(file);
    const QStringList own = ownFiles(m_folders, file);
    if (const std::optional<QString> stuck = trashAll(own)) {
        refresh();
        return QStringLiteral("Nie mogę przenieść %1 do kosza. Nic nie zostało usunięte.")
            .arg(QDir::toNativeSeparators(*stuck));
    }
    const QString error = StaleRecordings::unmark(m_folders, own);
    refresh();
    return error;
}

QString EditorFolder::fill(const Recording &recording, Voice &voice, bool replace)
{
    if (!replace) {
        if (QFileInfo::exists(recording.path))
            return QStringLiteral("Nagranie %1 już jest.").arg(QDir::toNativeSeparators(recording.path));
        const QString error = recordWithVoice(recording, voice);
        refresh();
        return error;
    }
    const std::vector<short> samples = voice.speak(recording.text, recording.ssml);
    return saveRecording(recording, samples, true);
}

QString EditorFolder::fillAll(Voice &voice, int *created)
{
    const FillResult result = fillRecordings(m_folders, voice);
    if (created)
        *created = result.created;
    refresh();
    return result.error;
}

QString EditorFolder::saveRecording(const Recording &recording, const std::vector<short> &samples, bool replace)
{
    const std::vector<short> sound = trimmedAndNormalised(samples);
    if (sound.empty())
        return QStringLiteral("Nagranie jest ciche. Sprawdź mikrofon i nagraj jeszcze raz.");
    if (QFileInfo::exists(recording.path) && !replace)
        return QStringLiteral("Nagranie %1 już jest; nie zastąpię go bez pytania.")
            .arg(QDir::toNativeSeparators(recording.path));
    if (!QDir().mkpath(QFileInfo(recording.path).path()))
        return QStringLiteral("Nie mogę utworzyć katalogu %1.").arg(QFileInfo(recording.path).path());
    const auto write = [&sound](const QString &scratch) { return writeWav(scratch, sound); };
    QString error;
    if (!replace) {
        error = writeNewFile(recording.path, write);
    } else {
        // The new recording is whole on disk before it takes the old one's
        // place, in one step: a failure leaves the old one as it was.
        const QString scratch = recording.path + QStringLiteral(".nowe");
        error = write(scratch);
        std::error_code failed;
        if (error.isEmpty())
            std::filesystem::rename(fileSystemPath(scratch), fileSystemPath(recording.path), failed);
        if (failed)
            error = QStringLiteral("Nie mogę zapisać %1.").arg(QDir::toNativeSeparators(recording.path));
        QFile::remove(scratch);
    }
    if (error.isEmpty())
        error = StaleRecordings::unmark(m_folders, {recording.path});
    refresh();
    return error;
}

} // namespace brelonka
