// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/ClockText.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

struct ClockCase
{
    Span span;
    const char* text;
};

void PrintTo(const ClockCase& c, std::ostream* out)
{
    *out << c.text;
}

class ClockTexts : public testing::TestWithParam<ClockCase>
{
};

TEST_P(ClockTexts, readMinutesUnpaddedAndSecondsInTwoDigits)
{
    EXPECT_EQ(clockText(GetParam().span), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Spans, ClockTexts,
                         testing::Values(ClockCase{0s, "0:00"}, ClockCase{5s, "0:05"}, ClockCase{75s, "1:15"},
                                         ClockCase{9min + 7s, "9:07"}, ClockCase{59min + 59s, "59:59"},
                                         // Every whole minute counts: an hour-long drill is not "0:30".
                                         ClockCase{1h + 30s, "60:30"}, ClockCase{2h + 5min + 1s, "125:01"},
                                         // A timer that fires a little early still shows its second.
                                         ClockCase{996ms, "0:01"}, ClockCase{1004ms, "0:01"},
                                         ClockCase{59'999ms, "1:00"}, ClockCase{-3s, "0:00"}));
