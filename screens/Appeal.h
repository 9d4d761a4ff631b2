// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The words to parents on the farewell splash and in the About box.
namespace Appeal {
QString toParents();
QString copyright();
QString maker();
} // namespace Appeal
