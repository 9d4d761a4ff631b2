// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// Picks a translation by comparing language tags. Each wanted name is cut into a language and a
// region, written in one letter case, and matched against the available names from the closest fit
// to the loosest. The first wanted language with any fit wins, and English or no fit gives the
// empty text.
struct Tag
{
    std::string language; // lower case: "pt"
    std::string region;   // upper case: "BR"; empty when the tag names none
};

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string upperCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The sizes tell a region from a script: "CN" and "419" pass, "Hans" does not. They also turn away
// an empty part, for which all_of is true.
bool isRegion(const std::string& part)
{
    const auto letters = std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
    const auto digits = std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    return (part.size() == 2 && letters) || (part.size() == 3 && digits);
}

// "de-DE", "pt_BR.UTF-8", "zh-Hans-CN", "sr@latin": the language and, if named, the region.
Tag parse(const std::string& name)
{
    // Starts with one empty part, so back() and front() have an element even for an empty name.
    std::vector<std::string> parts{{}};
    for (const char c : name) {
        if (c == '.' || c == '@')
            break;
        if (c == '-' || c == '_')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    Tag tag{lowerCase(parts.front()), {}};
    for (std::size_t i = 1; i < parts.size() && tag.region.empty(); ++i) {
        if (isRegion(parts[i]))
            tag.region = upperCase(parts[i]);
    }
    return tag;
}

std::optional<std::string> bestOf(const Tag& wanted, const std::vector<std::string>& available)
{
    const auto has = [&available](const std::string& name) {
        return std::find(available.begin(), available.end(), name) != available.end();
    };
    if (!wanted.region.empty() && has(wanted.language + "_" + wanted.region))
        return wanted.language + "_" + wanted.region;
    if (has(wanted.language))
        return wanted.language;
    // With several regions of the language, the first in the order of `available` is taken.
    for (const std::string& name : available) {
        if (parse(name).language == wanted.language)
            return name;
    }
    return std::nullopt;
}

} // namespace

std::string chooseLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& available)
{
    for (const std::string& name : wanted) {
        const Tag tag = parse(name);
        // Asked before bestOf, so English ends the search whatever `available` holds.
        if (tag.language == "en")
            return {};
        if (const std::optional<std::string> best = bestOf(tag, available))
            return *best;
    }
    return {};
}
