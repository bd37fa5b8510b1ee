// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/GameLayout.h"

#include "board/Truncated.h"

namespace brelonka {

namespace {

using enum ControlId;

// The factor is a double, the product is formed in extended precision before
// it is cut to whole pixels; a double product can land one pixel lower.
int scaled(int coordinate, double factor)
{
    return truncated(static_cast<long double>(coordinate) * (1.0L + static_cast<long double>(factor)));
}

// The buttons that move with the grown window, all of them by the same amount.
void moveButtons(GameLayout &g, QPoint by)
{
    for (const ControlDesign &row : kControls) {
        if (row.kind == ControlKind::Button && row.fitted)
            g[row.id].translate(by);
    }
}

void fitWidth(GameLayout &g, int screenWidth)
{
    int dw = screenWidth - g.window.width();
    dw = truncated(static_cast<long double>(dw) * (screenWidth >= 1600 ? 0.68L : 0.5L));
    g.window.setWidth(g.window.width() + dw);

    g[lg].setWidth(g[lg].width() + dw);
    g[ld].setWidth(g[lg].width());
    g[lp].moveLeft(g[ll].left() + g[lg].width() - 1);
    moveButtons(g, {dw, 0});

    const double fx = static_cast<double>(dw) / screenWidth + 0.08;
    // Label9 has the smallest left and is the anchor the others spread from.
    const int anchor = g.labels[8].left();
    for (QRect &label : g.labels) {
        if (label.left() > anchor)
            label.moveLeft(scaled(label.left(), fx));
    }
}

void fitHeight(GameLayout &g, int screenHeight)
{
    const int height = g.window.height();
    int dh = screenHeight - height;
    if (dh <= truncated(static_cast<long double>(height) * 0.33L))
        return;
    dh = truncated(static_cast<long double>(dh) * (screenHeight >= 1050 ? 0.5L : 0.25L));
    g.window.setHeight(height + dh);

    g[lg].translate(0, dh);
    g[ld].translate(0, dh);
    g[ll].moveTop(g[lg].top());
    g[lp].moveTop(g[ll].top());
    moveButtons(g, {0, dh});

    const double fy = static_cast<double>(dh) / screenHeight + 0.1;
    // Label1 stands highest and never moves down.
    const int anchor = g.labels[0].top();
    for (QRect &label : g.labels) {
        if (label.top() > anchor)
            label.moveTop(scaled(label.top(), fy));
    }
}

} // namespace

FittedLayout fitToScreen(const GameLayout &design, QSize screen)
{
    FittedLayout fitted;
    fitted.layout = design;
    fitWidth(fitted.layout, screen.width());
    fitHeight(fitted.layout, screen.height());

    for (std::size_t n = 0; n < fitted.homes.size(); ++n)
        fitted.homes[n] = fitted.layout.labels[n].topLeft();
    fitted.frameBase = {fitted.layout[lg].width(), fitted.layout[lp].height()};
    return fitted;
}

} // namespace brelonka
