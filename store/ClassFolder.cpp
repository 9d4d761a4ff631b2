// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ClassFolder.h"

#include <charconv>
#include <random>

namespace fs = std::filesystem;

namespace classfolder {

fs::path pathOf(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string numberedName(std::string_view prefix, std::int64_t number)
{
    std::string digits = std::to_string(number);
    // Pads to eight digits: 12 becomes 00000012. A number of nine digits or more is kept whole, so
    // text order matches number order up to 99999999.
    if (digits.size() < 8)
        digits.insert(0, 8 - digits.size(), '0');
    return std::string(prefix) + digits + std::string(extension);
}

std::optional<std::int64_t> numberOf(std::string_view prefix, const fs::path& file)
{
    const std::string name = utf8Of(file.filename());
    if (!name.starts_with(prefix) || !name.ends_with(extension))
        return std::nullopt;
    const std::string_view digits =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - extension.size());
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // At least eight digits, with nothing left over: 0000012a stops early and is refused, and so
    // is 00000000. With an empty prefix, class-00000001.numbrio fails here too, which keeps class
    // lists out of a search for answer files.
    if (digits.size() < 8 || error != std::errc() || end != digits.data() + digits.size() || number <= 0)
        return std::nullopt;
    return number;
}

bool writeOnce(const fs::path& final, const std::function<bool(const std::string& temporary)>& fill)
{
    // This only saves the work of filling. A file placed by another writer after this check is
    // caught by placeOnce below.
    if (fs::exists(final))
        return false;
    // A name of this writer's own: two computers may be making the same file at once.
    std::random_device random;
    std::string own;
    for (int part = 0; part < 2; ++part)
        own += std::to_string(random());
    fs::path temporary = final;
    temporary.replace_filename(std::string(temporaryPrefix) + utf8Of(final.filename()) + "." + own + ".tmp");
    try {
        if (!fill(utf8Of(temporary)) || !placeOnce(temporary, final)) {
            fs::remove(temporary);
            return false;
        }
    } catch (...) {
        std::error_code ignored;
        // The overload with an error code does not throw, so the caller gets the first failure and
        // not one from the cleanup.
        fs::remove(temporary, ignored);
        throw;
    }
    syncFolder(final.parent_path());
    return true;
}

void removeLeftovers(const fs::path& subfolder)
{
    for (const auto& entry : fs::directory_iterator(subfolder)) {
        // Finished files lost the prefix in the rename, so they stay.
        if (utf8Of(entry.path().filename()).starts_with(temporaryPrefix)) {
            std::error_code ignored; // one gone meanwhile is gone
            fs::remove(entry.path(), ignored);
        }
    }
}

} // namespace classfolder
