// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// A key under the machine-wide root, taken away with its values and put back as it was, so a
// test can start without it and leave the registry as it found it. Only a key without subkeys
// is taken away: that is all the program reads, and all that this class knows how to put back.
class SavedMachineKey
{
public:
    explicit SavedMachineKey(std::string name)
        : m_name(std::move(name))
    {}

    // False, with the key left in place, when it cannot be saved whole or removed.
    bool takeAway()
    {
        m_values.clear(); // of an attempt that failed
        HKEY key = nullptr;
        const LONG opened = RegOpenKeyExA(HKEY_LOCAL_MACHINE, m_name.c_str(), 0, KEY_READ, &key);
        if (opened != ERROR_SUCCESS) {
            m_takenAway = opened == ERROR_FILE_NOT_FOUND;
            return m_takenAway;
        }
        m_existed = saveValues(key);
        RegCloseKey(key);
        m_takenAway = m_existed && RegDeleteKeyA(HKEY_LOCAL_MACHINE, m_name.c_str()) == ERROR_SUCCESS;
        return m_takenAway;
    }

    // Whatever the test made of the key goes; the key as it was comes back. Key names are
    // matched without regard to case, so it comes back under the name the test used. A key
    // that was never taken away, as in a skipped test, is left alone.
    bool putBack() const
    {
        if (!m_takenAway)
            return true;
        const LONG removed = RegDeleteKeyA(HKEY_LOCAL_MACHINE, m_name.c_str());
        if (removed != ERROR_SUCCESS && removed != ERROR_FILE_NOT_FOUND)
            return false;
        if (!m_existed)
            return true;
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, m_name.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return false;
        bool restored = true;
        for (const Value& value : m_values)
            restored = RegSetValueExW(key, value.name.c_str(), 0, value.type, value.data.data(),
                                      static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS &&
                       restored;
        RegCloseKey(key);
        return restored;
    }

private:
    // Wide names and data, so that nothing outside the system code page is lost on the way back.
    struct Value
    {
        std::wstring name;
        DWORD type;
        std::vector<BYTE> data;
    };

    bool saveValues(HKEY key)
    {
        DWORD subkeys = 0;
        DWORD values = 0;
        DWORD longestName = 0;
        DWORD longestData = 0;
        if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, &longestName,
                             &longestData, nullptr, nullptr) != ERROR_SUCCESS ||
            subkeys != 0)
            return false;
        for (DWORD index = 0; index < values; ++index) {
            Value value{std::wstring(longestName + 1, L'\0'), 0, std::vector<BYTE>(longestData)};
            DWORD nameLength = longestName + 1;
            DWORD dataSize = longestData;
            if (RegEnumValueW(key, index, value.name.data(), &nameLength, nullptr, &value.type, value.data.data(),
                              &dataSize) != ERROR_SUCCESS)
                return false;
            value.name.resize(nameLength);
            value.data.resize(dataSize);
            m_values.push_back(std::move(value));
        }
        return true;
    }

    std::string m_name;
    bool m_existed = false;
    bool m_takenAway = false;
    std::vector<Value> m_values;
};
