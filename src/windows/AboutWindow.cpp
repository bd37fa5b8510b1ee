#include "windows/AboutWindow.h"

#include <QPushButton>

namespace brelonka {

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("o programie..."));
    resize(810, 598);
    auto *close = new QPushButton(QStringLiteral("Zamknij"), this);
    close->setGeometry(328, 549, 123, 33);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace brelonka
