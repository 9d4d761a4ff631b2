// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResidentMemory.h"

#include <unistd.h>

#include <fstream>

std::int64_t residentBytes()
{
    // statm counts pages: the whole size first, then the resident part.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident))
        return 0;
    return resident * ::sysconf(_SC_PAGESIZE);
}
