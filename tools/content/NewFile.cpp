// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/NewFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace brelonka {

QString writeNewFile(const QString &target, const std::function<QString(const QString &scratch)> &write)
{
    const QFileInfo info(target);
    QTemporaryFile scratch(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!scratch.open())
        return QStringLiteral("nie mogę pisać w katalogu %1").arg(info.path());
    scratch.close();
    if (const QString fault = write(scratch.fileName()); !fault.isEmpty())
        return QStringLiteral("nie mogę zapisać %1: %2").arg(target, fault);
    // rename() never replaces an existing file.
    if (!QFile::rename(scratch.fileName(), target))
        return QStringLiteral("nie mogę zapisać %1: plik już istnieje").arg(target);
    scratch.setAutoRemove(false);
    return {};
}

} // namespace brelonka
