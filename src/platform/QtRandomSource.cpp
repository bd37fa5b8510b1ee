/*
 * Draws numbers from one engine, so the same seed and calls repeat the same draws.
 */
#include "platform/QtRandomSource.h"

#include <chrono>

namespace brelonka {

int QtRandomSource::random(int n)
{
    // For n = 0 the distribution's bounds would be 0 and -1, which is undefined.
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

void QtRandomSource::seed(std::uint32_t value) { m_engine.seed(value); }

std::uint32_t QtRandomSource::tickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The 32-bit count wraps after about 49.7 days.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace brelonka
