// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The program's arguments as they were typed, in UTF-8, the program's name first. On Windows
// they are read from the wide command line, as Qt reads them for the window, so a name or a
// path outside the ANSI code page arrives whole; on Linux they are argv as it stands.
std::vector<std::string> programArguments(int argc, char* argv[]);
