// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon, drawn from its vector source at whatever size is asked for. The program
// sets it once, on the application, and every window takes it from there.
QIcon appIcon();
QPixmap appIconPixmap(QSize size);
