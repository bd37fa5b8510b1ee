// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace brelonka {

// The game's one random generator.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform integer from 0 to n - 1; random(0) and random(1) give 0.
    virtual int random(int n) = 0;
    virtual void seed(std::uint32_t value) = 0;
};

} // namespace brelonka
