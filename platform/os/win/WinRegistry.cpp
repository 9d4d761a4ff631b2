// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/Registry.h"

#include <windows.h>

namespace {

// The system registry through its ANSI calls, so texts arrive in the system code page as the
// rest of the program expects. A Key is the HKEY itself.
class WinRegistry final : public Registry
{
public:
    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access, Key& key) override;
    long queryValue(Key key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override;
    long closeKey(Key key) override;
};

// The predefined roots are 32-bit LONGs sign-extended to pointer width: HKEY_LOCAL_MACHINE is
// 0xFFFFFFFF80000002 in a 64-bit process, and zero-extending 0x80000002 would name no key.
HKEY rootKey(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

HKEY handle(Registry::Key key)
{
    return reinterpret_cast<HKEY>(key);
}

long WinRegistry::openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access, Key& key)
{
    HKEY opened = nullptr;
    const LONG status = RegOpenKeyExA(rootKey(root), keyName.c_str(), 0, access, &opened);
    if (status == ERROR_SUCCESS)
        key = reinterpret_cast<Key>(opened);
    return status;
}

long WinRegistry::queryValue(Key key, const std::string& valueName, std::uint32_t& type, char* buffer,
                             std::uint32_t& size)
{
    DWORD valueType = 0;
    DWORD valueSize = size;
    const LONG status = RegQueryValueExA(handle(key), valueName.c_str(), nullptr, &valueType,
                                         reinterpret_cast<LPBYTE>(buffer), &valueSize);
    type = valueType;
    size = valueSize;
    return status;
}

long WinRegistry::closeKey(Key key)
{
    return RegCloseKey(handle(key));
}

} // namespace

std::unique_ptr<Registry> makeSystemRegistry()
{
    return std::make_unique<WinRegistry>();
}
