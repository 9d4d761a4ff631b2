// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/win/WideText.h"

#include <windows.h>

// Measures first, then converts; the size counts the terminating zero, so 0 (failure) and 1 (empty
// text) both return an empty string.
std::string utf8(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back(); // the terminating zero
    return bytes;
}
