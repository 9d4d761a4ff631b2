// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/Calculator.h"

#include "platform/os/FileTest.h"

#include <windows.h>

namespace {

// Where the system keeps its own programs; empty when it will not say.
std::string systemFolder()
{
    const UINT needed = GetSystemDirectoryA(nullptr, 0);
    if (needed == 0)
        return {};
    std::string folder(needed, '\0');
    const UINT length = GetSystemDirectoryA(folder.data(), needed);
    if (length == 0 || length >= needed)
        return {};
    folder.resize(length);
    return folder;
}

} // namespace

// Older systems keep the calculator in the Windows folder itself, newer ones in the system folder.
std::string findCalculator()
{
    if (std::string calculator = fileTest("C:\\WINDOWS\\CALC.EXE"); !calculator.empty())
        return calculator;
    const std::string folder = systemFolder();
    return folder.empty() ? std::string() : fileTest(folder + "\\calc.exe");
}
