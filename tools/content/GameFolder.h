// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Recordings.h"

#include <QString>
#include <QStringList>

namespace brelonka {

struct MadeFiles {
    QStringList made; // what was made, folders and files
    QString error;    // the first failure; making stops there
};

// The wrong-order sound and the applause come with the game: a folder gets
// copies of those it lacks. Nothing there is replaced.
MadeFiles copyGameSounds(const ContentFolders &folders);

// A game folder ready for pictures: the folder, its Zasoby, Sylaby and
// Sylabizacja, and the game's sounds, each made only where it is missing.
MadeFiles makeGameFolder(const QString &root);

} // namespace brelonka
