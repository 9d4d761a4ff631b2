// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

#include <memory>

// The user's own settings of Numbrio: ~/.config/Numbrio/Numbrio.conf on Linux
// ($XDG_CONFIG_HOME when set), HKEY_CURRENT_USER\Software\Numbrio\Numbrio on Windows. Never the
// record, which a class shares and a parent may copy.
std::unique_ptr<QSettings> userSettings();
