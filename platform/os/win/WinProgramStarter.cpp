// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/ProgramStarter.h"

#include "platform/os/win/SystemCodePage.h"

#include <windows.h>

#include <optional>

namespace {

// CreateProcessW is given the program itself as the application name, so the command line is
// never searched for a program to run: a path with blanks cannot start "C:\Program" instead.
class WinProgramStarter final : public ProgramStarter
{
public:
    bool start(const std::string& path) override;
};

bool WinProgramStarter::start(const std::string& path)
{
    const std::optional<std::wstring> program = fromSystemCodePage(path);
    if (!program)
        return false;
    // The program sees its own path as its only argument; CreateProcessW may write to this buffer.
    std::wstring commandLine = L"\"" + *program + L"\"";

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program->c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace

std::unique_ptr<ProgramStarter> makeSystemProgramStarter()
{
    return std::make_unique<WinProgramStarter>();
}
