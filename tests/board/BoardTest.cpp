// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Board.h"
#include "board/BoardSettings.h"

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// "bu-ty" at 1366 x 768 with huge letters: "bu" on Label3, "ty" on Label7,
// the frame from x 258 to 932 and y 418 to 585, the snap line at 423.
class BoardTest : public ::testing::Test {
protected:
    // Draws come from the script in reading order, so 3 goes to "bu" and 7 to "ty". A failed
    // ASSERT leaves this helper alone and not the calling test, which then runs on with the wrong
    // labels.
    void startButy()
    {
        f.start({QStringLiteral("bu-ty.jpg")}, {3, 7});
        ASSERT_EQ(f.label(3).caption, QStringLiteral("bu"));
        ASSERT_EQ(f.label(7).caption, QStringLiteral("ty"));
    }

    void addSound(const QString &path) { f.dir.addFile(path); }
    // The cast keeps comparisons with plain int literals free of signed and unsigned mixing.
    int beeps() const { return static_cast<int>(f.sound.beeps.size()); }

    GameFixture f;
};

TEST_F(BoardTest, LaysTheSyllablesOnDrawnLabelsAtTheirHomes)
{
    startButy();
    EXPECT_EQ(f.word().count(), 2);
    EXPECT_EQ(f.word().syllables[0].LabelNo, 3);
    EXPECT_EQ(f.word().syllables[1].LabelNo, 7);
    EXPECT_EQ(f.label(3).rect.topLeft(), QPoint(570, 80));
    EXPECT_EQ(f.label(7).rect.topLeft(), QPoint(529, 181));
    // The loop also covers the eight labels that were not drawn: they must be hidden, or an empty
    // label could lie over the board.
    for (int n = 1; n <= kSyllableLabels; ++n)
        EXPECT_EQ(f.label(n).visible, n == 3 || n == 7) << "Label" << n;
    EXPECT_EQ(f.control(ll).left(), 258);
    EXPECT_EQ(f.control(lp).left(), 932);
    EXPECT_EQ(f.control(ltrim).top(), 423);
}

TEST_F(BoardTest, NeverDrawsLabelZeroNorALabelInUse)
{
    // 0 and numbers in use are drawn again; ten syllables fill all ten labels.
    f.start({QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg")}, {0, 1, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 0, 9, 10});
    // Fifteen draws give ten labels: both zeros, the second 1, the second 3 and the second 9 are
    // passed over, which leaves 1 to 10 in rising order, so syllable n stands on label n.
    for (int n = 1; n <= kSyllableLabels; ++n)
        EXPECT_EQ(f.word().syllables[n - 1].LabelNo, n);
}

// One letter size and how much lower, in pixels, the frame test looks on a label of that size. The
// reference point lies 10 right of the label's top left corner and 10 + drop below it: 50 below
// for RBHuge, 20 for RBBig, 10 for the other two.
struct SnapCase {
    LetterSize size;
    int drop;
};

// GoogleTest finds this by the argument's type when it prints a parameter; without it a failure
// would show the struct's raw bytes.
void PrintTo(const SnapCase &c, std::ostream *os) { *os << pointSizeOf(c.size); }

class FrameBorders : public BoardTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(FrameBorders, CountTheReferencePointInsideInclusively)
{
    startButy();
    // The size is chosen before any frame line is read, because a change of letters moves the
    // frame's lines.
    f.settings->choose(GetParam().size);
    const int drop = GetParam().drop;
    const Board &board = f.game->board();
    TextLabel label;
    // Taking off 10 and 10 + drop puts the reference point exactly on the corner of the left and
    // upper lines. The second position does the same for the right and lower lines, so both ends
    // of both ranges count as inside.
    label.rect = QRect(f.control(ll).left() - 10, f.control(lg).top() - drop - 10, 50, 50);
    EXPECT_TRUE(board.IsLabelInFrame(label));
    label.rect.moveTopLeft({f.control(lp).left() - 10, f.control(ld).top() - drop - 10});
    EXPECT_TRUE(board.IsLabelInFrame(label));
    // Each point misses by a single pixel on one side and is good on the other axis. In the first,
    // x is ll - 11 + 10, one left of the line, while y is 10 below the upper line. A comparison
    // that is wrong on one side therefore fails for one point.
    for (QPoint out : {QPoint(f.control(ll).left() - 11, f.control(lg).top() - drop), QPoint(f.control(lp).left() - 9, f.control(lg).top() - drop),
                       QPoint(f.control(ll).left(), f.control(lg).top() - drop - 11), QPoint(f.control(ll).left(), f.control(ld).top() - drop - 9)}) {
        label.rect.moveTopLeft(out);
        EXPECT_FALSE(board.IsLabelInFrame(label)) << out.x() << "," << out.y();
    }
}

// The size's point number makes the test name, since GoogleTest takes only letters, digits and
// underscores there and wants the names to differ.
INSTANTIATE_TEST_SUITE_P(Table, FrameBorders,
                         ::testing::Values(SnapCase{LetterSize::RBHuge, 40}, SnapCase{LetterSize::RBBig, 10},
                                           SnapCase{LetterSize::RBMedium, 0}, SnapCase{LetterSize::RBSmall, 0}),
                         [](const auto &row) { return "size" + std::to_string(pointSizeOf(row.param.size)); });

TEST_F(BoardTest, ADragMovesTheLabelByTheCursorsPathWithoutBoundsUntilItIsLetGo)
{
    startButy();
    Game &game = *f.game;
    // The cursor's places matter only by their difference: from (1000, 1000) to (3000, 1200) is
    // 2000 right and 200 down, whatever the move in between. The label ends far past the window's
    // edge, which is allowed while the drag lasts.
    game.labelPressed(3, {1000, 1000}, false);
    game.labelMoved(3, {1010, 990}, true);
    game.labelMoved(3, {3000, 1200}, true);
    EXPECT_EQ(f.label(3).rect.topLeft(), QPoint(570 + 2000, 80 + 200));
    EXPECT_TRUE(f.word().Dragging);
    // A move without the left button drags nothing.
    game.labelMoved(3, {0, 0}, false);
    EXPECT_EQ(f.label(3).rect.topLeft(), QPoint(2570, 280));
    game.labelReleased(3);
    EXPECT_FALSE(f.word().Dragging);
}

// Let go past any edge of the board, a syllable lands just inside it, in
// sight and within reach; one let go inside stays where it was let go.
TEST_F(BoardTest, ASyllableLetGoPastTheBoardsEdgeLandsJustInside)
{
    startButy();
    const QSize window = f.window().size;
    const QSize label = f.label(3).rect.size();
    // The last left edge at which the whole label is still in the window. The lower limit below is
    // found the same way, with 25 pixels of the window's height kept out of the board.
    const int right = window.width() - label.width();
    const int bottom = window.height() - 25 - label.height();
    const struct {
        QPoint letGo;
        QPoint lands;
    } cases[] = {
        {{right + 500, 100}, {right, 100}},
        {{-300, -40}, {0, 0}},
        {{200, bottom + 1}, {200, bottom}},
        {{right, bottom}, {right, bottom}},
    };
    // The two axes are limited apart from each other: the first case changes x alone and the third
    // y alone. The last case stands exactly on both limits and must not move.
    for (const auto &c : cases) {
        f.drop(3, c.letGo);
        EXPECT_EQ(f.label(3).rect.topLeft(), c.lands) << c.letGo.x() << "," << c.letGo.y();
    }
}

// "---" centred under a word wider than the window would stand past its
// right edge, out of the mouse's reach; it stands at the word's visible end.
TEST_F(BoardTest, TheSplitterOfAWordWiderThanTheWindowStaysWithinReach)
{
    f.prepare({QStringLiteral("chrząszcz-chrząszcz-chrząszcz-chrząszcz-chrząszcz-chrząszcz-chrząszcz-chrząszcz-"
                              "chrząszcz-chrząszcz.jpg")});
    // The size has to be chosen before the word is shown, so that the syllables are laid out and
    // the keys place them in huge letters.
    f.settings->choose(LetterSize::RBHuge);
    f.show({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Placed by keys, a syllable past the frame's room overlaps the one
    // before it by half of the room that is left (the frame's right edge,
    // less its margin of 10).
    const int room = f.control(lp).left() - 10;
    // Counts how often the halving rule was really put to the test.
    int overlapping = 0;
    for (int n = 1; n <= 10; ++n) {
        const int before = n > 1 ? f.label(n - 1).left() : 0;
        // Read before syllable n is placed: the one before it already ends past the room, so n
        // cannot stand beside it. With 200 pixels left from the start of that one, n starts 100
        // before the room's end, the next 50 before it, and so on.
        const bool full = n > 1 && f.label(n - 1).left() + f.label(n - 1).width() > room;
        // Steps the highlight on until it stands on label n. The bound of ten steps ends the loop
        // if it never gets there, so a fault shows as a failed check and not as a hanging test.
        for (int step = 0; step < 10 && f.game->board().highlighted() != n; ++step)
            f.game->highlightNext();
        f.game->confirmKey();
        if (full && n < 10) {
            ++overlapping;
            // Places are whole pixels, so half of an odd room may be off by a fraction; hence the
            // tolerance of 1.
            EXPECT_NEAR(room - f.label(n).left(), (room - before) / 2.0, 1.0) << "syllable " << n;
        }
    }
    // Without this the check in the loop could pass by never running, for instance if the letters
    // became narrower.
    EXPECT_GE(overlapping, 3);
    ASSERT_TRUE(f.word().Solved);
    f.clock.advance(700);
    const int width = f.window().boardSize().width();
    // A condition of the test, not its result: only when the word's middle is past the edge would
    // plain centring put the splitter out of reach.
    ASSERT_GT(f.label(1).left() + f.label(1).width() / 2, width) << "its middle lies past the window's edge";
    // The click at the end of the first pass opens the split view for the second; the names serve
    // the failure messages alone.
    for (const char *view : {"whole", "split"}) {
        const Control &splitter = f.control(BSplitter);
        EXPECT_TRUE(splitter.visible) << view;
        EXPECT_LE(splitter.left() + splitter.width(), width) << view;
        EXPECT_GE(splitter.left() + splitter.width(), width - 10) << view << ": beside the word's visible end";
        f.game->BSplitterClick();
    }
}

TEST_F(BoardTest, ASyllableDroppedInTheFrameSnapsWithABeepWhileOthersAreOut)
{
    startButy();
    f.drop(3, {300, 450});
    // Only the height changes, from 450 to the snap line at 423; x stays where the syllable was
    // dropped.
    EXPECT_EQ(f.label(3).rect.topLeft(), QPoint(300, 423));
    EXPECT_EQ(beeps(), 1);
    EXPECT_FALSE(f.control(BDalej).enabled);

    // Already on the line: no beep. Outside the frame: it stays where it lands.
    f.drop(3, {350, 423});
    f.drop(7, {100, 100});
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(f.label(7).rect.topLeft(), QPoint(100, 100));
}

TEST_F(BoardTest, WithoutSnappingNothingSnapsButTheOrderIsStillChecked)
{
    startButy();
    f.settings->set(Option::CBGrid, false);
    // The two heights differ on purpose: with snapping off the order is still read from the left
    // edges, 300 before 500, and both heights are kept.
    f.drop(3, {300, 450});
    f.drop(7, {500, 500});
    EXPECT_EQ(f.label(3).top(), 450);
    EXPECT_EQ(f.label(7).top(), 500);
    EXPECT_TRUE(f.word().Solved);
    EXPECT_EQ(beeps(), 1) << "only the right order beeps";
}

TEST_F(BoardTest, ARightOrderShowsTheWholeWord700msLaterWithTheReward)
{
    addSound(QStringLiteral("Zasoby/oklaski.wav"));
    startButy();
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    EXPECT_TRUE(f.word().Solved);
    // One beep for the snap of "bu" while "ty" was still out, and one for the right order. The
    // last snap adds none, or there would be three.
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(f.label(7).top(), 423) << "the last drop snaps, silently";

    // Stops one millisecond short of the delay, then takes the last one, so the test fails for a
    // timer that is early as well as for one that is late.
    f.clock.advance(699);
    EXPECT_TRUE(f.label(3).visible);
    f.clock.advance(1);

    EXPECT_EQ(f.label(1).caption, QStringLiteral("buty"));
    // The whole word takes the place of its first syllable: the left edge of "bu", on the snap
    // line.
    EXPECT_EQ(f.label(1).rect.topLeft(), QPoint(300, 423));
    EXPECT_TRUE(f.label(1).visible);
    EXPECT_FALSE(f.label(3).visible);
    EXPECT_FALSE(f.label(7).visible);
    EXPECT_EQ(f.label(1).mode, LabelMode::ClickOnly);
    EXPECT_EQ(f.label(3).mode, LabelMode::Frozen);
    EXPECT_TRUE(f.control(BDalej).enabled);
    EXPECT_FALSE(f.control(BPomin).visible);
    EXPECT_FALSE(f.control(BTipForNextLabel).visible);
    EXPECT_TRUE(f.control(BGraj).visible);
    EXPECT_TRUE(f.control(BSylabizuj).visible);
    EXPECT_EQ(f.played(), QStringList({f.dir.path() + QStringLiteral("/Zasoby/oklaski.wav")}));
    EXPECT_EQ(f.sound.playbacks[0].at, 700);

    // The splitter: 10 below the frame, pushed right of "SY-LA-BY" (393 + 105 + 5 + 10).
    EXPECT_TRUE(f.control(BSplitter).visible);
    EXPECT_EQ(f.control(BSplitter).rect.topLeft(), QPoint(513, 595));

    // Far longer than a second delay of 700, so a repeating timer would have played the reward
    // again.
    f.clock.advance(5000);
    EXPECT_EQ(f.sound.playbacks.size(), 1u) << "the timer fires once";
}

// "losowo", the default reward, draws between the two.
TEST_F(BoardTest, TheRandomRewardIsWhatTheDrawSays)
{
    addSound(QStringLiteral("Zasoby/oklaski.wav"));
    addSound(QStringLiteral("okrzyk.wav"));
    const std::pair<int, QString> draws[] = {{0, QStringLiteral("Zasoby/oklaski.wav")},
                                             {1, QStringLiteral("okrzyk.wav")}};
    startButy();
    ASSERT_EQ(f.options().reward(), RewardButton::RBPrzeplot);
    for (const auto &[draw, heard] : draws) {
        // Each pass starts the word anew: the shuffle draws labels 3 and 7 again and undoes the
        // solved state that the pass before left behind.
        f.random.script = {3, 7};
        f.game->BMieszajClick();
        f.sound.playbacks.clear();
        f.drop(3, {300, 450});
        f.drop(7, {500, 450});
        // Set after the syllables are placed and before the timer fires, so that this number is
        // the one the reward draws. In the shuffle's script it could be taken for a label.
        f.random.script = {draw};
        f.clock.advance(700);
        ASSERT_EQ(f.played().size(), 1) << "draw " << draw;
        // The sound may be played by its full path or by one relative to the game's folder; both
        // forms count.
        EXPECT_TRUE(f.played()[0].endsWith(QLatin1Char('/') + heard) || f.played()[0] == heard)
            << "draw " << draw << " played " << f.played()[0].toStdString();
    }
}

// The delay runs from the first right release: 300 + 400 = 700. Had the second release started it
// again, the word would be due at 1000 and Label1 would not yet show "buty".
TEST_F(BoardTest, ASecondRightReleaseDoesNotPostponeTheCompletion)
{
    addSound(QStringLiteral("Zasoby/oklaski.wav"));
    startButy();
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    f.clock.advance(300);
    f.drop(7, {520, 450});
    f.clock.advance(400);
    EXPECT_EQ(f.label(1).caption, QStringLiteral("buty"));
    EXPECT_EQ(f.sound.playbacks.size(), 1u);
}

TEST_F(BoardTest, LeavingTheWordCancelsAPendingCompletion)
{
    addSound(QStringLiteral("Zasoby/oklaski.wav"));
    startButy();
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    f.clock.advance(300);
    f.random.script = {3, 7};
    f.game->BMieszajClick();
    // Takes the clock to 1300, well past the 700 at which the cancelled completion was due. Had it
    // still fired, Label1 would hold the whole word and the reward would have played.
    f.clock.advance(1000);
    EXPECT_FALSE(f.word().Solved);
    EXPECT_EQ(f.label(3).caption, QStringLiteral("bu"));
    EXPECT_EQ(f.label(1).mode, LabelMode::Full);
    EXPECT_TRUE(f.sound.playbacks.empty());
}

// One word, the labels its syllables are drawn on and the order in which those labels are laid
// down. The dashes in the picture's name part the syllables.
struct OrderCase {
    const char *name;
    const char *picture;
    std::vector<int> labels;    // drawn for the syllables, in reading order
    std::vector<int> leftToRight; // the labels as they are dropped, left to right
    bool solved;
};

void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.name; }

class OrderCheck : public BoardTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderCheck, ReadsTheCaptionsFromLeftToRight)
{
    const OrderCase &c = GetParam();
    addSound(QStringLiteral("Zasoby/zle.wav"));
    f.prepare({QString::fromUtf8(c.picture)});
    // The script is filled before FormShow, which starts the word and takes the label numbers from
    // it.
    f.random.script.assign(c.labels.begin(), c.labels.end());
    f.game->FormShow();
    int x = 300;
    // Left edges of 300, 450 and 600 make the order of dropping the order of reading, and the last
    // drop completes the word and sets off the check.
    for (int n : c.leftToRight) {
        f.drop(n, {x, 450});
        x += 150;
    }
    EXPECT_EQ(f.word().Solved, c.solved);
    // The wrong-order sound must be heard when the order is wrong and stay silent when it is
    // right; one comparison covers both.
    EXPECT_EQ(f.played().contains(f.options().soundFiles().WrongFile), !c.solved);
}

// Both "ma-ma" cases are right because captions are compared, not label numbers. In the last case
// "ra" is on 5, "kie" on 1 and "ta" on 9, so 1, 5, 9 reads "kie-ra-ta".
INSTANTIATE_TEST_SUITE_P(Table, OrderCheck,
                         ::testing::Values(OrderCase{"right", "bu-ty.jpg", {3, 7}, {3, 7}, true},
                                           OrderCase{"wrong", "bu-ty.jpg", {3, 7}, {7, 3}, false},
                                           OrderCase{"equalSyllablesOneWay", "ma-ma.jpg", {2, 4}, {2, 4}, true},
                                           OrderCase{"equalSyllablesOtherWay", "ma-ma.jpg", {2, 4}, {4, 2}, true},
                                           OrderCase{"threeSyllables", "ra-kie-ta.jpg", {5, 1, 9}, {5, 1, 9}, true},
                                           OrderCase{"threeSyllablesWrong", "ra-kie-ta.jpg", {5, 1, 9}, {1, 5, 9},
                                                     false}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(BoardTest, HintDashesDoNotCountInTheOrder)
{
    startButy();
    f.game->BTipForNextLabelClick();
    ASSERT_EQ(f.label(3).caption, QStringLiteral("bu-"));
    // The caption now carries the hint's dash. Compared as it stands, "bu-" would not match "bu"
    // and a right order would be refused.
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    EXPECT_TRUE(f.word().Solved);
}

TEST_F(BoardTest, EqualLeftEdgesAreReadInLabelNumberOrder)
{
    startButy();
    f.drop(7, {400, 100});
    f.drop(3, {400, 200});
    // The argument is a set of labels, bit n for Label n, here 8 + 128 = 136. Label7 was dropped
    // first, yet the lower number wins the tie. An empty set gives 0, which is no syllable's
    // label.
    EXPECT_EQ(f.game->board().LeftmostLabel((1 << 3) | (1 << 7)), 3);
    EXPECT_EQ(f.game->board().LeftmostLabel(0), 0);
}

TEST_F(BoardTest, AWrongOrderWithoutZleWavIsSilentAndLeavesNextAlone)
{
    startButy();
    f.game->setEnabled(BDalej, true); // as a new picture folder does
    // "bu" is put at 500 first, so the drop of "ty" at 300 completes the word as "ty-bu".
    f.hold(3, {500, 450});
    f.drop(7, {300, 450});
    EXPECT_FALSE(f.word().Solved);
    EXPECT_TRUE(f.sound.playbacks.empty());
    EXPECT_TRUE(f.control(BDalej).enabled);
}

TEST_F(BoardTest, AClickThatSaysASyllableIsNotAnsweredWithZle)
{
    addSound(QStringLiteral("Zasoby/zle.wav"));
    addSound(QStringLiteral("Sylaby/bu.wav"));
    startButy();
    // Switched off so that the syllable's sound expected below can come from the click alone.
    f.settings->set(Option::CBPlayOnMouseEnter, false);
    f.drop(7, {300, 450});
    f.drop(3, {500, 450});
    EXPECT_EQ(f.played(), QStringList({f.options().soundFiles().WrongFile}));

    // The click lets go of a syllable in a full frame, so the wrong order is found once more. The
    // flag set by the click takes the place of a second zle.wav and is used up by it.
    f.click(3);
    EXPECT_EQ(f.played(), QStringList({f.options().soundFiles().WrongFile, QStringLiteral("Sylaby/bu.wav")}));
    EXPECT_FALSE(f.word().ClickedInFrame) << "the wrong order cleared it";
}

TEST_F(BoardTest, AClickInTheFrameSilencesTheNextWrongOrderOfThatLabel)
{
    addSound(QStringLiteral("Zasoby/zle.wav"));
    addSound(QStringLiteral("Sylaby/bu.wav"));
    startButy();
    f.settings->set(Option::CBPlayOnMouseEnter, false);
    f.drop(3, {500, 450});
    // "ty" is still outside the frame, so this click leads to no check of the order and nothing
    // uses up the flag.
    f.click(3);
    EXPECT_TRUE(f.word().ClickedInFrame) << "no wrong order followed, so the flag stays";
    EXPECT_EQ(f.word().ClickedLabel, 3);

    // A later drag of the same label that ends in a wrong order only clears the flag.
    f.hold(7, {300, 423});
    f.drop(3, {520, 450});
    EXPECT_FALSE(f.word().ClickedInFrame);
    EXPECT_EQ(f.played(), QStringList({QStringLiteral("Sylaby/bu.wav")}));
}

TEST_F(BoardTest, AOneSyllableWordIsCheckedOnItsFirstDropWithoutASnapBeep)
{
    f.start({QStringLiteral("kot.jpg")}, {4});
    f.drop(4, {300, 450});
    EXPECT_TRUE(f.word().Solved);
    // The single beep is the right order's. No other syllable is out when this one lands, so its
    // snap is silent, as with the last syllable of a longer word.
    EXPECT_EQ(beeps(), 1);
    f.clock.advance(700);
    EXPECT_EQ(f.label(1).caption, QStringLiteral("kot"));
    EXPECT_FALSE(f.control(BSplitter).visible);
}

TEST_F(BoardTest, TheWholeWordKeepsTenPixelsFromTheFramesEdges)
{
    startButy();
    // Only 2 right of the frame's line at 258. The word moves to 270, which is 12 from the line,
    // so ten is the least distance on this side, while on the right the word ends exactly 10
    // before the line.
    f.drop(3, {260, 450});
    f.drop(7, {400, 450});
    f.clock.advance(700);
    EXPECT_EQ(f.label(1).left(), 270) << "too close to the left side";

    f.random.script = {3, 7};
    f.game->BMieszajClick();
    // Four huge letters are 4 x 36 = 144 wide by the fake measure. Starting at 850 the word would
    // end at 994, past the line at 932, so it is drawn back to start at 778 and end at 922.
    f.drop(3, {850, 450});
    f.drop(7, {900, 450});
    f.clock.advance(700);
    EXPECT_EQ(f.label(1).left() + f.label(1).width(), 932 - 10) << "pulled inside the right side";
}

TEST_F(BoardTest, TheSplitViewSpacesSyllablesByDashAndGap)
{
    startButy();
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    f.clock.advance(700);
    // Chosen after the word is complete and before it is split, so the row is measured in medium
    // letters although the syllables were dropped in huge ones.
    f.settings->choose(LetterSize::RBMedium);

    // Screen and board places must not mix: the window stands elsewhere.
    f.game->windowMoved({137, 61});
    f.game->BSplitterClick();
    // By the fake measure, half as wide per letter as the font is large:
    // "bu" and the dash "- " in medium letters (38 points) are 38 wide each,
    // the unit " " at 8 px 4, and medium letters put 5 units between
    // syllables. The row stays on the medium snap line, at 439.
    const TextLabel &first = f.label(1);
    EXPECT_EQ(first.caption, QStringLiteral("bu"));
    EXPECT_EQ(first.rect, QRect(300, 439, 38, 48));
    EXPECT_EQ(f.label(2).caption, QStringLiteral("ty"));
    // The second syllable starts at 300 + 38 + 38 + 20 = 396, and its dash at 342, one unit after
    // "bu". A dash has the number of the syllable it stands before, so dash 1 stays hidden.
    EXPECT_EQ(f.label(2).rect, QRect(300 + 38 + 38 + 5 * 4, 439, 38, 48));
    EXPECT_EQ(f.view().dash(2).rect.topLeft(), QPoint(300 + 38 + 4, 439));
    EXPECT_TRUE(f.view().dash(2).visible);
    EXPECT_FALSE(f.view().dash(1).visible);
    EXPECT_EQ(f.label(2).mode, LabelMode::ClickOnly);
    const QRect split2 = f.label(2).rect;

    // Label1 serves both views, as the first syllable and as the whole word. Going back must
    // restore its caption and hide the other syllables and their dashes.
    f.game->BSplitterClick();
    EXPECT_EQ(f.label(1).caption, QStringLiteral("buty"));
    EXPECT_FALSE(f.label(2).visible);
    EXPECT_FALSE(f.view().dash(2).visible);

    // Splitting again has to start from the word's own place. If the row were laid out from where
    // the last one ended up, it would creep with each click.
    f.game->BSplitterClick();
    EXPECT_EQ(f.label(2).rect, split2) << "the same row again";
}

TEST_F(BoardTest, ARowWiderThanTheFrameIsPulledBackUntilLabel1StartsInside)
{
    f.start({QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg")}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_EQ(f.control(ll).left(), 5);
    ASSERT_EQ(f.control(lp).left(), 1185);
    // Left edges run from 20 to 920 in steps of 100, all in the frame from 5 to 1185 and in
    // reading order, so the tenth drop solves the word.
    for (int n = 1; n <= kSyllableLabels; ++n)
        f.drop(n, {20 + 100 * (n - 1), 450});
    f.clock.advance(700);
    ASSERT_EQ(f.label(1).caption, QStringLiteral("abcdefghij"));

    f.game->windowMoved({137, 61});
    f.game->BSplitterClick();
    // One letter at 72 points is 36 wide by the fake measure, the dash "- "
    // 72 and the unit 4; huge letters put 12 units between syllables: a step
    // of 36 + 72 + 48 = 156, and the row starts 10 inside the frame's left line.
    EXPECT_EQ(f.label(1).left(), 15);
    // The last syllable starts at 15 + 1404 = 1419 and ends at 1455. The row is 1440 long and the
    // frame 1181 wide, so it cannot fit; the start is kept in sight and the end is given up.
    EXPECT_EQ(f.label(10).left(), 15 + 9 * 156);
    EXPECT_GT(f.label(10).left() + 36, 1185) << "its right end stays past the frame";
    EXPECT_EQ(f.view().dash(2).left(), 15 + 36 + 4);
}

// The frame's designed width, the window's width and the letter size, with the width expected for
// each number of syllables.
struct FrameCase {
    int base;
    int window;
    LetterSize size;
    std::vector<int> widths; // for 1 to 10 syllables
};

void PrintTo(const FrameCase &c, std::ostream *os) { *os << c.base << " " << pointSizeOf(c.size); }

class FrameWidth : public BoardTest, public ::testing::WithParamInterface<FrameCase> {};

// The board alone, with the settings and the window a test chooses.
struct LoneBoard {
    // Fixed answers in place of the game's options; a test changes the letter size alone.
    struct Settings final : BoardSettings {
        bool snapsToLine() const override { return true; }
        bool beepsOnSnap() const override { return true; }
        LetterSize letterSize() const override { return size; }
        bool serifFont() const override { return false; }
        LetterSize size = LetterSize::RBMedium;
    };

    FakeTextMeasure measure;
    ScriptedRandom random;
    FakeClock clock;
    // Stamps sounds with the fake clock's time, so the clock is declared before it.
    FakeSoundOutput sound{[this] { return clock.now(); }};
    std::unique_ptr<Timer> orderOk = clock.createTimer(700);
    Settings settings;
    PictureList pictures;
    WindowView window;
    // Declared last because it is built on references to the members above: they exist before it
    // and outlive it.
    Board board{{measure, random, sound, *orderOk, settings, pictures, window}};
};

TEST_P(FrameWidth, GrowsWithTheSyllableCount)
{
    const FrameCase &c = GetParam();
    LoneBoard lone;
    lone.settings.size = c.size;
    // Window and letter size are set before the board is created and fitted, since both decide how
    // wide the frame may become.
    lone.window.size = {c.window, 708};
    FittedLayout layout;
    layout.frameBase = {c.base, 107};
    lone.board.create(layout);
    const BoardView &view = lone.board.view();
    std::vector<int> widths;
    for (int n = 1; n <= 10; ++n) {
        // The same board is fitted ten times in a row, so a width reckoned from the last one
        // instead of from the base would show as growth that is too fast.
        lone.board.FitFrameToWord(n);
        widths.push_back(view[lg].width());
        EXPECT_EQ(view[ld].width(), widths.back());
        // The right line stands on the frame's last pixel, hence the 1 taken off: from 258 with a
        // width of 675 it is at 932.
        EXPECT_EQ(view[lp].left(), view[ll].left() + widths.back() - 1);
    }
    EXPECT_EQ(widths, c.widths);
}

// Past four syllables the medium frame gains about a tenth of its base for each one: 675, 742,
// 810. Huge letters add three tenths more from the fourth on, so four give 877. The frame stops at
// 10 less than the window: nine huge syllables would need 1215 and get 1181, while a base of 500
// never reaches that limit.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameWidth,
    ::testing::Values(
        // 6/10 and 3/10 + 3/10 are held just below 0.6: 675 + 404, not 675 + 405.
        FrameCase{675, 1191, LetterSize::RBMedium, {675, 675, 675, 675, 742, 810, 877, 945, 1012, 1079}},
        FrameCase{675, 1191, LetterSize::RBHuge, {675, 675, 675, 877, 945, 1012, 1079, 1147, 1181, 1181}},
        FrameCase{500, 1016, LetterSize::RBMedium, {500, 500, 500, 500, 550, 600, 649, 700, 750, 799}},
        FrameCase{500, 1016, LetterSize::RBHuge, {500, 500, 500, 649, 700, 750, 799, 850, 900, 950}}),
    [](const auto &row) {
        return "base" + std::to_string(row.param.base) + "size" + std::to_string(pointSizeOf(row.param.size));
    });

TEST_F(BoardTest, AWideSyllableOnLabel5OrLabel10IsKeptInsideTheWindow)
{
    // 24 letters at 72 points are 864 wide by the fake measure; the window,
    // 1191 wide at (10, 10), keeps the syllable's right end 20 short of
    // 10 + 1191 = 1201.
    f.start({QStringLiteral("wwwwwwwwwwwwwwwwwwwwwwww-a.jpg")}, {5, 10});
    ASSERT_EQ(f.label(5).width(), 864);
    // The left edge follows from the right one: 1181 - 864 = 317. Label10 carries one letter, 36
    // wide, which ends at 1021 and needs no shift.
    EXPECT_EQ(f.label(5).left(), 1181 - 864);
    EXPECT_EQ(f.label(10).left(), 985) << "a narrow syllable keeps its home";

    // The edge is the window's on the screen: moved to x = 137, the word laid
    // out again ends 20 short of 137 + 1191.
    f.game->windowMoved({137, 61});
    f.random.script = {5, 10};
    // Moving the window does not by itself show the new limit here; the shuffle lays the word out
    // again, and the edge is then 137 + 1191 - 20 = 1308, which puts the label at 444.
    f.game->BMieszajClick();
    EXPECT_EQ(f.label(5).left(), 1308 - 864);
}

TEST_F(BoardTest, ASmallerLetterSizeLowersTheFrameAndResnapsTheSyllablesInIt)
{
    startButy();
    f.drop(3, {300, 450});
    ASSERT_EQ(f.label(3).top(), 423);
    f.settings->choose(LetterSize::RBSmall);
    EXPECT_EQ(f.control(ll).height(), 107);
    EXPECT_EQ(f.control(ld).top(), 418 + 107);
    // Whole-number division gives 72 / 4 = 18, so the snap line goes from 423 to 436. "bu",
    // snapped before the change, has to follow it there.
    EXPECT_EQ(f.control(ltrim).top(), 418 + (107 - 35) / 4);
    EXPECT_EQ(f.label(3).top(), f.control(ltrim).top());
    EXPECT_EQ(f.label(7).top(), 181) << "a syllable outside the frame stays";
    EXPECT_EQ(f.label(3).font.pointSize, 30);
}

} // namespace
