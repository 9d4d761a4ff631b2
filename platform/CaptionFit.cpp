// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CaptionFit.h"

#include "platform/CaptionButton.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr double smallestSize = 6.0;
constexpr double step = 0.25;

// Of the widest line, for a text that breaks its lines itself.
double textWidth(const QWidget& control, const QString& text)
{
    const QFontMetricsF metrics(control.font());
    double widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    return widest;
}

bool labelShowsWhole(const QLabel& label)
{
    if (label.text().isEmpty())
        return true;
    const QRect room = label.contentsRect();
    if (textWidth(label, label.text()) <= room.width())
        return true; // one line: large digits may stand taller than the line box and still show whole
    return label.wordWrap() && label.heightForWidth(room.width()) <= room.height();
}

bool editShowsWhole(const QLineEdit& edit)
{
    // The box's frame and the margin it keeps inside it.
    constexpr int innerMargin = 2;
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
    return textWidth(edit, edit.text()) <= edit.contentsRect().width() - 2 * (frame + innerMargin);
}

} // namespace

bool captionShowsWhole(const QWidget& control)
{
    if (auto* option = qobject_cast<const QRadioButton*>(&control))
        return option->sizeHint().width() <= option->width();
    if (auto* box = qobject_cast<const QCheckBox*>(&control))
        return box->sizeHint().width() <= box->width();
    if (auto* button = qobject_cast<const CaptionButton*>(&control))
        return button->captionShowsWhole();
    if (auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->minimumSizeHint().width() <= frame->width();
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return labelShowsWhole(*label);
    if (auto* edit = qobject_cast<const QLineEdit*>(&control))
        return editShowsWhole(*edit);
    return true;
}

void fitCaption(QWidget& control, const QFont& design)
{
    control.setFont(design);
    if (captionShowsWhole(control) || design.pointSizeF() <= smallestSize)
        return;

    // The largest size, in steps down from the design size, at which the caption shows whole:
    // found by halving, since a caption that fits at one size fits at every smaller one. Each
    // trial is a relayout, and the answer box asks at every keystroke.
    QFont font = design;
    const auto sizeAt = [&](int steps) { return design.pointSizeF() - steps * step; };
    int fits = static_cast<int>((design.pointSizeF() - smallestSize) / step); // smallest size: taken as fitting
    int tooLarge = 0;
    while (fits - tooLarge > 1) {
        const int middle = (fits + tooLarge) / 2;
        font.setPointSizeF(sizeAt(middle));
        control.setFont(font);
        (captionShowsWhole(control) ? fits : tooLarge) = middle;
    }
    font.setPointSizeF(sizeAt(fits));
    control.setFont(font);
}
