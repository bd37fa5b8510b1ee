// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Recordings.h"

#include <QList>
#include <QString>

namespace brelonka {

struct Problem {
    QString path;
    QString message;
    // A picture's name the game refuses; message is then the game's own,
    // which speaks of its start.
    bool badName = false;
};

// Everything wrong with a game folder: picture names the game refuses,
// pictures that do not decode, and missing or unreadable recordings.
QList<Problem> auditFolder(const ContentFolders &folders);

// "path: message" on one line: a newline or another control character in a
// file's name is written as an escape, \n, \t or \xHH.
QString problemLine(const Problem &problem);

} // namespace brelonka
