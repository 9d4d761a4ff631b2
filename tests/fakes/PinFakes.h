// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/adult/AdultPin.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A quick stand-in for the slow hash: every byte of the secret, the salt and the rounds changes
// what it gives, as the real one's would. Counts what it was asked.
class FakeKeyDerivation : public KeyDerivation
{
public:
    mutable int derivations = 0;
    mutable std::uint32_t lastIterations = 0;
    mutable std::vector<std::uint8_t> lastSalt;

    std::vector<std::uint8_t> derive(std::string_view secret, std::span<const std::uint8_t> salt,
                                     std::uint32_t iterations, std::size_t length) const override
    {
        ++derivations;
        lastIterations = iterations;
        lastSalt.assign(salt.begin(), salt.end());
        std::uint64_t state = 0xcbf29ce484222325u ^ iterations;
        const auto mix = [&state](std::uint8_t byte) { state = (state ^ byte) * 0x100000001b3u; };
        for (const char c : secret)
            mix(static_cast<std::uint8_t>(c));
        mix(0xff); // "12" + salt "3" differs from "1" + salt "23"
        for (const std::uint8_t byte : salt)
            mix(byte);
        std::vector<std::uint8_t> key(length);
        for (std::uint8_t& byte : key) {
            mix(0x5a);
            byte = static_cast<std::uint8_t>(state >> 56);
        }
        return key;
    }
};

// Bytes that differ from one call to the next, the same from run to run.
class CountingRandomBytes : public RandomBytes
{
public:
    std::uint8_t next = 1;
    std::vector<std::uint8_t> bytes(std::size_t count) override
    {
        std::vector<std::uint8_t> made(count);
        for (std::uint8_t& byte : made)
            byte = next++;
        return made;
    }
};

// The setting in memory; it can refuse to change, as settings on a full or read-only disk do.
class MemoryPinStore : public PinStore
{
public:
    std::optional<std::string> stored;
    bool refuses = false;

    std::optional<std::string> load() const override { return stored; }
    bool save(const std::string& text) override
    {
        if (refuses)
            return false;
        stored = text;
        return true;
    }
    bool erase() override
    {
        if (refuses)
            return false;
        stored.reset();
        return true;
    }
};
