// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/SafeFileName.h"

#include <gtest/gtest.h>

// Checks that safeFileName turns each forbidden character or tab into one underscore, keeps inner
// dots and letters outside ASCII, drops dots and spaces at the end, and gives a lone underscore
// when nothing is left.
TEST(SafeFileName, replacesWhatAnySystemForbidsAndKeepsTheRest)
{
    const struct
    {
        const char* text;
        const char* name;
    } cases[] = {
        {"Mia progress.html", "Mia progress.html"},
        {"a/b\\c:d*e?f\"g<h>i|j answers.csv", "a_b_c_d_e_f_g_h_i_j answers.csv"},
        {"../../etc/passwd progress.html", ".._.._etc_passwd progress.html"},
        {"Tab\there", "Tab_here"},
        {"Zoë Łucja 美咲", "Zoë Łucja 美咲"},
        {"Mia. . ", "Mia"},
        {"..", "_"},
        {"", "_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeFileName(c.text), c.name) << c.text;
}
