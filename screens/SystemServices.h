// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/RecordNotice.h"
#include "screens/ScreenServices.h"

#include "core/adult/AdultPin.h"
#include "core/drill/Module1.h"
#include "core/record/RecorderSwitch.h"
#include "platform/LocalTimeZone.h"
#include "platform/LocaleNumberConverter.h"
#include "platform/PinHashing.h"
#include "platform/PinSetting.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtUnicodeText.h"
#include "platform/TranslatedWording.h"
#include "platform/os/ProgramStarter.h"
#include "platform/os/Registry.h"
#include "platform/os/SeededRandomSource.h"
#include "platform/os/SystemWallClock.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <thread>

class ProgressStore;
class ShareRunner;
class QWidget;

// The screens' outside world as the running program has it: the one AppState, the operating
// system's services, Qt's message boxes, the adult's PIN in the user's settings and, once it is
// open, the record of answers. Only the clock is passed in, so a tool can set it.
class SystemServices
{
public:
    explicit SystemServices(const Clock& clock);
    ~SystemServices();
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    ScreenServices& screens() { return m_screens; }

    // Opens the record in `folder` (UTF-8) for the drills from then on, the desktop's user its
    // first player, and tells the parent over `window` if it cannot be kept as it should. The
    // opening (with its check of every page of years of answers) runs beside the event loop, so
    // the windows stay quick meanwhile; a drill that begins before the record is open is not kept.
    // `opened` runs on the event loop's thread once the record is in use.
    void openRecord(const std::string& folder, QWidget* window, std::function<void()> opened = {});
    // Once the record is open, its sharing with its class starts, and first joins the class in
    // `folder` (UTF-8) if the record is in none; with no folder given, the one the installer set
    // for this computer.
    void joinClassAtStart(std::string folder) { m_classFolderAtStart = std::move(folder); }

private:
    void useRecord(std::unique_ptr<ProgressStore> store, QWidget* window);
    void startSharing(const std::string& recordPath);

    AppState m_state;
    SeededRandomSource m_random;
    LocaleNumberConverter m_numbers;
    QtMessageBoxes m_messages;
    TranslatedWording m_wording;
    std::unique_ptr<ProgramStarter> m_starter;
    std::unique_ptr<Registry> m_registry;
    RecorderSwitch m_recorder;
    SystemWallClock m_wallClock;
    QtUnicodeText m_unicode;
    LocalTimeZone m_zone;
    RecordNotice m_notice{m_messages};
    std::unique_ptr<ProgressStore> m_store;
    std::string m_classFolderAtStart;
    std::unique_ptr<ShareRunner> m_sharing; // before the record goes, a share is waited for briefly
    std::thread m_opening;
    std::function<void()> m_opened;
    QObject m_context; // the opened record is handed over through its queue, and not after it goes
    SettingsPinStore m_pinStore;
    QtKeyDerivation m_keyDerivation;
    SystemRandomBytes m_randomBytes;
    PinGate m_pinGate;
    ScreenServices m_screens;
};
