// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ClassSharing.h"

#include <memory>
#include <string>

class WallClock;

// The store's sharing of the record at `recordPath` with its class, as the windows call it.
// Made, used and destroyed on ShareRunner's thread, which may outlast the program's windows by
// a moment at exit: it holds a share of the clock it dates with.
std::unique_ptr<ClassSharing> recordSharing(const std::string& recordPath, std::shared_ptr<const WallClock> wallClock);
