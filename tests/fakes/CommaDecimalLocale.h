// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

// While it lives, the C library writes numbers as German does, with a decimal comma, so a test
// sees whether a number meant for a machine follows the user's locale. A machine that lacks the
// locale fails the test rather than passing it unseen (scripts/setup.sh installs it on Linux);
// Windows' C library knows German by another name.
class CommaDecimalLocale
{
public:
    CommaDecimalLocale()
        : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252"}) {
            if (std::setlocale(LC_ALL, name))
                break;
        }
    }
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    static testing::AssertionResult isActive()
    {
        if (*std::localeconv()->decimal_point == ',')
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "no comma-decimal locale: run scripts/setup.sh";
    }

private:
    std::string m_previous;
};
