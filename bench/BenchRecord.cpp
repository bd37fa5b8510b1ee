// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a child's record costs the game: the game's thread only queues a
// fact, and the writer's thread writes it in a transaction of its own.
//   brelonka-bench-record FACTS [POSTGRES_URL]
// Prints key=value lines: for the file, and for the server when named, the
// median and the 99th percentile of queueing a fact on the game's thread and
// of the time until it is written.
#include "catalogue/RecordPlace.h"
#include "record/RecordDatabase.h"
#include "record/RecordWriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace brelonka;
using Clock = std::chrono::steady_clock;

namespace {

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool measure(const char *name, const RecordPlace &place, int facts)
{
    QString childId;
    {
        RecordDatabase record;
        if (!record.open(place, RecordDatabase::Access::Write)) {
            std::fprintf(stderr, "%s\n", qPrintable(record.error()));
            return false;
        }
        const std::optional<Child> child = record.addChild(QStringLiteral("Ola"));
        if (!child) {
            std::fprintf(stderr, "%s\n", qPrintable(record.error()));
            return false;
        }
        childId = child->id;
    }
    RecordWriter writer(place, [](const QString &message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
    std::vector<double> queued;
    std::vector<double> written;
    QString wordId;
    for (int i = 0; i < facts; ++i) {
        Fact fact;
        // A word met, then its wrong orders, as a child makes them.
        if (i % 5 == 0) {
            wordId = QUuid::createUuid().toString(QUuid::WithoutBraces);
            fact.kind = Fact::Kind::WordMet;
            fact.childId = childId;
            fact.folder = QStringLiteral("/home/rodzic/Brelonka/Zasoby");
            fact.word = QStringLiteral("kołowrotyki");
            fact.picture = QStringLiteral("ko-ło-wro-ty-ki.jpg");
        } else {
            fact.kind = Fact::Kind::WrongOrder;
            fact.step = i % 5;
        }
        fact.wordId = wordId;
        fact.atMs = i;
        const Clock::time_point start = Clock::now();
        writer.append(fact);
        queued.push_back(msSince(start));
        writer.waitUntilWritten();
        written.push_back(msSince(start));
    }
    if (writer.written() != facts)
        return false;
    std::printf("%s_queue_median_ms=%.4f\n%s_queue_p99_ms=%.4f\n", name, percentile(queued, 0.5), name,
                percentile(queued, 0.99));
    std::printf("%s_written_median_ms=%.3f\n%s_written_p99_ms=%.3f\n", name, percentile(written, 0.5), name,
                percentile(written, 0.99));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int facts = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    QTemporaryDir folder;
    RecordPlace file;
    file.file = folder.filePath(QStringLiteral("dziennik.sqlite"));
    file.shown = file.file;
    if (!measure("sqlite", file, facts))
        return 1;
    if (argc > 2) {
        RecordPlace server;
        QString error;
        if (!parseServerAddress(QString::fromLocal8Bit(argv[2]), &server, &error) || !measure("postgres", server, facts)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
