// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResidentMemory.h"
#include "ScreenRig.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct DrillPlan
{
    QString operation;
    QString level;
    QString order; // none where the setup screen offers no order
};

// Mostly the short ranges (20 questions each), so that a thousand drills take a minute or so;
// every operation, level and order comes round in each cycle.
const std::array cycle{
    DrillPlan{u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s},
    DrillPlan{u"optDivide"_s, u"OptYoung"_s, {}},
    DrillPlan{u"optMultiply"_s, u"OptYoung"_s, u"OptAllRandom"_s},
    DrillPlan{u"optDivide"_s, u"OptYoung"_s, {}},
    DrillPlan{u"optAdd"_s, u"OptYoung"_s, u"OptAllRandom"_s},
    DrillPlan{u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s},
    DrillPlan{u"optDivide"_s, u"OptYoung"_s, {}},
    DrillPlan{u"optMultiply"_s, u"OptYoung"_s, u"OptAllRandom"_s},
    DrillPlan{u"optDivide"_s, u"OptYoung"_s, {}},
    DrillPlan{u"optMultiply"_s, u"OptOld"_s, u"OptAllRandom"_s},
    DrillPlan{u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s},
    DrillPlan{u"optDivide"_s, u"OptYoung"_s, {}},
    DrillPlan{u"optMultiply"_s, u"OptYoung"_s, u"OptAllRandom"_s},
    DrillPlan{u"optSubtract"_s, u"OptYoung"_s, {}},
    DrillPlan{u"optDivide"_s, u"OptYoung"_s, {}},
    DrillPlan{u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s},
    DrillPlan{u"optDivide"_s, u"OptYoung"_s, {}},
    DrillPlan{u"optMultiply"_s, u"OptYoung"_s, u"OptAllRandom"_s},
    DrillPlan{u"optDivide"_s, u"OptOld"_s, {}},
    DrillPlan{u"optAdd"_s, u"OptYoung"_s, u"OptInOrder"_s},
    DrillPlan{u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s},
    DrillPlan{u"optDivide"_s, u"OptYoung"_s, {}},
    DrillPlan{u"optMultiply"_s, u"OptYoung"_s, u"OptAllRandom"_s},
    DrillPlan{u"optDivide"_s, u"OptYoung"_s, {}},
    DrillPlan{u"optMultiply"_s, u"OptOld"_s, u"OptInOrder"_s},
};

// The longest ranges (380 questions) come round less often.
const std::array longRanges{
    DrillPlan{u"optAdd"_s, u"OptOld"_s, u"OptAllRandom"_s},
    DrillPlan{u"optSubtract"_s, u"OptOld"_s, {}},
};
constexpr int longRangeEvery = 250;

// What a child gets wrong, in turn: numbers that are not the answer, and things that are no
// number at all (an empty box, blanks, words, malformed texts, one too large for a double). The long
// number shrinks the answer box's font to its smallest.
struct Slip
{
    QString typed;
    bool wrongNumber;
};
const std::array slips{
    Slip{u"0"_s, true},    Slip{{}, false},      Slip{u"abc"_s, false},         Slip{u"999"_s, true},
    Slip{u"   "_s, false}, Slip{u"-3"_s, true},  Slip{u"1e999"_s, false},       Slip{u"2.5"_s, true},
    Slip{u"--6"_s, false}, Slip{u"7/"_s, false}, Slip{QString(12, u'9'), true},
};

// GCC says so with a macro, clang through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SOAK_UNDER_ADDRESS_SANITIZER)
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif

constexpr int drills = 1000;
// After every fourth drill the child practises the facts missed before starting over.
constexpr int practiseEvery = 4;
constexpr int warmUpDrills = 2 * static_cast<int>(cycle.size()); // every plan, the long ranges too
constexpr auto thinkingTime = 1500ms;
// Room for the allocator's own ups and downs; a leak of even a few hundred bytes a drill
// exceeds it over the drills after the warm-up.
constexpr std::int64_t allowedGrowth = 2 * 1024 * 1024;

const DrillPlan& planFor(int drill)
{
    const auto inLongTurn = static_cast<std::size_t>(drill % longRangeEvery);
    if (inLongTurn < longRanges.size())
        return longRanges[inLongTurn];
    return cycle[static_cast<std::size_t>(drill) % cycle.size()];
}

double mebibytes(std::int64_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

class Soak : public testing::Test
{
protected:
    // One whole drill: choice, setup, every question (with slips along the way), results, a
    // practice round if asked for, and Start Over. Returns the questions answered.
    int playDrill(const DrillPlan& plan, bool practise)
    {
        rig.startDrill(plan.operation, plan.level, plan.order);
        if (!rig.loaded(FormNames::frmMain)) {
            ADD_FAILURE() << "the drill did not start";
            return 0;
        }
        const int top = rig.state.TopNumber;
        int questions = 0;
        int wrongNumbers = 0;
        int slipsMade = 0;
        while (rig.loaded(FormNames::frmMain)) {
            if (questions % 5 == 2) {
                const Slip& slip = slips[m_nextSlip++ % slips.size()];
                const QString asked = rig.question();
                if (!slip.typed.isEmpty())
                    rig.type(FormNames::frmMain, slip.typed);
                rig.press(FormNames::frmMain, Qt::Key_Return);
                EXPECT_EQ(rig.question(), asked) << slip.typed.left(10).toStdString();
                wrongNumbers += slip.wrongNumber ? 1 : 0;
                ++slipsMade;
            }
            rig.clock.moment += thinkingTime;
            rig.answerRight(1);
            ++questions;
            // Lets the screens paint, as the event loop would between key presses.
            QCoreApplication::processEvents();
        }

        EXPECT_EQ(questions, (top - 1) * top);
        EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
        EXPECT_EQ(rig.messages.shown.size(), static_cast<std::size_t>(slipsMade));
        EXPECT_EQ(rig.state.ExtraTries, wrongNumbers);
        EXPECT_EQ(rig.state.ElapsedTime, questions * thinkingTime);
        // Each slip fell on a question of its own.
        EXPECT_EQ(rig.state.Misses.size(), static_cast<std::size_t>(wrongNumbers));
        rig.messages.shown.clear();
        if (practise && wrongNumbers > 0)
            questions += playPracticeRound(wrongNumbers);
        rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);
        QCoreApplication::processEvents();
        return questions;
    }

    // Practise These: each fact missed comes once; a wrong answer to the first leaves that one
    // fact for a next round. Returns the questions answered.
    int playPracticeRound(int missed)
    {
        rig.click(FormNames::frmTimeEnd, u"btnPractise"_s);
        if (!rig.loaded(FormNames::frmMain)) {
            ADD_FAILURE() << "the practice round did not start";
            return 0;
        }
        rig.type(FormNames::frmMain, u"0"_s); // no answer of these drills is 0
        rig.press(FormNames::frmMain, Qt::Key_Return);
        int questions = 0;
        while (rig.loaded(FormNames::frmMain)) {
            rig.clock.moment += thinkingTime;
            rig.answerRight(1);
            ++questions;
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(questions, missed);
        EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
        EXPECT_EQ(rig.state.ExtraTries, 1);
        EXPECT_EQ(rig.state.Misses.size(), 1u);
        EXPECT_EQ(rig.state.ElapsedTime, questions * thinkingTime);
        EXPECT_NE(rig.find<QWidget>(FormNames::frmTimeEnd, u"btnPractise"_s), nullptr);
        rig.messages.shown.clear();
        ++practiceRounds;
        return questions;
    }

    ScreenRig rig;
    int practiceRounds = 0;

private:
    std::size_t m_nextSlip = 0;
};

TEST_F(Soak, thousandWholeDrills_runBackToBackWithoutGrowing)
{
    const auto began = std::chrono::steady_clock::now();
    const std::int64_t first = residentBytes();
    std::int64_t warm = 0;
    long answered = 0;
    for (int drill = 0; drill < drills && !HasFailure(); ++drill) {
        if (drill == warmUpDrills)
            warm = residentBytes();
        answered += playDrill(planFor(drill), drill % practiseEvery == practiseEvery - 1);
    }
    const std::int64_t last = residentBytes();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::printf("soak: %d drills and %d practice rounds, %ld questions in %.1f s; resident set %.1f MiB at the start, "
                "%.1f MiB after "
                "%d drills, %.1f MiB at the end\n",
                drills, practiceRounds, answered, seconds, mebibytes(first), mebibytes(warm), warmUpDrills,
                mebibytes(last));
    ASSERT_GT(first, 0) << "the resident set size could not be read";
    if (underAddressSanitizer) {
        // Freed memory is held in quarantine there, so the resident set grows by design;
        // LeakSanitizer checks for leaks as the process ends.
        return;
    }
    EXPECT_LE(last - warm, allowedGrowth) << "grew by " << mebibytes(last - warm) << " MiB after the warm-up";
}

} // namespace
