// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record module's side: the database behind RecordAccess.
#include "record/RecordModule.h"

#include "record/ProgressFigures.h"
#include "record/RecordDatabase.h"
#include "record/RecordWriter.h"

namespace brelonka {

namespace {

// Answers the game's questions about children over one connection opened for writing, and copies
// the database's message to the caller when a call fails. The exported function at the end builds
// it and hands it over only once open() has succeeded, so the other methods can count on an open
// record. Facts take another path, through a writer given the place.
class SqlRecordAccess final : public RecordAccess {
public:
    explicit SqlRecordAccess(const RecordPlace &place)
        : m_place(place)
    {
    }

    bool open(QString *error)
    {
        if (m_database.open(m_place, RecordDatabase::Access::Write))
            return true;
        *error = m_database.error();
        return false;
    }

    std::optional<QList<Child>> children(QString *error) override
    {
        std::optional<QList<Child>> found = m_database.children();
        if (!found)
            *error = m_database.error();
        return found;
    }

    std::optional<Child> childNamed(const QString &name, bool addWhenNew, QString *error) override
    {
        std::optional<Child> child = m_database.childNamed(name);
        // addChild() gives back a child already there, so a name added elsewhere since the lookup
        // still yields that child.
        if (!child && addWhenNew)
            child = m_database.addChild(name);
        if (!child)
            *error = addWhenNew ? m_database.error() : QStringLiteral("Nie ma dziecka o imieniu „%1”.").arg(name);
        return child;
    }

    std::optional<QList<PastWord>> pastWords(const Child &child, QString *error) override
    {
        const std::optional<QList<WordProgress>> rows = m_database.progress(child.name);
        // Only a failed read is empty here; a child with no words yet gives an empty list.
        if (!rows) {
            *error = m_database.error();
            return std::nullopt;
        }
        QList<PastWord> past;
        past.reserve(rows->size());
        for (const WordProgress &row : *rows)
            past.append(pastWordOf(row));
        return past;
    }

    // The mark lasts as long as m_database's connection, so this object must outlive the child's
    // play.
    bool holdChild(const Child &child) override { return m_database.holdChild(child.id); }

    std::unique_ptr<FactStore> writer(std::function<void(const QString &)> onFailure,
                                      std::function<void()> onWritingAgain) override
    {
        // A connection belongs to the thread that opened it, so the writer gets the place, not
        // m_database.
        return std::make_unique<RecordWriter>(m_place, std::move(onFailure), std::chrono::seconds(3),
                                              std::move(onWritingAgain));
    }

private:
    RecordPlace m_place;
    RecordDatabase m_database;
};

} // namespace

} // namespace brelonka

// The loader looks this name up as a string: C linkage keeps it unmangled, and default visibility
// keeps it exported.
extern "C" __attribute__((visibility("default"))) brelonka::RecordAccess *
brelonka_open_record(const brelonka::RecordPlace *place, QString *error)
{
    auto access = std::make_unique<brelonka::SqlRecordAccess>(*place);
    if (!access->open(error))
        return nullptr;
    // The caller now owns the object; openRecordModule() puts it straight into a unique_ptr.
    return access.release();
}
