// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/adult/AdultPin.h"

// PBKDF2-HMAC-SHA256 made of QtCore's HMAC, which every build of Qt has (the Windows build has no
// QtNetwork, and so no QPasswordDigestor).
class QtKeyDerivation final : public KeyDerivation
{
public:
    std::vector<std::uint8_t> derive(std::string_view secret, std::span<const std::uint8_t> salt,
                                     std::uint32_t iterations, std::size_t length) const override;
};

// The operating system's own source of secure random bytes.
class SystemRandomBytes final : public RandomBytes
{
public:
    std::vector<std::uint8_t> bytes(std::size_t count) override;
};
