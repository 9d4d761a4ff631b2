// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/DrillRowText.h"

#include "core/drill/ClockText.h"
#include "core/drill/Module1.h"
#include "core/drill/NumberText.h"

#include <algorithm>
#include <optional>

// Turns one drill summary into display text, one string a column, with the words taken from the
// given Wording. drillRowText first settles whether the drill is a check, since that decides the
// table name, the extra tries and whether checkScoreNote is asked for a score. Notes are gathered
// last and joined into one string. Nothing is kept between calls.
std::string tableName(std::string_view operation, const Wording& wording)
{
    if (operation == Tokens::Add)
        return wording.text(Words::TableAddition);
    if (operation == Tokens::Subtract)
        return wording.text(Words::TableSubtraction);
    if (operation == Tokens::Multiply)
        return wording.text(Words::TableMultiplication);
    if (operation == Tokens::Divide)
        return wording.text(Words::TableDivision);
    return std::string(operation);
}

namespace {

std::optional<std::string> checkScoreNote(DrillId check, std::span<const CheckScore> scores, const Wording& wording)
{
    // Takes the first score with this drill's id; without one the caller adds no score note.
    const auto found = std::ranges::find(scores, check, &CheckScore::drill);
    if (found == scores.end())
        return std::nullopt;
    return fill(wording.text(Words::NoteCheckScore), {integerText(found->right), integerText(found->asked)});
}

} // namespace

DrillRowText drillRowText(const DrillSummary& drill, const Wording& wording, std::span<const CheckScore> scores)
{
    const bool check = drill.start.kind == DrillKind::Check;
    DrillRowText row;
    row.table = check ? wording.text(Words::TableCheck) : tableName(drill.start.operation, wording);
    row.numbers = fill(wording.text(Words::UpTo), {integerText(drill.start.topNumber)});
    row.order = wording.text(wentInOrder(drill.start) ? Words::OrderInOrder : Words::OrderRandom);
    row.time = clockText(drill.time);
    // A check never asks again, so it has no extra tries: its score is its note.
    row.extraTries = check ? std::string() : integerText(drill.extraTries);

    std::vector<std::string> notes;
    // The order of these steps is the order in the note: score, then practice or review, then left
    // early. An unfinished practice drill reads "practice, left early".
    if (const auto score = check ? checkScoreNote(drill.id, scores, wording) : std::nullopt)
        notes.push_back(*score);
    if (drill.start.kind == DrillKind::Practice)
        notes.push_back(wording.text(Words::NotePractice));
    if (drill.start.kind == DrillKind::Review)
        notes.push_back(wording.text(Words::NoteReview));
    if (!drill.finished)
        notes.push_back(wording.text(Words::NoteLeftEarly));
    // The separator depends on the text built so far, so it never leads, and a row without notes
    // stays empty.
    for (const std::string& note : notes)
        row.note += (row.note.empty() ? "" : ", ") + note;
    return row;
}
