// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

class ProgramStarter;
class Registry;

// Reads one value of a registry key into KeyVal. True when it was read; on failure KeyVal is
// empty.
bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal);

// Starts the system-information tool that the registry names. False when there is none or it
// could not be started; the caller tells the user so.
bool StartSysInfo(Registry& registry, ProgramStarter& starter);
