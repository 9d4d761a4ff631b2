// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/SafeFileName.h"

namespace {

bool forbidden(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

} // namespace

std::string safeFileName(std::string_view text)
{
    std::string name;
    for (const char c : text)
        name += forbidden(c) ? '_' : c;
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    // Nothing left ("", ".", "..") would name no file or a folder.
    return name.empty() ? "_" : name;
}
