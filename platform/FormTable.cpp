// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FormTable.h"

#include <cmath>

// Rounds to the nearest pixel, not down: 100 twips give 7.
int pixelsFromTwips(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}
