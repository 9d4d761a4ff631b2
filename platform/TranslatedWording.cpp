// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TranslatedWording.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <climits>

namespace {

struct Source
{
    const char* text;
    const char* comment; // tells translators where the words stand, and keeps equal texts apart
};

struct Entry
{
    Words words;
    Source source;
};

// The source texts for lupdate, in the context "Wording". Each is the English text the core
// has for these words, except the counted ones: one source text stands for every plural form.
constexpr std::array entries{
    Entry{Words::NeedANumber,
          QT_TRANSLATE_NOOP3("Wording", "You need to enter a number!", "warning: the answer is empty or not a number")},
    Entry{Words::TryAgain, QT_TRANSLATE_NOOP3("Wording", "Try Again!", "warning: the answer is wrong")},
    Entry{Words::Minutes, QT_TRANSLATE_N_NOOP3("Wording", "%n minute(s)", "a time: \"1 minute\", \"2 minutes\"")},
    Entry{Words::Seconds, QT_TRANSLATE_N_NOOP3("Wording", "%n second(s)", "a time: \"1 second\", \"2 seconds\"")},
    Entry{Words::ExtraTries, QT_TRANSLATE_N_NOOP3("Wording", "%n extra try(s)",
                                                  "the wrong answers of a drill: \"1 extra try\", \"2 extra tries\"")},
    Entry{Words::MoreMisses,
          QT_TRANSLATE_N_NOOP3("Wording", "and %n more",
                               "the last line under a list of missed facts such as \"7 X 8 = 56\", counting the "
                               "ones not listed (always 2 or more); also read aloud at the end of the list")},
    Entry{
        Words::ResultText,
        QT_TRANSLATE_NOOP3("Wording", "It took you %1 and %2\nand %3\nto complete your Numbrio.",
                           "the results screen, three lines: %1 \"2 minutes\", %2 \"5 seconds\", %3 \"1 extra try\"")},
    Entry{
        Words::SpokenClock,
        QT_TRANSLATE_NOOP3("Wording", "%1 %2", "the clock, read to a blind child: %1 \"1 minute\", %2 \"15 seconds\"")},
    Entry{Words::SpokenPlus, QT_TRANSLATE_NOOP3("Wording", "%1 plus %2", "a question read aloud: 5 + 1")},
    Entry{Words::SpokenMinus, QT_TRANSLATE_NOOP3("Wording", "%1 minus %2", "a question read aloud: 9 - 2")},
    Entry{Words::SpokenTimes, QT_TRANSLATE_NOOP3("Wording", "%1 times %2", "a question read aloud: 7 X 8")},
    Entry{Words::SpokenDividedBy, QT_TRANSLATE_NOOP3("Wording", "%1 divided by %2", "a question read aloud: 12 / 3")},
    Entry{Words::SpokenMiss,
          QT_TRANSLATE_NOOP3("Wording", "%1 is %2",
                             "a missed fact with its answer, read aloud: %1 \"7 times 8\", %2 \"56\"")},
    Entry{Words::SpokenMissList,
          QT_TRANSLATE_NOOP3("Wording", "%1, %2",
                             "the missed facts read aloud as one sentence: %1 the facts so far, %2 the next one")},
    Entry{Words::SpokenMissListEnd,
          QT_TRANSLATE_NOOP3("Wording", "%1, %2",
                             "the end of the missed facts read aloud: %1 the facts so far, %2 \"and 3 more\"")},
    Entry{Words::Numbers1To5, QT_TRANSLATE_NOOP3("Wording", "Numbers 1 - 5", "a level: the tables up to 5")},
    Entry{Words::Numbers1To10, QT_TRANSLATE_NOOP3("Wording", "Numbers 1 - 10", "a level: the tables up to 10")},
    Entry{Words::Numbers1To12,
          QT_TRANSLATE_NOOP3("Wording", "Numbers 1- 12", "a level: the tables up to 12 (the English lacks a blank)")},
    Entry{Words::Numbers1To20, QT_TRANSLATE_NOOP3("Wording", "Numbers 1 - 20", "a level: the tables up to 20")},
    Entry{Words::StatusFluent,
          QT_TRANSLATE_NOOP3("Wording", "fluent", "a fact's standing: answered right at once, quickly, lately")},
    Entry{Words::StatusSlow, QT_TRANSLATE_NOOP3("Wording", "slow", "a fact's standing: right, but not yet quick")},
    Entry{Words::StatusMissed, QT_TRANSLATE_NOOP3("Wording", "missed", "a fact's standing: wrong at its latest try")},
    Entry{Words::StatusNotYetAsked, QT_TRANSLATE_NOOP3("Wording", "not yet asked", "a fact's standing: never asked")},
    Entry{Words::CellName,
          QT_TRANSLATE_NOOP3("Wording", "%1: %2",
                             "a cell of the progress grid read aloud: %1 \"7 times 8\", %2 its standing \"fluent\"")},
    Entry{Words::CountFluent,
          QT_TRANSLATE_N_NOOP3("Wording", "%n fluent", "above the grid: how many facts are fluent")},
    Entry{Words::CountSlow, QT_TRANSLATE_N_NOOP3("Wording", "%n slow", "above the grid: how many facts are slow")},
    Entry{Words::CountMissed,
          QT_TRANSLATE_N_NOOP3("Wording", "%n missed", "above the grid: how many facts are missed")},
    Entry{Words::CountNotYetAsked,
          QT_TRANSLATE_N_NOOP3("Wording", "%n not yet asked", "above the grid: how many facts were never asked")},
    Entry{
        Words::CountsLine,
        QT_TRANSLATE_NOOP3("Wording", "%1, %2, %3, %4",
                           "above the grid: %1 \"3 fluent\", %2 \"1 slow\", %3 \"2 missed\", %4 \"94 not yet asked\"")},
    Entry{Words::TableAddition, QT_TRANSLATE_NOOP3("Wording", "Addition", "a table in the drills list")},
    Entry{Words::TableSubtraction, QT_TRANSLATE_NOOP3("Wording", "Subtraction", "a table in the drills list")},
    Entry{Words::TableMultiplication, QT_TRANSLATE_NOOP3("Wording", "Multiplication", "a table in the drills list")},
    Entry{Words::TableDivision, QT_TRANSLATE_NOOP3("Wording", "Division", "a table in the drills list")},
    Entry{Words::UpTo, QT_TRANSLATE_NOOP3("Wording", "up to %1", "the numbers of a drill: %1 its top number")},
    Entry{Words::OrderInOrder, QT_TRANSLATE_NOOP3("Wording", "in order", "the order of a drill's questions")},
    Entry{Words::OrderRandom, QT_TRANSLATE_NOOP3("Wording", "random", "the order of a drill's questions")},
    Entry{Words::NotePractice,
          QT_TRANSLATE_NOOP3("Wording", "practice", "a note in the drills list: a round of missed facts")},
    Entry{Words::NoteReview, QT_TRANSLATE_NOOP3("Wording", "review", "a note in the drills list: a review round")},
    Entry{Words::NoteLeftEarly,
          QT_TRANSLATE_NOOP3("Wording", "left early", "a note in the drills list: the child pressed Exit")},
    Entry{Words::ChartSummary,
          QT_TRANSLATE_NOOP3("Wording", "First time %1, best %2, latest %3.",
                             "the chart of drill times in words: %1, %2, %3 times such as \"2:05\"")},
    Entry{Words::ChartEmpty,
          QT_TRANSLATE_NOOP3("Wording", "No finished drill of this table yet.", "the chart of drill times, empty")},
    Entry{Words::ReportTitle,
          QT_TRANSLATE_NOOP3("Wording", "Numbrio: %1's progress", "the saved report's title: %1 the player's name")},
    Entry{Words::ReportWritten,
          QT_TRANSLATE_NOOP3("Wording", "Written %1", "the saved report: %1 the date and time it was saved")},
    Entry{Words::ReportDrills, QT_TRANSLATE_NOOP3("Wording", "Drills", "the saved report: heading of the drills")},
    Entry{Words::ReportNoDrills, QT_TRANSLATE_NOOP3("Wording", "No drills yet.", "the saved report, without drills")},
    Entry{Words::ReportChart,
          QT_TRANSLATE_NOOP3("Wording", "%1 up to %2: drill times",
                             "the saved report: heading of a chart, %1 \"Multiplication\", %2 \"12\"")},
    Entry{Words::ColumnWhen, QT_TRANSLATE_NOOP3("Wording", "When", "a column of the drills: date and time")},
    Entry{Words::ColumnTable, QT_TRANSLATE_NOOP3("Wording", "Table", "a column of the drills")},
    Entry{Words::ColumnNumbers, QT_TRANSLATE_NOOP3("Wording", "Numbers", "a column of the drills: \"up to 12\"")},
    Entry{Words::ColumnOrder, QT_TRANSLATE_NOOP3("Wording", "Order", "a column of the drills")},
    Entry{Words::ColumnTime, QT_TRANSLATE_NOOP3("Wording", "Time", "a column of the drills")},
    Entry{Words::ColumnExtraTries, QT_TRANSLATE_NOOP3("Wording", "Extra tries", "a column of the drills")},
    Entry{Words::ColumnNote, QT_TRANSLATE_NOOP3("Wording", "Note", "a column of the drills")},
    Entry{Words::CountDrills,
          QT_TRANSLATE_N_NOOP3("Wording", "%n drill(s)", "how many drills a player has: \"1 drill\", \"2 drills\"")},
};

const Source& sourceOf(Words words)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [words](const Entry& entry) { return entry.words == words; });
    Q_ASSERT(found != entries.end());
    return found->source;
}

} // namespace

std::string TranslatedWording::text(Words words) const
{
    const Source& source = sourceOf(words);
    return QCoreApplication::translate("Wording", source.text, source.comment).toStdString();
}

std::string TranslatedWording::counted(Words words, long long count) const
{
    const Source& source = sourceOf(words);
    const int n = static_cast<int>(std::clamp<long long>(count, INT_MIN, INT_MAX));
    const QString translated = QCoreApplication::translate("Wording", source.text, source.comment, n);
    // Without a translation Qt gives back the source text with the count written in; the
    // English singular and plural are the core's.
    QString untranslated = QString::fromUtf8(source.text);
    untranslated.replace(QStringLiteral("%n"), QString::number(n));
    return translated == untranslated ? englishWording().counted(words, count) : translated.toStdString();
}
