// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// Draws the SVG built into the program onto transparent pixmaps: one of the size asked for, or a
// set of squares for an icon.
const QString iconSource = QStringLiteral(":/numbrio/numbrio.svg");

} // namespace

QPixmap appIconPixmap(QSize size)
{
    QPixmap pixmap(size);
    // A new pixmap's pixels are uninitialised and would show around the drawing.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(iconSource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon appIcon()
{
    QSvgRenderer renderer(iconSource);
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
