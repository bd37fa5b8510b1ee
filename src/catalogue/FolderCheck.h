// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

class PictureList;

inline constexpr int MaxSyllables = 10;

struct FolderVerdict {
    bool ok = true;
    QString badName;
    QString message; // what to tell the user about the bad name
};

// Why a picture's file name is refused, or an empty text when it is fine.
QString pictureNameFault(const QString &fileName);

// The parents' tools' verdict: the game's, and names with a control character
// (a newline, a tab), which no one can read or type. The game's own start-up
// check lets those pass.
QString pictureNameFaultForTools(const QString &fileName);

// What to tell at start when the picture folder gives no picture to play:
// the folder cannot be opened (and why), or it holds no JPG picture yet (and
// another file it holds, when it does); in either case what a parent can
// do. The settings window keeps its own message for a folder chosen there.
QString picturelessFolderMessage(const QString &folder);

// Tests every name of the list in order and stops at the first bad one; the
// caller shows its message. Leaves the list's selection on the bad name, or
// on the last entry when all pass.
FolderVerdict SprawdzPoprawnoscZasobow(PictureList &list);

} // namespace brelonka
