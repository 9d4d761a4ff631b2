// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/ProgramArguments.h"

// Copies the `argc` arguments, leaving out the null pointer that ends argv.
std::vector<std::string> programArguments(int argc, char* argv[])
{
    return std::vector<std::string>(argv, argv + argc);
}
