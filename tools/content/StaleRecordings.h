// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace brelonka {

struct ContentFolders;

// A recording a parent kept when renaming its word: it still says the old
// word. The mark holds the file's bytes' hash, so a file replaced by any
// means is no longer stale.
struct StaleRecording {
    QString path; // absolute
    QString oldWord;
    QString hash;
};

// The marks live in a small file of the editor's own in the game folder,
// one recording a line (its path relative to the game folder, the old word
// and the hash, tab-separated), never in the picture folder the game reads.
class StaleRecordings {
public:
    static QString markFile(const ContentFolders &folders);

    // The marks whose file is still the one marked.
    static QList<StaleRecording> read(const ContentFolders &folders);

    // Marks the files, as they are now, as saying the old word.
    static QString mark(const ContentFolders &folders, const QStringList &paths, const QString &oldWord);
    // Takes the marks of the files away (a file replaced or removed).
    static QString unmark(const ContentFolders &folders, const QStringList &paths);
};

} // namespace brelonka
