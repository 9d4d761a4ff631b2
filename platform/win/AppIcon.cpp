// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppIcon.h"

#include <QString>

// On Windows the icon comes as bitmaps, drawn from the vector source when the program is built,
// so the program needs no SVG renderer of its own.

namespace {

const int bitmapSides[] = {16, 24, 32, 48, 64, 128, 256};

QString bitmap(int side)
{
    return QStringLiteral(":/numbrio/icons/%1.png").arg(side);
}

} // namespace

QPixmap appIconPixmap(QSize size)
{
    return QPixmap(bitmap(256)).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon appIcon()
{
    QIcon icon;
    for (int side : bitmapSides)
        icon.addFile(bitmap(side), QSize(side, side));
    return icon;
}
