// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/RandomSource.h"

#include <deque>
#include <optional>

namespace brelonka::testing {

// Hands out scripted values (each taken modulo n). Past the script it counts
// up (0, 1, 2, ... modulo n), so that a loop drawing until it finds a free
// label always ends, and a test that needs a value scripts it.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values)
        : script(values)
    {
    }

    int random(int n) override
    {
        ++draws;
        if (n <= 1)
            return 0;
        if (script.empty())
            return pastTheScript++ % n;
        const int value = script.front();
        script.pop_front();
        return value % n;
    }
    void seed(std::uint32_t value) override
    {
        seeded = value;
        drawsWhenSeeded = draws;
    }

    std::deque<int> script;
    int draws = 0;
    int pastTheScript = 0;
    std::optional<std::uint32_t> seeded;
    int drawsWhenSeeded = -1;
};

} // namespace brelonka::testing
