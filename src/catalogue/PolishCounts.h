// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

// A count and its noun as Polish says it: "1 słowo", "2 słowa", "5 słów",
// "22 słowa", "12 słów".
inline QString countText(int count, const char16_t *one, const char16_t *few, const char16_t *many)
{
    const int tens = count % 100;
    const int ones = count % 10;
    const char16_t *noun = count == 1 ? one : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? few : many;
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf16(noun);
}

inline QString wordCountText(int count)
{
    return countText(count, u"słowo", u"słowa", u"słów");
}

} // namespace brelonka
