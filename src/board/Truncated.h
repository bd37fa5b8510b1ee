// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

namespace brelonka {

// Cuts a product to whole pixels toward zero. Products are formed in extended
// precision first: a double product can land one pixel lower.
inline int truncated(long double value)
{
    return static_cast<int>(std::trunc(value));
}

} // namespace brelonka
