#pragma once

#include "seams/Dialogs.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace brelonka::testing {

class FakeDialogs final : public Dialogs {
public:
    struct Message {
        MessageIcon icon;
        QString text;
    };

    void message(MessageIcon icon, const QString &text) override { messages.push_back({icon, text}); }
    void errorDialog(const QString &text) override { errors.append(text); }
    void endProgram(int code) override
    {
        if (!exitCode)
            exitCode = code;
    }

    std::vector<Message> messages;
    QStringList errors;
    std::optional<int> exitCode;
};

} // namespace brelonka::testing
