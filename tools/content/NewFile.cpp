// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/NewFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace brelonka {

namespace {

// What the user's umask leaves of read and write for everyone: a scratch file
// is private, but the file it becomes is read by a child's account or a
// whole classroom as any other new file would be.
#ifndef Q_OS_WIN
QFileDevice::Permissions newFilePermissions()
{
    // Reading the mask means setting it; it is set straight back.
    const mode_t mask = ::umask(0077);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const std::pair<mode_t, QFileDevice::Permissions> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
        {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {S_IRGRP, QFileDevice::ReadGroup},
        {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther},
        {S_IWOTH, QFileDevice::WriteOther},
    };
    for (const auto &[bit, permission] : bits) {
        if (mode & bit)
            permissions |= permission;
    }
    return permissions;
}
#endif

} // namespace

QString writeNewFile(const QString &target, const std::function<QString(const QString &scratch)> &write)
{
    const QFileInfo info(target);
    QTemporaryFile scratch(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!scratch.open())
        return QStringLiteral("nie mogę pisać w katalogu %1").arg(info.path());
    scratch.close();
    if (const QString fault = write(scratch.fileName()); !fault.isEmpty())
        return QStringLiteral("nie mogę zapisać %1: %2").arg(target, fault);
#ifndef Q_OS_WIN
    // On Windows a new file takes the rights its folder passes on.
    if (!QFile::setPermissions(scratch.fileName(), newFilePermissions()))
        return QStringLiteral("nie mogę zapisać %1: nie mogę ustawić uprawnień").arg(target);
#endif
    // rename() never replaces an existing file. The scratch file's own
    // rename, since it keeps its file open until it is destroyed, and
    // Windows renames no file that is open.
    if (!scratch.rename(target))
        return QStringLiteral("nie mogę zapisać %1: plik już istnieje").arg(target);
    scratch.setAutoRemove(false);
    return {};
}

} // namespace brelonka
