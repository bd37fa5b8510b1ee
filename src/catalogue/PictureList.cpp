// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/PictureList.h"

#include "catalogue/ResourceFolder.h"

#include <QCollator>
#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <QDirIterator>
#else
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#endif

#include <memory>
#include <string_view>

#include <algorithm>
#include <utility>

namespace brelonka {

namespace {

QString absoluteFolder(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

constexpr std::string_view kPictureSuffix = ".jpg";

#ifdef Q_OS_WIN
// Windows keeps names in UTF-16 and ignores letter case itself ("Ko-Za.JPG"
// is a picture); a hidden file is one so marked, or one whose name starts
// with a dot, as one copied from a Mac would.
QStringList listPictureFiles(const QString &folder)
{
    QStringList names;
    QDirIterator entries(folder, {QStringLiteral("*.jpg")}, QDir::Files);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (!name.startsWith(QLatin1Char('.')) && name.size() > static_cast<qsizetype>(kPictureSuffix.size()))
            names.append(name);
    }
    return names;
}
#else
// The "*.jpg" files of a folder, letter case ignored, as QDir lists them
// with QDir::Files: regular files and links to them; no folders, devices,
// FIFOs or broken links; no hidden files, as in every file manager ("._bu-ty.jpg"
// left by another system on a memory stick is no picture); and no name that
// is not UTF-8, which could not be opened by the name it would read (the
// content tool's check reports those). Read straight from the directory: the
// entry's type comes with its name, so a folder of 10,000 pictures costs a
// third of a QDir listing, which builds a QFileInfo per entry.
QStringList listPictureFiles(const QString &folder)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(opendir(QFile::encodeName(folder).constData()), closedir);
    if (!dir)
        return {};
    QStringList names;
    while (const dirent *entry = readdir(dir.get())) {
        const std::string_view raw(entry->d_name);
        if (raw.starts_with('.') || raw.size() <= kPictureSuffix.size()
            || strcasecmp(raw.substr(raw.size() - kPictureSuffix.size()).data(), kPictureSuffix.data()) != 0)
            continue;
        bool regular = entry->d_type == DT_REG;
        // A link is taken for what it points to; some file systems give no type at all.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat target {};
            regular = fstatat(dirfd(dir.get()), entry->d_name, &target, 0) == 0 && S_ISREG(target.st_mode);
        }
        if (!regular)
            continue;
        const QByteArray bytes(raw.data(), static_cast<qsizetype>(raw.size()));
        QString name = QFile::decodeName(bytes);
        if (QFile::encodeName(name) == bytes)
            names.append(std::move(name));
    }
    return names;
}
#endif

} // namespace

void PictureList::setFolder(const QString &folder)
{
    if (m_prefetched && m_prefetched->folder == absoluteFolder(folder)) {
        setNames(folder, m_prefetched->names.get());
        return;
    }
    setNames(folder, readNames(folder));
}

void PictureList::prefetch(const QString &folder, std::shared_future<QStringList> names)
{
    // Nothing being read: the folder is read when it is set.
    if (!names.valid())
        return;
    m_prefetched = Prefetched{absoluteFolder(folder), std::move(names)};
}

QStringList PictureList::readNames(const QString &folder)
{
    // An empty path names the working folder, as it does for QDir.
    QStringList names = listPictureFiles(folder.isEmpty() ? QStringLiteral(".") : QDir::cleanPath(folder));
    // As a Polish reader orders words: "ćma" after "cebula", "Ala" beside "ala".
    QCollator polish{QLocale(QLocale::Polish, QLocale::Poland)};
    polish.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&polish](const QString &a, const QString &b) {
        return polish.compare(a, b) < 0;
    });
    return names;
}

void PictureList::setNames(const QString &folder, QStringList names)
{
    m_folder = QDir::cleanPath(folder);
    m_names = std::move(names);
    m_selected = m_names.isEmpty() ? -1 : 0;
    m_checked.reset();
}

QString PictureList::pictureFolder() const
{
    return m_folder + kSeparator;
}

} // namespace brelonka
