// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of start-up: a bare Qt Widgets window of the game window's size
// with what any such program shows (a menu bar, 30 widgets, one JPEG), and
// none of the game.
// Run: brelonka-bench-bare-window WIDTHxHEIGHT PICTURE.jpg
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QStringList size = QApplication::arguments().at(1).split(QLatin1Char('x'));
    if (size.size() != 2)
        return 2;

    QMainWindow window;
    window.menuBar()->setNativeMenuBar(false);
    window.menuBar()->addAction(QStringLiteral("Ustawienia"));
    window.menuBar()->addAction(QStringLiteral("o programie"));
    auto *board = new QWidget(&window);
    window.setCentralWidget(board);

    auto *picture = new QLabel(board);
    picture->setGeometry(20, 20, 400, 400);
    picture->setPixmap(QPixmap::fromImage(QImageReader(QApplication::arguments().at(2)).read()));
    for (int i = 0; i < 29; ++i) {
        QWidget *widget = i % 2 ? static_cast<QWidget *>(new QPushButton(QStringLiteral(">>>"), board))
                                : new QLabel(QStringLiteral("sy"), board);
        widget->setGeometry(440 + (i % 5) * 120, 20 + (i / 5) * 60, 100, 40);
    }

    window.resize(size[0].toInt(), size[1].toInt());
    window.move(10, 10);
    window.show();
    return app.exec();
}
