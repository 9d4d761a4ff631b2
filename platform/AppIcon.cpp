/*
 * Renders the SVG resource into transparent pixmaps and gathers seven square ones, from 16 to 256
 * pixels, into one icon.
 */
#include "platform/AppIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

const QString iconSource = QStringLiteral(":/numbrio/numbrio.svg");

} // namespace

QPixmap appIconPixmap(QSize size)
{
    QPixmap pixmap(size);
    // A new pixmap starts with undefined content.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(iconSource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon appIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(appIconPixmap(QSize(side, side)));
    return icon;
}
