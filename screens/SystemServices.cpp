// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SystemServices.h"

#include "screens/Screens.h"

#include "platform/os/Calculator.h"
#include "platform/os/DesktopUser.h"
#include "platform/os/NetworkFolder.h"
#include "store/ProgressStore.h"

#include <QPointer>
#include <QSysInfo>
#include <QWidget>

SystemServices::SystemServices(const Clock& clock)
    : m_starter(makeSystemProgramStarter())
    , m_registry(makeSystemRegistry())
    , m_screens{m_state,   clock,      m_random,    m_numbers, m_messages, *m_starter, *m_registry, &findCalculator,
                m_wording, m_recorder, m_wallClock, nullptr,   &m_notice,  nullptr,    m_zone}
{}

SystemServices::~SystemServices()
{
    if (m_opening.joinable())
        m_opening.join();
}

void SystemServices::openRecord(const std::string& folder, QWidget* window, std::function<void()> opened)
{
    if (m_opening.joinable())
        return; // one record a run
    m_opened = std::move(opened);
    QPointer<QWidget> over(window);
    m_opening = std::thread([this, over, folder, name = desktopUserName()] {
        // The connection is made here and used only by the event loop's thread once handed over.
        StoreOptions options;
        options.unicode = &m_unicode;
        options.journal = isNetworkFolder(folder) ? Journal::Rollback : Journal::WriteAheadLog;
        options.machineName = QSysInfo::machineHostName().toStdString();
        auto store = std::make_shared<std::unique_ptr<ProgressStore>>(
            std::make_unique<ProgressStore>(recordPathIn(folder), name, m_wallClock, options));
        QMetaObject::invokeMethod(
            &m_context, [this, over, store] { useRecord(std::move(*store), over); }, Qt::QueuedConnection);
    });
}

void SystemServices::useRecord(std::unique_ptr<ProgressStore> store, QWidget* window)
{
    m_store = std::move(store);
    m_screens.record = m_store.get();
    m_recorder.use(*m_store);
    choosePlayerOnOpening(m_screens);
    m_notice.tell(window, m_store->health());
    if (m_opened)
        m_opened();
}
