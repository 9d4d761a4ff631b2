// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/OperationTable.h"

#include "core/drill/Module1.h"

#include <array>

namespace {

// Holds the arithmetic operations in one constant table and looks them up by token or by sign.
// Both lookups hand a predicate to the same linear search. The span and the pointers given out
// refer into the table itself, so they stay valid for the whole run and the caller frees nothing.
constexpr std::array operations{
    Operation{Tokens::Add, "Addition", "+", Words::SpokenPlus, Words::Numbers1To10, Words::Numbers1To20, 10, 20, false,
              [](double a, double b) { return a + b; }},
    Operation{Tokens::Subtract, "Subtraction", "-", Words::SpokenMinus, Words::Numbers1To10, Words::Numbers1To20, 10,
              20, true, [](double a, double b) { return a - b; }},
    Operation{Tokens::Multiply, "Multiplication", "X", Words::SpokenTimes, Words::Numbers1To5, Words::Numbers1To12, 5,
              12, false, [](double a, double b) { return a * b; }},
    Operation{Tokens::Divide, "Division", "/", Words::SpokenDividedBy, Words::Numbers1To5, Words::Numbers1To12, 5, 12,
              true, [](double a, double b) { return a / b; }},
};

} // namespace

namespace {

template <typename Matches> const Operation* findWhere(Matches matches)
{
    // Bound by reference: the address of a loop copy would dangle after the return.
    for (const Operation& operation : operations) {
        if (matches(operation))
            return &operation;
    }
    return nullptr;
}

} // namespace

std::span<const Operation> allOperations()
{
    return operations;
}

const Operation* findOperation(std::string_view token)
{
    return findWhere([token](const Operation& operation) { return operation.token == token; });
}

// "X" finds multiplication but "x" finds nothing, so callers must check for nullptr, as
// beginReview does.
const Operation* findOperationBySign(std::string_view sign)
{
    return findWhere([sign](const Operation& operation) { return operation.sign == sign; });
}
