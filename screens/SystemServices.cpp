// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SystemServices.h"

#include "platform/os/Calculator.h"

SystemServices::SystemServices(const Clock& clock)
    : m_starter(makeSystemProgramStarter())
    , m_registry(makeSystemRegistry())
    , m_screens{m_state, clock, m_random, m_numbers, m_messages, *m_starter, *m_registry, &findCalculator, m_wording}
{}
