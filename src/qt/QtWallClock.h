// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Record.h"

#include <QDateTime>

namespace brelonka {

// Reads the system clock anew at each call: milliseconds since 1970 in UTC, and the local offset
// in seconds, positive east.
class QtWallClock final : public WallClock {
public:
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
    int utcOffsetS() const override { return QDateTime::currentDateTime().offsetFromUtc(); }
};

} // namespace brelonka
