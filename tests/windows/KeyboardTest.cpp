// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/GameWindow.h"

#include "fakes/BoardInvariants.h"
#include "fakes/WindowFixture.h"
#include "game/Game.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// A key pressed and released as the keyboard sends it, through the window
// system to whichever widget holds the focus.
void key(GameWindow &window, Qt::Key code, Qt::KeyboardModifiers modifiers = {}, bool held = false)
{
    QTest::simulateEvent(window.windowHandle(), true, code, modifiers, QString(), held);
    QTest::simulateEvent(window.windowHandle(), false, code, modifiers, QString(), held);
}

QWidget *ringAround(const GameWindow &window)
{
    for (QWidget *child : window.board()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->testAttribute(Qt::WA_TransparentForMouseEvents))
            return child;
    }
    return nullptr;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false); }

    // Held down, a key that moves the highlight moves it again; one that
    // places or takes back a syllable acts only when first pressed.
    void aHeldKeyRepeatsOnlyWhereItMoves_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("moves");
        for (const auto &[code, name] : {std::pair{Qt::Key_Right, "Right"}, {Qt::Key_Down, "Down"},
                                         {Qt::Key_Tab, "Tab"}, {Qt::Key_Left, "Left"}, {Qt::Key_Up, "Up"},
                                         {Qt::Key_Backtab, "Backtab"}})
            QTest::newRow(name) << static_cast<int>(code) << true;
        for (const auto &[code, name] : {std::pair{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"},
                                         {Qt::Key_Space, "Space"}, {Qt::Key_Backspace, "Backspace"}})
            QTest::newRow(name) << static_cast<int>(code) << false;
    }

    void aHeldKeyRepeatsOnlyWhereItMoves()
    {
        QFETCH(int, code);
        QFETCH(bool, moves);
        BananyOnScreen run;
        GameWindow &window = run.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        key(window, Qt::Key_Right);
        // Backspace needs a syllable in the frame to take back.
        if (code == Qt::Key_Backspace)
            key(window, Qt::Key_Space);
        QWidget *before = QApplication::focusWidget();
        QList<QPoint> places;
        for (int n : {2, 4, 9})
            places.append(window.syllableLabel(n)->pos());
        key(window, static_cast<Qt::Key>(code), code == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier, true);
        QList<QPoint> after;
        for (int n : {2, 4, 9})
            after.append(window.syllableLabel(n)->pos());
        QCOMPARE(QApplication::focusWidget() != before, moves);
        QCOMPARE(after, places);
    }

    void threeSyllablesAreSolvedByKeysAlone()
    {
        BananyOnScreen run;
        GameWindow &window = run.window;
        const Game &game = window.game();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY2(!ringAround(window), "no highlight before a key asks for one");

        key(window, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(4));
        QWidget *ring = ringAround(window);
        QVERIFY(ring);
        QVERIFY(ring->geometry().contains(window.syllableLabel(4)->geometry()));
        QVERIFY(ring->geometry() != window.syllableLabel(4)->geometry());
        // Left from the first goes round to the last; Tab and Shift+Tab too.
        key(window, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(2));
        key(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(4));
        key(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(2));

        // "ba" to the frame's left, on the line, with the snap's beep; the
        // highlight moves on, round the end, to "ny".
        const BoardView &s = game.view();
        key(window, Qt::Key_Space);
        QCOMPARE(window.syllableLabel(2)->pos(), QPoint(s[ll].left() + 10, s[ltrim].top()));
        QCOMPARE(run.fakes.sound.beeps.size(), std::size_t(1));
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(4));
        QCOMPARE(boardInvariantsBroken(game, true), QString());

        key(window, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(9));
        key(window, Qt::Key_Return);
        const QRect ba = window.syllableLabel(2)->geometry();
        const QRect na = window.syllableLabel(9)->geometry();
        QVERIFY2(na.left() > ba.right() && na.left() - ba.right() < 20, "\"na\" right after \"ba\"");
        QCOMPARE(na.top(), s[ltrim].top());
        QCOMPARE(run.fakes.sound.beeps.size(), std::size_t(2));
        QVERIFY(!game.word().Solved);

        key(window, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(game.word().Solved);
        QCOMPARE(run.fakes.sound.beeps.size(), std::size_t(3)); // the right order's beep
        QVERIFY(!ringAround(window));
        QCOMPARE(boardInvariantsBroken(game, true), QString());

        run.fakes.clock.advance(700);
        QCOMPARE(window.syllableLabel(1)->text(), QStringLiteral("banany"));
        QVERIFY(window.button(BDalej)->isEnabled());
        // A Space held down since the last syllable does not leave the word.
        key(window, Qt::Key_Space, {}, true);
        QVERIFY(run.fakes.dialogs.messages.empty());
        // A new press is ">>>": the one picture has been shown.
        key(window, Qt::Key_Space);
        QCOMPARE(run.fakes.dialogs.messages.size(), std::size_t(1));
        QVERIFY(run.fakes.dialogs.messages[0].text.startsWith(QStringLiteral("Wszystkie obrazki")));
    }

    void aWrongOrderByKeysIsAnsweredAndTakenBack()
    {
        BananyOnScreen run;
        GameWindow &window = run.window;
        const Game &game = window.game();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QPoint nyHome = window.syllableLabel(4)->pos();
        const QPoint naHome = window.syllableLabel(9)->pos();

        // "ny", "na", "ba": every syllable in, in the wrong order.
        key(window, Qt::Key_Space); // the first key only shows the highlight
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(4));
        QVERIFY(window.syllableLabel(4)->pos() == nyHome);
        key(window, Qt::Key_Space);
        key(window, Qt::Key_Space);
        key(window, Qt::Key_Space);
        QVERIFY(!game.word().Solved);
        QCOMPARE(run.fakes.sound.playbacks.size(), std::size_t(1));
        QCOMPARE(run.fakes.sound.playbacks[0].path, run.dir.path() + QStringLiteral("/Zasoby/zle.wav"));
        QVERIFY(!window.button(BDalej)->isEnabled());
        // Nothing is left to place, and ">>>" is not enabled: Space does nothing.
        key(window, Qt::Key_Space);
        QVERIFY(run.fakes.dialogs.messages.empty());

        // Backspace takes "ba", then "na", back where they stood, highlighted.
        key(window, Qt::Key_Backspace);
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(2));
        key(window, Qt::Key_Backspace);
        QCOMPARE(window.syllableLabel(9)->pos(), naHome);
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(9));
        QCOMPARE(boardInvariantsBroken(game, true), QString());

        // All three are home again; "ny" is highlighted, "ba" is before it, round the end.
        key(window, Qt::Key_Backspace);
        QCOMPARE(window.syllableLabel(4)->pos(), nyHome);
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(4));
        key(window, Qt::Key_Left);
        key(window, Qt::Key_Space);
        key(window, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), window.syllableLabel(9));
        key(window, Qt::Key_Space);
        key(window, Qt::Key_Space);
        QVERIFY(game.word().Solved);
    }

    void theMouseStillPlaysAsBefore()
    {
        BananyOnScreen run;
        GameWindow &window = run.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const BoardView &s = window.game().view();
        const int lineY = s[lg].top() + 20;
        dragLabel(window, 2, QPoint(s[ll].left() + 40, lineY));
        dragLabel(window, 9, QPoint(s[ll].left() + 250, lineY));
        dragLabel(window, 4, QPoint(s[ll].left() + 500, lineY));
        QVERIFY(window.game().word().Solved);
        QVERIFY2(!ringAround(window), "the mouse brings no highlight");
        QCOMPARE(QApplication::focusWidget(), nullptr);

        // After keys, the mouse still drags; Backspace then takes back the
        // syllable the mouse put in, to where the drag began.
        BananyOnScreen again;
        GameWindow &second = again.window;
        QVERIFY(QTest::qWaitForWindowActive(&second));
        key(second, Qt::Key_Right);
        const QPoint naHome = second.syllableLabel(9)->pos();
        dragLabel(second, 9, QPoint(s[ll].left() + 40, lineY));
        QCOMPARE(second.syllableLabel(9)->y(), s[ltrim].top());
        key(second, Qt::Key_Backspace);
        QCOMPARE(second.syllableLabel(9)->pos(), naHome);
    }

    void theButtonsAnswerTheirKeysOnlyWhenTheyCanBePressed()
    {
        BananyOnScreen run;
        GameWindow &window = run.window;
        Game &game = window.game();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.button(BMieszaj)->toolTip(), QStringLiteral("Mieszaj raz jeszcze (klawisz: M)"));
        // Where the form gives no tooltip, what the button does, in the same form.
        QCOMPARE(window.button(BPomin)->toolTip(), QStringLiteral("Pomiń ten obrazek (klawisz: X)"));
        QCOMPARE(window.button(BDalej)->toolTip(), QStringLiteral("Następny wyraz (klawisz: spacja lub Enter)"));
        QCOMPARE(window.button(BTipForNextLabel)->toolTip(), QStringLiteral("podpowiedz sylabę (klawisz: P)"));

        // "M" lays the word out again, on labels 1, 5 and 6 now.
        run.fakes.random.script = {1, 5, 6};
        key(window, Qt::Key_M);
        QCOMPARE(window.syllableLabel(1)->text(), QStringLiteral("ba"));
        QCOMPARE(window.syllableLabel(6)->text(), QStringLiteral("ny"));

        // "W" says the word, but not once its button is hidden.
        run.dir.addFile(QStringLiteral("Zasoby/banany.wav"));
        const std::size_t said = run.fakes.sound.playbacks.size();
        key(window, Qt::Key_W);
        QCOMPARE(run.fakes.sound.playbacks.size(), said + 1);
        game.setVisible(BGraj, false);
        key(window, Qt::Key_W);
        QCOMPARE(run.fakes.sound.playbacks.size(), said + 1);
        // ">>>" is disabled: its keys only highlight a syllable.
        key(window, Qt::Key_Return);
        QVERIFY(run.fakes.dialogs.messages.empty());
    }

    void aScreenReaderHearsTheHighlightedSyllable()
    {
        BananyOnScreen run;
        GameWindow &window = run.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        key(window, Qt::Key_Right);
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(window.syllableLabel(4));
        QVERIFY(label);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("ny"));
        QVERIFY(label->state().focused);
        QAccessibleInterface *next = QAccessible::queryAccessibleInterface(window.button(BMieszaj));
        QCOMPARE(next->text(QAccessible::Description), QStringLiteral("Mieszaj raz jeszcze (klawisz: M)"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
