#include "core/OperationTable.h"

#include "core/Module1.h"

#include <array>

namespace {

// "Numbers 1- 12" lacks the blank of the other captions; the screens show it as it stands.
constexpr std::array operations{
    Operation{Tokens::Add, "Addition", "+", "Numbers 1 - 10", "Numbers 1 - 20", 10, 20, true,
              [](double a, double b) { return a + b; }},
    Operation{Tokens::Subtract, "Subtraction", "-", "Numbers 1 - 10", "Numbers 1 - 20", 10, 20, false,
              [](double a, double b) { return a - b; }},
    Operation{Tokens::Multiply, "Multiplication", "X", "Numbers 1 - 5", "Numbers 1- 12", 5, 12, true,
              [](double a, double b) { return a * b; }},
    Operation{Tokens::Divide, "Division", "/", "Numbers 1 - 5", "Numbers 1- 12", 5, 12, false,
              [](double a, double b) { return a / b; }},
};

} // namespace

const Operation* findOperation(std::string_view token)
{
    for (const Operation& operation : operations) {
        if (operation.token == token)
            return &operation;
    }
    return nullptr;
}
