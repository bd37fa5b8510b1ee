// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/FolderCheck.h"

#include <QString>
#include <QStringList>

#include <future>
#include <optional>

namespace brelonka {

// The pictures of one folder: its "*.jpg" files (letter case ignored), in
// Polish alphabetical order with case ignored, as bare file names. The
// selected entry is the picture on show.
class PictureList {
public:
    // A folder's picture names in the list's order; a missing or unreadable
    // folder has none. Safe to call from any thread.
    static QStringList readNames(const QString &folder);

    // Points the list at a folder and reads it again, unless its names are
    // being read already (prefetch).
    void setFolder(const QString &folder);
    // The names of a folder that another thread reads while the program
    // starts: setFolder takes them for that folder instead of reading it,
    // until dropPrefetched(). Start-up points the list at the same folder
    // twice, once by its relative and once by its full path.
    void prefetch(const QString &folder, std::shared_future<QStringList> names);
    void dropPrefetched() { m_prefetched.reset(); }
    // Points the list at a folder with names already read, kept in their order.
    void setNames(const QString &folder, QStringList names);

    QString folder() const { return m_folder; }
    // The folder followed by the separator: the prefix of every picture and
    // word-sound path.
    QString pictureFolder() const;

    int count() const { return static_cast<int>(m_names.size()); }
    QString at(int index) const { return m_names.value(index); }
    const QStringList &names() const { return m_names; }

    int selectedIndex() const { return m_selected; }
    void select(int index) { m_selected = index; }
    QString selectedName() const { return m_names.value(m_selected); }

    // The folder check's verdict on these names and the entry it left
    // selected, kept until the names change: the check runs on every folder
    // change and again when the game is shown.
    struct Checked {
        FolderVerdict verdict;
        int selected;
    };
    const std::optional<Checked> &checked() const { return m_checked; }
    void setChecked(Checked checked) { m_checked = std::move(checked); }

private:
    QString m_folder;
    QStringList m_names;
    int m_selected = -1;
    std::optional<Checked> m_checked;
    struct Prefetched {
        QString folder; // absolute
        std::shared_future<QStringList> names;
    };
    std::optional<Prefetched> m_prefetched;
};

} // namespace brelonka
