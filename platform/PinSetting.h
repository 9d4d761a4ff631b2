// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/adult/AdultPin.h"
#include "platform/UserSettings.h"

#include <QSettings>
#include <QString>

#include <memory>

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
