// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/Voice.h"

#include <QString>

#include <vector>

namespace brelonka {

// Whether a file is a WAV file that can be read; the reason when it is not.
QString wavFault(const QString &path);

// Writes 16-bit mono PCM at the voice's rate. Returns an empty text, or why it failed.
QString writeWav(const QString &path, const std::vector<short> &samples);

} // namespace brelonka
