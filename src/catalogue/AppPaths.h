// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

// The game's own data: share/brelonka beside the program's bin folder, in the
// build tree as in an installation.
QString dataFolder();

// The shout of triumph that ships with the game.
QString shoutFilePath();

// The short beep of a snap and of a right order.
QString beepFilePath();

// The guide for parents and teachers that is installed with the game: the
// README's Polish part as a web page.
QString parentsGuidePath();

// The wrong-order sound or the applause that ships with the game, by its
// name in a game folder: each folder gets a copy of its own.
QString gameFolderSoundSource(const QString &name);

// The game's own sample set: pictures, recordings and the game's sounds.
QString gameSamplesFolder();

// The game's and the editor's own configuration folder: brelonka in the
// user's configuration folder.
QString configFolder();

// Where the options and the folder are kept for the next start, when a parent
// asks for that: the user's configuration folder, never a picture folder.
QString keptSettingsPath();

} // namespace brelonka
