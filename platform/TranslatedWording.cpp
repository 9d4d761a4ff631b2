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
