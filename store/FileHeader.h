// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>

// What the first hundred bytes of a file say of it, read with plain file reads before SQLite
// opens it: a file SQLite cannot make sense of (a later Numbrio's schema) or one that is another
// program's is then never opened, checked or changed.
struct FileHeader
{
    bool exists = false;
    bool sqlite = false; // a whole header that begins "SQLite format 3"
    bool writeAheadLog = false;
    std::uint32_t userVersion = 0;
    std::uint32_t applicationId = 0;
    // Bytes the file says it holds (page size times pages), 0 where an old SQLite left the count
    // unkept: a file shorter than this was cut off while copied.
    std::uint64_t declaredSize = 0;
};

FileHeader readFileHeader(const std::filesystem::path& file);
