// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtRandomSource.h"

namespace brelonka {

int QtRandomSource::random(int n)
{
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

void QtRandomSource::seed(std::uint32_t value) { m_engine.seed(value); }

} // namespace brelonka
