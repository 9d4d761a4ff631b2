// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/Clock.h"
#include "core/drill/DrillFace.h"
#include "core/drill/NumberConverter.h"
#include "core/drill/RandomSource.h"
#include "core/record/CalendarTime.h"
#include "core/record/ProgressRecord.h"
#include "core/record/WallClock.h"

#include <charconv>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

// A drill screen that starts with the design-time texts and records what the drill asks of it.
class FakeDrillFace : public DrillFace
{
public:
    std::map<Item, std::string> texts{{Item::ValueA, "2"}, {Item::Sign, "X"}, {Item::ValueB, "1"}, {Item::Answer, ""}};
    std::vector<std::string> warnings;
    int wholeAnswerSelections = 0;
    int finishes = 0;

    std::string text(Item item) const override { return texts.at(item); }
    void setText(Item item, const std::string& text) override { texts[item] = text; }
    void selectWholeAnswer() override { ++wholeAnswerSelections; }
    void showWarning(const std::string& message) override { warnings.push_back(message); }
    void finish() override { ++finishes; }

    std::string question() const
    {
        return texts.at(Item::ValueA) + " " + texts.at(Item::Sign) + " " + texts.at(Item::ValueB);
    }
};

class FakeClock : public Clock
{
public:
    Moment moment{};
    Moment now() const override { return moment; }
};

class FakeWallClock : public WallClock
{
public:
    std::int64_t utcMs = 1'780'000'000'000; // in 2026
    std::int64_t nowUtcMs() const override { return utcMs; }
};

// A zone that is always the same distance from UTC.
class FixedOffsetZone : public TimeZone
{
public:
    explicit FixedOffsetZone(std::int64_t offsetMs)
        : m_offsetMs(offsetMs)
    {}
    std::int64_t offsetMs(std::int64_t) const override { return m_offsetMs; }

private:
    std::int64_t m_offsetMs;
};

// Central European time as the European Union keeps it: an hour ahead of UTC, two in summer,
// from the last Sunday of March to the last Sunday of October, changing at 01:00 UTC.
class CentralEuropeZone : public TimeZone
{
public:
    std::int64_t offsetMs(std::int64_t utcMs) const override
    {
        const int year = civilFromMs(utcMs).year;
        const bool summer = utcMs >= changeAt(year, 3) && utcMs < changeAt(year, 10);
        return (summer ? 2 : 1) * 3'600'000;
    }

    // The UTC instant of a local date and time (none of those a change skips or repeats).
    std::int64_t utcOf(int year, int month, int day, int hour, int minute) const
    {
        const std::int64_t wall = daysFromCivil(year, month, day) * msPerDay + (hour * 60 + minute) * 60'000;
        const std::int64_t summer = wall - 2 * 3'600'000;
        return offsetMs(summer) == 2 * 3'600'000 ? summer : wall - 3'600'000;
    }

private:
    static std::int64_t changeAt(int year, int month)
    {
        const std::int64_t last = daysFromCivil(year, month, 31);
        const std::int64_t lastSunday = last - (last + 4) % 7; // 1970-01-01 was a Thursday
        return lastSunday * msPerDay + 3'600'000;
    }
};

// Keeps what the drill hands the record, in order.
class RecordingRecorder : public DrillRecorder
{
public:
    struct Ended
    {
        bool finished;
        std::chrono::milliseconds time;
        int extraTries;
        bool operator==(const Ended&) const = default;
    };
    std::vector<DrillStart> began;
    std::vector<std::pair<Fact, Attempt>> answers;
    std::vector<Ended> ended;

    void drillBegan(const DrillStart& start) override { began.push_back(start); }
    void answered(const Fact& fact, const Attempt& attempt) override { answers.emplace_back(fact, attempt); }
    void drillEnded(bool finished, std::chrono::milliseconds time, int extraTries) override
    {
        ended.push_back({finished, time, extraTries});
    }
};

// Picks the scripted positions in turn, then the lowest; records every range it was asked for.
class ScriptedRandom : public RandomSource
{
public:
    std::deque<int> script;
    std::vector<std::pair<int, int>> ranges;

    int pickBetween(int low, int high) override
    {
        ranges.emplace_back(low, high);
        if (script.empty())
            return low;
        const int picked = script.front();
        script.pop_front();
        return picked;
    }
};

// A fixed-seed engine: a random order that repeats from run to run.
class SeededTestRandom : public RandomSource
{
public:
    explicit SeededTestRandom(unsigned seed)
        : m_engine(seed)
    {}
    int pickBetween(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(m_engine); }

private:
    std::mt19937 m_engine;
};

// Plain decimal numbers with blanks around them; the locale-aware converter is tested on its own.
class PlainNumberConverter : public NumberConverter
{
public:
    std::optional<double> toNumber(std::string_view text) const override
    {
        const auto first = text.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return std::nullopt;
        text = text.substr(first, text.find_last_not_of(' ') - first + 1);
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return number;
    }
};
