// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/RandomSource.h"

#include <random>

namespace brelonka {

class QtRandomSource final : public RandomSource {
public:
    int random(int n) override;
    void seed(std::uint32_t value) override;

private:
    std::mt19937 m_engine;
};

} // namespace brelonka
