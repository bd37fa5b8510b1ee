// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <map>

namespace brelonka::testing {

// A scratch working folder; the current folder is restored on destruction.
class TempFolder {
public:
    TempFolder()
        : m_previous(QDir::currentPath())
    {
    }
    ~TempFolder() { QDir::setCurrent(m_previous); }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.filePath(relative); }

    void enter() const { QDir::setCurrent(m_dir.path()); }

    void makeFolder(const QString &relative) const { QDir(m_dir.path()).mkpath(relative); }

    // A small real JPEG, so that decoding succeeds.
    void addPicture(const QString &relative) const
    {
        makeFolder(QFileInfo(relative).path());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.save(file(relative), "JPG");
    }

    void addFile(const QString &relative, const QByteArray &bytes = "x") const
    {
        makeFolder(QFileInfo(relative).path());
        QFile out(file(relative));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// Every file under a folder, by its path from there, with its bytes: two
// snapshots compare equal only when nothing was written, moved or removed.
inline std::map<QString, QByteArray> filesUnder(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files[path.mid(folder.size() + 1)] = file.readAll();
    }
    return files;
}

} // namespace brelonka::testing
