// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

enum class MessageIcon { Warning, Error, Information };

// Message boxes and ending the program. Every box has the caption "Brelonka"
// and one OK button; each call returns when the user has closed it.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void message(MessageIcon icon, const QString &text) = 0;
    // The toolkit's own error dialog, used by the settings window.
    virtual void errorDialog(const QString &text) = 0;
    // The toolkit's folder-choice dialog, showing `start` first; hidden
    // folders are not offered. Empty when the user cancels.
    virtual QString chooseFolder(const QString &start) = 0;
    // Ends the program with the code as soon as control returns to the event
    // loop (or before it starts). Callers return at once after calling it.
    virtual void endProgram(int exitCode) = 0;
};

} // namespace brelonka
