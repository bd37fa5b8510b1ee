// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/RecordPlace.h"
#include "seams/Record.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace brelonka {

// Writes the facts on a thread of its own, with a connection of its own, in
// the order they come: appending only queues, so a drag or a sound never
// waits for the disk or the server. The first failure is told once, on the
// writer's thread, and nothing more is written; the game plays on.
class RecordWriter final : public FactStore {
public:
    using FailureHandler = std::function<void(const QString &message)>;

    RecordWriter(RecordPlace place, FailureHandler onFailure);
    ~RecordWriter() override;

    void append(const Fact &fact) override;
    // Writes what is queued and stops the thread.
    void finish() override;
    // Waits until every fact appended so far is written or refused: for
    // tests and the benchmark.
    void waitUntilWritten();
    // How many facts were written.
    int written() const;

private:
    void run();

    RecordPlace m_place;
    FailureHandler m_onFailure;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Fact> m_queue;
    int m_busy = 0;
    int m_written = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace brelonka
