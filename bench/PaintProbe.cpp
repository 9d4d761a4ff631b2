// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

PaintProbe::PaintProbe(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void PaintProbe::afterNextPaint(const QObject* widget, Painted painted)
{
    m_widget = widget;
    m_painted = std::move(painted);
}

bool PaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (m_painted && event->type() == QEvent::Paint && (!m_widget || watched == m_widget)) {
        // The paint event comes before the widget draws; the frame reaches the display when
        // the toolkit's repaint pass has drawn every widget of the window and flushed it. A
        // zero timer runs once that pass is over.
        QTimer::singleShot(0, this, std::exchange(m_painted, {}));
    }
    return QObject::eventFilter(watched, event);
}
