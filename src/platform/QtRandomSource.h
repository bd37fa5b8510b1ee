#pragma once

#include "platform/RandomSource.h"

#include <random>

namespace brelonka {

class QtRandomSource final : public RandomSource {
public:
    int random(int n) override;
    void seed(std::uint32_t value) override;

    // The system's millisecond tick count, the seed the game window uses.
    static std::uint32_t tickCount();

private:
    std::mt19937 m_engine;
};

} // namespace brelonka
