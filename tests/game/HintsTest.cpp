// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// Drives the syllable hint and the title hint through a whole game on fakes. Each test scripts the
// labels the syllables land on, may drop some of them on the line, asks for a hint, then reads the
// blinking label, captions and colours. Time moves only when a test advances the fake clock, so a
// blink can be examined tick by tick. The expectations cover which syllable is hinted, where the
// dash goes, how a blink runs and ends, and what interrupts it.
constexpr Colour kBlack = Colour::fromBgr(0x000000);
// The low byte is red in this order, so 0x0000FF is pure red.
constexpr Colour kRed = Colour::fromBgr(0x0000FF);

// "bu" on Label3 and "ty" on Label7 of "bu-ty", as in the board's tests.
class HintsTest : public ::testing::Test {
protected:
    // The numbers are the random draws, in syllable order. With a single picture, a draw among one
    // takes nothing from the script, so the labels need no leading entry for the picture.
    void start(const QString &picture = QStringLiteral("bu-ty.jpg"), std::initializer_list<int> labels = {3, 7})
    {
        f.start({picture}, labels);
    }

    // Only the left edge varies: the label's top is set to that of ltrim, so syllables dropped
    // this way share one line and their order is the order of their left edges.
    void putOnLine(int n, int left) { f.drop(n, {left, f.control(ltrim).top()}); }
    void hint() { f.game->BTipForNextLabelClick(); }
    const Hints &hints() const { return f.game->hints(); }

    // The label's state after each of the next ticks: "-" hidden, else its colour.
    std::vector<QString> blinkTrace(int n, int ticks)
    {
        std::vector<QString> trace;
        for (int i = 0; i < ticks; ++i) {
            // The clock moves before the label is read, so the first entry is the state after one
            // tick, not the state at the moment of the hint.
            f.clock.advance(Hints::kBlinkMs);
            const TextLabel &label = f.label(n);
            trace.push_back(!label.visible ? QStringLiteral("-")
                                           : label.colour == kBlack ? QStringLiteral("black")
                                           : label.colour == kRed   ? QStringLiteral("red")
                                                                    : QStringLiteral("other"));
        }
        return trace;
    }

    // GoogleTest builds a new fixture object for each test, so the game, clock and script start
    // afresh.
    GameFixture f;
};

TEST_F(HintsTest, WithNothingInTheFrameTheFirstSyllableBlinksWithADash)
{
    start();
    hint();
    EXPECT_EQ(hints().blinkingLabel(), 3);
    EXPECT_EQ(f.label(3).caption, QStringLiteral("bu-"));
    EXPECT_EQ(f.label(7).caption, QStringLiteral("ty"));
    EXPECT_TRUE(hints().blinking());
}

TEST_F(HintsTest, AOneSyllableWordGetsNoDash)
{
    start(QStringLiteral("kot.jpg"), {4});
    hint();
    EXPECT_EQ(hints().blinkingLabel(), 4);
    EXPECT_EQ(f.label(4).caption, QStringLiteral("kot"));
}

TEST_F(HintsTest, ASecondSyllableAloneOnTheLinePointsBackToTheFirst)
{
    start();
    // "ty" is the only syllable on the line and so stands first, where "bu" belongs; the hint must
    // go by the word's order, not by what is already placed.
    putOnLine(7, 300);
    hint();
    EXPECT_EQ(hints().blinkingLabel(), 3);
    EXPECT_EQ(f.label(3).caption, QStringLiteral("bu-"));
    EXPECT_EQ(f.label(7).caption, QStringLiteral("ty"));
}

TEST_F(HintsTest, AfterTheFirstSyllableTheSecondBlinksAndTheFirstGetsTheDash)
{
    start();
    putOnLine(3, 300);
    hint();
    EXPECT_EQ(hints().blinkingLabel(), 7);
    EXPECT_EQ(f.label(7).caption, QStringLiteral("ty")) << "the last syllable takes no dash";
    EXPECT_EQ(f.label(3).caption, QStringLiteral("bu-"));
}

TEST_F(HintsTest, AWordInTheRightOrderNeedsNoHint)
{
    start();
    putOnLine(3, 300);
    putOnLine(7, 500);
    hint();
    // With 300 left of 500 the line already reads "bu", "ty", so no blink starts and no caption
    // gains a dash.
    EXPECT_FALSE(hints().blinking());
    EXPECT_EQ(f.label(3).caption, QStringLiteral("bu"));
}

TEST_F(HintsTest, EitherOfTwoEqualSyllablesMatches)
{
    start(QStringLiteral("ma-ma-ta.jpg"), {2, 4, 6});
    putOnLine(4, 300); // the two "ma" stand on the line in swapped order
    putOnLine(2, 450);
    hint();
    EXPECT_EQ(hints().blinkingLabel(), 6) << "both positions of 'ma' match, so 'ta' comes next";
    EXPECT_EQ(f.label(6).caption, QStringLiteral("ta"));
}

TEST_F(HintsTest, ABlackLabelBlinksRedAndEndsBlack)
{
    start();
    hint();
    // Odd ticks hide the label and even ticks show it, the colour changing at each showing: six
    // showings in twelve ticks, starting with red because the label was black.
    const std::vector<QString> expected{"-", "red", "-", "black", "-", "red", "-", "black", "-", "red", "-", "black"};
    EXPECT_EQ(blinkTrace(3, 12), expected);
    EXPECT_FALSE(hints().blinking());
    // Twelve ticks of 150 ms make the 1800 ms that the tests below count on.
    EXPECT_EQ(f.clock.now(), 1800);
}

TEST_F(HintsTest, ALabelInTheDefaultColourBlinksBlackFirst)
{
    start();
    f.game->labelLeft(3); // leaving gives the default colour
    hint();
    // The colours alternate from black, which would make the sixth showing red; the last one is
    // black all the same, so a blink ends in black whatever colour it began with.
    const std::vector<QString> expected{"-", "black", "-", "red", "-", "black", "-", "red", "-", "black", "-", "black"};
    EXPECT_EQ(blinkTrace(3, 12), expected);
}

TEST_F(HintsTest, PressingAgainDuringABlinkDoesNotRestartIt)
{
    start();
    hint();
    f.clock.advance(900);
    hint();
    // 900 + 899 = 1799 ms, one short of a full blink. Had the second press restarted it, the blink
    // would run until 2700 and still be on after the next millisecond.
    f.clock.advance(899);
    EXPECT_TRUE(hints().blinking());
    f.clock.advance(1);
    EXPECT_FALSE(hints().blinking());
    EXPECT_TRUE(f.label(3).visible);
}

TEST_F(HintsTest, ANewTargetEndsTheOldBlinkWithItsLabelShown)
{
    start();
    hint();
    f.clock.advance(150); // Label3 is hidden now
    ASSERT_FALSE(f.label(3).visible);
    putOnLine(3, 300);
    hint();
    EXPECT_EQ(hints().blinkingLabel(), 7);
    // No time has passed since the label was seen hidden, so it is shown again without waiting for
    // a tick.
    EXPECT_TRUE(f.label(3).visible);
    EXPECT_EQ(f.label(3).colour, kBlack);
    // A full blink of the new target; a tick left over from the old one would hide or recolour
    // Label3 along the way.
    f.clock.advance(1800);
    EXPECT_TRUE(f.label(3).visible);
    EXPECT_TRUE(f.label(7).visible);
}

// Taken over while it shows in red, the old label gets back the colour it
// had before its blink, at once.
TEST_F(HintsTest, ANewTargetGivesTheOldLabelItsColourBack)
{
    start();
    const Colour before = f.label(3).colour;
    hint();
    f.clock.advance(300); // hidden at 150, shown in red at 300
    ASSERT_TRUE(f.label(3).visible);
    ASSERT_EQ(f.label(3).colour, kRed);
    putOnLine(3, 300);
    hint();
    ASSERT_EQ(hints().blinkingLabel(), 7);
    EXPECT_TRUE(f.label(3).visible);
    EXPECT_EQ(f.label(3).colour, before);
}

TEST_F(HintsTest, TheNextWordStopsABlink)
{
    // Two pictures make the choice of picture a real draw: 0 takes "bu-ty", then 3 and 7 place its
    // syllables.
    f.start({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg")}, {0, 3, 7});
    hint();
    f.clock.advance(150);
    // Replaces whatever is left of the script: 1 takes "ko-za", 5 places "ko" and 3 places "za",
    // so the label that was blinking is used again.
    f.random.script = {1, 5, 3};
    f.game->BDalejClick();
    EXPECT_FALSE(hints().blinking());
    // Longer than a whole blink, so a tick still pending from the old word would have shown its
    // effect by now.
    f.clock.advance(2000);
    EXPECT_TRUE(f.label(3).visible) << "Label3 carries 'za' now and must stay shown";
    EXPECT_TRUE(f.label(5).visible);
}

TEST_F(HintsTest, TheTitleHintTogglesTheWord)
{
    start();
    ASSERT_EQ(f.window().title, QStringLiteral("Liczba obrazkow : 1"));
    const QString word = QString(17, QLatin1Char(' ')) + QStringLiteral("bu-ty");
    std::vector<QString> titles;
    for (int i = 0; i < 3; ++i) {
        f.game->BPodpowiedzClick();
        titles.push_back(f.window().title);
    }
    // The second press empties the title rather than bringing back the picture count, and the
    // third shows the word again.
    EXPECT_EQ(titles, (std::vector<QString>{word, QString(), word}));
}

} // namespace
