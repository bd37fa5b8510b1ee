// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

namespace brelonka {

namespace {

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtDialogs::message(MessageIcon icon, const QString &text)
{
    QMessageBox box(toQt(icon), QStringLiteral("Brelonka"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void QtDialogs::errorDialog(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Błąd"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QString QtDialogs::chooseFolder(const QString &start)
{
    // Without DontUseNativeDialog a desktop's own dialog may be used; both
    // leave hidden folders out unless the user asks for them.
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), QStringLiteral("Wybierz katalog"),
                                             start, QFileDialog::ShowDirsOnly);
}

void QtDialogs::endProgram(int exitCode)
{
    // exit() only ends a running loop; the queued call also ends one that
    // starts later, so a fatal message during start-up cannot be outlived.
    QCoreApplication::exit(exitCode);
    QTimer::singleShot(0, qApp, [exitCode] { QCoreApplication::exit(exitCode); });
}

} // namespace brelonka
