// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/ProgramStarter.h"
#include "platform/os/Registry.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

struct StoredValue
{
    std::uint32_t type;
    std::string bytes;
};

// A text value as the system stores it, with its terminating zero.
inline StoredValue textValue(const std::string& text)
{
    return {Registry::TextValue, text + '\0'};
}

// A text value stored without its terminating zero, as a careless writer may leave it.
inline StoredValue unterminatedText(const std::string& text)
{
    return {Registry::TextValue, text};
}

inline StoredValue rawValue(std::uint32_t type, std::initializer_list<unsigned char> bytes)
{
    return {type, std::string(bytes.begin(), bytes.end())};
}

// Keys under the machine-wide root, served as the system serves them: a buffer too small for
// the value gets MoreData and the size it needs. Records every call.
class FakeRegistry : public Registry
{
public:
    struct Open
    {
        std::string keyName;
        std::uint32_t access;
    };

    std::map<std::string, std::map<std::string, StoredValue>> keys;
    std::vector<Open> opens;
    std::vector<Key> handedOut;
    std::vector<Key> closes;

    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access, Key& key) override
    {
        opens.push_back({keyName, access});
        if (root != LocalMachine || !keys.contains(keyName))
            return NotFound;
        key = 100 + handedOut.size();
        handedOut.push_back(key);
        m_openKeys[key] = keyName;
        return Success;
    }

    long queryValue(Key key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override
    {
        const auto open = m_openKeys.find(key);
        if (open == m_openKeys.end())
            return InvalidHandle;
        const auto& values = keys.at(open->second);
        const auto value = values.find(valueName);
        if (value == values.end())
            return NotFound;
        type = value->second.type;
        const auto needed = static_cast<std::uint32_t>(value->second.bytes.size());
        if (needed > size) {
            size = needed;
            return MoreData;
        }
        std::copy(value->second.bytes.begin(), value->second.bytes.end(), buffer);
        size = needed;
        return Success;
    }

    long closeKey(Key key) override
    {
        closes.push_back(key);
        return m_openKeys.erase(key) == 1 ? Success : InvalidHandle;
    }

    bool wasAskedFor(const std::string& keyName) const
    {
        return std::ranges::any_of(opens, [&](const Open& open) { return open.keyName == keyName; });
    }

private:
    static constexpr long InvalidHandle = 6;
    std::map<Key, std::string> m_openKeys;
};

class FakeProgramStarter : public ProgramStarter
{
public:
    bool succeeds = true;
    std::vector<std::string> started;

    bool start(const std::string& path) override
    {
        started.push_back(path);
        return succeeds;
    }
};
