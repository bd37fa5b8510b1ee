// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/Recordings.h"

#include <QString>

#include <functional>

namespace brelonka {

class Voice;

struct FillResult {
    int created = 0;    // recordings
    int gameSounds = 0; // copies of the game's sounds
    QString error; // the first failure; filling stops there
};

// One recording made with the voice, trimmed and normalised, written only
// where no file is yet. Returns an empty text, or why not.
QString recordWithVoice(const Recording &recording, Voice &voice);

// Records every missing recording of the folder's well-named pictures with
// the voice, then copies the game's sounds the folder lacks. An existing
// file is never replaced. progress(done, total, path)
// is called before each new recording.
FillResult fillRecordings(const ContentFolders &folders, Voice &voice,
                          const std::function<void(int, int, const QString &)> &progress = {});

} // namespace brelonka
