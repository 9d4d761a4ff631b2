// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RecordFacts.h"

#include "store/Database.h"

#include <charconv>

// Keeps the record's facts about itself as text under a name, one row per name, so setting a name
// again replaces its value. A missing name reads as nullopt, or as the caller's default when a
// number is asked for.
std::optional<std::string> recordFact(Database& db, const std::string& name)
{
    Statement select(db, "SELECT value FROM record_facts WHERE name = ?1");
    select.bind(1, name);
    return select.step() ? std::optional(select.text(0)) : std::nullopt;
}

std::int64_t recordNumber(Database& db, const std::string& name, std::int64_t otherwise)
{
    const std::optional<std::string> text = recordFact(db, name);
    std::int64_t number = otherwise;
    // from_chars leaves number untouched on text that does not begin with a number or overflows,
    // so otherwise stands then too; "12x" gives 12.
    if (text)
        std::from_chars(text->data(), text->data() + text->size(), number);
    return number;
}

void setRecordFact(Database& db, const std::string& name, const std::string& value)
{
    Statement upsert(db, "INSERT OR REPLACE INTO record_facts (name, value) VALUES (?1, ?2)");
    upsert.bind(1, name).bind(2, value).run();
}

void forgetRecordFact(Database& db, const std::string& name)
{
    Statement remove(db, "DELETE FROM record_facts WHERE name = ?1");
    remove.bind(1, name).run();
}
