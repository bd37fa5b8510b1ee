// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Dialogs.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace brelonka::testing {

// Nothing here waits for an answer: texts are stored for the test to read, and folder choices are
// scripted beforehand.
class FakeDialogs final : public Dialogs {
public:
    struct Message {
        MessageIcon icon;
        QString text;
    };

    void message(MessageIcon icon, const QString &text) override { messages.push_back({icon, text}); }
    void errorDialog(const QString &text) override { errors.append(text); }
    // Hands out the scripted folders, then the cancel's empty text.
    QString chooseFolder(const QString &start) override
    {
        folderDialogStarts.append(start);
        return chosenFolders.isEmpty() ? QString() : chosenFolders.takeFirst();
    }
    void endProgram(int code) override
    {
        // The call returns here, so the code under test runs on and may ask again; the first code
        // is the one kept, even if it is 0.
        if (!exitCode)
            exitCode = code;
    }

    std::vector<Message> messages;
    QStringList errors;
    // Filled by the test and used up from the front, one for each dialog opened.
    QStringList chosenFolders;
    QStringList folderDialogStarts;
    std::optional<int> exitCode;
};

} // namespace brelonka::testing
