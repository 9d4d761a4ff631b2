// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// An array of 16-bit numbers whose indices run from a lower to an upper bound, as the
// number pool needs: filled from index 1, rebuilt from index 0.
class BoundedArray
{
public:
    BoundedArray() = default;
    BoundedArray(std::int16_t lowerBound, std::vector<std::int16_t> cells);

    std::int16_t lowerBound() const { return m_lowerBound; }
    // An empty array has its upper bound one below its lower bound.
    std::int16_t upperBound() const;
    std::int16_t at(std::int16_t index) const;
    void set(std::int16_t index, std::int16_t value);

    // Bounds lower..upper, every cell 0.
    void resize(std::int16_t lowerBound, std::int16_t upperBound);
    // Moves the upper bound, keeping the cells that stay.
    void resizeKeeping(std::int16_t upperBound);

    const std::vector<std::int16_t>& cells() const { return m_cells; }
    bool operator==(const BoundedArray&) const = default;

private:
    std::int16_t m_lowerBound = 1;
    std::vector<std::int16_t> m_cells;
};
