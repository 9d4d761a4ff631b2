#pragma once

#include "platform/MessageBoxes.h"

class QtMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer show(QWidget* parent, const Message& message) override;
};
