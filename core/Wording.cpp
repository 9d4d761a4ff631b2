// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Wording.h"

#include <array>

namespace {

// lupdate reads these two as Qt's QT_TRANSLATE_NOOP3 and QT_TRANSLATE_N_NOOP3 (told so by the
// translations' build), so the source texts below are the ones translators see; the core itself
// has no Qt.
constexpr WordsSource wordsSource(const char* context, const char* text, const char* comment)
{
    return {context, text, comment};
}

constexpr WordsSource countedWordsSource(const char* context, const char* text, const char* comment)
{
    return {context, text, comment};
}

struct Row
{
    Words words;
    WordsSource source; // also the English, unless the English of counted words differs from it
    // Counted words that English says in two ways: the singular, and the plural for every other count.
    std::string_view one = {};
    std::string_view many = {};
};

// "Numbers 1- 12" lacks the blank of the other captions; the screens show it as it stands.
constexpr std::array<Row, wordsCount> rows{{
    {Words::NeedANumber,
     wordsSource("Wording", "You need to enter a number!", "warning: the answer is empty or not a number")},
    {Words::TryAgain, wordsSource("Wording", "Try Again!", "warning: the answer is wrong")},
    {Words::Minutes, countedWordsSource("Wording", "%n minute(s)", "a time: \"1 minute\", \"2 minutes\""), "%n minute",
     "%n minutes"},
    {Words::Seconds, countedWordsSource("Wording", "%n second(s)", "a time: \"1 second\", \"2 seconds\""), "%n second",
     "%n seconds"},
    {Words::ExtraTries,
     countedWordsSource("Wording", "%n extra try(s)",
                        "the wrong answers of a drill: \"1 extra try\", \"2 extra tries\""),
     "%n extra try", "%n extra tries"},
    {Words::MoreMisses,
     countedWordsSource("Wording", "and %n more",
                        "the last line under a list of missed facts such as \"7 X 8 = 56\", counting the "
                        "ones not listed (always 2 or more); also read aloud at the end of the list")},
    {Words::ResultText,
     wordsSource("Wording", "It took you %1 and %2\nand %3\nto complete your Numbrio.",
                 "the results screen, three lines: %1 \"2 minutes\", %2 \"5 seconds\", %3 \"1 extra try\"")},
    {Words::SpokenClock,
     wordsSource("Wording", "%1 %2", "the clock, read to a blind child: %1 \"1 minute\", %2 \"15 seconds\"")},
    {Words::SpokenPlus, wordsSource("Wording", "%1 plus %2", "a question read aloud: 5 + 1")},
    {Words::SpokenMinus, wordsSource("Wording", "%1 minus %2", "a question read aloud: 9 - 2")},
    {Words::SpokenTimes, wordsSource("Wording", "%1 times %2", "a question read aloud: 7 X 8")},
    {Words::SpokenDividedBy, wordsSource("Wording", "%1 divided by %2", "a question read aloud: 12 / 3")},
    {Words::SpokenMiss,
     wordsSource("Wording", "%1 is %2", "a missed fact with its answer, read aloud: %1 \"7 times 8\", %2 \"56\"")},
    {Words::SpokenMissList,
     wordsSource("Wording", "%1, %2",
                 "the missed facts read aloud as one sentence: %1 the facts so far, %2 the next one")},
    {Words::SpokenMissListEnd,
     wordsSource("Wording", "%1, %2",
                 "the end of the missed facts read aloud: %1 the facts so far, %2 \"and 3 more\"")},
    {Words::Numbers1To5, wordsSource("Wording", "Numbers 1 - 5", "a level: the tables up to 5")},
    {Words::Numbers1To10, wordsSource("Wording", "Numbers 1 - 10", "a level: the tables up to 10")},
    {Words::Numbers1To12,
     wordsSource("Wording", "Numbers 1- 12", "a level: the tables up to 12 (the English lacks a blank)")},
    {Words::Numbers1To20, wordsSource("Wording", "Numbers 1 - 20", "a level: the tables up to 20")},
}};

// A row left out leaves a blank row at the end, whose id is the first; one too many does not compile.
constexpr bool oneRowPerIdInOrder()
{
    for (std::size_t at = 0; at < rows.size(); ++at) {
        if (rows[at].words != static_cast<Words>(at) || rows[at].source.text == nullptr)
            return false;
    }
    return true;
}
static_assert(oneRowPerIdInOrder(), "every id has its row, in the order of the ids");

const Row& rowOf(Words words)
{
    return rows.at(static_cast<std::size_t>(words));
}

class EnglishWording final : public Wording
{
public:
    std::string text(Words words) const override
    {
        const Row& row = rowOf(words);
        return std::string(row.one.empty() ? std::string_view(row.source.text) : row.one);
    }

    std::string counted(Words words, long long count) const override
    {
        const Row& row = rowOf(words);
        std::string form(count == 1 || row.many.empty() ? text(words) : std::string(row.many));
        if (const auto at = form.find("%n"); at != std::string::npos)
            form.replace(at, 2, std::to_string(count));
        return form;
    }
};

} // namespace

const WordsSource& sourceOf(Words words)
{
    return rowOf(words).source;
}

const Wording& englishWording()
{
    static const EnglishWording wording;
    return wording;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> pieces)
{
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < pieces.size()) {
            filled += *(pieces.begin() + index);
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}
