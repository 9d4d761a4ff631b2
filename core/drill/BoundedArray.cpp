// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/BoundedArray.h"

#include <algorithm>
#include <cassert>
#include <utility>

// Keeps its cells in a zero-based vector and reaches one by subtracting the lower bound from the
// index. The upper bound is not stored but follows from the cell count, so lower bound 1 with 12
// cells gives 12.
BoundedArray::BoundedArray(std::int16_t lowerBound, std::vector<std::int16_t> cells)
    : m_lowerBound(lowerBound)
    , m_cells(std::move(cells))
{}

std::int16_t BoundedArray::upperBound() const
{
    return static_cast<std::int16_t>(m_lowerBound + static_cast<int>(m_cells.size()) - 1);
}

std::int16_t BoundedArray::at(std::int16_t index) const
{
    assert(index >= m_lowerBound && index <= upperBound());
    return m_cells.at(static_cast<std::size_t>(index - m_lowerBound));
}

void BoundedArray::set(std::int16_t index, std::int16_t value)
{
    assert(index >= m_lowerBound && index <= upperBound());
    m_cells.at(static_cast<std::size_t>(index - m_lowerBound)) = value;
}

void BoundedArray::resize(std::int16_t lowerBound, std::int16_t upperBound)
{
    m_lowerBound = lowerBound;
    // Both bounds count, so 0 to 12 makes 13 cells; an upper bound below the lower makes none.
    m_cells.assign(static_cast<std::size_t>(std::max(0, upperBound - lowerBound + 1)), 0);
}

void BoundedArray::resizeKeeping(std::int16_t upperBound)
{
    m_cells.resize(static_cast<std::size_t>(std::max(0, upperBound - m_lowerBound + 1)), 0);
}
