/*
 * Puts message boxes and the program's end behind the Dialogs interface, keeping an ended flag and
 * exit code to query.
 */
#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace brelonka {

class QtDialogs final : public Dialogs {
public:
    void message(MessageIcon icon, const QString &text) override;
    void errorDialog(const QString &text) override;
    void endProgram(int exitCode) override;
    bool programEnded() const override { return m_ended; }
    // Also 0 before any end, so ask programEnded() first.
    int exitCode() const { return m_exitCode; }

private:
    bool m_ended = false;
    int m_exitCode = 0;
};

} // namespace brelonka
