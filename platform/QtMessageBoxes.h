// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBoxes.h"

class QMessageBox;

class QtMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer show(QWidget* parent, const Message& message) override;
};

// Gives `box` the message's title, text, icon and buttons. The text is plain: it may hold a name
// a person typed, which QMessageBox would otherwise take for markup if it looked like some.
void fillMessageBox(QMessageBox& box, const Message& message);
