// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/DesktopUser.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Takes the user's name and data folder from the account entry and the environment, and passes
// missing values on as empty text.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string desktopUserName()
{
    if (const passwd* account = ::getpwuid(::getuid()))
        return firstNameOr(account->pw_gecos ? account->pw_gecos : "", account->pw_name ? account->pw_name : "");
    // Reached only when no account entry is found for the user id.
    return environment("USER");
}

std::string defaultDataFolder()
{
    // HOME comes before the account's own folder, so a changed HOME is followed.
    std::string home = environment("HOME");
    if (home.empty()) {
        if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
            home = account->pw_dir;
    }
    return linuxDataFolder(environment("XDG_DATA_HOME"), home);
}
