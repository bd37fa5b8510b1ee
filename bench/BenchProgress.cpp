// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a class's whole school year costs the parents' tools: the "Postępy"
// view opened on it, the next child shown (when there is one), and the
// one-page PDF report.
//   brelonka-bench-progress ROWS.sql [POSTGRES_URL]
//   brelonka-bench-progress --load ROWS.sql [POSTGRES_URL]
//   brelonka-bench-progress --learning ROWS.sql WORDS.txt
// ROWS.sql comes from make-record-rows.py. With --load, the rows go into the
// record where the tools look for it ($XDG_DATA_HOME, or the server), for a
// look at them, and nothing is measured. The rows are loaded into a record
// the tools made, on a file and, when named, on the server; the lines printed
// are key=value: for each place the median and the slowest of five tries.
// With --learning, the rows of one child on a file: the deck that follows
// the child rebuilt from them (the record read, then the model learnt from
// every word) and a word dealt from the folder of WORDS.txt (a word a line).
#include "catalogue/RecordPlace.h"
#include "editor/EditorDialogs.h"
#include "editor/ProgressWindow.h"
#include "game/PracticeScheduler.h"
#include "seams/RandomSource.h"
#include "progress/ProgressPdf.h"
#include "record/ProgressReport.h"
#include "record/RecordDatabase.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace brelonka;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kTries = 5;
// The Wednesday of a January week in the middle of the rows' school year.
const QDate kToday(2027, 1, 13);

class SilentDialogs final : public EditorDialogs {
public:
    QString chooseFolder(const QString &) override { return {}; }
    QString chooseImage(const QString &) override { return {}; }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override { return {}; }
    bool confirm(const QString &) override { return false; }
    std::optional<int> choose(const QString &, const QStringList &) override { return {}; }
    void tell(const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    std::optional<QString> chooseColour(const QString &) override { return {}; }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override { return {}; }
};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The rows, a statement a line, on a connection of their own.
bool load(const RecordPlace &place, const QString &rowsFile)
{
    {
        // The schema as the tools make it, and no child but the rows': the
        // benchmark's server holds what the record's benchmark left.
        RecordDatabase record;
        if (!record.open(place, RecordDatabase::Access::Write)) {
            std::fprintf(stderr, "%s\n", qPrintable(record.error()));
            return false;
        }
        const std::optional<QList<Child>> children = record.children();
        for (const Child &child : children.value_or(QList<Child>{})) {
            if (!record.removeChild(child.id))
                return false;
        }
    }
    QFile rows(rowsFile);
    if (!rows.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool loaded = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(place.isServer() ? QStringLiteral("QPSQL")
                                                                     : QStringLiteral("QSQLITE"),
                                                    QStringLiteral("rows"));
        if (place.isServer()) {
            db.setHostName(place.host);
            db.setPort(place.port);
            db.setUserName(place.user);
            db.setDatabaseName(place.database);
            QStringList options;
            for (const auto &[key, value] : place.options)
                options.append(key + QLatin1Char('=') + value);
            db.setConnectOptions(options.join(QLatin1Char(' ')));
        } else {
            db.setDatabaseName(place.file);
        }
        loaded = db.open();
        QSqlQuery query(db);
        while (loaded && !rows.atEnd()) {
            const QString statement = QString::fromUtf8(rows.readLine()).trimmed();
            if (!statement.isEmpty() && !query.exec(statement)) {
                std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
                loaded = false;
            }
        }
        if (place.isServer())
            query.exec(QStringLiteral("ANALYZE"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    return loaded;
}

// The record opened to read, and the name of its child of that number
// (counted round); nothing when it cannot be opened or has no child.
std::optional<QString> openOnChild(RecordDatabase &record, const RecordPlace &place, int number)
{
    if (!record.open(place, RecordDatabase::Access::Read))
        return std::nullopt;
    const QList<Child> children = record.children().value_or(QList<Child>{});
    if (children.isEmpty())
        return std::nullopt;
    return children.value(number % children.size()).name;
}

void print(const char *name, const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s_%s_median_ms=%.1f\n%s_%s_slowest_ms=%.1f\n", name, what, times[times.size() / 2], name, what,
                times.back());
}

bool measure(const char *name, const RecordPlace &place, const QString &address, const QString &scratch)
{
    SilentDialogs dialogs;
    std::vector<double> opened;
    std::vector<double> nextChild;
    for (int i = 0; i < kTries; ++i) {
        const Clock::time_point start = Clock::now();
        ProgressWindow window(dialogs, address, kToday);
        window.show();
        window.repaint(); // drawn, charts and all
        QApplication::processEvents();
        opened.push_back(msSince(start));
        const int count = window.children()->count();
        if (count > 1) {
            const Clock::time_point switched = Clock::now();
            window.children()->setCurrentRow((1 + i) % count);
            window.repaint();
            nextChild.push_back(msSince(switched));
        }
        if (count == 0 || !window.figures() || window.figures()->all().met == 0)
            return false;
    }
    print(name, "view_open", opened);
    if (!nextChild.empty())
        print(name, "view_next_child", nextChild);

    std::vector<double> reports;
    for (int i = 0; i < kTries; ++i) {
        const Clock::time_point start = Clock::now();
        RecordDatabase record;
        const std::optional<QString> child = openOnChild(record, place, i);
        if (!child)
            return false;
        const std::optional<ProgressFigures> figures = readProgress(record, *child, kToday);
        QString error;
        if (!figures || !saveProgressPdf(scratch + QStringLiteral("/raport.pdf"), *child, *figures, kToday, &error))
            return false;
        reports.push_back(msSince(start));
    }
    print(name, "report", reports);
    RecordDatabase record;
    record.open(place, RecordDatabase::Access::Read);
    std::printf("%s_children=%lld\n%s_words_met=%lld\n", name, static_cast<long long>(record.children()->size()),
                name, static_cast<long long>(record.progress()->size()));
    return true;
}

class FixedRandom final : public RandomSource {
public:
    int random(int) override { return 0; }
    void seed(std::uint32_t) override {}
};

bool measureLearning(const RecordPlace &place, const QString &wordsFile)
{
    QFile list(wordsFile);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QList<DeckWord> words;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (!line.isEmpty())
            words.append(deckWordOf(line));
    }
    std::vector<double> read;
    std::vector<double> rebuilt;
    std::vector<double> dealt;
    qsizetype past = 0;
    FixedRandom random;
    for (int i = 0; i < kTries; ++i) {
        Clock::time_point start = Clock::now();
        RecordDatabase record;
        const std::optional<QString> child = openOnChild(record, place, 0);
        if (!child)
            return false;
        const std::optional<QList<WordProgress>> rows = record.progress(*child);
        if (!rows)
            return false;
        QList<PastWord> pastWords;
        for (const WordProgress &row : *rows)
            pastWords.append(pastWordOf(row));
        read.push_back(msSince(start));
        past = pastWords.size();
        start = Clock::now();
        PracticeScheduler deck(words, random);
        deck.replay(pastWords);
        rebuilt.push_back(msSince(start));
        const qint64 nowMs = pastWords.isEmpty() ? 0 : pastWords.constLast().atMs + 60'000;
        for (int n = 0; n < 20; ++n) {
            start = Clock::now();
            if (!deck.next(nowMs + n * 30'000))
                return false;
            dealt.push_back(msSince(start));
        }
    }
    print("learning", "read", read);
    print("learning", "rebuild", rebuilt);
    print("learning", "deal", dealt);
    std::printf("learning_words_past=%lld\nlearning_folder_words=%lld\n", static_cast<long long>(past),
                static_cast<long long>(words.size()));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool loadOnly = arguments.value(0) == QLatin1String("--load");
    if (loadOnly)
        arguments.removeFirst();
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "brelonka-bench-progress [--load] ROWS.sql [POSTGRES_URL]\n");
        return 2;
    }
    if (arguments.value(0) == QLatin1String("--learning") && arguments.size() == 3) {
        QTemporaryDir folder;
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
        RecordPlace file;
        QString error;
        recordPlaceOf(QString(), &file, &error);
        return load(file, arguments.value(1)) && measureLearning(file, arguments.value(2)) ? 0 : 1;
    }
    const QString rows = arguments.value(0);
    if (loadOnly) {
        RecordPlace place;
        QString error;
        if (!recordPlaceOf(arguments.value(1), &place, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        return load(place, rows) ? 0 : 1;
    }
    QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    RecordPlace file;
    QString error;
    recordPlaceOf(QString(), &file, &error);
    if (!load(file, rows) || !measure("sqlite", file, QString(), folder.path()))
        return 1;
    if (arguments.size() > 1) {
        const QString address = arguments.value(1);
        RecordPlace server;
        if (!parseServerAddress(address, &server, &error) || !load(server, rows)
            || !measure("postgres", server, address, folder.path())) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
