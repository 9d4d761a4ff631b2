// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtTranslations.h"

using namespace Qt::Literals::StringLiterals;

// The program is one file with Qt linked in, and no Qt installed beside it: Qt's translations of
// the program's languages are built into it (translations/CMakeLists.txt).
QString qtTranslationsFolder()
{
    return u":/qt-i18n"_s;
}
