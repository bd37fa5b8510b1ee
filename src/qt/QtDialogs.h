// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Dialogs.h"

namespace brelonka {

// The message boxes hold their caller until the user closes them.
class QtDialogs final : public Dialogs {
public:
    void message(MessageIcon icon, const QString &text) override;
    void errorDialog(const QString &text) override;
    // Empty when the user cancels.
    QString chooseFolder(const QString &start) override;
    // Returns to the caller; only the event loop is told to stop.
    void endProgram(int exitCode) override;
};

} // namespace brelonka
