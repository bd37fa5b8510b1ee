// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/GameFolder.h"

#include "catalogue/AppPaths.h"
#include "catalogue/ResourceFolder.h"
#include "content/NewFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brelonka {

namespace {

// Prepares a game folder: makes the directories it lacks and copies in the game's two sounds.
// makeGameFolder ends by calling copyGameSounds, which also works alone on an existing folder, and
// copyInto is the writer that fills the scratch file for writeNewFile. Both return what they made
// together with the first error, so after a failure the caller still knows what is on disk.
QString copyInto(const QString &source, const QString &scratch)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("nie mogę odczytać %1").arg(source);
    QFile out(scratch);
    // The bytes written must match the source's size, so a short read or a short write counts as a
    // failure. flush() brings out errors that were still waiting in the file's buffer.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(in.readAll()) != in.size() || !out.flush())
        return QStringLiteral("błąd zapisu");
    return {};
}

} // namespace

MadeFiles copyGameSounds(const ContentFolders &folders)
{
    MadeFiles result;
    for (const QString &name : {kWrongFileName, kApplauseFileName}) {
        const QString source = gameFolderSoundSource(name);
        const QString target = resourceSoundPath(folders.root, name);
        // A dangling link counts as there: it is the parent's, not ours to replace.
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
            continue;
        // Asked only for a sound the folder lacks: a folder that has both needs nothing from the
        // installed game.
        if (!QFileInfo(source).isFile()) {
            result.error = QStringLiteral("nie ma dźwięku gry %1: czy gra jest dobrze zainstalowana?").arg(source);
            return result;
        }
        if (!QDir().mkpath(QFileInfo(target).path())) {
            result.error = QStringLiteral("nie mogę utworzyć katalogu %1").arg(QFileInfo(target).path());
            return result;
        }
        result.error = writeNewFile(target, [&source](const QString &scratch) { return copyInto(source, scratch); });
        if (!result.error.isEmpty())
            return result;
        result.made.append(target);
    }
    return result;
}

MadeFiles makeGameFolder(const QString &root)
{
    MadeFiles result;
    const ContentFolders folders = ContentFolders::of(root);
    if (QFileInfo(folders.root).exists() && !QFileInfo(folders.root).isDir()) {
        result.error = QStringLiteral("%1 to plik, a nie katalog").arg(folders.root);
        return result;
    }
    // The root stands first on purpose. mkpath makes missing parents too, so if Zasoby came first
    // the root would appear with it, be skipped below and never be listed in made.
    const QStringList needed{folders.root, folders.pictures, folders.root + kSeparator + kSyllableFolder,
                             folders.root + kSeparator + kSyllabifiedFolder};
    // Everything in the way is found before anything is made.
    for (const QString &folder : needed) {
        const QFileInfo info(folder);
        // exists() follows links and is false for a dangling one, so isSymLink() is asked as well.
        // A link that leads to a directory passes, because isDir() follows it.
        if (!info.isDir() && (info.exists() || info.isSymLink())) {
            result.error = QStringLiteral("nie mogę utworzyć katalogu %1").arg(folder);
            return result;
        }
    }
    for (const QString &folder : needed) {
        if (QFileInfo(folder).isDir())
            continue;
        if (!QDir().mkpath(folder)) {
            result.error = QStringLiteral("nie mogę utworzyć katalogu %1").arg(folder);
            return result;
        }
        result.made.append(folder);
    }
    MadeFiles sounds = copyGameSounds(folders);
    // Sounds copied before a failure are listed too, even when error is set.
    result.made += sounds.made;
    result.error = sounds.error;
    return result;
}

} // namespace brelonka
