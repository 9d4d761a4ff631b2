/*
 * Holds the four arithmetic operations in one constant table and finds an entry by its token or by
 * its sign. Both lookups share one search and return a pointer into the table, valid for the whole
 * run, or nullptr when no entry matches.
 */
#include "core/OperationTable.h"

#include "core/Module1.h"

#include <array>

namespace {

// "Numbers 1- 12" lacks the blank of the other captions; the screens show it as it stands.
constexpr std::array operations{
    Operation{Tokens::Add, "Addition", "+", "plus", "Numbers 1 - 10", "Numbers 1 - 20", 10, 20, true,
              [](double a, double b) { return a + b; }},
    Operation{Tokens::Subtract, "Subtraction", "-", "minus", "Numbers 1 - 10", "Numbers 1 - 20", 10, 20, false,
              [](double a, double b) { return a - b; }},
    Operation{Tokens::Multiply, "Multiplication", "X", "times", "Numbers 1 - 5", "Numbers 1- 12", 5, 12, true,
              [](double a, double b) { return a * b; }},
    Operation{Tokens::Divide, "Division", "/", "divided by", "Numbers 1 - 5", "Numbers 1- 12", 5, 12, false,
              [](double a, double b) { return a / b; }},
};

} // namespace

namespace {

template <typename Matches> const Operation* findWhere(Matches matches)
{
    // The first match wins, so tokens and signs must each stay unique in the table.
    for (const Operation& operation : operations) {
        if (matches(operation))
            return &operation;
    }
    return nullptr;
}

} // namespace

const Operation* findOperation(std::string_view token)
{
    return findWhere([token](const Operation& operation) { return operation.token == token; });
}

const Operation* findOperationBySign(std::string_view sign)
{
    // The comparison is exact: multiplication is found by a capital "X", not by "x" or "*".
    return findWhere([sign](const Operation& operation) { return operation.sign == sign; });
}
