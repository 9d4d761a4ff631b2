// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/Registry.h"

#include "platform/os/linux/PathSearch.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>

namespace {

// Linux has no registry. The program asks it one question, where the system-information tool
// is, so the stand-in holds the single key that answers it, filled from the tools installed.
// It is read-only and otherwise follows the system calls' contract, so the code that reads it
// runs unchanged.
class LinuxRegistry final : public Registry
{
public:
    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access, Key& key) override;
    long queryValue(Key key, const std::string& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override;
    long closeKey(Key key) override;

private:
    static constexpr long InvalidHandle = 6;

    std::set<Key> m_openKeys;
    Key m_lastKey = 0;
};

// Key and value names are compared as the system does, without regard to case.
bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string systemInfoTool()
{
    return findOnPath({"kinfocenter", "hardinfo2", "hardinfo", "lshw-gtk", "gnome-system-monitor"});
}

long LinuxRegistry::openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access, Key& key)
{
    if (root != LocalMachine || !sameName(keyName, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"))
        return NotFound;
    if ((access & ~ReadAccess) != 0)
        return AccessDenied;
    key = ++m_lastKey;
    m_openKeys.insert(key);
    return Success;
}

long LinuxRegistry::queryValue(Key key, const std::string& valueName, std::uint32_t& type, char* buffer,
                               std::uint32_t& size)
{
    if (!m_openKeys.contains(key))
        return InvalidHandle;
    if (!sameName(valueName, "PATH"))
        return NotFound;
    // Looked up at each read, as the real registry reads its current value.
    const std::string tool = systemInfoTool();
    if (tool.empty())
        return NotFound;

    const std::uint32_t needed = static_cast<std::uint32_t>(tool.size() + 1);
    type = TextValue;
    // Without a buffer the caller asks only for the size.
    if (buffer == nullptr) {
        size = needed;
        return Success;
    }
    if (size < needed) {
        size = needed;
        return MoreData;
    }
    std::memcpy(buffer, tool.c_str(), needed);
    size = needed;
    return Success;
}

long LinuxRegistry::closeKey(Key key)
{
    return m_openKeys.erase(key) == 1 ? Success : InvalidHandle;
}

} // namespace

std::unique_ptr<Registry> makeSystemRegistry()
{
    return std::make_unique<LinuxRegistry>();
}
