// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brelonka::testing {

// A file that can be neither moved nor renamed while this lives, so that a
// change of several files fails part-way for real. Root may move anything a
// permission forbids, so under root the file is made immutable (ext4, xfs,
// btrfs and tmpfs take the flag); anyone else gets its folder made read-only.
class ImmovableFile {
public:
    explicit ImmovableFile(const QString &path)
        : m_path(QFile::encodeName(path))
        , m_folder(QFile::encodeName(QFileInfo(path).absolutePath()))
    {
        if (geteuid() == 0)
            m_held = setImmutable(true);
        else
            m_held = chmod(m_folder.constData(), 0555) == 0;
    }
    ~ImmovableFile()
    {
        if (!m_held)
            return;
        if (geteuid() == 0)
            setImmutable(false);
        else
            chmod(m_folder.constData(), 0755);
    }
    ImmovableFile(const ImmovableFile &) = delete;
    ImmovableFile &operator=(const ImmovableFile &) = delete;

    // False where the file system or the container refuses the flag.
    bool held() const { return m_held; }

private:
    bool setImmutable(bool on) const
    {
        const int fd = open(m_path.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }

    QByteArray m_path;
    QByteArray m_folder;
    bool m_held = false;
};

} // namespace brelonka::testing
