// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Appeal.h"

#include <QCoreApplication>

namespace Appeal {

// Looks up each text in the "Appeal" translation context at every call, so a translator installed
// later shows in the next call's result.
QString toParents()
{
    return QCoreApplication::translate("Appeal", "Numbrio is free. If it helps your child, please support its makers "
                                                 "with a voluntary contribution.");
}

QString copyright()
{
    return QCoreApplication::translate("Appeal", "Copyright \u00a9 2026");
}

QString maker()
{
    return QCoreApplication::translate("Appeal", "The Numbrio developers");
}

} // namespace Appeal
