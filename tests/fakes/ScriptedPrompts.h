// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Prompts.h"

#include <deque>
#include <vector>

// Answers each question as scripted, in turn; nothing (cancel) once the script runs out.
class ScriptedPrompts final : public Prompts
{
public:
    // One queue serves all three kinds of question, so the answers must stand in the order the
    // questions come, whichever kind each is. An entry of std::nullopt is not possible here; a
    // cancel comes only at the end.
    std::deque<QString> answers;
    std::vector<QString> asked; // the titles

    std::optional<QString> askText(QWidget*, const QString& title, const QString&, const QString&) override
    {
        return next(title);
    }
    std::optional<QString> askSaveFile(QWidget*, const QString& title, const QString&, const QString&) override
    {
        return next(title);
    }
    std::optional<QString> askFolder(QWidget*, const QString& title, const QString&) override { return next(title); }

private:
    std::optional<QString> next(const QString& title)
    {
        // Noted before the queue is looked at, so a cancelled question is in `asked` too.
        asked.push_back(title);
        if (answers.empty())
            return std::nullopt;
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
