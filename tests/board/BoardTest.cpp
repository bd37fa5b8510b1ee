#include "board/Board.h"

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// "bu-ty" at 1366 x 768 with huge letters: "bu" on Label3, "ty" on Label7,
// the frame from x 258 to 932 and y 418 to 585, the snap line at 423.
class BoardTest : public ::testing::Test {
protected:
    void startButy()
    {
        f.start({QStringLiteral("bu-ty.jpg")}, {3, 7});
        ASSERT_EQ(f.label(3).caption, QStringLiteral("bu"));
        ASSERT_EQ(f.label(7).caption, QStringLiteral("ty"));
    }

    void addSound(const QString &path) { f.dir.addFile(path); }
    int beeps() const { return static_cast<int>(f.sound.beeps.size()); }

    GameFixture f;
};

TEST_F(BoardTest, LaysTheSyllablesOnDrawnLabelsAtTheirHomes)
{
    startButy();
    const GameState &s = f.state();
    EXPECT_EQ(s.SyllableCount, 2);
    EXPECT_EQ(s.WordSyllables[1].LabelNo, 3);
    EXPECT_EQ(s.WordSyllables[2].LabelNo, 7);
    EXPECT_EQ(f.label(3).rect.topLeft(), QPoint(570, 80));
    EXPECT_EQ(f.label(7).rect.topLeft(), QPoint(529, 181));
    for (int n = 1; n <= kSyllableLabels; ++n)
        EXPECT_EQ(f.label(n).visible, n == 3 || n == 7) << "Label" << n;
    EXPECT_EQ(f.state().ll.left(), 258);
    EXPECT_EQ(f.state().lp.left(), 932);
    EXPECT_EQ(f.state().ltrim.top(), 423);
}

TEST_F(BoardTest, NeverDrawsLabelZeroNorALabelInUse)
{
    // 0 and numbers in use are drawn again; ten syllables fill all ten labels.
    f.start({QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg")}, {0, 1, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 0, 9, 10});
    for (int n = 1; n <= kSyllableLabels; ++n)
        EXPECT_EQ(f.state().WordSyllables[n].LabelNo, n);
}

struct SnapCase {
    LetterSize size;
    int drop;
};

void PrintTo(const SnapCase &c, std::ostream *os) { *os << pointSizeOf(c.size); }

class FrameBorders : public BoardTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(FrameBorders, CountTheReferencePointInsideInclusively)
{
    startButy();
    f.options().choose(GetParam().size);
    const GameState &s = f.state();
    const int drop = GetParam().drop;
    Board &board = f.game->board();
    TextLabel label;
    label.rect = QRect(s.ll.left() - 10, s.lg.top() - drop - 10, 50, 50);
    EXPECT_TRUE(board.IsLabelInFrame(label));
    label.rect.moveTopLeft({s.lp.left() - 10, s.ld.top() - drop - 10});
    EXPECT_TRUE(board.IsLabelInFrame(label));
    for (QPoint out : {QPoint(s.ll.left() - 11, s.lg.top() - drop), QPoint(s.lp.left() - 9, s.lg.top() - drop),
                       QPoint(s.ll.left(), s.lg.top() - drop - 11), QPoint(s.ll.left(), s.ld.top() - drop - 9)}) {
        label.rect.moveTopLeft(out);
        EXPECT_FALSE(board.IsLabelInFrame(label)) << out.x() << "," << out.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FrameBorders,
                         ::testing::Values(SnapCase{LetterSize::RBHuge, 40}, SnapCase{LetterSize::RBBig, 10},
                                           SnapCase{LetterSize::RBMedium, 0}, SnapCase{LetterSize::RBSmall, 0}),
                         [](const auto &row) { return "size" + std::to_string(pointSizeOf(row.param.size)); });

TEST_F(BoardTest, ADragMovesTheLabelByTheCursorsPathWithoutBounds)
{
    startButy();
    Game &game = *f.game;
    game.labelPressed(3, {1000, 1000});
    game.labelMoved(3, {1010, 990}, true);
    game.labelMoved(3, {3000, 1200}, true);
    EXPECT_EQ(f.label(3).rect.topLeft(), QPoint(570 + 2000, 80 + 200));
    EXPECT_TRUE(f.state().Dragging);
    // A move without the left button drags nothing.
    game.labelMoved(3, {0, 0}, false);
    EXPECT_EQ(f.label(3).rect.topLeft(), QPoint(2570, 280));
    game.labelReleased(3);
    EXPECT_FALSE(f.state().Dragging);
}

TEST_F(BoardTest, ASyllableDroppedInTheFrameSnapsWithABeepWhileOthersAreOut)
{
    startButy();
    f.drop(3, {300, 450});
    EXPECT_EQ(f.label(3).rect.topLeft(), QPoint(300, 423));
    EXPECT_EQ(beeps(), 1);
    EXPECT_FALSE(f.state().BDalej.enabled);

    // Already on the line: no beep. Outside the frame: it stays where it lands.
    f.drop(3, {350, 423});
    f.drop(7, {100, 100});
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(f.label(7).rect.topLeft(), QPoint(100, 100));
}

TEST_F(BoardTest, WithoutSnappingNothingSnapsButTheOrderIsStillChecked)
{
    startButy();
    f.options().setOn(CheckBox::CBGrid, false);
    f.drop(3, {300, 450});
    f.drop(7, {500, 500});
    EXPECT_EQ(f.label(3).top(), 450);
    EXPECT_EQ(f.label(7).top(), 500);
    EXPECT_TRUE(f.state().Solved);
    EXPECT_EQ(beeps(), 1) << "only the right order beeps";
}

TEST_F(BoardTest, ARightOrderShowsTheWholeWord700msLaterWithTheReward)
{
    addSound(QStringLiteral("Zasoby/oklaski.wav"));
    startButy();
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    EXPECT_TRUE(f.state().Solved);
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(f.label(7).top(), 423) << "the last drop snaps, silently";

    f.clock.advance(699);
    EXPECT_TRUE(f.label(3).visible);
    f.clock.advance(1);

    const GameState &s = f.state();
    EXPECT_EQ(f.label(1).caption, QStringLiteral("buty"));
    EXPECT_EQ(f.label(1).rect.topLeft(), QPoint(300, 423));
    EXPECT_TRUE(f.label(1).visible);
    EXPECT_FALSE(f.label(3).visible);
    EXPECT_FALSE(f.label(7).visible);
    EXPECT_EQ(f.label(1).mode, LabelMode::ClickOnly);
    EXPECT_EQ(f.label(3).mode, LabelMode::Frozen);
    EXPECT_TRUE(s.BDalej.enabled);
    EXPECT_FALSE(s.BPomin.visible);
    EXPECT_FALSE(s.BTipForNextLabel.visible);
    EXPECT_TRUE(s.BGraj.visible);
    EXPECT_TRUE(s.BSylabizuj.visible);
    EXPECT_EQ(f.played(), QStringList({f.dir.path() + QStringLiteral("/Zasoby/oklaski.wav")}));
    EXPECT_EQ(f.sound.playbacks[0].at, 700);

    // The splitter: 10 below the frame, pushed right of "SY-LA-BY" (393 + 105 + 5 + 10).
    EXPECT_TRUE(s.BSplitter.visible);
    EXPECT_EQ(s.BSplitter.rect.topLeft(), QPoint(513, 595));

    f.clock.advance(5000);
    EXPECT_EQ(f.sound.playbacks.size(), 1u) << "the timer fires once";
}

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
    f.clock.advance(1000);
    EXPECT_FALSE(f.state().Solved);
    EXPECT_EQ(f.label(3).caption, QStringLiteral("bu"));
    EXPECT_EQ(f.label(1).mode, LabelMode::Full);
    EXPECT_TRUE(f.sound.playbacks.empty());
}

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
    f.random.script.assign(c.labels.begin(), c.labels.end());
    f.game->FormShow();
    int x = 300;
    for (int n : c.leftToRight) {
        f.drop(n, {x, 450});
        x += 150;
    }
    EXPECT_EQ(f.state().Solved, c.solved);
    EXPECT_EQ(f.played().contains(f.state().files.WrongFile), !c.solved);
}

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
    f.game->board().setCaption(f.label(3), QStringLiteral("bu-"));
    f.drop(3, {300, 450});
    f.drop(7, {500, 450});
    EXPECT_TRUE(f.state().Solved);
}

TEST_F(BoardTest, EqualLeftEdgesAreReadInLabelNumberOrder)
{
    startButy();
    f.label(7).setLeft(400);
    f.label(3).setLeft(400);
    EXPECT_EQ(f.game->board().LeftmostLabel((1 << 3) | (1 << 7)), 3);
    EXPECT_EQ(f.game->board().LeftmostLabel(0), 0);
}

TEST_F(BoardTest, AWrongOrderWithoutZleWavIsSilentAndLeavesNextAlone)
{
    startButy();
    f.state().BDalej.enabled = true;
    f.label(3).setTop(450);
    f.label(3).setLeft(500);
    f.drop(7, {300, 450});
    EXPECT_FALSE(f.state().Solved);
    EXPECT_TRUE(f.sound.playbacks.empty());
    EXPECT_TRUE(f.state().BDalej.enabled);
}

TEST_F(BoardTest, AClickThatSaysASyllableIsNotAnsweredWithZle)
{
    addSound(QStringLiteral("Zasoby/zle.wav"));
    addSound(QStringLiteral("Sylaby/bu.wav"));
    startButy();
    f.options().setOn(CheckBox::CBPlayOnMouseEnter, false);
    f.drop(7, {300, 450});
    f.drop(3, {500, 450});
    EXPECT_EQ(f.played(), QStringList({f.state().files.WrongFile}));

    f.click(3);
    EXPECT_EQ(f.played(), QStringList({f.state().files.WrongFile, QStringLiteral("Sylaby/bu.wav")}));
    EXPECT_FALSE(f.state().ClickedInFrame) << "the wrong order cleared it";
}

TEST_F(BoardTest, AClickInTheFrameSilencesTheNextWrongOrderOfThatLabel)
{
    addSound(QStringLiteral("Zasoby/zle.wav"));
    addSound(QStringLiteral("Sylaby/bu.wav"));
    startButy();
    f.options().setOn(CheckBox::CBPlayOnMouseEnter, false);
    f.drop(3, {500, 450});
    f.click(3);
    EXPECT_TRUE(f.state().ClickedInFrame) << "no wrong order followed, so the flag stays";
    EXPECT_EQ(f.state().ClickedLabel, 3);

    // A later drag of the same label that ends in a wrong order only clears the flag.
    f.label(7).rect.moveTopLeft({300, 423});
    f.drop(3, {520, 450});
    EXPECT_FALSE(f.state().ClickedInFrame);
    EXPECT_EQ(f.played(), QStringList({QStringLiteral("Sylaby/bu.wav")}));
}

TEST_F(BoardTest, AOneSyllableWordIsCheckedOnItsFirstDropWithoutASnapBeep)
{
    f.start({QStringLiteral("kot.jpg")}, {4});
    f.drop(4, {300, 450});
    EXPECT_TRUE(f.state().Solved);
    EXPECT_EQ(beeps(), 1);
    f.clock.advance(700);
    EXPECT_EQ(f.label(1).caption, QStringLiteral("kot"));
    EXPECT_FALSE(f.state().BSplitter.visible);
}

TEST_F(BoardTest, TheWholeWordKeepsTenPixelsFromTheFramesEdges)
{
    startButy();
    f.drop(3, {260, 450});
    f.drop(7, {400, 450});
    f.clock.advance(700);
    EXPECT_EQ(f.label(1).left(), 270) << "too close to the left side";

    f.random.script = {3, 7};
    f.game->BMieszajClick();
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
    f.options().choose(LetterSize::RBMedium);

    f.game->BSplitterClick();
    const TextLabel &first = f.label(1);
    const int u = f.state().LMS.width();
    const int dash = f.state().dash(1).width();
    ASSERT_GT(u, 0);
    EXPECT_EQ(first.caption, QStringLiteral("bu"));
    EXPECT_EQ(f.label(2).caption, QStringLiteral("ty"));
    EXPECT_EQ(f.label(2).left(), first.left() + first.width() + dash + 5 * u);
    EXPECT_EQ(f.label(2).top(), first.top());
    EXPECT_EQ(f.state().dash(2).left(), first.left() + first.width() + u);
    EXPECT_TRUE(f.state().dash(2).visible);
    EXPECT_FALSE(f.state().dash(1).visible);
    EXPECT_EQ(f.label(2).mode, LabelMode::ClickOnly);
    const QRect split2 = f.label(2).rect;

    f.game->BSplitterClick();
    EXPECT_EQ(f.label(1).caption, QStringLiteral("buty"));
    EXPECT_FALSE(f.label(2).visible);
    EXPECT_FALSE(f.state().dash(2).visible);

    f.game->BSplitterClick();
    EXPECT_EQ(f.label(2).rect, split2) << "the same row again";
}

TEST_F(BoardTest, ARowWiderThanTheFrameIsPulledBackUntilLabel1StartsInside)
{
    f.start({QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg")}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const GameState &s = f.state();
    ASSERT_EQ(s.ll.left(), 5);
    ASSERT_EQ(s.lp.left(), 1185);
    for (int n = 1; n <= kSyllableLabels; ++n)
        f.drop(n, {20 + 100 * (n - 1), 450});
    f.clock.advance(700);
    ASSERT_EQ(f.label(1).caption, QStringLiteral("abcdefghij"));

    f.game->BSplitterClick();
    EXPECT_EQ(f.label(1).left(), s.ll.left() + 10);
    EXPECT_GT(f.label(10).left() + f.label(10).width(), s.lp.left()) << "its right end stays past the frame";
    const int step = f.label(1).width() + s.dash(1).width() + 12 * s.LMS.width();
    EXPECT_EQ(f.label(10).left() - f.label(1).left(), 9 * step);
    EXPECT_EQ(s.dash(2).left() - f.label(1).left(), f.label(1).width() + s.LMS.width());
}

struct FrameCase {
    int base;
    int window;
    LetterSize size;
    std::vector<int> widths; // for 1 to 10 syllables
};

void PrintTo(const FrameCase &c, std::ostream *os) { *os << c.base << " " << pointSizeOf(c.size); }

class FrameWidth : public BoardTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameWidth, GrowsWithTheSyllableCount)
{
    const FrameCase &c = GetParam();
    startButy();
    f.options().choose(c.size);
    f.state().FrameBaseWidth = c.base;
    f.state().windowSize.setWidth(c.window);
    std::vector<int> widths;
    for (int n = 1; n <= 10; ++n) {
        f.game->board().FitFrameToWord(n);
        widths.push_back(f.state().lg.width());
        EXPECT_EQ(f.state().ld.width(), widths.back());
        EXPECT_EQ(f.state().lp.left(), f.state().ll.left() + widths.back() - 1);
    }
    EXPECT_EQ(widths, c.widths);
}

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
    f.start({QStringLiteral("wwwwwwwwwwwwwwwwwwwwwwww-a.jpg")}, {5, 10});
    const GameState &s = f.state();
    const TextLabel &wide = f.label(5);
    EXPECT_EQ(wide.left() + wide.width(), s.windowPos.x() + s.windowSize.width() - 20);
    EXPECT_EQ(f.label(10).left(), 985) << "a narrow syllable keeps its home";
}

TEST_F(BoardTest, ASmallerLetterSizeLowersTheFrameAndResnapsTheSyllablesInIt)
{
    startButy();
    f.drop(3, {300, 450});
    ASSERT_EQ(f.label(3).top(), 423);
    f.options().choose(LetterSize::RBSmall);
    const GameState &s = f.state();
    EXPECT_EQ(s.ll.height(), 107);
    EXPECT_EQ(s.ld.top(), 418 + 107);
    EXPECT_EQ(s.ltrim.top(), 418 + (107 - 35) / 4);
    EXPECT_EQ(f.label(3).top(), s.ltrim.top());
    EXPECT_EQ(f.label(7).top(), 181) << "a syllable outside the frame stays";
    EXPECT_EQ(f.label(3).font.pointSize, 30);
}

} // namespace
