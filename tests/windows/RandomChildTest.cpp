// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A child banging on the mouse: thousands of seeded random presses, moves,
// releases, double clicks, enters and leaves on the real game window, with
// the game's timers stepped between them, across many words and both repeat
// modes. After every event the board's rules must hold; a failure names the
// seed and the event, and BRELONKA_CHILD_SEED replays it.
#include "fakes/BoardInvariants.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/SeededRandom.h"
#include "fakes/TempFolder.h"
#include "windows/GameWindow.h"
#include "windows/SettingsWindow.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <random>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

constexpr int kEvents = 10000;
constexpr int kEventsPerRun = 1000;

const QStringList kPictures{
    QStringLiteral("bu-ty.jpg"),     QStringLiteral("kot.jpg"),      QStringLiteral("ża-ba.jpg"),
    QStringLiteral("ko-ko-ko.jpg"),  QStringLiteral("hi-po-po-tam.jpg"), QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg"),
};

enum class Event { Press, Move, Release, DoubleClick, Button, Board, Hover, Time };
constexpr std::array kEventWeights{
    Event::Press, Event::Press, Event::Press, Event::Move,   Event::Move,  Event::Move,
    Event::Move,  Event::Release, Event::Release, Event::Release, Event::DoubleClick, Event::Button,
    Event::Board, Event::Hover,   Event::Time,    Event::Time,
};

// One game from start to its end or to the run's number of events.
class RandomChild {
public:
    RandomChild(std::uint32_t seed, bool repeats)
        : m_random(seed)
        , m_pick(seed ^ 0x9E3779B9u)
    {
        for (const QString &picture : kPictures)
            m_dir.addPicture(QStringLiteral("Zasoby/") + picture);
        m_dir.enter();
        m_window.create({1920, 1080});
        m_settings = std::make_unique<SettingsWindow>(m_window.game(), m_dialogs, m_random);
        SettingsForm &form = m_settings->form();
        form.set(Option::CBNoRepeat, !repeats);
        // Every button in play: the hints and the skip too.
        form.set(Option::CBNextLabel, true);
        form.set(Option::CBPodpPismo, true);
        form.set(Option::CBPomin, true);
        form.set(Option::EPoziom, 1);
        m_window.start();
        m_window.show();
    }

    bool ended() const { return m_window.game().exitCode().has_value(); }

    // One random event; false when it broke a rule, with what broke in `broken`.
    bool act(QString &broken)
    {
        // Weighted as a child plays: mostly pressing, dragging and letting go.
        const Event event = kEventWeights[static_cast<std::size_t>(pick(static_cast<int>(kEventWeights.size())))];
        m_log.append(QString::number(static_cast<int>(event)));
        if (m_log.size() > 12)
            m_log.removeFirst();
        switch (event) {
        case Event::Press:
            press(randomLabel());
            break;
        case Event::Move:
            move();
            break;
        case Event::Release:
            release();
            break;
        case Event::DoubleClick:
            doubleClick(randomLabel());
            break;
        case Event::Button:
            clickButton();
            break;
        case Event::Board:
            clickBoard();
            break;
        case Event::Hover:
            hover(randomLabel());
            break;
        case Event::Time:
            m_clock.advance(pick(1500));
            break;
        }
        // The last picture's end: the program has said so and is closing.
        if (ended())
            return true;
        const bool solved = m_window.game().word().Solved;
        if (solved && !m_wasSolved)
            ++solvedWords;
        m_wasSolved = solved;
        // A new picture is a new word; the same picture drawn again (with
        // repeats) is new too once ">>>" has been pressed.
        if (m_window.shownPicture() != m_lastPicture || m_nextPressed) {
            ++pictures;
            m_solvedThisPicture = false;
        }
        m_nextPressed = false;
        m_lastPicture = m_window.shownPicture();
        m_solvedThisPicture = m_solvedThisPicture || solved;
        int held = 0;
        for (int n = 1; n <= kSyllableLabels; ++n)
            held = m_window.syllableLabel(n) == m_pressed ? n : held;
        broken = boardInvariantsBroken(m_window.game(), true, held, m_solvedThisPicture);
        if (broken.isEmpty() && !m_window.game().hints().blinking())
            broken = shownAsTheStateSays();
        if (!broken.isEmpty())
            broken += QStringLiteral(" (last events: %1)").arg(m_log.join(QLatin1Char(' ')));
        return broken.isEmpty();
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_pick); }

    QLabel *randomLabel() { return m_window.syllableLabel(1 + pick(kSyllableLabels)); }

    QPoint randomPointOn(QWidget *widget)
    {
        return {pick(std::max(1, widget->width())), pick(std::max(1, widget->height()))};
    }

    void press(QLabel *label)
    {
        if (!label->isVisible() || m_pressed)
            return;
        m_pressed = label;
        QTest::mousePress(label, Qt::LeftButton, {}, randomPointOn(label));
    }

    // A move anywhere over the board and a little beyond it, held or not;
    // every other one aims at the frame.
    void move()
    {
        QWidget *board = m_window.board();
        const BoardView &view = m_window.game().view();
        const QRect frame(QPoint(view[ll].left(), view[lg].top()), QPoint(view[lp].left(), view[ld].top()));
        const QPoint target = pick(2) == 0
            ? QPoint(pick(board->width() + 100) - 50, pick(board->height() + 100) - 50)
            : QPoint(frame.left() + pick(frame.width()), frame.top() + pick(frame.height()));
        QWidget *receiver = m_pressed ? static_cast<QWidget *>(m_pressed) : board;
        const QPoint local = receiver->mapFrom(board, target);
        QMouseEvent event(QEvent::MouseMove, local, receiver->mapToGlobal(local),
                          Qt::NoButton, m_pressed ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &event);
    }

    void release()
    {
        if (!m_pressed)
            return;
        QLabel *label = std::exchange(m_pressed, nullptr);
        const QPoint at = pick(4) == 0 ? QPoint(-5, -5) : randomPointOn(label);
        QTest::mouseRelease(label, Qt::LeftButton, {}, at);
    }

    void doubleClick(QLabel *label)
    {
        if (!label->isVisible() || m_pressed)
            return;
        QTest::mouseDClick(label, Qt::LeftButton, {}, randomPointOn(label));
    }

    void clickButton()
    {
        if (m_pressed)
            return;
        std::vector<QPushButton *> live;
        for (const ControlDesign &row : kControls) {
            QPushButton *button = m_window.button(row.id);
            if (button && button->isVisible() && button->isEnabled())
                live.push_back(button);
        }
        if (live.empty())
            return;
        QPushButton *button = live[static_cast<std::size_t>(pick(static_cast<int>(live.size())))];
        m_log.last() += QLatin1Char('"') + button->text() + QLatin1Char('"');
        m_nextPressed = button == m_window.button(BDalej) || button == m_window.button(BPomin);
        if (pick(4) == 0)
            QTest::mouseDClick(button, Qt::LeftButton);
        else
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void clickBoard()
    {
        if (m_pressed)
            return;
        // On the board, the frame's lines or the picture; a click or a double click.
        QWidget *target = m_window.board();
        const std::array<ControlId, 5> spots{Image1, lg, ld, ll, lp};
        if (pick(2) == 0)
            target = m_window.control(spots[static_cast<std::size_t>(pick(static_cast<int>(spots.size())))]);
        if (pick(3) == 0)
            QTest::mouseDClick(target, Qt::LeftButton, {}, randomPointOn(target));
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, randomPointOn(target));
    }

    void hover(QLabel *label)
    {
        if (pick(2) == 0) {
            QEnterEvent enter(QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)), label->mapToGlobal(QPointF(1, 1)));
            QApplication::sendEvent(label, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(label, &leave);
        }
    }

    // The widgets show what the state holds: a label shown by the rules is on
    // screen with its caption (a held one may only have turned transparent).
    QString shownAsTheStateSays() const
    {
        const BoardView &view = m_window.game().view();
        for (int n = 1; n <= kSyllableLabels; ++n) {
            const QLabel *label = m_window.syllableLabel(n);
            if (view.label(n).visible && (label->isHidden() || label->text() != view.label(n).caption))
                return QStringLiteral("label %1 is not shown as the board holds it").arg(n);
        }
        if (m_window.button(BDalej)->isEnabled() != view[BDalej].enabled)
            return QStringLiteral(">>> is not shown as the board holds it");
        return {};
    }

    TempFolder m_dir;
    FakeDialogs m_dialogs;
    FakeClock m_clock;
    SeededRandom m_random;
    FakeSoundOutput m_sound{[this] { return m_clock.now(); }};
    GameWindow m_window{{m_dialogs, m_clock, m_random, m_sound, QStringLiteral("okrzyk.wav")}};
    std::unique_ptr<SettingsWindow> m_settings;
    std::mt19937 m_pick;
    QLabel *m_pressed = nullptr;
    QStringList m_log; // the last events, for the failure message
    bool m_wasSolved = false;
    bool m_solvedThisPicture = false;
    bool m_nextPressed = false;
    QString m_lastPicture;

public:
    int solvedWords = 0;
    int pictures = 0;
};

} // namespace

class RandomChildTest : public QObject {
    Q_OBJECT

private slots:
    void theBoardKeepsItsRulesWhateverTheChildDoes()
    {
        const QByteArray fixed = qgetenv("BRELONKA_CHILD_SEED");
        const std::uint32_t seed = fixed.isEmpty() ? 20261214u : fixed.toUInt();
        int events = 0;
        int runs = 0;
        int solved = 0;
        int pictures = 0;
        while (events < kEvents) {
            const std::uint32_t runSeed = seed + static_cast<std::uint32_t>(runs);
            const bool repeats = runs % 2 == 0;
            RandomChild child(runSeed, repeats);
            ++runs;
            for (int i = 0; i < kEventsPerRun && events < kEvents && !child.ended(); ++i, ++events) {
                QString broken;
                if (!child.act(broken)) {
                    QFAIL(qPrintable(QStringLiteral("BRELONKA_CHILD_SEED=%1, run %2 (%3), event %4: %5")
                                         .arg(seed)
                                         .arg(runs)
                                         .arg(repeats ? QStringLiteral("repeats") : QStringLiteral("no repeats"))
                                         .arg(i + 1)
                                         .arg(broken)));
                }
            }
            solved += child.solvedWords;
            pictures += child.pictures;
        }
        qInfo("%d events in %d runs, %d pictures shown, %d words solved, seed %u", events, runs, pictures, solved,
              seed);
        QVERIFY2(solved > 0, "the child never solved a word: the run does not reach the solved board");
    }
};

QTEST_MAIN(RandomChildTest)
#include "RandomChildTest.moc"
