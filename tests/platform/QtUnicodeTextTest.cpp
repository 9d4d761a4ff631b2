// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtUnicodeText.h"

#include "core/record/PlayerName.h"

#include <gtest/gtest.h>

// The name rule on Qt's own tables: the names the testers typed.
TEST(QtUnicodeText, refusesNamesThatHideOrTurnAndKeysNamesThatLookAlike)
{
    const QtUnicodeText unicode;
    const struct
    {
        const char* what;
        const char* typed;
        bool accepted;
    } cases[] = {
        {"a lone zero-width space", "\u200B", false},
        {"a byte-order mark", "\uFEFF", false},
        {"a right-to-left override", "\u202EMia", false},
        {"a word joiner inside", "Mi\u2060a", false},
        {"a lone combining mark", "\u0301", false},
        {"Hangul and Arabic", "\uD55C\uAE00 \u0645\u064A\u0627", true},
        {"an emoji", "\U0001F680", true},
    };
    // Only acceptance is checked here; the accepted names' text and key are compared further down.
    for (const auto& c : cases)
        EXPECT_EQ(playerName(c.typed, unicode).has_value(), c.accepted) << c.what;

    // value() throws when the name is refused, so a refusal ends the test instead of comparing
    // empty results.
    const auto name = [&unicode](const char* typed) { return playerName(typed, unicode).value(); };
    EXPECT_EQ(name("Zoe\u0308").text, "Zo\u00EB") << "kept composed";
    // One is a small e with a combining mark, the other a composed capital: the key must ignore
    // both differences.
    EXPECT_EQ(name("Zoe\u0308").key, name("ZO\u00CB").key);
    EXPECT_EQ(name("mia").key, name("Mia").key);
    // The first name ends in the final form of sigma, the second in a capital. Case folding maps
    // both to the ordinary small sigma; lower-casing would leave the final form distinct.
    EXPECT_EQ(name("\u03A3\u03B1\u03C2").key, name("\u03C3\u0391\u03A3").key) << "folded, not lower case: final sigma";
    EXPECT_NE(name("Mia").key, name("Mila").key);
}
