// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/DesktopUser.h"

std::string firstNameOr(const std::string& fullName, const std::string& login)
{
    // "Mia Rose,Room 4,," on Linux: the rest of the fields are an office and telephone numbers.
    const std::string name = fullName.substr(0, fullName.find(','));
    const std::string blanks = " \t";
    const auto first = name.find_first_not_of(blanks);
    if (first == std::string::npos)
        return login;
    return name.substr(first, name.find_first_of(blanks, first) - first);
}

std::string linuxDataFolder(const std::string& xdgDataHome, const std::string& home)
{
    if (xdgDataHome.starts_with('/'))
        return xdgDataHome + "/numbrio";
    if (home.empty())
        return {};
    return home + "/.local/share/numbrio";
}
