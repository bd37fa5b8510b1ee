// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/RecordPlace.h"
#include "record/WordProgress.h"
#include "seams/Record.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace brelonka {

// The record on one connection of the calling thread: a SQLite file or a
// PostgreSQL server, the same SQL on both. Opening runs the numbered
// migrations; a record of a newer version is read but never written.
class RecordDatabase {
public:
    static constexpr int kSchemaVersion = 3;
    enum class Access {
        Read,  // nothing is written, nor made: a missing file or schema is an empty record
        Write, // a missing file is made, with its folder, and the schema brought to today's
    };
    // What the last failure means for a writer.
    enum class Failure {
        None,
        Transient, // locked, full, no right to write, the server gone: worth trying again
        Refused,   // this one statement was refused: the fact cannot be written
        Fatal,     // the file is damaged or no record: nothing more is written
    };

    RecordDatabase();
    ~RecordDatabase();
    RecordDatabase(const RecordDatabase &) = delete;
    RecordDatabase &operator=(const RecordDatabase &) = delete;

    // False, with a Polish message in error(), when the record cannot be
    // opened; a missing file opened to read is no error, only empty.
    bool open(const RecordPlace &place, Access access);
    bool isOpen() const { return m_db.isOpen(); }
    // A record made by a newer version of the game: read only.
    bool writable() const { return m_writable; }
    int schemaVersion() const { return m_version; }
    QString error() const { return m_error; }
    Failure failure() const { return m_failure; }
    // The last refusal was of a row already there: a fact written before its
    // acknowledgement was lost.
    bool refusedAsWrittenBefore() const { return m_duplicate; }

    // SQLite's own quick check of the whole file; false, as Fatal, when the
    // file is damaged where nothing has read it yet.
    bool checkIntact();

    // False, with the message in error(), when this record takes no writes:
    // it is not open, or a newer version made it.
    bool checkWritable();

    // The children, by name; empty on an error (see error()).
    std::optional<QList<Child>> children();
    std::optional<Child> childNamed(const QString &name);
    // A new child, or the one of that name already there (names compare
    // regardless of case); empty with error() on a bad name or a failure.
    std::optional<Child> addChild(const QString &name, const QString &colour = {});
    bool renameChild(const QString &id, const QString &name);
    bool recolourChild(const QString &id, const QString &colour);
    // Removes the child and every row of their record, in one transaction.
    bool removeChild(const QString &id);

    // Writes one fact in a transaction of its own.
    bool append(const Fact &fact);
    // Whether the record holds no child of that id (a read that fails is
    // no answer: false).
    bool childRemoved(const QString &id);
    // Marks the child (by id) as playing in this game for as long as this
    // connection lasts; false when another game plays them now, on this
    // machine (the record's file) or on any machine of the school's server.
    // The mark dies with the game that made it, however it ends: a lock
    // file that names a process (QLockFile), or a server's advisory lock
    // of the session. A failure to tell says true: the game goes on.
    bool holdChild(const QString &id);
    // Folds SQLite's log into the file and empties it: room on the disk
    // again after it was full.
    void foldLog();

    // Every word met, of one child (by name) or of all, in the order met.
    std::optional<QList<WordProgress>> progress(const QString &childName = {});
    // How often each syllable of one child (by name) lay where it cannot
    // stand, the most often first.
    std::optional<QList<Counted>> misplacedSyllables(const QString &childName);

private:
    bool fail(const QString &what);
    bool failWith(const QString &what, const QString &cause, Failure failure = Failure::Refused);
    bool failWith(const QString &what, const QSqlError &error);
    bool readVersion();
    bool readUnchanging();
    bool exec(const QString &sql);
    bool exec(const QString &sql, const QString &what);
    bool migrate();
    // The rows a query of the record gives, each read by readRow; a :key in
    // it stands for the child's name, folded.
    template <typename Row, typename ReadRow>
    std::optional<QList<Row>> rowsOf(const QString &sql, const QString &childName, ReadRow readRow);
    QString nextColour();

    QSqlDatabase m_db;
    std::unique_ptr<QLockFile> m_childHold; // the file's mark of a child playing
    QString m_connection;
    RecordPlace m_place;
    bool m_writable = false;
    int m_version = 0;
    QString m_error;
    Failure m_failure = Failure::None;
    bool m_duplicate = false;
};

} // namespace brelonka
