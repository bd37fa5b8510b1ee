// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seams/Colour.h"

#include <gtest/gtest.h>

using namespace brelonka;

// The form's tables give colours blue first; everywhere else they read red first.
TEST(Colour, TheFormsNumbersReadBlueFirst)
{
    // Rows are filled in member order, number first. 0x0000FF sets only the lowest byte and must
    // read as red 255, while 0xFF0000 sets the third byte and must read as blue 255.
    const struct {
        quint32 bgr;
        int red, green, blue;
        Colour named;
    } cases[] = {
        {0x0000FF, 255, 0, 0, colours::red},
        {0xFF0000, 0, 0, 255, colours::blue},
        {0x008000, 0, 128, 0, colours::green},
        {0x000080, 128, 0, 0, colours::maroon},
        {0xFF00FF, 255, 0, 255, colours::fuchsia},
        {0x808080, 128, 128, 128, colours::grey},
    };
    for (const auto &c : cases) {
        const Colour colour = Colour::fromBgr(c.bgr);
        EXPECT_EQ(colour.red(), c.red) << std::hex << c.bgr;
        EXPECT_EQ(colour.green(), c.green) << std::hex << c.bgr;
        EXPECT_EQ(colour.blue(), c.blue) << std::hex << c.bgr;
        // Equality is checked besides the channels, so a colour read from the form's number and
        // one built from red, green and blue count as the same value.
        EXPECT_TRUE(colour == Colour::rgb(c.red, c.green, c.blue)) << std::hex << c.bgr;
        EXPECT_TRUE(colour == c.named) << std::hex << c.bgr;
    }
}

TEST(Colour, TheToolkitsDefaultIsNoColourOfOurOwn)
{
    EXPECT_TRUE(kDefaultColour.isToolkitDefault());
    // 0xFFFFFFFF also fills the byte above the three channels, and even that must not be mistaken
    // for the toolkit's default.
    for (const quint32 bgr : {0x000000u, 0xFFFFFFu, 0x200000u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(Colour::fromBgr(bgr).isToolkitDefault()) << std::hex << bgr;
        EXPECT_FALSE(Colour::fromBgr(bgr) == kDefaultColour) << std::hex << bgr;
    }
}
