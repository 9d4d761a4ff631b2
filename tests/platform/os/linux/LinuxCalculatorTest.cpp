// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolsOnPath.h"

#include "platform/os/Calculator.h"

#include <vector>

namespace {

struct CalculatorCase
{
    std::vector<const char*> inA;
    std::vector<const char*> inB;
    const char* found; // in whichever folder holds it
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Null needs a word
// of its own, since a null char pointer must not be streamed.
void PrintTo(const CalculatorCase& c, std::ostream* out)
{
    *out << (c.found ? c.found : "none");
}

class Calculators : public ToolsOnPath, public testing::WithParamInterface<CalculatorCase>
{
};

// $PATH is "a:b".
TEST_P(Calculators, desktopCalculatorsArePreferredInOrder)
{
    std::string expected;
    for (const auto& [folderName, programs] : {std::pair{"a", GetParam().inA}, std::pair{"b", GetParam().inB}}) {
        for (const char* program : programs) {
            const std::string path = install(folderName, program);
            // The null check has to come first: a null pointer cannot be compared as a
            // std::string.
            if (GetParam().found && std::string(program) == GetParam().found)
                expected = path;
        }
    }
    // folder() makes b even when inB is empty, so both entries exist.
    setPath(folder("a") + ":" + folder("b"));
    EXPECT_EQ(findCalculator(), expected);
}

// Each preferred calculator sits in the later folder, next to the one it is preferred to.
INSTANTIATE_TEST_SUITE_P(Installations, Calculators,
                         testing::Values(CalculatorCase{{"kcalc"}, {"gnome-calculator"}, "gnome-calculator"},
                                         CalculatorCase{{"galculator"}, {"kcalc"}, "kcalc"},
                                         CalculatorCase{{"mate-calc"}, {"galculator"}, "galculator"},
                                         CalculatorCase{{"qalculate-gtk"}, {"mate-calc"}, "mate-calc"},
                                         CalculatorCase{{"xcalc"}, {"qalculate-gtk"}, "qalculate-gtk"},
                                         CalculatorCase{{"xcalc"}, {}, "xcalc"},
                                         CalculatorCase{{"bc", "calc"}, {}, nullptr}));

} // namespace
