#include "platform/AppInfo.h"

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
    return QStringLiteral("Version %1.%2.%3").arg(versionMajor()).arg(versionMinor()).arg(versionRevision());
}

} // namespace AppInfo
