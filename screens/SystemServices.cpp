// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SystemServices.h"

#include "screens/Screens.h"

#include "platform/CommandLine.h"
#include "platform/ShareRunner.h"
#include "platform/UserSettings.h"
#include "platform/os/Calculator.h"
#include "platform/os/DesktopUser.h"
#include "platform/os/InstalledClassFolder.h"
#include "platform/os/NetworkFolder.h"
#include "screens/RecordSharing.h"
#include "store/ProgressStore.h"

#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QSysInfo>
#include <QWidget>

namespace {

// The class folder an adult left on this computer, so that the installer's or the command line's
// folder is not joined again at the next start.
const QString leftClassKey = QStringLiteral("class/leftFolder");

} // namespace

// The braces fill ScreenServices by position, so their order must follow the struct's fields: the
// first nullptr is the record, set by useRecord, and the second the prompts. The other fields are
// set by name in the body. m_pinGate and m_screens refer to other members and are declared after
// them.
SystemServices::SystemServices(const Clock& clock)
    : m_starter(makeSystemProgramStarter())
    , m_registry(makeSystemRegistry())
    , m_pinGate(m_pinStore, m_keyDerivation, m_randomBytes, clock)
    , m_screens{m_state,   clock,      m_random,    m_numbers, m_messages, *m_starter, *m_registry, &findCalculator,
                m_wording, m_recorder, m_wallClock, nullptr,   &m_notice,  nullptr,    m_zone}
{
    m_screens.adultPin = &m_pinGate;
    // The class's children as the record took them from the class list, whenever Progress opens.
    m_screens.classChildren = [this] {
        std::vector<PlayerId> children;
        // The store is looked up at each call, so this can be installed before the record opens;
        // until then, or with no class, the list is empty.
        if (const std::optional<ClassRoll> roll = m_store ? m_store->classRoll() : std::nullopt) {
            for (const auto& [child, uuid] : roll->children)
                children.push_back(child);
        }
        return children;
    };
    m_screens.firstDayOfWeek = QLocale().firstDayOfWeek();
}

SystemServices::~SystemServices()
{
    // Destroying a thread that is still joinable ends the program, and the opening uses this
    // object's members, so it is waited for. A handover still queued is dropped with m_context.
    if (m_opening.joinable())
        m_opening.join();
}

void SystemServices::openRecord(const std::string& folder, QWidget* window, std::function<void()> opened)
{
    // The thread is joined only in the destructor, so it stays joinable after its work is done,
    // and a later call returns here with its `opened` unused.
    if (m_opening.joinable())
        return; // one record a run
    m_opened = std::move(opened);
    // Turns null if the window is destroyed during the opening, so the notice never gets a
    // dangling pointer.
    QPointer<QWidget> over(window);
    // The capture calls desktopUserName() on the caller's thread, before the new one starts.
    m_opening = std::thread([this, over, folder, name = desktopUserName()] {
        const std::string path = recordPathIn(folder);
        // The connection is made here and used only by the event loop's thread once handed over.
        StoreOptions options;
        options.unicode = &m_unicode;
        options.journal = isNetworkFolder(folder) ? Journal::Rollback : Journal::WriteAheadLog;
        options.machineName = QSysInfo::machineHostName().toStdString();
        // The shared pointer makes the queued function copyable, which a captured unique_ptr would
        // not. If the handover never runs, the last copy destroys the store.
        auto store = std::make_shared<std::unique_ptr<ProgressStore>>(
            std::make_unique<ProgressStore>(path, name, m_wallClock, options));
        QMetaObject::invokeMethod(
            &m_context,
            [this, over, store, path] {
                // In this order, `opened` finds both the record and the class sharing in place.
                useRecord(std::move(*store), over);
                startSharing(path);
                if (m_opened)
                    m_opened();
            },
            Qt::QueuedConnection);
    });
}

void SystemServices::useRecord(std::unique_ptr<ProgressStore> store, QWidget* window)
{
    m_store = std::move(store);
    m_screens.record = m_store.get();
    m_recorder.use(*m_store);
    // Reads the players through m_screens.record, so it must follow that assignment.
    choosePlayerOnOpening(m_screens);
    m_notice.tell(window, m_store->health());
}

void SystemServices::startSharing(const std::string& recordPath)
{
    // The closure owns its path and a clock of its own and captures no `this`, so the runner's
    // thread can use them after these services are gone.
    m_sharing = std::make_unique<ShareRunner>(
        [recordPath, clock = std::make_shared<const SystemWallClock>()] { return recordSharing(recordPath, clock); });
    m_screens.classRoom = m_sharing.get();
    const QString folder = classFolderAtStart(QString::fromStdString(m_classFolderAtStart),
                                              QString::fromStdString(installedClassFolder(*m_registry)),
                                              userSettings()->value(leftClassKey).toString());
    if (!folder.isEmpty())
        m_sharing->joinIfNone(folder.toStdString());
    m_sharing->share();
    QObject::connect(m_sharing.get(), &ShareRunner::left, &m_context, [](const std::string& left) {
        userSettings()->setValue(leftClassKey, QString::fromStdString(left));
    });
    QObject::connect(m_sharing.get(), &ShareRunner::joined, &m_context, [](JoinResult result) {
        // Other results keep the remembered folder: after leaving A, a failed attempt to join B
        // still stops A from being joined at the next start.
        if (result == JoinResult::Joined || result == JoinResult::Started)
            userSettings()->remove(leftClassKey);
    });
}
