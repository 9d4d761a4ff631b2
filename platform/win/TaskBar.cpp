// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TaskBar.h"

#include <QPointer>
#include <QWidget>

// Windows draws tool windows with a thin caption of their own. A window owned by another one
// keeps the full caption of a dialog and gets no task-bar button, so these windows are owned by
// one hidden window that is never shown.

namespace {

QWidget& hiddenOwner()
{
    static QPointer<QWidget> owner;
    if (!owner) {
        owner = new QWidget;
        owner->winId(); // owned windows need their owner's system window
    }
    return *owner;
}

} // namespace

Qt::WindowType offTaskBarWindowType()
{
    return Qt::Dialog;
}

void keepOffTaskBar(QWidget& window)
{
    window.setParent(&hiddenOwner(), window.windowFlags());
}
