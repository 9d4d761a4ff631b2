// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/SystemInfo.h"

#include "platform/os/FileTest.h"
#include "platform/os/ProgramStarter.h"
#include "platform/os/Registry.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

namespace {

constexpr std::uint32_t ValueBufferSize = 1024;

// Text values usually carry their terminating zero within the reported size; values stored
// without one are kept whole.
std::string_view keptBytes(const std::array<char, ValueBufferSize>& buffer, std::uint32_t size)
{
    // A registry that reports more than it was allowed to write must not make us read past the buffer.
    size = std::min(size, ValueBufferSize);
    if (size >= 1 && buffer[size - 1] == '\0')
        --size;
    return {buffer.data(), size};
}

// The zero dropped above may be the number's high byte, so fewer than four bytes count as zeros.
std::string littleEndianNumber(std::string_view bytes)
{
    std::uint32_t number = 0;
    const std::size_t count = std::min<std::size_t>(bytes.size(), 4);
    for (std::size_t i = 0; i < count; ++i)
        number |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return std::to_string(number);
}

bool startMsinfoFolder(Registry& registry, ProgramStarter& starter)
{
    std::string folder;
    if (!GetKeyValue(registry, Registry::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", folder))
        return false;
    const std::string program = fileTest(folder + "\\MSINFO32.EXE");
    return !program.empty() && starter.start(program);
}

} // namespace

bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal)
{
    // Read rights only: asking for more on the machine-wide root is refused to standard users.
    Registry::Key key = 0;
    if (registry.openKey(KeyRoot, KeyName, Registry::ReadAccess, key) != Registry::Success) {
        KeyVal.clear();
        return false;
    }

    std::array<char, ValueBufferSize> buffer{};
    std::uint32_t size = ValueBufferSize;
    std::uint32_t type = 0;
    if (registry.queryValue(key, SubKeyRef, type, buffer.data(), size) != Registry::Success) {
        KeyVal.clear();
        registry.closeKey(key);
        return false;
    }

    const std::string_view kept = keptBytes(buffer, size);
    if (type == Registry::TextValue)
        KeyVal = kept;
    else if (type == Registry::NumberValue)
        KeyVal = littleEndianNumber(kept);

    registry.closeKey(key);
    return true;
}

bool StartSysInfo(Registry& registry, ProgramStarter& starter)
{
    try {
        std::string program;
        // A tool that is named but will not start is reported as such, not replaced by another.
        if (GetKeyValue(registry, Registry::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", program))
            return starter.start(program);
        return startMsinfoFolder(registry, starter);
    } catch (const std::exception&) {
        // The caller tells the user the tool could not be started; that covers this too.
        return false;
    }
}
