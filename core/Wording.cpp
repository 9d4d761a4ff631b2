// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Wording.h"

#include <array>

namespace {

// One row of the table below: an id with its English text. An empty `many` marks words that do not
// change with a count.
struct English
{
    Words words;
    std::string_view one;  // also the text of words that are not counted
    std::string_view many; // counted words: the plural, for every count but 1
};

// "Numbers 1- 12" lacks the blank of the other captions; the screens show it as it stands.
constexpr std::array english{
    English{Words::NeedANumber, "You need to enter a number!", {}},
    English{Words::TryAgain, "Try Again!", {}},
    English{Words::Minutes, "%n minute", "%n minutes"},
    English{Words::Seconds, "%n second", "%n seconds"},
    English{Words::ExtraTries, "%n extra try", "%n extra tries"},
    English{Words::MoreMisses, "and %n more", "and %n more"},
    English{Words::ResultText, "It took you %1 and %2\nand %3\nto complete your Numbrio.", {}},
    English{Words::SpokenClock, "%1 %2", {}},
    English{Words::SpokenPlus, "%1 plus %2", {}},
    English{Words::SpokenMinus, "%1 minus %2", {}},
    English{Words::SpokenTimes, "%1 times %2", {}},
    English{Words::SpokenDividedBy, "%1 divided by %2", {}},
    English{Words::SpokenMiss, "%1 is %2", {}},
    English{Words::SpokenMissList, "%1, %2", {}},
    English{Words::SpokenMissListEnd, "%1, %2", {}},
    English{Words::Numbers1To5, "Numbers 1 - 5", {}},
    English{Words::Numbers1To10, "Numbers 1 - 10", {}},
    English{Words::Numbers1To12, "Numbers 1- 12", {}},
    English{Words::Numbers1To20, "Numbers 1 - 20", {}},
    English{Words::StatusFluent, "fluent", {}},
    English{Words::StatusSlow, "slow", {}},
    English{Words::StatusMissed, "missed", {}},
    English{Words::StatusNotYetAsked, "not yet asked", {}},
    English{Words::CellName, "%1: %2", {}},
    English{Words::CountFluent, "%n fluent", "%n fluent"},
    English{Words::CountSlow, "%n slow", "%n slow"},
    English{Words::CountMissed, "%n missed", "%n missed"},
    English{Words::CountNotYetAsked, "%n not yet asked", "%n not yet asked"},
    English{Words::CountsLine, "%1, %2, %3, %4", {}},
    English{Words::TableAddition, "Addition", {}},
    English{Words::TableSubtraction, "Subtraction", {}},
    English{Words::TableMultiplication, "Multiplication", {}},
    English{Words::TableDivision, "Division", {}},
    English{Words::UpTo, "up to %1", {}},
    English{Words::OrderInOrder, "in order", {}},
    English{Words::OrderRandom, "random", {}},
    English{Words::NotePractice, "practice", {}},
    English{Words::NoteReview, "review", {}},
    English{Words::NoteLeftEarly, "left early", {}},
    English{Words::ChartSummary, "First time %1, best %2, latest %3.", {}},
    English{Words::ChartEmpty, "No finished drill of this table yet.", {}},
    English{Words::ReportTitle, "Numbrio: %1's progress", {}},
    English{Words::ReportWritten, "Written %1", {}},
    English{Words::ReportDrills, "Drills", {}},
    English{Words::ReportNoDrills, "No drills yet.", {}},
    English{Words::ReportChart, "%1 up to %2: drill times", {}},
    English{Words::ColumnWhen, "When", {}},
    English{Words::ColumnTable, "Table", {}},
    English{Words::ColumnNumbers, "Numbers", {}},
    English{Words::ColumnOrder, "Order", {}},
    English{Words::ColumnTime, "Time", {}},
    English{Words::ColumnExtraTries, "Extra tries", {}},
    English{Words::ColumnNote, "Note", {}},
    English{Words::CountDrills, "%n drill", "%n drills"},
};

// Searches the table from the start and returns a reference into it, valid for the whole run. A
// new id needs a row of its own, because one left out would read as the first row's text.
const English& englishOf(Words words)
{
    for (const English& entry : english) {
        if (entry.words == words)
            return entry;
    }
    return english.front(); // unreachable: every id has its row
}

// Serves the table through the Wording interface. It has no state of its own, so one shared object
// is enough.
class EnglishWording final : public Wording
{
public:
    // For counted words this gives the singular pattern with its %n still in place; counted() is
    // the one that puts the number in.
    std::string text(Words words) const override { return std::string(englishOf(words).one); }

    std::string counted(Words words, long long count) const override
    {
        const English& entry = englishOf(words);
        // Only 1 takes the singular, so zero gives "0 minutes". Words without a plural fall back
        // to their single text instead of an empty one.
        std::string form(count == 1 || entry.many.empty() ? entry.one : entry.many);
        // Replaces the first %n only, and a text without one is returned unchanged. For Minutes
        // and 15, "%n minutes" becomes "15 minutes".
        if (const auto at = form.find("%n"); at != std::string::npos)
            form.replace(at, 2, std::to_string(count));
        return form;
    }
};

} // namespace

const Wording& englishWording()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference, and it can serve as a default argument.
    static const EnglishWording wording;
    return wording;
}

// Copies the pattern and puts the first piece for %1, the second for %2, up to %9: "%1 times %2"
// with 7 and 8 gives "7 times 8". A translation may therefore reorder or repeat the markers.
// Pieces are not scanned again, so a "%2" inside a player's name stays as typed.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> pieces)
{
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // The null character stands in for the one past the end, so a % that closes the pattern is
        // copied as it is.
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // A marker without a piece stays in the text: "%3" with two pieces is copied as "%3". Only
        // one digit is read, so "%12" is the first piece followed by "2".
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < pieces.size()) {
            filled += *(pieces.begin() + index);
            // Steps onto the digit; the loop's own step then passes it, so the digit is not copied
            // as well.
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}
