// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/adult/AdultPin.h"

#include <QSettings>
#include <QString>

#include <memory>

// The user's own settings of Numbrio: ~/.config/Numbrio/Numbrio.conf on Linux
// ($XDG_CONFIG_HOME when set), HKEY_CURRENT_USER\Software\Numbrio\Numbrio on Windows. Never the
// record, which a class shares and a parent may copy.
std::unique_ptr<QSettings> userSettings();

// The stored PIN as the one value "AdultPin" of a settings file; an empty value is none.
class SettingsPinStore final : public PinStore
{
public:
    static constexpr QStringView valueName = u"AdultPin";

    // The user's settings.
    SettingsPinStore();
    // An INI file of its own, for tests.
    explicit SettingsPinStore(const QString& iniFile);

    std::optional<std::string> load() const override;
    bool save(const std::string& stored) override;
    bool erase() override;

private:
    // Opened afresh each time, so a value deleted while Numbrio runs is gone at the next check.
    std::unique_ptr<QSettings> open() const;
    bool written(QSettings& settings) const;

    QString m_iniFile;
};
