// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/GameWindow.h"

#include "fakes/BoardInvariants.h"
#include "fakes/WindowFixture.h"
#include "game/Game.h"

#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// A point of label n, in the window's coordinates.
QPoint on(const GameWindow &window, int n, QPoint grip = {10, 10})
{
    // Touch events are sent to the window, so a point inside the label has to be mapped to the
    // window before use.
    return window.syllableLabel(n)->mapTo(&window, grip);
}

// Where the frame's snap line lets a label's grip land, in the window's coordinates.
QPoint inFrame(const GameWindow &window, int fromLeft)
{
    // The view's rectangles are in the board's coordinates, so the point goes through the board's
    // mapTo. A fromLeft of 20 gives a point 20 pixels right of the left edge.
    const BoardView &s = window.game().view();
    return window.board()->mapTo(&window, QPoint(s[ll].left() + fromLeft, s[lg].top() + 30));
}

} // namespace

// Plays the game through touch events instead of the mouse and checks the result in the game
// state, the labels and the recorded fakes. Each test builds its own BananyOnScreen and waits for
// its window before mapping any point, while one touch device serves them all.
class TouchTest : public QObject {
    Q_OBJECT

private:
    // One device stands behind each event, so a press and its later moves belong to the same
    // screen. It is freed with the test object.
    std::unique_ptr<QPointingDevice> m_screen{QTest::createTouchDevice()};

    // A finger's path in steps, as a touch screen reports it.
    void slide(GameWindow &window, int finger, QPoint from, QPoint to)
    {
        // The temporary sequence sends its event when it is destroyed at the end of the statement,
        // so each statement is one separate event.
        QTest::touchEvent(&window, m_screen.get()).press(finger, from, &window);
        // For a path 100 pixels long the moves land at 20, 40, 60, 80 and 100, so the finger is
        // already at the end point when it lifts.
        for (int step = 1; step <= 5; ++step)
            QTest::touchEvent(&window, m_screen.get()).move(finger, from + (to - from) * step / 5, &window);
        QTest::touchEvent(&window, m_screen.get()).release(finger, to, &window);
    }

private slots:
    void aFingerSolvesTheWordAsTheMouseDoes()
    {
        BananyOnScreen run;
        GameWindow &window = run.window;
        const Game &game = window.game();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Labels 2, 9 and 4 are dropped in the order "ba", "na", "ny" at 20, 250 and 480, each 230
        // pixels right of the last.
        slide(window, 0, on(window, 2), inFrame(window, 20));
        QCOMPARE(window.syllableLabel(2)->y(), game.view()[ltrim].top());
        QCOMPARE(run.fakes.sound.beeps.size(), std::size_t(1));
        QCOMPARE(boardInvariantsBroken(game, true), QString());
        slide(window, 0, on(window, 9), inFrame(window, 250));
        slide(window, 0, on(window, 4), inFrame(window, 480));
        QVERIFY(game.word().Solved);
        // The joined word appears on label 1 only after game time has passed; the fake clock
        // supplies it without a real wait.
        run.fakes.clock.advance(700);
        QCOMPARE(window.syllableLabel(1)->text(), QStringLiteral("banany"));
        QCOMPARE(boardInvariantsBroken(game, true), QString());

        // A tap on ">>>" ends the one-picture game, as a click does.
        const QPoint next = window.button(BDalej)->mapTo(&window, QPoint(20, 20));
        QTest::touchEvent(&window, m_screen.get()).press(0, next, &window);
        QTest::touchEvent(&window, m_screen.get()).release(0, next, &window);
        // Retries while events are processed, since the message need not be there as soon as the
        // finger lifts.
        QTRY_COMPARE(run.fakes.dialogs.messages.size(), std::size_t(1));
    }

    void aSecondFingerDuringADragMovesNothingElse()
    {
        BananyOnScreen run;
        GameWindow &window = run.window;
        const Game &game = window.game();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken before the first touch, to prove at the end that "ny" never left its place.
        const QPoint nyHome = window.syllableLabel(4)->pos();

        // The first finger drags "ba"; a second lands on "ny" and slides.
        const QPoint from = on(window, 2);
        const QPoint to = inFrame(window, 20);
        QTest::touchEvent(&window, m_screen.get()).press(0, from, &window);
        QTest::touchEvent(&window, m_screen.get()).move(0, (from + to) / 2, &window);
        // The 2 is passed while label 2 is in the finger's hold and left out again after the
        // release.
        QCOMPARE(boardInvariantsBroken(game, true, 2), QString());
        // One event carries both fingers: the first repeats its position while the second comes
        // down.
        QTest::touchEvent(&window, m_screen.get()).move(0, (from + to) / 2, &window).press(1, on(window, 4), &window);
        QCOMPARE(boardInvariantsBroken(game, true, 2), QString());
        QTest::touchEvent(&window, m_screen.get()).move(0, to, &window).move(1, on(window, 4) + QPoint(300, 0), &window);
        QCOMPARE(boardInvariantsBroken(game, true, 2), QString());
        // The first finger lifts while the second stays, then the second.
        QTest::touchEvent(&window, m_screen.get()).release(0, to, &window).stationary(1);
        // Checked with the second finger still down: lifting the first one alone must finish the
        // drag.
        QCOMPARE(boardInvariantsBroken(game, true), QString());
        QTest::touchEvent(&window, m_screen.get()).release(1, on(window, 4) + QPoint(300, 0), &window);
        QCOMPARE(boardInvariantsBroken(game, true), QString());

        QCOMPARE(window.syllableLabel(2)->y(), game.view()[ltrim].top());
        QCOMPARE(window.syllableLabel(4)->pos(), nyHome);
        QVERIFY(!game.word().Dragging);
    }

    void aLongPressSaysTheSyllableAndMovesNothing()
    {
        BananyOnScreen run;
        GameWindow &window = run.window;
        const Game &game = window.game();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint naHome = window.syllableLabel(9)->pos();

        QTest::touchEvent(&window, m_screen.get()).press(0, on(window, 9), &window);
        // A real wait with the finger down and still; the fake clock is moved separately after the
        // release.
        QTest::qWait(1200);
        QTest::touchEvent(&window, m_screen.get()).release(0, on(window, 9), &window);
        run.fakes.clock.advance(1000);
        QCOMPARE(window.syllableLabel(9)->pos(), naHome);
        // Exactly one playback, so press and release together must not say the syllable twice.
        QCOMPARE(run.fakes.sound.playbacks.size(), std::size_t(1));
        QVERIFY(run.fakes.sound.playbacks[0].path.endsWith(QStringLiteral("Sylaby/na.wav")));
        QCOMPARE(boardInvariantsBroken(game, true), QString());
    }
};

QTEST_MAIN(TouchTest)
#include "TouchTest.moc"
