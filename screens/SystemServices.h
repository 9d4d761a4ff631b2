// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/ScreenServices.h"

#include "core/Module1.h"
#include "platform/LocaleNumberConverter.h"
#include "platform/QtMessageBoxes.h"
#include "platform/TranslatedWording.h"
#include "platform/os/ProgramStarter.h"
#include "platform/os/Registry.h"
#include "platform/os/SeededRandomSource.h"

#include <memory>

// The screens' outside world as the running program has it: the one AppState, the operating
// system's services and Qt's message boxes. Only the clock is passed in, so a tool can set it.
class SystemServices
{
public:
    explicit SystemServices(const Clock& clock);
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    ScreenServices& screens() { return m_screens; }

private:
    AppState m_state;
    SeededRandomSource m_random;
    LocaleNumberConverter m_numbers;
    QtMessageBoxes m_messages;
    TranslatedWording m_wording;
    std::unique_ptr<ProgramStarter> m_starter;
    std::unique_ptr<Registry> m_registry;
    ScreenServices m_screens;
};
