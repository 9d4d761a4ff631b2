// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/ProgramArguments.h"

#include "platform/os/win/WideText.h"

#include <windows.h>

#include <shellapi.h>

std::vector<std::string> programArguments(int argc, char* argv[])
{
    // argv holds the arguments in the ANSI code page, which cannot hold "Łucja" on a Western
    // system; the wide command line holds them as typed.
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(utf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}
