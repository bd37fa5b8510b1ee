// Draws a few picture files for trying the game before real pictures exist.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

// Draws six 400 by 400 JPEG pictures, each a coloured disc with its word across it, into the
// folder given as the only argument. It returns 2 for a wrong argument count and 1 at the first
// folder or file that fails, leaving the pictures already written.
int main(int argc, char *argv[])
{
    // Needed for drawing text, and made before the count because Qt removes its own options from
    // argc.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: brelonka-demo-pictures FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QStringList words{QStringLiteral("ko-za"), QStringLiteral("bu-ty"), QStringLiteral("ża-ba"),
                            QStringLiteral("kot"), QStringLiteral("ra-kie-ta"), QStringLiteral("sa-mo-lot")};
    // Matched to words by index, so a new word needs a colour too.
    const QList<QColor> colours{QColor(0xf4, 0xa2, 0x61), QColor(0x2a, 0x9d, 0x8f), QColor(0xe9, 0xc4, 0x6a),
                                QColor(0xe7, 0x6f, 0x51), QColor(0x8e, 0xca, 0xe6), QColor(0xb5, 0x83, 0x8d)};
    for (qsizetype i = 0; i < words.size(); ++i) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colours[i]);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRect(60, 60, 280, 280));
        painter.setPen(Qt::black);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(44);
        font.setBold(true);
        painter.setFont(font);
        // The file "ra-kie-ta.jpg" shows "rakieta"; only its name keeps the syllable marks.
        painter.drawText(image.rect(), Qt::AlignCenter, QString(words[i]).remove(QLatin1Char('-')));
        painter.end();
        const QString path = folder + QLatin1Char('/') + words[i] + QStringLiteral(".jpg");
        if (!image.save(path, "JPG", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
