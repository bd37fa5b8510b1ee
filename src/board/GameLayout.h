// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Controls.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace brelonka {

// The game window's geometry as the form designs it: the window's size
// including the menu, every control, and the syllable labels.
struct GameLayout {
    QSize window{1016, 708};
    std::array<QRect, kControlCount> controls = designedControls();
    std::array<QRect, kSyllableLabels> labels{{
        {520, 6, 160, 59},   // Label1
        {735, 353, 160, 59}, // Label2
        {472, 80, 160, 59},  // Label3
        {728, 123, 160, 59}, // Label4
        {866, 278, 160, 59}, // Label5
        {648, 216, 160, 59}, // Label6
        {438, 181, 160, 59}, // Label7
        {527, 335, 160, 59}, // Label8
        {412, 276, 160, 59}, // Label9
        {816, 36, 188, 59},  // Label10
    }};

    QRect &operator[](ControlId id) { return controls[indexOf(id)]; }
    const QRect &operator[](ControlId id) const { return controls[indexOf(id)]; }

    static constexpr std::array<QRect, kControlCount> designedControls()
    {
        std::array<QRect, kControlCount> rects{};
        for (std::size_t i = 0; i < kControls.size(); ++i)
            rects[i] = kControls[i].rect;
        return rects;
    }
};

// What the start-up records for the rest of the run.
struct FittedLayout {
    GameLayout layout;
    std::array<QPoint, kSyllableLabels> homes{};
    QSize frameBase;
};

// Grows the window by a share of the spare screen and spreads the syllable
// labels apart in proportion; then records the home positions and the frame's
// base size. The screen is the whole primary screen in pixels.
FittedLayout fitToScreen(const GameLayout &design, QSize screen);

} // namespace brelonka
