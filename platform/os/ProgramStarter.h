// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

// Starts another program: the path names the program itself, with no arguments and no shell,
// so nothing in the path can make it run anything else.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    // In a normal, focused window. False when the program could not be started.
    virtual bool start(const std::string& path) = 0;
};

// The operating system's own way of starting programs.
std::unique_ptr<ProgramStarter> makeSystemProgramStarter();
