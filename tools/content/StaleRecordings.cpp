// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/StaleRecordings.h"

#include "content/Recordings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace brelonka {

namespace {

// Remembers which recordings were marked as stale, in a text file in the game folder's root, each
// with its old word and the SHA-256 of the sound at that moment. A mark counts only while the file
// still has that hash, so a recording that is replaced or deleted drops out of read by itself.
// mark and unmark start from the marks that still count and rewrite the whole file, which clears
// outdated lines along the way.
QString hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

QList<StaleRecording> readAll(const ContentFolders &folders)
{
    QList<StaleRecording> marks;
    QFile file(StaleRecordings::markFile(folders));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return marks;
    const QDir root(folders.root);
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        // readLine() keeps the newline. Left on, it would become part of the hash, the last field,
        // and no mark would ever match its file.
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Lines of another shape are passed over and vanish at the next rewrite. With the root
        // /gra, a stored Sylaby/ko.wav becomes /gra/Sylaby/ko.wav.
        if (fields.size() == 3 && !fields[0].isEmpty())
            marks.append({QDir::cleanPath(root.absoluteFilePath(fields[0])), fields[1], fields[2]});
    }
    return marks;
}

QString writeAll(const ContentFolders &folders, const QList<StaleRecording> &marks)
{
    const QString path = StaleRecordings::markFile(folders);
    // No marks means no file: one that is already absent is a success.
    if (marks.isEmpty())
        return !QFile::exists(path) || QFile::remove(path)
            ? QString()
            : QStringLiteral("Nie mogę usunąć %1.").arg(QDir::toNativeSeparators(path));
    // Written whole beside the old one, then put in its place.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        const QDir root(folders.root);
        for (const StaleRecording &mark : marks)
            file.write((root.relativeFilePath(mark.path) + QLatin1Char('\t') + mark.oldWord + QLatin1Char('\t')
                        + mark.hash + QLatin1Char('\n'))
                           .toUtf8());
        // commit() also fails if an earlier write did, so the writes above need no checks of their
        // own. On failure the old file stays as it was.
        if (file.commit())
            return {};
    }
    return QStringLiteral("Nie mogę zapisać %1.").arg(QDir::toNativeSeparators(path));
}

} // namespace

QString StaleRecordings::markFile(const ContentFolders &folders)
{
    return folders.root + QStringLiteral("/.nieaktualne-nagrania");
}

QList<StaleRecording> StaleRecordings::read(const ContentFolders &folders)
{
    QList<StaleRecording> stale;
    for (const StaleRecording &mark : readAll(folders)) {
        if (hashOf(mark.path) == mark.hash)
            stale.append(mark);
    }
    return stale;
}

QString StaleRecordings::mark(const ContentFolders &folders, const QStringList &paths, const QString &oldWord)
{
    QList<StaleRecording> marks = read(folders);
    for (const QString &path : paths) {
        const QString clean = QDir::cleanPath(path);
        // The earlier mark goes first, so a path has at most one, with the newest word and hash. A
        // file that cannot be read ends up with none.
        marks.removeIf([&clean](const StaleRecording &mark) { return mark.path == clean; });
        if (const QString hash = hashOf(clean); !hash.isEmpty())
            marks.append({clean, oldWord, hash});
    }
    return writeAll(folders, marks);
}

QString StaleRecordings::unmark(const ContentFolders &folders, const QStringList &paths)
{
    const QList<StaleRecording> all = readAll(folders);
    // Outdated marks are missing from kept already, so they count as a change too. With three
    // lines on disk, one of them outdated, and no path that matches, two stand against three and
    // the file is rewritten.
    QList<StaleRecording> kept = read(folders);
    for (const QString &path : paths) {
        const QString clean = QDir::cleanPath(path);
        kept.removeIf([&clean](const StaleRecording &mark) { return mark.path == clean; });
    }
    // Nothing to write when nothing changed: a folder that may be read-only
    // is not touched for nothing.
    if (kept.size() == all.size())
        return {};
    return writeAll(folders, kept);
}

} // namespace brelonka
