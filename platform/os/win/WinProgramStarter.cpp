#include "platform/os/ProgramStarter.h"

#include <windows.h>

#include <climits>
#include <optional>

namespace {

// CreateProcessW is given the program itself as the application name, so the command line is
// never searched for a program to run: a path with blanks cannot start "C:\Program" instead.
class WinProgramStarter final : public ProgramStarter
{
public:
    bool start(const std::string& path) override;
};

// Paths reach us in the system code page (the registry's ANSI calls, the calculator search).
std::optional<std::wstring> fromSystemCodePage(const std::string& text)
{
    if (text.empty() || text.size() > INT_MAX)
        return std::nullopt;
    const int length = static_cast<int>(text.size());
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    if (wideLength <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    if (MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), wideLength) != wideLength)
        return std::nullopt;
    return wide;
}

bool WinProgramStarter::start(const std::string& path)
{
    // The system would stop reading at a zero character and run a different, shorter path.
    if (path.find('\0') != std::string::npos)
        return false;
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
