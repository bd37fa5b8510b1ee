// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/RecordWriter.h"

#include "record/RecordDatabase.h"

#include <memory>
#include <optional>
#include <utility>

namespace brelonka {

RecordWriter::RecordWriter(RecordPlace place, FailureHandler onFailure, std::chrono::milliseconds retryEvery)
    : m_place(std::move(place))
    , m_onFailure(std::move(onFailure))
    , m_retryEvery(retryEvery)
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

void RecordWriter::tellOnce(const QString &message, RecordDatabase::Failure failure)
{
    if (m_told)
        return;
    m_told = true;
    switch (failure) {
    case RecordDatabase::Failure::Transient:
        m_onFailure(message + QStringLiteral("\nGra toczy się dalej; postępy zostaną zapisane, gdy tylko będzie to "
                                             "możliwe."));
        return;
    case RecordDatabase::Failure::Refused:
        m_onFailure(message + QStringLiteral("\nGra toczy się dalej; tego jednego zapisu nie będzie w dzienniku."));
        return;
    case RecordDatabase::Failure::None:
    case RecordDatabase::Failure::Fatal:
        break;
    }
    m_onFailure(message + QStringLiteral("\nGra toczy się dalej, ale postępy nie będą zapisywane."));
}

bool RecordWriter::waitToRetry()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, m_retryEvery, [this] { return m_stop; });
    return !m_stop;
}

void RecordWriter::run()
{
    // The connection belongs to this thread, from its opening to its end.
    std::unique_ptr<RecordDatabase> database;
    bool damaged = false;
    // True once the writer is ready to write; tells and gives up or waits
    // otherwise.
    const auto ready = [&] {
        if (database)
            return true;
        auto opened = std::make_unique<RecordDatabase>();
        if (opened->open(m_place, RecordDatabase::Access::Write) && opened->checkWritable() && opened->checkIntact()) {
            database = std::move(opened);
            return true;
        }
        tellOnce(opened->error(), opened->failure());
        damaged = opened->failure() != RecordDatabase::Failure::Transient;
        return false;
    };
    for (;;) {
        std::optional<Fact> fact;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty()) {
                m_done.notify_all();
                return;
            }
            fact = m_queue.front();
            ++m_busy;
        }
        bool written = false;
        bool tried = false;
        while (!damaged) {
            if (ready()) {
                if (database->append(*fact)) {
                    written = true;
                    break;
                }
                // Written by the try before whose answer was lost with the connection.
                if (tried && database->refusedAsWrittenBefore()) {
                    written = true;
                    break;
                }
                tellOnce(database->error(), database->failure());
                if (database->failure() == RecordDatabase::Failure::Refused)
                    break;
                damaged = database->failure() == RecordDatabase::Failure::Fatal;
                // A connection that failed once is not trusted again.
                database.reset();
                if (damaged)
                    break;
            }
            if (damaged || !waitToRetry())
                break;
            tried = true;
        }
        {
            const std::lock_guard lock(m_mutex);
            m_queue.pop_front();
            --m_busy;
            if (written)
                ++m_written;
            // At the end, what cannot be written now is not waited for.
            if (!written && m_stop && !damaged)
                damaged = true;
            if (m_queue.empty())
                m_done.notify_all();
        }
    }
}

} // namespace brelonka
