// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Record.h"

#include <vector>

namespace brelonka::testing {

// Keeps the facts it is given, in order.
class FakeFactStore final : public FactStore {
public:
    void append(const Fact &fact) override { facts.push_back(fact); }
    void finish() override { finished = true; }

    std::vector<Fact::Kind> kinds() const
    {
        std::vector<Fact::Kind> all;
        for (const Fact &fact : facts)
            all.push_back(fact.kind);
        return all;
    }

    std::vector<Fact> facts;
    bool finished = false;
};

// A wall clock that moves only when a test moves it.
class FakeWallClock final : public WallClock {
public:
    qint64 nowMs() const override { return ms; }
    int utcOffsetS() const override { return offsetS; }

    qint64 ms = 1'798'000'000'000;
    int offsetS = 3600;
};

} // namespace brelonka::testing
