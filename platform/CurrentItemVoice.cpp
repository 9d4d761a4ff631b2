// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CurrentItemVoice.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QTimer>

// Filters the view's events and, when focus arrives while accessibility is active, queues an
// announcement of the current cell. The view is the parent, so the filter is destroyed with it.
CurrentItemVoice::CurrentItemVoice(QAbstractItemView* view)
    : QObject(view)
    , m_view(view)
{
    view->installEventFilter(this);
}

bool CurrentItemVoice::eventFilter(QObject* watched, QEvent* event)
{
    // Qt announces the view itself once the focus has moved; the cell must come after that.
    if (watched == m_view && event->type() == QEvent::FocusIn && QAccessible::isActive())
        QTimer::singleShot(0, this, &CurrentItemVoice::announce);
    return QObject::eventFilter(watched, event);
}

void CurrentItemVoice::announce()
{
    const QModelIndex current = m_view->currentIndex();
    // The announcement was queued, so the focus may have moved on in the meantime, and an empty
    // view has no current cell.
    if (!m_view->hasFocus() || !current.isValid())
        return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(m_view);
    QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(m_view, QAccessible::Focus);
    // The event is sent for the view, and the child index is what points it at the cell.
    focus.setChild(view->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}
