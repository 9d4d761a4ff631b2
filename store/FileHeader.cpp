// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FileHeader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace {

// SQLite's header is laid out in its file-format document: big-endian numbers at fixed offsets.
constexpr std::size_t headerSize = 100;
// The length is given because the zero byte at the end belongs to the signature; measured as a C
// string it would be 15 bytes.
constexpr std::string_view magic{"SQLite format 3\0", 16};
constexpr std::size_t writeVersionAt = 18; // 2 in both version bytes: write-ahead log
constexpr std::size_t userVersionAt = 60;
constexpr std::size_t applicationIdAt = 68;
constexpr std::size_t pageSizeAt = 16;    // two bytes; 1 stands for 65536
constexpr std::size_t changeCountAt = 24; // the page count is kept when this equals validForAt
constexpr std::size_t pageCountAt = 28;
constexpr std::size_t validForAt = 92;

// The bytes 00 00 01 02 give 1 * 256 + 2 = 258. Each is widened to 32 bits unsigned first, so
// shifting a high byte by 24 cannot overflow a signed int.
std::uint32_t bigEndianAt(const std::array<unsigned char, headerSize>& bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
}

} // namespace

// Does not report errors: a file that cannot be opened or is shorter than 100 bytes comes back
// with only `exists` set, and the fields after `sqlite` keep their defaults unless the signature
// matched.
FileHeader readFileHeader(const std::filesystem::path& file)
{
    FileHeader header;
    std::error_code error;
    header.exists = std::filesystem::exists(file, error);
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, headerSize> bytes{};
    if (!header.exists || !in.read(reinterpret_cast<char*>(bytes.data()), headerSize))
        return header;
    header.sqlite = std::equal(magic.begin(), magic.end(), bytes.begin(), [](char expected, unsigned char seen) {
        return static_cast<unsigned char>(expected) == seen;
    });
    if (!header.sqlite)
        return header;
    header.writeAheadLog = bytes[writeVersionAt] == 2 && bytes[writeVersionAt + 1] == 2;
    header.userVersion = bigEndianAt(bytes, userVersionAt);
    header.applicationId = bigEndianAt(bytes, applicationIdAt);
    const std::uint32_t pageSizeCode = std::uint32_t{bytes[pageSizeAt]} << 8 | bytes[pageSizeAt + 1];
    // 65536 does not fit in two bytes, hence the code 1; the bytes 10 00 are simply 4096. Held in
    // 64 bits, the size times the page count cannot overflow: 4096 * 25 pages declares 102400
    // bytes.
    const std::uint64_t pageSize = pageSizeCode == 1 ? 65536 : pageSizeCode;
    if (bigEndianAt(bytes, changeCountAt) == bigEndianAt(bytes, validForAt))
        header.declaredSize = pageSize * bigEndianAt(bytes, pageCountAt);
    return header;
}
