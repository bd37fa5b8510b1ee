// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/GameLayout.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace brelonka;

namespace {

// Checks how the board layout is stretched or shrunk to suit a screen. Each table row gives a
// screen and the window and frame sizes it must lead to, and one parameterised test derives the
// expected place of the controls from how far that window differs from the 1016 x 708 base. Plain
// tests then pin the ten label positions, which do not shift by one common amount. All of them
// start from a default GameLayout and judge only what fitToScreen() returns, so they need no
// order.
struct FitCase {
    QSize screen;
    int windowWidth;
    int frameWidth;
    int windowHeight;
    int frameTop;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase;
// without it a failing row is shown as raw bytes.
void PrintTo(const FitCase &c, std::ostream *os) { *os << c.screen.width() << 'x' << c.screen.height(); }

// The table's tests run as Table/ScreenFitting, so the plain TESTs below can share the name
// without mixing two fixture classes in one suite.
class ScreenFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitting, GrowsTheWindowAndTheFrame)
{
    const FitCase &c = GetParam();
    const FittedLayout fitted = fitToScreen(GameLayout{}, c.screen);
    const GameLayout &g = fitted.layout;
    // The growth over the base window, negative on a small screen. The 1920x1080 row gives dw =
    // 1630 - 1016 = 614 and dh = 894 - 708 = 186, so BDalej belongs at (666 + 614, 600 + 186) =
    // (1280, 786).
    const int dw = c.windowWidth - 1016;
    const int dh = c.windowHeight - 708;

    EXPECT_EQ(g.window, QSize(c.windowWidth, c.windowHeight));
    EXPECT_EQ(g[ControlId::lg].width(), c.frameWidth);
    EXPECT_EQ(g[ControlId::ld].width(), c.frameWidth);
    // The -1 puts lp on the last pixel column of a frame that starts at 7: 7 + 1114 - 1 = 1120 on
    // full HD.
    EXPECT_EQ(g[ControlId::lp].left(), 7 + c.frameWidth - 1);
    EXPECT_EQ(g[ControlId::lg].top(), c.frameTop);
    EXPECT_EQ(g[ControlId::ld].top(), 525 + dh);
    EXPECT_EQ(g[ControlId::ll].top(), c.frameTop);
    EXPECT_EQ(g[ControlId::lp].top(), c.frameTop);
    EXPECT_EQ(g[ControlId::ll].height(), 107);
    EXPECT_EQ(g[ControlId::BDalej].topLeft(), QPoint(666 + dw, 600 + dh));
    EXPECT_EQ(g[ControlId::BMieszaj].topLeft(), QPoint(846 + dw, 600 + dh));
    EXPECT_EQ(g[ControlId::BGraj].topLeft(), QPoint(40 + dw, 593 + dh));
    EXPECT_EQ(g[ControlId::BSylabizuj].topLeft(), QPoint(156 + dw, 593 + dh));
    EXPECT_EQ(g[ControlId::BTipForNextLabel].topLeft(), QPoint(40 + dw, 640 + dh));
    EXPECT_EQ(g[ControlId::BPodpowiedz].topLeft(), QPoint(120 + dw, 640 + dh));
    EXPECT_EQ(g[ControlId::BPomin].topLeft(), QPoint(187 + dw, 640 + dh));
    // Neither the picture nor the snap line moves.
    EXPECT_EQ(g[ControlId::Image1], QRect(8, 26, 385, 377));
    EXPECT_EQ(g[ControlId::ltrim], QRect(4, 503, 550, 1));

    EXPECT_EQ(fitted.frameBase.width(), c.frameWidth);
    EXPECT_EQ(fitted.frameBase.height(), 107);
    EXPECT_EQ(fitted.homes[8].x(), 412) << "Label9 is the anchor and never moves";
    EXPECT_EQ(fitted.homes[0].y(), 6) << "Label1 is the anchor and never moves down";
}

// Neighbouring rows guard the steps in the rule: one pixel more width at 1600 lifts the window
// from 1307 to 1413, and one more in height at 942 lifts it from 708 to 766.
INSTANTIATE_TEST_SUITE_P(Table, ScreenFitting,
                         ::testing::Values(FitCase{{1920, 1080}, 1630, 1114, 894, 604},
                                           FitCase{{1680, 1050}, 1467, 951, 879, 589},
                                           FitCase{{1600, 900}, 1413, 897, 708, 418},
                                           FitCase{{1599, 900}, 1307, 791, 708, 418},
                                           FitCase{{1366, 768}, 1191, 675, 708, 418},
                                           FitCase{{1280, 1024}, 1148, 632, 787, 497},
                                           FitCase{{1440, 941}, 1228, 712, 708, 418},
                                           FitCase{{1440, 942}, 1228, 712, 766, 476},
                                           FitCase{{1024, 768}, 1020, 504, 708, 418},
                                           FitCase{{800, 600}, 908, 392, 708, 418}),
                         [](const auto &row) {
                             // Test names must be unique within the suite, so no two rows may have
                             // the same screen.
                             return std::to_string(row.param.screen.width()) + "x"
                                 + std::to_string(row.param.screen.height());
                         });

std::vector<QPoint> homes(const FittedLayout &fitted)
{
    // A vector lets one EXPECT_EQ compare all positions and print both sets on failure. Index n
    // holds the home of Label n+1.
    std::vector<QPoint> points;
    for (int n = 0; n < kSyllableLabels; ++n)
        points.push_back(fitted.homes[static_cast<std::size_t>(n)]);
    return points;
}

TEST(ScreenFitting, SpreadsTheLabelsOnAFullHdScreen)
{
    const FittedLayout fitted = fitToScreen(GameLayout{}, {1920, 1080});
    const std::vector<QPoint> expected{{727, 6},  {1028, 449}, {660, 101}, {1019, 156}, {1212, 353},
                                       {907, 274}, {613, 230},  {737, 426}, {412, 351},  {1142, 45}};
    EXPECT_EQ(homes(fitted), expected);
    for (int n = 0; n < kSyllableLabels; ++n)
        EXPECT_EQ(fitted.layout.labels[n].topLeft(), expected[n]) << "Label" << n + 1;
}

TEST(ScreenFitting, SpreadsTheLabelsOnlySidewaysOnALaptopScreen)
{
    const FittedLayout fitted = fitToScreen(GameLayout{}, {1366, 768});
    const std::vector<QPoint> expected{{628, 6},  {887, 353}, {570, 80},  {879, 123}, {1046, 278},
                                       {782, 216}, {529, 181}, {636, 335}, {412, 276}, {985, 36}};
    EXPECT_EQ(homes(fitted), expected);
}

TEST(ScreenFitting, MovesTheLabelsLeftOnAScreenNarrowerThanTheWindow)
{
    // The window is 908 wide here, 108 less than the base, so Label7 ends one pixel to the right
    // of Label9 at 412.
    const FittedLayout fitted = fitToScreen(GameLayout{}, {800, 600});
    EXPECT_EQ(fitted.homes[6].x(), 413) << "Label7 stays right of Label9";
    EXPECT_LT(fitted.homes[0].x(), 520);
}

} // namespace
