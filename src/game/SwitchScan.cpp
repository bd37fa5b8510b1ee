// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SwitchScan.h"

#include "board/Board.h"
#include "game/ExerciseOptions.h"
#include "seams/Timer.h"

#include <algorithm>

namespace brelonka {

// Moves a ring over what can be chosen now and carries out the choice. The list is not stored:
// items() builds it from the board at each call, so next() and choose() work on the current state.
// next() moves the ring, choose() passes the ringed item to a callback in m_services, and with one
// switch a timer calls next() and then changed().
SwitchScan::SwitchScan(Services services)
    : m_services(std::move(services))
{
}

SwitchScan::~SwitchScan() = default;

QList<SwitchScan::Item> SwitchScan::items() const
{
    const Board &board = m_services.board;
    QList<Item> items;
    for (const int n : board.syllablesToPlace())
        items.append({n, std::nullopt});
    const auto offered = [&board, &items](ControlId id) {
        const Control &control = board.view()[id];
        if (control.visible && control.enabled)
            items.append({0, id});
    };
    for (const ControlId id : kChoicePictures)
        offered(id);
    for (const ControlId id : kNumberButtons)
        offered(id);
    for (const ControlId id : m_services.buttons)
        offered(id);
    return items;
}

void SwitchScan::next()
{
    const QList<Item> all = items();
    // From -1 this gives 0, the first item. The remainder also covers a list that has shrunk: from
    // 5 with three items left, 6 % 3 = 0.
    m_at = all.isEmpty() ? -1 : (m_at + 1) % static_cast<int>(all.size());
    m_control.reset();
    m_label = 0;
    m_services.board.highlightLabel(0);
    if (m_at < 0)
        return;
    const Item &item = all.at(m_at);
    if (item.control)
        m_control = item.control;
    else
        m_services.board.highlightLabel(m_label = item.label);
}

void SwitchScan::choose()
{
    // What the ring is on, not what now stands at its place: the board may
    // have changed since (the solved word shows other buttons).
    const QList<Item> all = items();
    const auto ringed = std::ranges::find_if(all, [this](const Item &item) {
        // Controls carry label 0, so without the test for 0 an empty ring would match the first of
        // them.
        return m_control ? item.control == m_control : (m_label != 0 && item.label == m_label);
    });
    // With no ring, or its item gone, nothing is chosen; the first item is ringed instead.
    if (m_at < 0 || ringed == all.end()) {
        m_at = -1;
        next();
        startTimer();
        return;
    }
    const Item item = *ringed;
    // Cleared before the callbacks run: control() is empty meanwhile, and the next step starts at
    // the first item.
    m_at = -1;
    m_control.reset();
    m_label = 0;
    if (!item.control) {
        // confirm() is passed no syllable, so the board's highlight marks it during the call.
        m_services.board.highlightLabel(item.label);
        m_services.confirm();
        m_services.board.highlightLabel(0);
    } else if (std::ranges::find(kChoicePictures, *item.control) != kChoicePictures.end()
               || std::ranges::find(kNumberButtons, *item.control) != kNumberButtons.end()) {
        m_services.choose(*item.control);
    } else {
        m_services.press(*item.control);
    }
    // The child has a whole step to see what the choice did.
    startTimer();
}

void SwitchScan::restart()
{
    m_at = -1;
    m_control.reset();
    m_label = 0;
    startTimer();
}

void SwitchScan::startTimer()
{
    const ExerciseOptions &exercises = m_services.exercises;
    if (exercises.switches() != 1) {
        if (m_timer)
            m_timer->switchOff();
        return;
    }
    // A timer is replaced only when the interval differs, and the new one needs its handler set.
    if (!m_timer || m_timer->interval() != exercises.scanMs()) {
        m_timer = m_services.clock.createTimer(exercises.scanMs());
        m_timer->setHandler([this] {
            next();
            m_services.changed();
        });
    }
    m_timer->switchOff();
    m_timer->switchOn();
}

} // namespace brelonka
