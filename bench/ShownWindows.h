// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

// The benchmark programs find the program's windows and controls by their names, as a child's
// keyboard would reach them, without any hook in the program itself.
namespace ShownWindows {

// The visible top-level window of that name, if there is one.
inline QWidget* window(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

// A control of the visible window of that name, if both are there.
template <typename Control> Control* controlOf(const QString& windowName, const QString& name)
{
    QWidget* shown = window(windowName);
    return shown ? shown->findChild<Control*>(name) : nullptr;
}

} // namespace ShownWindows
