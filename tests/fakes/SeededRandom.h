// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/RandomSource.h"

#include <random>

namespace brelonka::testing {

// A repeatable stream of random numbers that never runs dry; the game's own
// seeding is ignored, so a test's seed replays the same run.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    int random(int n) override { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    void seed(std::uint32_t) override {}

private:
    std::mt19937 m_engine;
};

} // namespace brelonka::testing
