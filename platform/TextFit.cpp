#include "platform/TextFit.h"

#include <QFontMetricsF>

namespace {

template <typename TooLarge>
QFont shrinkWhile(const QFont& design, TooLarge tooLarge)
{
    constexpr double smallestSize = 6.0;
    constexpr double step = 0.25;
    QFont font = design;
    while (font.pointSizeF() > smallestSize && tooLarge(QFontMetricsF(font)))
        font.setPointSizeF(font.pointSizeF() - step);
    return font;
}

} // namespace

QFont fontToFit(const QFont& design, const QString& text, int width)
{
    return shrinkWhile(design, [&](const QFontMetricsF& metrics) { return metrics.horizontalAdvance(text) > width; });
}

QFont fontToFitLines(const QFont& design, const QString& text, QSize box)
{
    // Text on one line shows whole as long as it is not cut at the sides; the large digits of
    // a question stand taller than their label's line box and still show whole.
    if (QFontMetricsF(design).horizontalAdvance(text) <= box.width())
        return design;
    const QRectF room(QPointF(0, 0), box);
    return shrinkWhile(design, [&](const QFontMetricsF& metrics) {
        return metrics.boundingRect(room, Qt::TextWordWrap, text).height() > box.height();
    });
}
