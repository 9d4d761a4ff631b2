// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The class folder's layout and the one way a file gets into it. The folder's top holds the
// founding file; each computer writes into a subfolder named by its UUID: its answers as
// 00000001.numbrio, 00000002.numbrio... and, on a teacher's computer, the class list's versions
// as class-00000001.numbrio... Every file is made under a temporary name beginning ".~", synced,
// renamed into place, and never changed after: whoever sees it sees it whole.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace classfolder {

inline constexpr std::string_view foundingName = "numbrio-class.numbrio";
inline constexpr std::string_view listPrefix = "class-";
inline constexpr std::string_view extension = ".numbrio";
inline constexpr std::string_view temporaryPrefix = ".~";

// UTF-8 both ways: on Windows a plain std::string would be read in the ANSI code page.
std::filesystem::path pathOf(const std::string& utf8);
std::string utf8Of(const std::filesystem::path& path);

// "00000012.numbrio", "class-00000012.numbrio": numbers sort as text too.
std::string numberedName(std::string_view prefix, std::int64_t number);
// The number of a file named so with exactly this prefix, or none.
std::optional<std::int64_t> numberOf(std::string_view prefix, const std::filesystem::path& file);

// Makes `final` from what `fill` writes at the temporary path beside it. False, and nothing left
// behind, when `final` is there already or `fill` says there is nothing to keep (returns false).
// Throws what the file system or SQLite throws.
bool writeOnce(const std::filesystem::path& final, const std::function<bool(const std::string& temporary)>& fill);

// Removes the temporary files a run killed while writing left in `subfolder`, a computer's own.
void removeLeftovers(const std::filesystem::path& subfolder);

// Renames `from` to `to` unless `to` is there: false then, and nothing changed. Two computers
// placing the same name at once cannot both think they did.
bool placeOnce(const std::filesystem::path& from, const std::filesystem::path& to);

// Asks the system to keep the folder's list of names on the disk: a rename is kept too.
void syncFolder(const std::filesystem::path& folder);

} // namespace classfolder
