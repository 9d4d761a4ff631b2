// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// A class shared through a folder that every computer of the class can reach. The teacher's
// computer keeps the list of the class there; every computer publishes the answers it recorded
// into a subfolder of its own and takes in what the others published. These are the plain facts
// the windows show and the store reads and writes.

// A child as the class list holds them: the same on every computer of the class.
struct ClassPlayer
{
    std::string uuid;
    std::string name;
    std::chrono::milliseconds fluencyThreshold{};
    bool showClock = true;
    std::map<std::string, std::set<int>, std::less<>> tables = {};
    bool checkTimeLimit = true;

    bool operator==(const ClassPlayer&) const = default;
};

// The list as one teacher's computer last wrote it.
struct ClassList
{
    std::string classUuid;
    std::string name;                  // what the teacher called the class ("3B")
    std::int64_t version = 0;          // each list written has a higher number than the one before
    std::vector<std::string> teachers; // the computers (their UUIDs) that may change the list
    std::vector<ClassPlayer> players;  // sorted by name

    bool operator==(const ClassList&) const = default;
};

// Why a file in the class folder was left out; it is tried again at the next share.
enum class SkipReason {
    Unreadable, // half copied, damaged, or could not be opened
    Newer,      // a newer Numbrio wrote it
    NotOurs,    // a class list written by a computer that may not change the list
};

struct SkippedFile
{
    std::string path; // UTF-8
    SkipReason why = SkipReason::Unreadable;

    bool operator==(const SkippedFile&) const = default;
};

// What one share (publish, then import) did.
struct ShareOutcome
{
    bool reached = false; // the class folder could be read and written
    int published = 0;    // answers this computer put in the folder
    int imported = 0;     // answers taken in from the other computers
    std::vector<SkippedFile> skipped;
    // Class names that a child on this computer already has: that class child is not added
    // until an adult joins the two (ClassShare::joinPlayer).
    std::vector<std::string> nameClashes;
    std::int64_t sharedAtUtcMs = 0; // when, if reached

    bool operator==(const ShareOutcome&) const = default;
};
