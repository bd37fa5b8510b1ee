// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QuitOnTermination.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

namespace brelonka {

namespace {

bool g_terminated = false;

// Windows ends a session by telling every window, and ends the process soon
// after it has answered; the toolkit emits aboutToQuit as it answers.
class SessionEnd final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_ENDSESSION && msg->wParam)
            g_terminated = true;
        return false;
    }
};

} // namespace

void quitOnTermination(QCoreApplication &app)
{
    static SessionEnd filter;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    app.installNativeEventFilter(&filter);
}

bool terminationAsked()
{
    return g_terminated;
}

} // namespace brelonka
