// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The language to speak: the first of the user's languages that the program has a translation
// for, or English, the program's own, which is the empty text.
//
// `wanted` lists the user's languages, the most wanted first, as the system names them
// ("de-DE", "pt_BR", "fr"); `available` the translations, as "de" or "pt_BR". A language is
// taken with its region where the program has that ("pt_BR"), else on its own ("de" for
// "de-AT"), else in the region the program has ("pt_BR" for "pt-PT": closer than English).
// English in the list stops the search: the user would rather read English than what follows.
std::string chooseLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& available);
