// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserSettings.h"

// Each call makes a separate QSettings that the caller owns; organization and application share
// one name.
std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Numbrio"),
                                       QStringLiteral("Numbrio"));
}
