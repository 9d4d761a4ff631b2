// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppInfo.h"

#include <QCoreApplication>

namespace AppInfo {

QString title()
{
    return QStringLiteral("Numbrio");
}

int versionMajor()
{
    return NUMBRIO_VERSION_MAJOR;
}

int versionMinor()
{
    return NUMBRIO_VERSION_MINOR;
}

int versionRevision()
{
    return NUMBRIO_VERSION_PATCH;
}

QString versionText()
{
    // Each arg() fills the lowest-numbered marker left, so the calls must stay in this order,
    // while a translation is free to move the markers about.
    return QCoreApplication::translate("AppInfo", "Version %1.%2.%3")
        .arg(versionMajor())
        .arg(versionMinor())
        .arg(versionRevision());
}

} // namespace AppInfo
