// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A file name made from text that holds a person's typing ("Mia progress.html"), valid on every
// system the program runs on: each character some system forbids in a file name (/ \ : * ? " < >
// | and control characters) becomes "_", and the dots and blanks that Windows drops from a
// name's end go. UTF-8 in and out; every other character stays as it was.
std::string safeFileName(std::string_view text);
