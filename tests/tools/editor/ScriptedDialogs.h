// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editor/EditorDialogs.h"

#include <QStringList>

#include <deque>
#include <optional>

namespace brelonka::testing {

// The editor's questions answered from a script; what was asked and told is kept.
class ScriptedDialogs final : public EditorDialogs {
public:
    // Answers come off the front of the queue, one per call. Once the script is used up the result
    // is a null QString, not a failure.
    QString chooseFolder(const QString &) override { return take(folders); }
    QString chooseImage(const QString &) override { return take(images); }
    std::optional<QString> askText(const QString &, const QString &, const QString &text) override
    {
        // Kept before the script is looked at, so the offered text is recorded even when no answer
        // is left.
        offered.append(text);
        if (texts.empty())
            return std::nullopt;
        std::optional<QString> answer = texts.front();
        texts.pop_front();
        // An empty answer in the script means "keep what is offered".
        return answer && answer->isEmpty() ? std::optional<QString>(text) : answer;
    }
    bool confirm(const QString &question) override
    {
        asked.append(question);
        // The emptiness check has to come first, because takeBool reads the front without looking.
        // An exhausted script therefore answers no.
        return !confirms.empty() && takeBool();
    }
    std::optional<int> choose(const QString &question, const QStringList &) override
    {
        asked.append(question);
        if (choices.empty())
            return std::nullopt;
        // A scripted nullopt gives the caller the same result as an exhausted script, but it uses
        // up one entry, so later answers stay in step with their questions.
        const std::optional<int> answer = choices.front();
        choices.pop_front();
        return answer;
    }
    void tell(const QString &text) override { told.append(text); }
    std::optional<QString> chooseColour(const QString &) override
    {
        if (colours.empty())
            return std::nullopt;
        std::optional<QString> colour = colours.front();
        colours.pop_front();
        return colour;
    }

    QString chooseSaveFile(const QString &, const QString &suggested, const QString &) override
    {
        // Only the suggested name is recorded, once per call and whether or not a path is
        // scripted.
        suggestedFiles.append(suggested);
        return take(saveFiles);
    }

    std::deque<QString> folders;
    std::deque<QString> saveFiles;
    QStringList suggestedFiles;
    std::deque<std::optional<int>> choices;
    std::deque<QString> images;
    std::deque<std::optional<QString>> texts;
    std::deque<bool> confirms;
    std::deque<std::optional<QString>> colours;
    QStringList offered;
    QStringList asked;
    QStringList told;

private:
    // The value is copied out before the pop, since popping destroys the element that front()
    // refers to.
    static QString take(std::deque<QString> &queue)
    {
        if (queue.empty())
            return {};
        QString value = queue.front();
        queue.pop_front();
        return value;
    }
    // Needs a non-empty confirms, as front() on an empty deque is undefined; confirm() makes sure
    // of that.
    bool takeBool()
    {
        const bool value = confirms.front();
        confirms.pop_front();
        return value;
    }
};

} // namespace brelonka::testing
