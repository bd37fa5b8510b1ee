#include "windows/SettingsWindow.h"

#include <QPushButton>

namespace brelonka {

SettingsWindow::SettingsWindow(Game &game, Dialogs &dialogs, RandomSource &random, QWidget *parent)
    : QDialog(parent)
    , m_form(game, dialogs, random)
{
    setWindowTitle(QStringLiteral("Ustawienia"));
    // No close box: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(1117, 592);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(36, 482, 111, 52);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    m_form.FormCreate();
}

} // namespace brelonka
