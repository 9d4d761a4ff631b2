// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

// The questions the record makers put in their records, as the drill asks them.
struct Question
{
    int a, b, answer;
};

// Every question of the operation shown with `sign`, Numbers 1 - `topNumber`.
inline std::vector<Question> questionsOf(std::string_view sign, int topNumber)
{
    std::vector<Question> questions;
    for (int first = 2; first <= topNumber; ++first) {
        for (int second = 1; second <= topNumber; ++second) {
            if (sign == "+")
                questions.push_back({first, second, first + second});
            else if (sign == "X")
                questions.push_back({first, second, first * second});
            else if (sign == "-")
                questions.push_back({first + second, first, second});
            else
                questions.push_back({first * second, first, second});
        }
    }
    return questions;
}
