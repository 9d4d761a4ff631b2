// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of Qt's own translations (qtbase_de.qm...), which name what Qt itself shows: the
// standard buttons, a text box's context menu. Each system has its own form of this function
// (linux/, win/).
QString qtTranslationsFolder();
