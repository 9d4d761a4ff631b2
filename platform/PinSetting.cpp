// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PinSetting.h"

// Keeps one string in a settings file, opening it anew for each call: the user's settings when
// m_iniFile is empty, else that INI file. save and erase both finish through written, whose result
// tells whether the change was stored.
SettingsPinStore::SettingsPinStore() = default;

SettingsPinStore::SettingsPinStore(const QString& iniFile)
    : m_iniFile(iniFile)
{}

std::unique_ptr<QSettings> SettingsPinStore::open() const
{
    if (m_iniFile.isEmpty())
        return userSettings();
    return std::make_unique<QSettings>(m_iniFile, QSettings::IniFormat);
}

std::optional<std::string> SettingsPinStore::load() const
{
    // A missing value also reads as an empty string, so both cases give nullopt.
    const QString stored = open()->value(valueName.toString()).toString();
    if (stored.isEmpty())
        return std::nullopt;
    return stored.toStdString();
}

bool SettingsPinStore::written(QSettings& settings) const
{
    // Changes may still be only in memory; syncing first lets status() show a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool SettingsPinStore::save(const std::string& stored)
{
    const std::unique_ptr<QSettings> settings = open();
    settings->setValue(valueName.toString(), QString::fromStdString(stored));
    return written(*settings);
}

bool SettingsPinStore::erase()
{
    const std::unique_ptr<QSettings> settings = open();
    settings->remove(valueName.toString());
    return written(*settings);
}
