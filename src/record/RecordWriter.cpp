// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/RecordWriter.h"

#include "record/RecordDatabase.h"

#include <utility>

namespace brelonka {

RecordWriter::RecordWriter(RecordPlace place, FailureHandler onFailure)
    : m_place(std::move(place))
    , m_onFailure(std::move(onFailure))
    , m_thread([this] { run(); })
{
}

RecordWriter::~RecordWriter()
{
    finish();
}

void RecordWriter::append(const Fact &fact)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stop)
            return;
        m_queue.push_back(fact);
    }
    m_wake.notify_one();
}

void RecordWriter::finish()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void RecordWriter::waitUntilWritten()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return (m_queue.empty() && m_busy == 0) || !m_thread.joinable(); });
}

int RecordWriter::written() const
{
    const std::lock_guard lock(m_mutex);
    return m_written;
}

void RecordWriter::run()
{
    // The connection belongs to this thread, from its opening to its end.
    RecordDatabase database;
    bool failed = !database.open(m_place, RecordDatabase::Access::Write) || !database.checkWritable();
    if (failed)
        m_onFailure(database.error());
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty()) {
            m_done.notify_all();
            return;
        }
        const Fact fact = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_busy;
        lock.unlock();
        bool ok = false;
        if (!failed) {
            ok = database.append(fact);
            if (!ok) {
                failed = true;
                m_onFailure(database.error());
            }
        }
        lock.lock();
        --m_busy;
        if (ok)
            ++m_written;
        if (m_queue.empty())
            m_done.notify_all();
    }
}

} // namespace brelonka
