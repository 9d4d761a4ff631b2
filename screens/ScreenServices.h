// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"
#include "core/record/ProgressRecord.h"
#include "core/record/WallClock.h"

#include <functional>
#include <string>
#include <vector>

struct AppState;
class Clock;
class MessageBoxes;
class NumberConverter;
class PinGate;
class PinPrompts;
class ProgressRecord;
class Prompts;
class ProgramStarter;
class RandomSource;
class RecordNotice;
class Registry;
class ShareRunner;
class Wording;

// What the screens need from outside themselves, passed in so tests can replace any of it.
struct ScreenServices
{
    AppState& state;
    const Clock& clock;
    RandomSource& random;
    const NumberConverter& numbers;
    MessageBoxes& messages;
    ProgramStarter& starter;
    Registry& registry;
    std::function<std::string()> findCalculator;
    const Wording& wording;                          // the core's words in the user's language
    DrillRecorder& recorder = noRecorder();          // where the drill's answers go
    const WallClock& wallClock = stoppedWallClock(); // dates the drills and answers
    ProgressRecord* record = nullptr;                // the players and their drills; null while there is no record
    RecordNotice* recordNotice = nullptr;            // tells the parent when answers are not kept
    Prompts* prompts = nullptr;                      // names and files asked of the user; null: the toolkit's dialogs
    const TimeZone& timeZone = utcZone();            // the user's calendar days, for the days of review
    PinGate* adultPin = nullptr;                     // the adult's PIN; null: no PIN is ever asked
    PinPrompts* pinPrompts = nullptr;                // the PIN asked of the adult; null: the toolkit's dialog
    ShareRunner* classRoom = nullptr;                // the sharing with the class; null until the record is open
    // The record's players that are children of the class it shares with, asked as Progress
    // opens; none (or no function) when the record belongs to no class.
    std::function<std::vector<PlayerId>()> classChildren = {};
    int firstDayOfWeek = 1; // as the desktop's locale starts a week: 1 Monday ... 7 Sunday
};
