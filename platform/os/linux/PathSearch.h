// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The full path of the first of `names` that is an executable file in a folder of $PATH, or the
// empty text. Names are tried in the order given, each through the whole of $PATH, so the
// order of `names` is a preference that the order of $PATH does not override. $PATH is read
// at each call.
std::string findOnPath(std::initializer_list<std::string_view> names);
