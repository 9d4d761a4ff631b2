#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon, drawn from its vector source at whatever size is asked for.
QIcon appIcon();
QPixmap appIconPixmap(QSize size);
