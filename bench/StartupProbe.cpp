// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures a program's start-up from outside, as a user meets it: from the
// moment the process is started to the first frame it paints on the X
// server (median of the runs), and its resident memory five seconds later
// (median of the first three).
// Run under an X server with a black root window (Xvfb -br):
//   brelonka-bench-startup RUNS WORKING_FOLDER PROGRAM [ARGUMENTS...]
// One run more goes first and is not counted: it brings the program's files
// into the page cache, as any start after the first finds them.
// Prints "first_paint_ms=<median>" and "rss_mib=<median>".
#include "Measures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every window the suite starts is placed at (10, 10); this corner of it
// holds the menu bar and the first controls.
constexpr QRect kWatched(10, 10, 400, 300);
constexpr int kMemoryAfterMs = 5000;
// Memory varies little from start to start; the first few runs wait for it.
constexpr int kMemoryRuns = 3;
constexpr int kTimeoutMs = 30000;

// A painted window shows more than one colour in the watched corner; the
// black root window and a window the server has only mapped show one.
bool painted(QScreen *screen)
{
    const QImage shot = screen->grabWindow(0, kWatched.x(), kWatched.y(), kWatched.width(), kWatched.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QRgb first = shot.pixel(0, 0);
    for (int y = 0; y < shot.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        if (std::any_of(line, line + shot.width(), [first](QRgb pixel) { return pixel != first; }))
            return true;
    }
    return false;
}

} // namespace

using brelonka::bench::median;
using brelonka::bench::residentMiB;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS WORKING_FOLDER PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    QStringList arguments;
    for (int i = 4; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QScreen *screen = QGuiApplication::primaryScreen();

    std::vector<double> paints;
    std::vector<double> memory;
    for (int run = -1; run < runs; ++run) {
        // The last run's window must be gone before the next one is timed.
        QElapsedTimer clear;
        clear.start();
        while (painted(screen) && clear.elapsed() < kTimeoutMs)
            QThread::msleep(10);

        QProcess program;
        program.setWorkingDirectory(QString::fromLocal8Bit(argv[2]));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        QElapsedTimer clock;
        clock.start();
        program.start(QString::fromLocal8Bit(argv[3]), arguments);
        if (!program.waitForStarted()) {
            std::fprintf(stderr, "cannot start %s\n", argv[3]);
            return 1;
        }
        while (!painted(screen) && clock.elapsed() < kTimeoutMs)
            QThread::usleep(500);
        const double paint = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (paint >= kTimeoutMs) {
            std::fprintf(stderr, "%s painted nothing\n", argv[3]);
            return 1;
        }
        const bool weighed = run >= 0 && run < kMemoryRuns;
        if (weighed) {
            QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, kMemoryAfterMs - clock.elapsed())));
            memory.push_back(residentMiB(program.processId()));
        }
        program.kill();
        program.waitForFinished();
        if (run < 0)
            continue;
        paints.push_back(paint);
        std::fprintf(stderr, "  run %d: first paint %.1f ms%s\n", run + 1, paint,
                     weighed ? qPrintable(QStringLiteral(", %1 MiB").arg(memory.back())) : "");
    }
    std::printf("first_paint_ms=%.1f\nrss_mib=%.1f\n", median(paints), median(memory));
    return 0;
}
