// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A question that got at least one wrong answer, with the answer it should have had.
struct Miss
{
    int a = 0;
    std::string sign; // as the question showed it: "X", "/", "+", "-"
    int b = 0;
    int answer = 0;

    bool operator==(const Miss&) const = default;
};

// The questions a drill got wrong, each once, in the order they were first missed. It lives in
// memory only, like everything the program knows.
class MissedFacts
{
public:
    // A wrong answer to a × b: a new entry the first time, nothing more after that.
    void add(int a, std::string_view sign, int b, int answer);
    void clear() { m_facts.clear(); }

    bool empty() const { return m_facts.empty(); }
    std::size_t size() const { return m_facts.size(); }
    const Miss& at(std::size_t index) const { return m_facts.at(index); }
    const std::vector<Miss>& facts() const { return m_facts; }

    bool operator==(const MissedFacts&) const = default;

private:
    std::vector<Miss> m_facts;
};

// How a list of at most `lines` lines shows `count` misses: all of them where they fit, else
// the first ones and a last line that counts the rest.
struct MissListing
{
    std::size_t shown = 0;
    std::size_t more = 0;
};
MissListing listMisses(std::size_t count, std::size_t lines);
