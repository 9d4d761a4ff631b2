// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>

// What a control shows as its caption or text; empty for a control without one.
inline QString shownText(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return {};
}

// Whether the caption shows whole, judged by the toolkit's own size hints, not by the program's
// fitting.
inline bool showsWhole(const QWidget& widget)
{
    if (qobject_cast<const QRadioButton*>(&widget) || qobject_cast<const QGroupBox*>(&widget))
        return widget.sizeHint().width() <= widget.width() || widget.minimumSizeHint().width() <= widget.width();
    if (auto* label = qobject_cast<const QLabel*>(&widget); label && !label->text().isEmpty()) {
        double widestLine = 0;
        // With a buddy, an & marks the access key and is not shown.
        const QString shown = label->buddy()
                                  ? QString(label->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")))
                                  : label->text();
        for (const QString& line : shown.split(u'\n'))
            widestLine = std::max(widestLine, QFontMetricsF(label->font()).horizontalAdvance(line));
        const bool ownLines = widestLine <= label->width();
        return ownLines || (label->wordWrap() && label->heightForWidth(label->width()) <= label->height());
    }
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const QRect needed = button->fontMetrics().boundingRect(
            button->rect(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
        return button->rect().contains(needed);
    }
    return true;
}
