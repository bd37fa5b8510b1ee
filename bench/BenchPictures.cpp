// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures what one round's picture costs: decoding a camera photo at the
// picture box's size, against decoding it whole and scaling.
// Run: brelonka-bench-pictures PHOTO.jpg [RUNS]   (scripts/bench.sh makes the photos)
#include "qt/PictureDecoding.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>

namespace {

template <typename Decode>
void measure(const char *name, int runs, Decode decode)
{
    QElapsedTimer timer;
    qint64 bytes = 0;
    timer.start();
    for (int i = 0; i < runs; ++i)
        bytes = decode().sizeInBytes();
    std::printf("%-34s %8.1f ms per picture, %9.2f MB decoded\n", name,
                static_cast<double>(timer.nsecsElapsed()) / 1e6 / runs, static_cast<double>(bytes) / 1e6);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PHOTO.jpg [RUNS]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 10;
    const QSize stored = QImageReader(path).size();
    const QSize box(385, 377);
    std::printf("%d x %d JPEG into the %d x %d picture box, %d runs\n", stored.width(), stored.height(), box.width(),
                box.height(), runs);
    measure("decoded at the box's size", runs, [&] { return brelonka::decodeForBox(path, box); });
    measure("decoded whole, then scaled", runs, [&] {
        const QImage whole = QImageReader(path).read();
        const QImage shown = whole.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        Q_UNUSED(shown);
        return whole; // what the round holds in memory while it scales
    });
    return 0;
}
