// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// brelonka-render-icon: draws the game's SVG icon as the PNG files of the
// usual sizes a desktop looks for, at build time.
// Usage: brelonka-render-icon ICON.svg ICONS_FOLDER SIZE...
// writes ICONS_FOLDER/SIZExSIZE/apps/<name of ICON>.png
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.size() < 3) {
        std::fputs("Usage: brelonka-render-icon ICON.svg ICONS_FOLDER SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not an SVG drawing\n", qPrintable(args[0]));
        return 1;
    }
    const QString name = QFileInfo(args[0]).completeBaseName() + QStringLiteral(".png");
    for (const QString &text : args.mid(2)) {
        const int size = text.toInt();
        if (size <= 0)
            return 2;
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        if (!QDir().mkpath(folder) || !icon.save(folder + QLatin1Char('/') + name, "PNG")) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
