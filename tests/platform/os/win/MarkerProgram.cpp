// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the programs that Numbrio starts. It writes, beside itself, a marker named
// "ran" that holds the number of arguments it was given, and ends. The marker appears all at
// once (written aside, then renamed), so a test that sees it can read it whole.
#include <windows.h>

#include <string>

namespace {

std::wstring ownFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L'\\'));
}

bool writeMarker(const std::wstring& folder, const std::string& contents)
{
    const std::wstring draft = folder + L"\\ran.new";
    const HANDLE file =
        CreateFileW(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool wrote = WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
                       written == contents.size();
    CloseHandle(file);
    return wrote && MoveFileExW(draft.c_str(), (folder + L"\\ran").c_str(), MOVEFILE_REPLACE_EXISTING);
}

} // namespace

int main(int argc, char**)
{
    const std::wstring folder = ownFolder();
    return !folder.empty() && writeMarker(folder, std::to_string(argc - 1) + "\n") ? 0 : 1;
}
