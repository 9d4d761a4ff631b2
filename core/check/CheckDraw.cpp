// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/CheckDraw.h"

#include "core/check/CheckScore.h"
#include "core/drill/RandomSource.h"

#include <numeric>
#include <string>
#include <utility>

namespace {

// A fact without its order: low ≤ high.
struct FactPair
{
    int low = 0;
    int high = 0;
    int weight = 1;
};

// A square counts its number twice: 7 × 7 weighs 4, just as 7 × 8 does, and 2 × 2 weighs 1.
int weightOf(int low, int high)
{
    int weight = 1;
    for (const int table : {low, high}) {
        if (checkHardTable(table))
            weight *= checkHardTableWeight;
    }
    return weight;
}

std::vector<FactPair> everyPair()
{
    std::vector<FactPair> pairs;
    for (int low = checkLowestTable; low <= checkHighestTable; ++low) {
        // Starting at `low` lists each pair once, whatever its order: 11 tables give 66 pairs.
        for (int high = low; high <= checkHighestTable; ++high)
            pairs.push_back({low, high, weightOf(low, high)});
    }
    return pairs;
}

// Takes one pair out of `pairs`, each as likely as its weight.
FactPair takeWeighted(std::vector<FactPair>& pairs, RandomSource& random)
{
    const int total =
        std::accumulate(pairs.begin(), pairs.end(), 0, [](int sum, const FactPair& pair) { return sum + pair.weight; });
    // The pick walks along the weights laid end to end: with weights 1, 2, 4 a pick of 3 leaves 2
    // after the first pair and stops at the second. `pairs` must not be empty.
    int pick = random.pickBetween(1, total);
    auto chosen = pairs.begin();
    while (pick > chosen->weight) {
        pick -= chosen->weight;
        ++chosen;
    }
    const FactPair taken = *chosen;
    pairs.erase(chosen);
    return taken;
}

Fact drawFact(std::vector<FactPair>& pairs, RandomSource& random)
{
    FactPair pair = takeWeighted(pairs, random);
    // A square has no other order, so it uses no second random number.
    if (pair.low != pair.high && random.pickBetween(0, 1) == 1)
        std::swap(pair.low, pair.high);
    return Fact{pair.low, "X", pair.high, pair.low * pair.high};
}

} // namespace

bool checkHardTable(int table)
{
    return table == 6 || table == 7 || table == 8 || table == 9 || table == 12;
}

CheckDraw drawCheck(RandomSource& random)
{
    // Both parts draw from this one shrinking list, which keeps practice facts out of the check.
    // They take 28 of its 66 pairs, so it cannot run empty.
    std::vector<FactPair> pairs = everyPair();
    CheckDraw draw;
    for (int i = 0; i < checkPracticeQuestions; ++i)
        draw.practice.push_back(drawFact(pairs, random));
    for (int i = 0; i < checkQuestions; ++i)
        draw.questions.push_back(drawFact(pairs, random));
    return draw;
}
