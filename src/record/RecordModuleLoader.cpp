// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's side: finds the record module beside the program and loads it.
#include "record/RecordModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace brelonka {

std::unique_ptr<RecordAccess> openRecordModule(const RecordPlace &place, QString *error)
{
    // The module stays loaded to the end: its code runs until the last fact.
    static QLibrary module(QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                           + QStringLiteral(BRELONKA_RECORD_MODULE)));
    auto open = reinterpret_cast<decltype(&brelonka_open_record)>(module.resolve("brelonka_open_record"));
    if (!open) {
        *error = QStringLiteral("Nie można wczytać dziennika postępów (%1). Gra toczy się dalej bez zapisywania "
                                "postępów.")
                     .arg(module.errorString());
        return nullptr;
    }
    return std::unique_ptr<RecordAccess>(open(&place, error));
}

} // namespace brelonka
