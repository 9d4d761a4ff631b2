// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The path itself when a file exists there, else the empty text.
std::string fileTest(const std::string& path);
