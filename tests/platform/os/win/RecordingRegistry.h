// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/Registry.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The system registry, with a record of every key asked for and every key closed.
class RecordingRegistry final : public Registry
{
public:
    // One call of openKey(), recorded whether or not it succeeded.
    struct Open
    {
        std::string keyName;
        std::uint32_t access;
        long status;
        Key key;
    };
    struct Close
    {
        Key key;
        long status;
    };

    std::vector<Open> opens;
    std::vector<Close> closes;

    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access, Key& key) override
    {
        const long status = m_system->openKey(root, keyName, access, key);
        // After a failure the caller's variable may hold a leftover value, so 0 is recorded
        // instead.
        opens.push_back({keyName, access, status, status == Success ? key : 0});
        return status;
    }

    // Passed on without a record; only opening and closing are noted.
    long queryValue(Key key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override
    {
        return m_system->queryValue(key, valueName, type, buffer, size);
    }

    long closeKey(Key key) override
    {
        const long status = m_system->closeKey(key);
        // Failed closes are kept too, so a key closed twice leaves two entries.
        closes.push_back({key, status});
        return status;
    }

    // Counts failed opens as well. The comparison is exact, so a name in other case does not
    // match.
    bool wasAskedFor(const std::string& keyName) const
    {
        return std::ranges::any_of(opens, [&](const Open& open) { return open.keyName == keyName; });
    }

private:
    std::unique_ptr<Registry> m_system = makeSystemRegistry();
};
