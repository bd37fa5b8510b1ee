// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

// "1 słowo", "2 słowa", "5 słów", "22 słowa", "12 słów": Polish counts words so.
inline QString wordCountText(int count)
{
    const int tens = count % 100;
    const int ones = count % 10;
    if (count == 1)
        return QStringLiteral("1 słowo");
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return QStringLiteral("%1 słowa").arg(count);
    return QStringLiteral("%1 słów").arg(count);
}

} // namespace brelonka
