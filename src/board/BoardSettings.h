// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/LetterSize.h"

namespace brelonka {

// The options the board's rules read; the options model answers them.
class BoardSettings {
public:
    virtual ~BoardSettings() = default;

    virtual bool snapsToLine() const = 0;  // CBGrid
    virtual bool beepsOnSnap() const = 0;  // CBBeep
    virtual LetterSize letterSize() const = 0;
    virtual bool serifFont() const = 0;    // RBSerif
};

} // namespace brelonka
