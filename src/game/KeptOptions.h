// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/OptionTypes.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace brelonka {

class Options;

// The options a parent asked to keep for the next start ("Zapamiętaj
// ustawienia"), as their schema counts them.
struct KeptOptions {
    std::vector<std::pair<Option, int>> values; // in the schema's order; the folder apart
    QString folder;
};

// What was kept in the file, in the schema's order; nothing when "remember"
// was off or nothing was kept. A value the game would not have written (a
// word it does not know, a number past its limits) is left out. A file kept
// by the first versions, with the controls' names for keys, is read once and
// written again with today's keys.
std::optional<KeptOptions> readKeptOptions(const QString &path);

// Keeps every option and the folder, or forgets them all when "remember" is
// off. Says whether the file is as asked.
bool keepOptions(const Options &options, const QString &path);

} // namespace brelonka
