// Measures what one round's picture costs: decoding a 12-megapixel camera
// photo at the picture box's size, against decoding it whole and scaling.
// Run: build/.../bin/brelonka-bench-pictures [runs]
#include "qt/PictureDecoding.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A photo-like picture: smooth gradients with grain, which JPEG cannot
// squeeze to nothing the way it would a flat colour.
QImage makePhoto(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator grain(42);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = static_cast<int>(grain.bounded(6));
            line[x] = qRgb((x * 255 / size.width() + noise) & 0xFF, (y * 255 / size.height() + noise) & 0xFF,
                           ((x + y) / 16 + noise) & 0xFF);
        }
    }
    return image;
}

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
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zdjecie.jpg"));
    if (!makePhoto({4000, 3000}).save(path, "JPG", 90)) {
        std::fprintf(stderr, "cannot write the test photo\n");
        return 1;
    }
    const QSize box(385, 377);
    std::printf("4000 x 3000 JPEG into the %d x %d picture box, %d runs\n", box.width(), box.height(), runs);
    measure("decoded at the box's size", runs, [&] { return brelonka::decodeForBox(path, box); });
    measure("decoded whole, then scaled", runs, [&] {
        const QImage whole = QImageReader(path).read();
        const QImage shown = whole.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        Q_UNUSED(shown);
        return whole; // what the round holds in memory while it scales
    });
    return 0;
}
