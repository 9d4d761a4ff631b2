// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/win/SystemCodePage.h"

#include <windows.h>

#include <climits>

std::optional<std::wstring> fromSystemCodePage(const std::string& text)
{
    // The system would stop reading at a zero character and name a different, shorter path.
    if (text.empty() || text.size() > INT_MAX || text.find('\0') != std::string::npos)
        return std::nullopt;
    const int length = static_cast<int>(text.size());
    const int wideLength = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (wideLength <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), wideLength) != wideLength)
        return std::nullopt;
    return wide;
}
