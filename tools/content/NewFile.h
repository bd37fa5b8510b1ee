// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace brelonka {

// Writes a file that must not exist yet: the writer fills a scratch file of
// our own in the same folder, which is then moved to the name only if
// nothing has appeared there meanwhile. Returns an empty text, or why not.
QString writeNewFile(const QString &target, const std::function<QString(const QString &scratch)> &write);

} // namespace brelonka
