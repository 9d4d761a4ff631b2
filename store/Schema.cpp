// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Schema.h"

#include <array>

namespace {

// Explained column by column for parents and teachers in docs/progress.md; keep the two alike.
constexpr std::string_view version1 = R"sql(
CREATE TABLE players (
    id                   INTEGER PRIMARY KEY,
    name                 TEXT NOT NULL UNIQUE,
    fluency_threshold_ms INTEGER NOT NULL DEFAULT 3000,
    show_clock           INTEGER NOT NULL DEFAULT 1,
    created_utc_ms       INTEGER NOT NULL
);
CREATE TABLE drills (
    id             INTEGER PRIMARY KEY,
    player_id      INTEGER NOT NULL REFERENCES players(id),
    started_utc_ms INTEGER NOT NULL,
    operation      TEXT NOT NULL,
    top_number     INTEGER NOT NULL,
    in_order       INTEGER NOT NULL,
    kind           TEXT NOT NULL,
    closed         INTEGER NOT NULL DEFAULT 0,
    finished       INTEGER NOT NULL DEFAULT 0,
    time_ms        INTEGER,
    extra_tries    INTEGER
);
CREATE INDEX drills_by_player ON drills (player_id, started_utc_ms);
CREATE TABLE answers (
    id              INTEGER PRIMARY KEY,
    drill_id        INTEGER NOT NULL REFERENCES drills(id),
    player_id       INTEGER NOT NULL REFERENCES players(id),
    a               INTEGER NOT NULL,
    sign            TEXT NOT NULL,
    b               INTEGER NOT NULL,
    answer          INTEGER NOT NULL,
    wrong_answers   INTEGER NOT NULL,
    time_ms         INTEGER NOT NULL,
    answered_utc_ms INTEGER NOT NULL
);
CREATE INDEX answers_by_fact ON answers (player_id, sign, a, b, answered_utc_ms, answer, wrong_answers, time_ms);
)sql";

constexpr std::array steps{version1};

} // namespace

std::span<const std::string_view> schemaSteps()
{
    return steps;
}

int schemaVersion()
{
    return static_cast<int>(steps.size());
}
