// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

// Wine's own ntdll exports this; Windows's does not.
inline bool runningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The text in the system code page, or nothing when the code page cannot spell every character.
inline std::optional<std::string> inSystemCodePage(const std::wstring& text)
{
    const int wideLength = static_cast<int>(text.size());
    BOOL lossy = FALSE;
    const int length =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), wideLength, nullptr, 0, nullptr, &lossy);
    if (length <= 0 || lossy)
        return std::nullopt;
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), wideLength, narrow.data(), length, nullptr, &lossy);
    return narrow;
}

// MarkerProgram.cpp, built beside the test.
inline std::string markerProgram()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return {};
    const std::string self(path, length);
    return self.substr(0, self.find_last_of('\\')) + "\\numbrio_marker_program.exe";
}

// Makes every folder along `path`, a full path in the system code page.
inline bool makeFolders(const std::string& path)
{
    for (std::size_t next = path.find('\\', 3); next != std::string::npos; next = path.find('\\', next + 1)) {
        if (!CreateDirectoryA(path.substr(0, next).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    return CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

// A copy of the marker program at `path`, a full path in the system code page.
inline bool placeMarkerProgram(const std::string& path)
{
    return makeFolders(path.substr(0, path.find_last_of('\\'))) &&
           CopyFileA(markerProgram().c_str(), path.c_str(), TRUE);
}

// What a marker program at `program` wrote, or the empty text if it did not run within a
// minute: with the suite running in parallel on a small machine, Wine has taken over ten
// seconds to start a process.
inline std::string waitForMarker(const std::string& program)
{
    const std::string marker = program.substr(0, program.find_last_of('\\')) + "\\ran";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        // A narrow file name goes to the C runtime, which reads it in the system code page. Its
        // open does not share deletion, so it fails for a moment after the marker appears, while
        // the handle that renamed it is still open: it is tried again. The marker is never empty.
        std::ifstream in(marker);
        std::string text(std::istreambuf_iterator<char>(in), {});
        if (!text.empty() || std::chrono::steady_clock::now() > deadline)
            return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
