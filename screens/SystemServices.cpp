// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SystemServices.h"

#include "platform/os/Calculator.h"
#include "platform/os/DesktopUser.h"
#include "store/ProgressStore.h"

#include <filesystem>

SystemServices::SystemServices(const Clock& clock)
    : m_starter(makeSystemProgramStarter())
    , m_registry(makeSystemRegistry())
    , m_screens{m_state,         clock,     m_random,   m_numbers,   m_messages, *m_starter, *m_registry,
                &findCalculator, m_wording, m_recorder, m_wallClock, nullptr,    &m_notice}
{}

SystemServices::~SystemServices() = default;

void SystemServices::openRecord(const std::string& folder, QWidget* window)
{
    const std::u8string name =
        (std::filesystem::path(std::u8string(folder.begin(), folder.end())) / "progress.sqlite").u8string();
    m_store = std::make_unique<ProgressStore>(std::string(name.begin(), name.end()), desktopUserName(), m_wallClock);
    m_screens.record = m_store.get();
    m_recorder.use(*m_store);
    if (const std::vector<Player> players = m_store->players(); !players.empty())
        m_state.CurrentPlayer = players.front();
    m_notice.tell(window, m_store->health());
}
