// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/RecordPlace.h"
#include "record/RecordDatabase.h"
#include "seams/Record.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace brelonka {

// Writes the facts on a thread of its own, with a connection of its own, in
// the order they come: appending only queues, so a drag or a sound never
// waits for the disk or the server. A failure is told once, on the writer's
// thread, and the game plays on. What may pass (a lock, a full disk, the
// server gone) is tried again every few seconds, with the facts kept in
// memory in order until it passes; a fact the record refuses is left out; a
// damaged file takes nothing more, nor does a record whose child was removed
// during the game (told once, as that). What still cannot be written when
// the writer finishes is tried once more, then told with its count.
class RecordWriter final : public FactStore {
public:
    // message: what failed, and what the game does about it.
    using FailureHandler = std::function<void(const QString &message)>;

    // onWritingAgain: what was told to wait (a lock, a full disk, the server
    // gone) is written after all, and every fact since; a later failure is
    // told again.
    RecordWriter(RecordPlace place, FailureHandler onFailure, std::chrono::milliseconds retryEvery = std::chrono::seconds(3),
                 std::function<void()> onWritingAgain = {});
    ~RecordWriter() override;

    void append(const Fact &fact) override;
    // Writes what is queued and stops the thread.
    void finish() override;
    // Waits until every fact appended so far is written or refused: for
    // tests and the benchmark.
    void waitUntilWritten();
    // How many facts were written.
    int written() const;
    // How many facts the writer gave up on as it finished.
    int lost() const;

private:
    void run();
    // Waits for the next try; false once the writer is to stop.
    bool waitToRetry();
    void tellLost(const QString &why);
    void tellOnce(const QString &message, RecordDatabase::Failure failure);

    RecordPlace m_place;
    FailureHandler m_onFailure;
    std::chrono::milliseconds m_retryEvery;
    std::function<void()> m_onWritingAgain;
    bool m_told = false;
    bool m_waiting = false; // a failure that may pass was told, and waits
    bool m_toldRefused = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Fact> m_queue;
    int m_busy = 0;
    int m_written = 0;
    int m_lost = 0;
    bool m_stop = false;
    bool m_triedAtStop = false;
    std::thread m_thread;
};

} // namespace brelonka
