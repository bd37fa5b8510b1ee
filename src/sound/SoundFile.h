// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#ifdef Q_OS_WIN
// libsndfile's name in UTF-16 comes with the system's types.
#include <windows.h>
#define ENABLE_SNDFILE_WINDOWS_PROTOTYPES 1
#else
#include <QFile>
#endif
#include <sndfile.h>

namespace brelonka {

// A sound file by its name as the file system keeps it: bytes on Linux,
// UTF-16 on Windows, where the 8-bit code page has no "ą" in some systems'
// languages and no letter at all outside it.
inline SNDFILE *openSoundFile(const QString &path, int mode, SF_INFO *info)
{
#ifdef Q_OS_WIN
    return sf_wchar_open(reinterpret_cast<LPCWSTR>(path.utf16()), mode, info);
#else
    return sf_open(QFile::encodeName(path).constData(), mode, info);
#endif
}

} // namespace brelonka
