// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Paths reach us in the system code page (the registry's ANSI calls, the calculator search), and
// every call that takes them must read them the same way: the wide text they stand for, or
// nothing when they hold a zero character or bytes that the code page cannot read.
std::optional<std::wstring> fromSystemCodePage(const std::string& text);
