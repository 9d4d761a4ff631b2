// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Exclamation };
enum class MessageAnswer { Ok, Yes, No };

struct Message
{
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // Of Yes and No, the one that Enter presses: No where Yes cannot be undone.
    MessageAnswer defaultAnswer = MessageAnswer::Yes;

    bool operator==(const Message&) const = default;
};

// Every message the program shows goes through here, so tests can answer them.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Modal: returns the button that was pressed.
    virtual MessageAnswer show(QWidget* parent, const Message& message) = 0;
};

// The program's warning: the text, OK, the exclamation icon and the program's title.
Message warningMessage(const QString& text);
