#pragma once

#include "seams/RandomSource.h"

#include <deque>

namespace brelonka::testing {

// Hands out scripted values (each taken modulo n), then zeros.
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
            return 0;
        const int value = script.front();
        script.pop_front();
        return value % n;
    }
    void seed(std::uint32_t value) override { seeded = value; }

    std::deque<int> script;
    int draws = 0;
    std::uint32_t seeded = 0;
};

} // namespace brelonka::testing
