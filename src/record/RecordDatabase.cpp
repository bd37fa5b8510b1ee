// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/RecordDatabase.h"

#include "catalogue/ShownName.h"
#include "record/RecordKeys.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace brelonka {

namespace {

// Each migration brings the record from the version before it to its own,
// in one transaction. The types are those both SQLite and PostgreSQL know,
// and every key is made by the programs, so no statement differs between them.
struct Migration {
    int version;
    std::initializer_list<const char *> statements;
};

const std::array kMigrations{
    Migration{1,
              {"CREATE TABLE child ("
               " id TEXT PRIMARY KEY,"
               " name TEXT NOT NULL,"
               " name_key TEXT NOT NULL UNIQUE,"
               " colour TEXT NOT NULL,"
               " added_ms BIGINT NOT NULL)",
               "CREATE TABLE word_met ("
               " id TEXT PRIMARY KEY,"
               " child_id TEXT NOT NULL REFERENCES child (id) ON DELETE CASCADE,"
               " folder TEXT NOT NULL,"
               " word TEXT NOT NULL,"
               " picture TEXT NOT NULL,"
               " met_ms BIGINT NOT NULL,"
               " utc_offset_s INTEGER NOT NULL)",
               "CREATE INDEX word_met_by_child ON word_met (child_id, met_ms)",
               "CREATE TABLE wrong_place ("
               " word_id TEXT NOT NULL REFERENCES word_met (id) ON DELETE CASCADE,"
               " step INTEGER NOT NULL,"
               " syllable TEXT NOT NULL,"
               " place INTEGER NOT NULL,"
               " at_ms BIGINT NOT NULL,"
               " PRIMARY KEY (word_id, step))",
               "CREATE TABLE wrong_order ("
               " word_id TEXT NOT NULL REFERENCES word_met (id) ON DELETE CASCADE,"
               " step INTEGER NOT NULL,"
               " at_ms BIGINT NOT NULL,"
               " PRIMARY KEY (word_id, step))",
               "CREATE TABLE hint_used ("
               " word_id TEXT NOT NULL REFERENCES word_met (id) ON DELETE CASCADE,"
               " step INTEGER NOT NULL,"
               " hint TEXT NOT NULL,"
               " at_ms BIGINT NOT NULL,"
               " PRIMARY KEY (word_id, step))",
               // One end a word: a second would be a fault of the game.
               "CREATE TABLE word_end ("
               " word_id TEXT PRIMARY KEY REFERENCES word_met (id) ON DELETE CASCADE,"
               " step INTEGER NOT NULL,"
               " outcome TEXT NOT NULL CHECK (outcome IN ('solved', 'skipped', 'unfinished')),"
               " at_ms BIGINT NOT NULL)"}},
    // "Znajdź sylabę": which exercise a word was met in, and each syllable
    // touched with the one the child heard.
    Migration{2,
              {"ALTER TABLE word_met ADD COLUMN exercise TEXT NOT NULL DEFAULT 'build'",
               "CREATE TABLE syllable_touched ("
               " word_id TEXT NOT NULL REFERENCES word_met (id) ON DELETE CASCADE,"
               " step INTEGER NOT NULL,"
               " syllable TEXT NOT NULL,"
               " wanted TEXT NOT NULL,"
               " at_ms BIGINT NOT NULL,"
               " PRIMARY KEY (word_id, step))"}},
    // The other exercises: each answer given (a number of syllables, a
    // word) with the one wanted.
    Migration{3,
              {"CREATE TABLE answer_given ("
               " word_id TEXT NOT NULL REFERENCES word_met (id) ON DELETE CASCADE,"
               " step INTEGER NOT NULL,"
               " given TEXT NOT NULL,"
               " wanted TEXT NOT NULL,"
               " at_ms BIGINT NOT NULL,"
               " PRIMARY KEY (word_id, step))"}},
};

static_assert(kMigrations.size() == RecordDatabase::kSchemaVersion,
              "the record's version is its last migration's, one a version");

const QString kRecordFault = QStringLiteral("Błąd dziennika postępów");

// The facts of a word, each table once: removing a child empties them first.
constexpr std::array kFactTables{"wrong_place", "wrong_order", "hint_used", "word_end", "syllable_touched",
                                 "answer_given"};

// The colours a new child gets, the first one no other child has.
constexpr std::array kChildColours{"#e53935", "#1e88e5", "#43a047", "#fb8c00", "#8e24aa",
                                   "#00acc1", "#f4511e", "#6d4c41", "#3949ab", "#c0ca33"};

QString nameKeyOf(const QString &name)
{
    return name.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
}

struct Cause {
    QString text;
    RecordDatabase::Failure failure = RecordDatabase::Failure::Refused;
    bool duplicate = false;
};

// libpq's own words for what went wrong, and a parent's.
struct ServerCause {
    const char *says;
    const char16_t *text;
};
constexpr std::array kServerCauses{
    ServerCause{"no password supplied",
                u"serwer chce hasła, a w pliku ~/.pgpass nie ma hasła dla tego serwera i użytkownika (albo nie ma "
                u"tego pliku)"},
    ServerCause{"password authentication failed", u"serwer nie przyjął hasła z pliku ~/.pgpass"},
    ServerCause{"Connection refused", u"serwer nie przyjmuje połączeń (czy działa i czy adres jest dobry?)"},
    ServerCause{"timeout expired", u"serwer nie odpowiada"},
    ServerCause{"could not translate host name", u"nie ma serwera o tej nazwie"},
    ServerCause{"does not exist", u"na serwerze nie ma takiej bazy albo takiego użytkownika"},
    ServerCause{"no connection to the server", u"połączenie z serwerem zostało zerwane"},
    ServerCause{"server closed the connection", u"połączenie z serwerem zostało zerwane"},
    ServerCause{"terminating connection", u"serwer szkoły został zatrzymany albo uruchomiony od nowa"},
    ServerCause{"shutting down", u"serwer szkoły właśnie się wyłącza"},
    ServerCause{"starting up", u"serwer szkoły dopiero się uruchamia"},
    ServerCause{"could not receive data", u"połączenie z serwerem zostało zerwane"},
    ServerCause{"could not send data", u"połączenie z serwerem zostało zerwane"},
    ServerCause{"SSL", u"połączenie szyfrowane (SSL) się nie udało"},
};

// What a refusal means, in the words a parent understands. SQLite's driver
// gives SQLite's primary result code as its native code, PostgreSQL's the
// SQLSTATE; libpq's own text follows in brackets, for whoever helps.
Cause causeOf(const QSqlError &error, bool file)
{
    using Failure = RecordDatabase::Failure;
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('?')))
        text.chop(1);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QString());
    if (file) {
        switch (error.nativeErrorCode().toInt() & 0xff) {
        case 5:  // SQLITE_BUSY
        case 6:  // SQLITE_LOCKED
            return {QStringLiteral("dziennik jest zajęty przez inny program"), Failure::Transient};
        case 8:  // SQLITE_READONLY
            return {QStringLiteral("brak prawa zapisu do pliku albo do jego katalogu"), Failure::Transient};
        case 10: // SQLITE_IOERR
            return {QStringLiteral("błąd odczytu albo zapisu na dysku"), Failure::Transient};
        case 11: // SQLITE_CORRUPT
        case 26: // SQLITE_NOTADB
            return {QStringLiteral("plik jest uszkodzony albo nie jest dziennikiem Brelonki; przenieś go albo usuń, "
                                   "a dziennik zostanie założony od nowa"),
                    Failure::Fatal};
        case 13: // SQLITE_FULL
            return {QStringLiteral("brak miejsca na dysku"), Failure::Transient};
        case 14: // SQLITE_CANTOPEN
            return {QStringLiteral("nie można otworzyć pliku"), Failure::Transient};
        case 19: // SQLITE_CONSTRAINT
            return {text, Failure::Refused, text.contains(QLatin1String("UNIQUE"))};
        default:
            // A table of the record's name that is not the record's: some other program's file.
            if (text.contains(QLatin1String("already exists")))
                return {QStringLiteral("plik jest bazą danych innego programu, nie dziennikiem Brelonki"),
                        Failure::Fatal};
            return {text, Failure::Refused};
        }
    }
    const QString state = error.nativeErrorCode();
    // A login that may only read (a teacher's, say): nothing it is given
    // to write will be taken.
    if (state == QLatin1String("42501"))
        return {QStringLiteral("ten użytkownik serwera nie ma do tej bazy potrzebnych praw (odczytu albo zapisu); "
                               "poproś administratora serwera o nie albo podaj w adresie innego użytkownika"),
                Failure::Fatal};
    // Integrity (23), connection (08), the server going down (57): what a
    // connection lost mid-statement reports, if anything.
    const Failure failure = state.startsWith(QLatin1String("23")) ? Failure::Refused
        : state.isEmpty() || state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57"))
        ? Failure::Transient
        : Failure::Refused;
    for (const ServerCause &cause : kServerCauses) {
        if (text.contains(QLatin1String(cause.says)))
            return {QString::fromUtf16(cause.text) + QStringLiteral(" (") + text + QLatin1Char(')'), failure};
    }
    // The server's own words, in English most often, only in brackets.
    return {QStringLiteral("serwer szkoły odpowiedział błędem (%1)").arg(text), failure, state == QLatin1String("23505")};
}

// Children's names are for the user who keeps them, nobody else on the
// machine: the folder and the file are the owner's alone from the moment
// they exist, and SQLite's log and its index take the file's rights. On
// Windows the user's data folder is already the user's own.
#ifdef Q_OS_UNIX
constexpr QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerFolder = kOwnerFile | QFile::ExeOwner;
#endif

bool makePrivateFile(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // Another program may make either at the same moment.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(QFileInfo(folder).absolutePath()))
        return false;
#ifdef Q_OS_UNIX
    if (!QDir().mkdir(folder, kOwnerFolder) && !QFileInfo(folder).isDir())
        return false;
    // Never through a link: a new file or nothing.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerFile) || QFileInfo::exists(path);
#else
    // Rights given here would replace the ones the folder passes on.
    if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || QFileInfo::exists(path);
#endif
}

// Whether the file cannot even be looked for: a folder on its way may not
// be entered. Windows keeps no such right apart from reading.
bool folderShut(const QString &path)
{
#ifdef Q_OS_UNIX
    return ::access(QFile::encodeName(path).constData(), F_OK) != 0 && errno == EACCES;
#else
    Q_UNUSED(path);
    return false;
#endif
}

void restrictToOwner(const QString &path)
{
#ifdef Q_OS_UNIX
    QFile::setPermissions(QFileInfo(path).absolutePath(), kOwnerFolder);
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo(path + suffix).isFile() && !QFileInfo(path + suffix).isSymbolicLink())
            QFile::setPermissions(path + suffix, kOwnerFile);
    }
#else
    Q_UNUSED(path);
#endif
}

// A libpq value in quotes, so that a space or a quote in it stays in it.
QString quotedOption(const QString &value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

RecordDatabase::RecordDatabase() = default;

RecordDatabase::~RecordDatabase()
{
    if (m_connection.isEmpty())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool RecordDatabase::failWith(const QString &what, const QString &cause, Failure failure)
{
    m_error = QStringLiteral("%1 (%2): %3.").arg(what, m_place.shown, cause);
    m_failure = failure;
    m_duplicate = false;
    return false;
}

bool RecordDatabase::failWith(const QString &what, const QSqlError &error)
{
    const Cause cause = causeOf(error, !m_place.isServer());
    failWith(what, cause.text, cause.failure);
    m_duplicate = cause.duplicate;
    return false;
}

bool RecordDatabase::fail(const QString &what)
{
    return failWith(what, m_db.lastError());
}

bool RecordDatabase::exec(const QString &sql)
{
    return exec(sql, kRecordFault);
}

bool RecordDatabase::exec(const QString &sql, const QString &what)
{
    QSqlQuery query(m_db);
    if (query.exec(sql))
        return true;
    return failWith(what, query.lastError());
}

bool RecordDatabase::open(const RecordPlace &place, Access access)
{
    static std::atomic<int> connections = 0;
    m_place = place;
    m_error.clear();
    // A link where the record should be would have the children's names
    // written wherever it points, a file of another program's among them.
    if (!place.isServer() && QFileInfo(place.file).isSymbolicLink())
        return failWith(QStringLiteral("Nie można otworzyć dziennika postępów"),
                        QStringLiteral("w miejscu dziennika jest dowiązanie symboliczne, a przez dowiązanie dziennik "
                                       "nie jest ani czytany, ani zapisywany; usuń je albo przenieś"),
                        Failure::Fatal);
    if (!place.isServer() && access == Access::Read && !QFileInfo::exists(place.file)) {
        // A file behind a folder this user may not enter is there all the
        // same, and unread it is no empty record.
        if (folderShut(place.file))
            return failWith(QStringLiteral("Nie można odczytać dziennika postępów"),
                            QStringLiteral("do jego katalogu nie ma dostępu (brak prawa wejścia)"), Failure::Fatal);
        return true;
    }
    m_connection = QStringLiteral("brelonka-record-%1").arg(++connections);
    if (place.isServer()) {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
        if (!m_db.isValid())
            return failWith(QStringLiteral("Nie można połączyć się z serwerem szkoły"),
#ifdef Q_OS_WIN
                            QStringLiteral("wersja dla Windows nie łączy się z serwerem szkoły; "
                                           "postępy są zapisywane tylko na tym komputerze"));
#else
                            QStringLiteral("brak sterownika PostgreSQL (pakiet libqt6sql6-psql)"));
#endif
        if (!place.host.isEmpty())
            m_db.setHostName(place.host);
        if (place.port > 0)
            m_db.setPort(place.port);
        m_db.setUserName(place.user);
        m_db.setDatabaseName(place.database);
        // A server that does not answer must not hold the game up for long.
        // The server's notices (a table that is there already) are no news
        // for a parent's terminal.
        QStringList options{QStringLiteral("application_name='brelonka'"),
                            QStringLiteral("options='-c client_min_messages=warning'")};
        bool timeoutGiven = false;
        for (const auto &[key, value] : place.options) {
            options.append(key + QLatin1Char('=') + quotedOption(value));
            timeoutGiven = timeoutGiven || key == QLatin1String("connect_timeout");
        }
        if (!timeoutGiven)
            options.append(QStringLiteral("connect_timeout=5"));
        m_db.setConnectOptions(options.join(QLatin1Char(' ')));
        if (!m_db.open())
            return fail(QStringLiteral("Nie można połączyć się z serwerem szkoły"));
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        if (!m_db.isValid())
            return failWith(QStringLiteral("Nie można otworzyć dziennika postępów"),
                            QStringLiteral("brak sterownika SQLite (pakiet libqt6sql6-sqlite)"));
        if (access == Access::Write && !QFileInfo::exists(place.file) && !makePrivateFile(place.file))
            return failWith(QStringLiteral("Nie można utworzyć dziennika postępów"),
                            QStringLiteral("nie można utworzyć pliku ani jego katalogu"), Failure::Transient);
        m_db.setDatabaseName(place.file);
        // Two games on one machine write side by side: one waits for the other.
        // Reading writes nothing, so a record copied for a teacher, or one
        // without the right to write, still reads.
        m_db.setConnectOptions(access == Access::Read ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY")
                                                      : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!m_db.open())
            return fail(QStringLiteral("Nie można otworzyć dziennika postępów"));
        // A file made by an older version, or left by a game killed while
        // making it, is mended: its rights are those it is made with. A copy
        // elsewhere that is only read is left as its owner keeps it.
        if (access == Access::Write || place.file == recordFilePath())
            restrictToOwner(place.file);
        if (access == Access::Read)
            return readVersion() || readUnchanging();
        // A process killed at any moment loses no committed fact with the
        // write-ahead log at NORMAL: only the machine losing power could
        // take back the last ones. A removed child's rows are overwritten,
        // not left in free pages of the file. The log is folded into the
        // file every 64 pages and kept to 256 KiB, so that on a nearly full
        // disk it cannot grow into the room the facts need.
        for (const char *pragma : {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                                   "PRAGMA secure_delete = ON", "PRAGMA wal_autocheckpoint = 64",
                                   "PRAGMA journal_size_limit = 262144"}) {
            if (!exec(QString::fromLatin1(pragma), QStringLiteral("Nie można otworzyć dziennika postępów"))) {
                m_db.close();
                return false;
            }
        }
    }
    if (access == Access::Read)
        return readVersion();
    return migrate();
}

bool RecordDatabase::readVersion()
{
    m_writable = false;
    m_version = 0;
    QSqlQuery version(m_db);
    if (version.exec(QStringLiteral("SELECT MAX(version) FROM schema_version"))) {
        if (version.next())
            m_version = version.value(0).toInt();
        return true;
    }
    // No schema yet is an empty record; a file or server that cannot be
    // read is no record at all, and must not pass for one without children.
    const QSqlError error = version.lastError();
    const bool noSchema = m_place.isServer() ? error.nativeErrorCode() == QLatin1String("42P01")
                                             : error.databaseText().startsWith(QLatin1String("no such table"));
    if (noSchema)
        return true;
    failWith(QStringLiteral("Nie można odczytać dziennika postępów"), error);
    m_db.close();
    return false;
}

bool RecordDatabase::readUnchanging()
{
    // A record copied where this user cannot write (a teacher's copy, a
    // stick read only) cannot have SQLite's log index made beside it. With
    // no log beside it the file is the whole record, and nothing can change
    // it there: it is read as it is.
    if (m_place.isServer() || QFileInfo(QFileInfo(m_place.file).absolutePath()).isWritable())
        return false;
    // Its log beside it holds the latest facts, which reading the file
    // alone would leave out.
    if (QFileInfo::exists(m_place.file + QStringLiteral("-wal")))
        return failWith(QStringLiteral("Nie można odczytać dziennika postępów"),
                        QStringLiteral("obok niego leży jego plik zmian (%1-wal), a w tym katalogu nie można pisać; "
                                       "skopiuj oba pliki tam, gdzie można pisać")
                            .arg(QFileInfo(m_place.file).fileName()),
                        Failure::Fatal);
    m_db.close();
    QUrl uri = QUrl::fromLocalFile(QFileInfo(m_place.file).absoluteFilePath());
    uri.setQuery(QStringLiteral("immutable=1"));
    m_db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    const QString firstError = m_error;
    m_error.clear();
    if (m_db.open() && readVersion())
        return true;
    // The first cause is the one that tells what is wrong.
    m_error = firstError;
    m_db.close();
    return false;
}

bool RecordDatabase::checkIntact()
{
    if (m_place.isServer() || !isOpen())
        return true;
    QSqlQuery check(m_db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")))
        return fail(QStringLiteral("Nie można otworzyć dziennika postępów"));
    if (check.next() && check.value(0).toString() == QLatin1String("ok"))
        return true;
    return failWith(QStringLiteral("Nie można otworzyć dziennika postępów"),
                    QStringLiteral("plik jest uszkodzony; przenieś go albo usuń, a dziennik zostanie założony od nowa"),
                    Failure::Fatal);
}

bool RecordDatabase::migrate()
{
    const bool server = m_place.isServer();
    // A record at today's version or newer needs no statement that makes
    // tables, which a login that may only read would be refused.
    {
        QSqlQuery version(m_db);
        if (version.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) && version.next()
            && version.value(0).toInt() >= kSchemaVersion) {
            m_version = version.value(0).toInt();
            m_writable = m_version == kSchemaVersion;
            return true;
        }
    }
    // One program migrates at a time; the others then find it done.
    if (!exec(server ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const auto rollBack = [this] {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    if (server && !exec(QStringLiteral("SELECT pg_advisory_xact_lock(727172)")))
        return rollBack();
    if (!exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                             " version INTEGER PRIMARY KEY,"
                             " applied_ms BIGINT NOT NULL)")))
        return rollBack();
    QSqlQuery version(m_db);
    if (!version.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) || !version.next()) {
        failWith(kRecordFault, version.lastError());
        return rollBack();
    }
    m_version = version.value(0).toInt();
    version.finish();
    if (m_version > kSchemaVersion) {
        m_writable = false;
        exec(QStringLiteral("ROLLBACK"));
        return true;
    }
    for (const Migration &migration : kMigrations) {
        if (migration.version <= m_version)
            continue;
        for (const char *statement : migration.statements) {
            if (!exec(QString::fromUtf8(statement)))
                return rollBack();
        }
        QSqlQuery applied(m_db);
        applied.prepare(QStringLiteral("INSERT INTO schema_version (version, applied_ms) VALUES (:version, :at)"));
        applied.bindValue(QStringLiteral(":version"), migration.version);
        applied.bindValue(QStringLiteral(":at"), QDateTime::currentMSecsSinceEpoch());
        if (!applied.exec()) {
            failWith(kRecordFault, applied.lastError());
            return rollBack();
        }
        m_version = migration.version;
    }
    if (!exec(QStringLiteral("COMMIT")))
        return rollBack();
    m_writable = true;
    return true;
}

bool RecordDatabase::checkWritable()
{
    if (!isOpen())
        return failWith(QStringLiteral("Dziennik postępów nie jest otwarty"), QStringLiteral("nic nie zapisano"),
                        Failure::Fatal);
    if (m_writable)
        return true;
    if (m_version <= kSchemaVersion)
        return failWith(QStringLiteral("Dziennik postępów jest otwarty tylko do odczytu"), QStringLiteral("nic nie zapisano"),
                        Failure::Fatal);
    return failWith(QStringLiteral("Dziennik postępów pochodzi z nowszej wersji Brelonki"),
                    QStringLiteral("ta wersja go nie zmieni (zapis w wersji %1, ta zna najwyżej %2); "
                                   "zaktualizuj program")
                        .arg(m_version)
                        .arg(kSchemaVersion),
                    Failure::Fatal);
}

std::optional<QList<Child>> RecordDatabase::children()
{
    QList<Child> found;
    if (!isOpen() || m_version == 0)
        return m_error.isEmpty() ? std::optional(found) : std::nullopt;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT id, name, colour FROM child ORDER BY name_key"))) {
        failWith(QStringLiteral("Nie można odczytać listy dzieci"), query.lastError());
        return std::nullopt;
    }
    while (query.next())
        found.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    // In the alphabet's order, which neither database knows for Polish.
    const QCollator polish = polishCollator();
    std::stable_sort(found.begin(), found.end(),
                     [&polish](const Child &a, const Child &b) { return polish.compare(a.name, b.name) < 0; });
    return found;
}

std::optional<Child> RecordDatabase::childNamed(const QString &name)
{
    if (!isOpen() || m_version == 0)
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id, name, colour FROM child WHERE name_key = :key"));
    query.bindValue(QStringLiteral(":key"), nameKeyOf(name));
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Child{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
}

QString RecordDatabase::nextColour()
{
    QStringList used;
    if (const auto all = children()) {
        for (const Child &child : *all)
            used.append(child.colour);
    }
    for (const char *colour : kChildColours) {
        if (!used.contains(QLatin1String(colour)))
            return QLatin1String(colour);
    }
    return QLatin1String(kChildColours[static_cast<std::size_t>(used.size()) % kChildColours.size()]);
}

std::optional<Child> RecordDatabase::addChild(const QString &name, const QString &colour)
{
    if (const QString problem = childNameProblem(name); !problem.isEmpty()) {
        m_error = problem;
        return std::nullopt;
    }
    if (!checkWritable())
        return std::nullopt;
    if (std::optional<Child> existing = childNamed(name))
        return existing;
    const Child child{QUuid::createUuid().toString(QUuid::WithoutBraces),
                      name.trimmed().normalized(QString::NormalizationForm_C),
                      colour.isEmpty() ? nextColour() : colour};
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO child (id, name, name_key, colour, added_ms) "
                                 "VALUES (:id, :name, :key, :colour, :at)"));
    query.bindValue(QStringLiteral(":id"), child.id);
    query.bindValue(QStringLiteral(":name"), child.name);
    query.bindValue(QStringLiteral(":key"), nameKeyOf(child.name));
    query.bindValue(QStringLiteral(":colour"), child.colour);
    query.bindValue(QStringLiteral(":at"), QDateTime::currentMSecsSinceEpoch());
    if (query.exec())
        return child;
    // Another program may have added the same name a moment ago.
    if (std::optional<Child> existing = childNamed(name))
        return existing;
    failWith(QStringLiteral("Nie można dodać dziecka"), query.lastError());
    return std::nullopt;
}

bool RecordDatabase::renameChild(const QString &id, const QString &name)
{
    if (const QString problem = childNameProblem(name); !problem.isEmpty()) {
        m_error = problem;
        return false;
    }
    if (!checkWritable())
        return false;
    if (const std::optional<Child> other = childNamed(name); other && other->id != id) {
        m_error = QStringLiteral("Jest już dziecko o imieniu „%1”.").arg(shownName(other->name));
        return false;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE child SET name = :name, name_key = :key WHERE id = :id"));
    const QString trimmed = name.trimmed().normalized(QString::NormalizationForm_C);
    query.bindValue(QStringLiteral(":name"), trimmed);
    query.bindValue(QStringLiteral(":key"), nameKeyOf(trimmed));
    query.bindValue(QStringLiteral(":id"), id);
    if (query.exec())
        return true;
    return failWith(QStringLiteral("Nie można zmienić imienia"), query.lastError());
}

bool RecordDatabase::recolourChild(const QString &id, const QString &colour)
{
    if (!checkWritable())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE child SET colour = :colour WHERE id = :id"));
    query.bindValue(QStringLiteral(":colour"), colour);
    query.bindValue(QStringLiteral(":id"), id);
    if (query.exec())
        return true;
    return failWith(QStringLiteral("Nie można zmienić koloru"), query.lastError());
}

bool RecordDatabase::removeChild(const QString &id)
{
    if (!checkWritable())
        return false;
    if (!m_db.transaction())
        return fail(QStringLiteral("Nie można usunąć dziecka"));
    const auto run = [this, &id](const QString &sql) {
        QSqlQuery query(m_db);
        query.prepare(sql);
        query.bindValue(QStringLiteral(":id"), id);
        if (query.exec())
            return true;
        failWith(QStringLiteral("Nie można usunąć dziecka"), query.lastError());
        return false;
    };
    bool done = true;
    for (const char *table : kFactTables) {
        done = done
            && run(QStringLiteral("DELETE FROM %1 WHERE word_id IN (SELECT id FROM word_met WHERE child_id = :id)")
                       .arg(QLatin1String(table)));
    }
    done = done && run(QStringLiteral("DELETE FROM word_met WHERE child_id = :id"))
        && run(QStringLiteral("DELETE FROM child WHERE id = :id"));
    if (done && m_db.commit()) {
        // The log would keep the removed rows' old pages until it is next
        // folded into the file.
        if (!m_place.isServer())
            QSqlQuery(m_db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        return true;
    }
    if (done)
        fail(QStringLiteral("Nie można usunąć dziecka"));
    m_db.rollback();
    return false;
}

void RecordDatabase::foldLog()
{
    if (!m_place.isServer() && isOpen())
        QSqlQuery(m_db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

bool RecordDatabase::childRemoved(const QString &id)
{
    if (!isOpen())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM child WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    return query.exec() && query.next() && query.value(0).toInt() == 0;
}

bool RecordDatabase::holdChild(const QString &id)
{
    // A name of the id's own: the id is read from a file, a path it is not.
    const QByteArray digest = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1);
    if (!m_place.isServer()) {
        m_childHold = std::make_unique<QLockFile>(
            QStringLiteral("%1.gra-%2.lock").arg(m_place.file, QString::fromLatin1(digest.toHex().left(16))));
        // A lock left by a game that was killed names a process that is gone:
        // QLockFile takes it over.
        if (m_childHold->tryLock(0))
            return true;
        return m_childHold->error() != QLockFile::LockFailedError;
    }
    if (!isOpen())
        return true;
    QSqlQuery query(m_db);
    // The two-key form: the first key is the game's own, so that no other
    // program's advisory locks on this database are touched.
    query.prepare(QStringLiteral("SELECT pg_try_advisory_lock(:game, :child)"));
    constexpr int kGameKey = 0x6272656c; // "brel"
    query.bindValue(QStringLiteral(":game"), kGameKey);
    qint32 child = 0;
    std::memcpy(&child, digest.constData(), sizeof child);
    query.bindValue(QStringLiteral(":child"), child);
    if (!query.exec() || !query.next())
        return true;
    return query.value(0).toBool();
}

bool RecordDatabase::append(const Fact &fact)
{
    if (!checkWritable())
        return false;
    QSqlQuery query(m_db);
    const auto bind = [&query](const char *name, const QVariant &value) {
        query.bindValue(QLatin1Char(':') + QLatin1String(name), value);
    };
    switch (fact.kind) {
    case Fact::Kind::WordMet:
        query.prepare(QStringLiteral("INSERT INTO word_met (id, child_id, folder, word, picture, met_ms, utc_offset_s, "
                                     "exercise) VALUES (:id, :child, :folder, :word, :picture, :at, :offset, :exercise)"));
        bind("exercise", fact.exercise);
        bind("id", fact.wordId);
        bind("child", fact.childId);
        bind("folder", fact.folder);
        bind("word", fact.word);
        bind("picture", fact.picture);
        bind("offset", fact.utcOffsetS);
        break;
    case Fact::Kind::WrongPlace:
        query.prepare(QStringLiteral("INSERT INTO wrong_place (word_id, step, syllable, place, at_ms) "
                                     "VALUES (:id, :step, :syllable, :place, :at)"));
        bind("syllable", fact.syllable);
        bind("place", fact.place);
        break;
    case Fact::Kind::WrongOrder:
        query.prepare(QStringLiteral("INSERT INTO wrong_order (word_id, step, at_ms) VALUES (:id, :step, :at)"));
        break;
    case Fact::Kind::HintUsed:
        query.prepare(QStringLiteral("INSERT INTO hint_used (word_id, step, hint, at_ms) "
                                     "VALUES (:id, :step, :hint, :at)"));
        bind("hint", hintKey(fact.hint));
        break;
    case Fact::Kind::SyllableTouched:
        query.prepare(QStringLiteral("INSERT INTO syllable_touched (word_id, step, syllable, wanted, at_ms) "
                                     "VALUES (:id, :step, :syllable, :wanted, :at)"));
        bind("syllable", fact.syllable);
        bind("wanted", fact.wanted);
        break;
    case Fact::Kind::AnswerGiven:
        query.prepare(QStringLiteral("INSERT INTO answer_given (word_id, step, given, wanted, at_ms) "
                                     "VALUES (:id, :step, :given, :wanted, :at)"));
        bind("given", fact.syllable);
        bind("wanted", fact.wanted);
        break;
    case Fact::Kind::WordEnded:
        query.prepare(QStringLiteral("INSERT INTO word_end (word_id, step, outcome, at_ms) "
                                     "VALUES (:id, :step, :outcome, :at)"));
        bind("outcome", outcomeKey(fact.outcome));
        break;
    }
    bind("id", fact.wordId);
    if (fact.kind != Fact::Kind::WordMet)
        bind("step", fact.step);
    bind("at", fact.atMs);
    if (query.exec())
        return true;
    return failWith(QStringLiteral("Nie można zapisać postępów"), query.lastError());
}

template <typename Row, typename ReadRow>
std::optional<QList<Row>> RecordDatabase::rowsOf(const QString &sql, const QString &childName, ReadRow readRow)
{
    QList<Row> rows;
    // No record yet, or one opened to read before any child: no rows; one
    // that could not be opened: no answer.
    if (!isOpen() || m_version == 0)
        return m_error.isEmpty() ? std::optional(rows) : std::nullopt;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(sql);
    if (sql.contains(QLatin1String(":key")))
        query.bindValue(QStringLiteral(":key"), nameKeyOf(childName));
    if (!query.exec()) {
        failWith(QStringLiteral("Nie można odczytać postępów"), query.lastError());
        return std::nullopt;
    }
    while (query.next())
        rows.append(readRow(query));
    return rows;
}

std::optional<QList<WordProgress>> RecordDatabase::progress(const QString &childName)
{
    std::optional<QList<WordProgress>> rows = rowsOf<WordProgress>(
        QStringLiteral("SELECT c.name, w.folder, w.word, w.picture, w.met_ms, w.utc_offset_s, e.outcome, e.at_ms,"
                       " (SELECT COUNT(*) FROM wrong_order o WHERE o.word_id = w.id),"
                       " (SELECT COUNT(*) FROM wrong_place p WHERE p.word_id = w.id),"
                       " (SELECT COUNT(*) FROM hint_used h WHERE h.word_id = w.id),"
                       " (SELECT COUNT(*) FROM syllable_touched t WHERE t.word_id = w.id AND t.syllable <> t.wanted)"
                       " + (SELECT COUNT(*) FROM answer_given a WHERE a.word_id = w.id AND a.given <> a.wanted),"
                       " w.exercise,"
                       // A hint after the end (the solved word's split view) helped no try.
                       " (SELECT COUNT(*) FROM hint_used h WHERE h.word_id = w.id AND h.step < e.step),"
                       " w.id"
                       " FROM word_met w JOIN child c ON c.id = w.child_id"
                       " LEFT JOIN word_end e ON e.word_id = w.id"
                       " %1 ORDER BY c.name_key, w.met_ms, w.id")
            .arg(childName.isEmpty() ? QString() : QStringLiteral("WHERE c.name_key = :key")),
        childName, [](const QSqlQuery &query) {
            WordProgress row;
            row.child = query.value(0).toString();
            row.folder = query.value(1).toString();
            row.word = query.value(2).toString();
            row.picture = query.value(3).toString();
            row.metMs = query.value(4).toLongLong();
            row.utcOffsetS = query.value(5).toInt();
            row.outcome = outcomeOfKey(query.value(6).toString());
            if (!query.isNull(7))
                row.endMs = query.value(7).toLongLong();
            row.wrongOrders = query.value(8).toInt();
            row.wrongPlaces = query.value(9).toInt();
            row.hints = query.value(10).toInt();
            row.wrongTouches = query.value(11).toInt();
            row.exercise = query.value(12).toString();
            row.hintsBeforeEnd = query.isNull(7) ? row.hints : query.value(13).toInt();
            row.id = query.value(14).toString();
            return row;
        });
    // The syllables each word went wrong on, in the order they did: those
    // placed at a wrong place and those heard and not found.
    const std::optional<QList<std::pair<QString, QString>>> missed = rowsOf<std::pair<QString, QString>>(
        QStringLiteral("SELECT m.word_id, m.syllable FROM ("
                       " SELECT p.word_id, p.step, p.syllable FROM wrong_place p"
                       " UNION ALL SELECT t.word_id, t.step, t.wanted FROM syllable_touched t"
                       " WHERE t.syllable <> t.wanted) m"
                       " JOIN word_met w ON w.id = m.word_id JOIN child c ON c.id = w.child_id"
                       " %1 ORDER BY m.word_id, m.step")
            .arg(childName.isEmpty() ? QString() : QStringLiteral("WHERE c.name_key = :key")),
        childName, [](const QSqlQuery &query) { return std::pair(query.value(0).toString(), query.value(1).toString()); });
    if (!missed)
        return std::nullopt;
    if (rows && !missed->isEmpty()) {
        QHash<QString, qsizetype> rowOf;
        for (qsizetype i = 0; i < rows->size(); ++i)
            rowOf.insert(rows->at(i).id, i);
        for (const auto &[wordId, syllable] : *missed) {
            if (const auto row = rowOf.constFind(wordId); row != rowOf.constEnd())
                (*rows)[*row].misplaced.append(syllable);
        }
    }
    if (rows) {
        const QCollator polish = polishCollator();
        std::stable_sort(rows->begin(), rows->end(), [&polish](const WordProgress &a, const WordProgress &b) {
            return polish.compare(a.child, b.child) < 0;
        });
    }
    return rows;
}

std::optional<QList<Counted>> RecordDatabase::misplacedSyllables(const QString &childName)
{
    std::optional<QList<Counted>> counts = rowsOf<Counted>(
        QStringLiteral("SELECT p.syllable, COUNT(*) FROM wrong_place p"
                       " JOIN word_met w ON w.id = p.word_id JOIN child c ON c.id = w.child_id"
                       " WHERE c.name_key = :key GROUP BY p.syllable"),
        childName, [](const QSqlQuery &query) { return Counted{query.value(0).toString(), query.value(1).toInt()}; });
    if (counts) {
        const QCollator polish = polishCollator();
        std::sort(counts->begin(), counts->end(), [&polish](const Counted &a, const Counted &b) {
            return a.count != b.count ? a.count > b.count : polish.compare(a.text, b.text) < 0;
        });
    }
    return counts;
}

} // namespace brelonka
