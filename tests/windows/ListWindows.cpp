// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the program's visible windows as Windows sees them, one line each, for the test that
// plays the program under Wine:
//   caption|client width x height|owned or unowned|caption bar or none|tool window or not
// A window with an owner gets no task-bar button; a tool window has a thin caption of its own.
// With --active, only the active window, the one the keys go to (nothing if it is not ours).

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

bool isQtWindow(HWND window)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    return std::wcsncmp(className, L"Qt", 2) == 0;
}

std::string caption(HWND window)
{
    wchar_t text[256] = {};
    const int length = GetWindowTextW(window, text, 256);
    std::string utf8(static_cast<std::size_t>(length) * 4, '\0');
    utf8.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr)));
    return utf8;
}

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || !isQtWindow(window))
        return TRUE;
    RECT client{};
    GetClientRect(window, &client);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    std::printf("%s|%ldx%ld|%s|%s|%s\n", caption(window).c_str(), client.right - client.left,
                client.bottom - client.top, GetWindow(window, GW_OWNER) ? "owned" : "unowned",
                (style & WS_CAPTION) == WS_CAPTION ? "caption" : "no caption",
                (extended & WS_EX_TOOLWINDOW) ? "tool window" : "not a tool window");
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--active") == 0)
        printWindow(GetForegroundWindow(), 0);
    else
        EnumWindows(printWindow, 0);
    return 0;
}
