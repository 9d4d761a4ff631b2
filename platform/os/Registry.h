// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Read access to the system registry, shaped like the three calls the program makes of it, with
// their status codes: 0 is success.
class Registry
{
public:
    using Key = std::uintptr_t;

    static constexpr std::uint32_t LocalMachine = 0x80000002;
    static constexpr std::uint32_t ReadAccess = 0x20019;

    static constexpr long Success = 0;
    static constexpr long NotFound = 2;
    static constexpr long AccessDenied = 5;
    static constexpr long MoreData = 234;

    static constexpr std::uint32_t TextValue = 1;
    static constexpr std::uint32_t NumberValue = 4;  // 32 bits, little-endian

    virtual ~Registry() = default;

    virtual long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access, Key& key) = 0;
    // Reads at most `size` bytes into `buffer`; `size` becomes the value's size in bytes (text
    // values count their terminating zero) and `type` its type.
    virtual long queryValue(Key key, const std::string& valueName, std::uint32_t& type, char* buffer,
                            std::uint32_t& size) = 0;
    virtual long closeKey(Key key) = 0;
};

// On Windows the system registry; elsewhere a read-only stand-in that answers the questions
// the program asks of the registry from what the system has installed.
std::unique_ptr<Registry> makeSystemRegistry();
