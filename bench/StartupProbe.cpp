// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures programs' start-up from outside, as a user meets it: from the
// moment the process is started to the first frame it paints on the X
// server (the quickest and the median of the runs), and its resident memory
// five seconds later (median of the first three).
// Run under an X server with a black root window (Xvfb -br):
//   brelonka-bench-startup RUNS NAME WORKING_FOLDER PROGRAM [ARGUMENTS...] [-- NAME ...]
// The programs take turns, one start each, so that whatever else slows the
// machine down meets them all alike. One run more goes first and is not
// counted: it brings the programs' files into the page cache, as any start
// after the first finds them.
// Prints "NAME_first_paint_ms=<median>", "NAME_first_paint_quickest_ms=..."
// and "NAME_rss_mib=<median>" for each program.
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

namespace {

struct Program {
    QString name;
    QString folder;
    QString path;
    QStringList arguments;
    std::vector<double> paints;
    std::vector<double> memory;
};

// One start: the time to the first frame, and the memory when it is weighed.
bool startOnce(QScreen *screen, Program &program, int run)
{
    // The last run's window must be gone before the next one is timed.
    QElapsedTimer clear;
    clear.start();
    while (painted(screen) && clear.elapsed() < kTimeoutMs)
        QThread::msleep(10);

    QProcess process;
    process.setWorkingDirectory(program.folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program.path, program.arguments);
    if (!process.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program.path));
        return false;
    }
    while (!painted(screen) && clock.elapsed() < kTimeoutMs)
        QThread::usleep(500);
    const double paint = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (paint >= kTimeoutMs) {
        std::fprintf(stderr, "%s painted nothing\n", qPrintable(program.path));
        return false;
    }
    const bool weighed = run >= 0 && run < kMemoryRuns;
    if (weighed) {
        QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, kMemoryAfterMs - clock.elapsed())));
        program.memory.push_back(residentMiB(process.processId()));
    }
    process.kill();
    process.waitForFinished();
    if (run < 0)
        return true;
    program.paints.push_back(paint);
    std::fprintf(stderr, "  %s, run %d: first paint %.1f ms%s\n", qPrintable(program.name), run + 1, paint,
                 weighed ? qPrintable(QStringLiteral(", %1 MiB").arg(program.memory.back())) : "");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    std::vector<Program> programs;
    const QStringList arguments = app.arguments();
    for (qsizetype at = 2; at < arguments.size();) {
        qsizetype end = arguments.indexOf(QStringLiteral("--"), at);
        if (end < 0)
            end = arguments.size();
        if (end - at < 3)
            break;
        programs.push_back({arguments[at], arguments[at + 1], arguments[at + 2], arguments.mid(at + 3, end - at - 3), {}, {}});
        at = end + 1;
    }
    if (argc < 5 || programs.empty()) {
        std::fprintf(stderr, "usage: %s RUNS NAME WORKING_FOLDER PROGRAM [ARGUMENTS...] [-- NAME ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    QScreen *screen = QGuiApplication::primaryScreen();
    for (int run = -1; run < runs; ++run) {
        for (Program &program : programs) {
            if (!startOnce(screen, program, run))
                return 1;
        }
    }
    for (const Program &program : programs) {
        const QByteArray name = program.name.toUtf8();
        std::printf("%s_first_paint_ms=%.1f\n%s_first_paint_quickest_ms=%.1f\n%s_rss_mib=%.1f\n", name.constData(),
                    median(program.paints), name.constData(),
                    *std::min_element(program.paints.begin(), program.paints.end()), name.constData(),
                    median(program.memory));
    }
    return 0;
}
