// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/FactCsv.h"

#include "fakes/CommaDecimalLocale.h"
#include "fakes/CoreFakes.h"
#include "fakes/FakeProgressRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

std::int64_t utc(int month, int day, int hour, int minute)
{
    return daysFromCivil(2026, month, day) * msPerDay + (hour * 60 + minute) * 60'000LL;
}

// Ada's facts in winter in central Europe, one of them last seen after midnight there (still the
// evening before in UTC), and one fact of another player's that is not hers.
class FactCsvTest : public testing::Test
{
protected:
    FactCsvTest()
    {
        ada.tables["divide"] = {7};
        const DrillId drill = record.addDrill(ada.id, {0, utc(3, 10, 16, 0), "multiply", 12, false}, 60s).id;
        const DrillId other = record.addDrill(record.add("Bo").id, {0, utc(3, 10, 16, 0), "multiply", 12}, 60s).id;
        // 7 X 8: three misses long ago, then quick, quick, slow, quick: fluent, but not a clean run
        // long enough to rest more than 2 days.
        for (const std::int64_t day : {1, 2, 3})
            record.addAnswer(drill, {7, "X", 8, 56}, {1, 5000ms, utc(3, day, 16, 0)});
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1500ms, utc(3, 14, 16, 0)});
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 2000ms, utc(3, 15, 16, 0)});
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 4000ms, utc(3, 16, 16, 0)});
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1000ms, utc(3, 17, 23, 30)});
        record.addAnswer(drill, {12, "-", 5, 7}, {1, 5000ms, utc(3, 15, 10, 0)});
        record.addAnswer(drill, {3, "+", 4, 7}, {2, notAnsweredRight, utc(3, 15, 10, 1)});
        // Quick, but with Help open; and outside the division tables set for her.
        record.addAnswer(drill, {20, "/", 4, 5}, {0, 1000ms, utc(3, 16, 9, 0), true});
        record.addAnswer(drill, {20, "/", 4, 5}, {0, 1200ms, utc(3, 16, 9, 1), true});
        record.addAnswer(other, {9, "X", 9, 81}, {0, 1000ms, utc(3, 16, 9, 0)});
    }

    FakeProgressRecord record;
    Player ada = record.add("Ada, the great");
    const CentralEuropeZone zone;
};

} // namespace

TEST_F(FactCsvTest, writesEachFactAskedWithItsStandingCountAndDaysInLocalTime)
{
    EXPECT_EQ(factCsv(record, ada, zone),
              "player,fact,a,sign,b,answer,status,attempts,last_seen,latest_quick_and_clean,latest_attempts,"
              "next_review\r\n"
              "\"Ada, the great\",3 + 4 = 7,3,+,4,7,missed,1,2026-03-15T11:01:00+01:00,0,1,2026-03-16\r\n"
              "\"Ada, the great\",12 - 5 = 7,12,-,5,7,missed,1,2026-03-15T11:00:00+01:00,0,1,2026-03-16\r\n"
              "\"Ada, the great\",7 X 8 = 56,7,X,8,56,fluent,7,2026-03-18T00:30:00+01:00,2,3,2026-03-20\r\n"
              "\"Ada, the great\",20 / 4 = 5,20,/,4,5,slow,2,2026-03-16T10:01:00+01:00,0,2,\r\n");
}

TEST_F(FactCsvTest, aPlayerNeverAskedAnythingHasTheHeaderAlone)
{
    const Player cy = record.add("Cy");
    const std::string csv = factCsv(record, cy, zone);
    EXPECT_EQ(csv, factCsv(record, ada, zone).substr(0, csv.size()));
    EXPECT_EQ(csv.find("\r\n"), csv.size() - 2) << csv;
}

// A class's facts under one header, each line led by the child's name and UUID in the class; the
// same under a comma-decimal locale.
TEST_F(FactCsvTest, leadsEachLineOfAClassWithTheChildsUuid_underAnyLocale)
{
    const CommaDecimalLocale german;
    ASSERT_TRUE(CommaDecimalLocale::isActive());
    const Player mia = record.add("=Mia");
    const DrillId drill = record.addDrill(mia.id, {0, utc(3, 10, 16, 0), "add", 10, false}, 60s).id;
    record.addAnswer(drill, {2, "+", 3, 5}, {0, 900ms, utc(7, 1, 6, 0)});
    std::string csv;
    FactCsvWriter writer(
        zone, [&csv](std::string_view line) { csv += line; }, true);
    writer.player(record, mia, "uuid-mia");
    writer.player(record, ada, "uuid-ada");
    EXPECT_TRUE(csv.starts_with("player,child_uuid,fact,a,sign,b,answer,status,attempts,last_seen,"
                                "latest_quick_and_clean,latest_attempts,next_review\r\n"
                                "'=Mia,uuid-mia,2 + 3 = 5,2,+,3,5,slow,1,2026-07-01T08:00:00+02:00,1,1,2026-07-03\r\n"
                                "\"Ada, the great\",uuid-ada,3 + 4 = 7,"))
        << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 6) << csv;
}
