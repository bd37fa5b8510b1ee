// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/RecordWriter.h"

#include "catalogue/PolishCounts.h"
#include "record/RecordDatabase.h"

#include <memory>
#include <optional>
#include <utility>

namespace brelonka {

RecordWriter::RecordWriter(RecordPlace place, FailureHandler onFailure, std::chrono::milliseconds retryEvery,
                           std::function<void()> onWritingAgain)
    : m_place(std::move(place))
    , m_onFailure(std::move(onFailure))
    , m_retryEvery(retryEvery)
    , m_onWritingAgain(std::move(onWritingAgain))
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

int RecordWriter::lost() const
{
    const std::lock_guard lock(m_mutex);
    return m_lost;
}

void RecordWriter::tellLost(const QString &why)
{
    m_onFailure(why + QStringLiteral("\nPrzed zamknięciem gry nie udało się zapisać w dzienniku %1 tej gry; tych "
                                     "postępów w nim nie będzie.")
                          .arg(countText(m_lost, u"zdarzenie", u"zdarzenia", u"zdarzeń")));
}

void RecordWriter::tellOnce(const QString &message, RecordDatabase::Failure failure)
{
    if (m_told)
        return;
    // The game is ending: what may pass is tried once more, and what then
    // cannot be kept is told with its count; "the game plays on" would be
    // wrong.
    if (failure == RecordDatabase::Failure::Transient) {
        const std::lock_guard lock(m_mutex);
        if (m_stop)
            return;
    }
    m_told = true;
    switch (failure) {
    case RecordDatabase::Failure::Transient:
        m_waiting = true;
        m_onFailure(message + QStringLiteral("\nGra toczy się dalej; postępy zostaną zapisane, gdy tylko będzie to "
                                             "możliwe."));
        return;
    case RecordDatabase::Failure::Refused:
        // Told once a game: refusals come alike. An outage after it is
        // another story, and is told.
        m_told = false;
        if (std::exchange(m_toldRefused, true))
            return;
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
    // The end comes: one last try at once, then nothing is waited for.
    if (!m_stop)
        return true;
    return !std::exchange(m_triedAtStop, true);
}

void RecordWriter::run()
{
    // The connection belongs to this thread, from its opening to its end.
    std::unique_ptr<RecordDatabase> database;
    // Nothing more is written: the file is damaged, or the child is gone.
    bool closed = false;
    // The writer finishes while the record still fails: what is left is lost.
    bool givenUp = false;
    QString lastFailure;
    QString childId;
    // True once the writer is ready to write; tells and gives up or waits
    // otherwise.
    const auto ready = [&] {
        if (database)
            return true;
        auto opened = std::make_unique<RecordDatabase>();
        if (opened->open(m_place, RecordDatabase::Access::Write) && opened->checkWritable() && opened->checkIntact()) {
            // After a failure (a full disk among them) the log starts empty.
            if (!lastFailure.isEmpty())
                opened->foldLog();
            database = std::move(opened);
            return true;
        }
        lastFailure = opened->error();
        tellOnce(opened->error(), opened->failure());
        closed = opened->failure() != RecordDatabase::Failure::Transient;
        return false;
    };
    for (;;) {
        std::optional<Fact> fact;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty()) {
                m_done.notify_all();
                break;
            }
            fact = m_queue.front();
            ++m_busy;
        }
        if (fact->kind == Fact::Kind::WordMet)
            childId = fact->childId;
        bool written = false;
        bool tried = false;
        while (!closed && !givenUp) {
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
                lastFailure = database->error();
                if (database->failure() == RecordDatabase::Failure::Refused) {
                    // Removed in "Dzieci" or "Postępy" while playing: every
                    // later fact would be refused the same way.
                    if (!childId.isEmpty() && database->childRemoved(childId)) {
                        closed = true;
                        m_told = true;
                        m_onFailure(QStringLiteral("Dziecko, które teraz gra, zostało usunięte z dziennika "
                                                   "postępów.\nGra toczy się dalej, ale postępy tej gry nie będą "
                                                   "już zapisywane."));
                    } else {
                        tellOnce(database->error(), database->failure());
                    }
                    break;
                }
                tellOnce(database->error(), database->failure());
                closed = database->failure() == RecordDatabase::Failure::Fatal;
                // A connection that failed once is not trusted again.
                database.reset();
                if (closed)
                    break;
            }
            if (closed)
                break;
            if (!waitToRetry())
                givenUp = true;
            tried = true;
        }
        bool caughtUp = false;
        {
            const std::lock_guard lock(m_mutex);
            m_queue.pop_front();
            --m_busy;
            if (written)
                ++m_written;
            else if (givenUp)
                ++m_lost;
            caughtUp = written && m_waiting && m_queue.empty();
            if (m_queue.empty())
                m_done.notify_all();
        }
        // Everything that waited is written: said once, and a later failure
        // is told as a new one.
        if (caughtUp) {
            m_waiting = false;
            m_told = false;
            if (m_onWritingAgain)
                m_onWritingAgain();
        }
    }
    if (m_lost > 0)
        tellLost(lastFailure);
}

} // namespace brelonka
