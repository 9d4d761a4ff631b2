// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

// Widgets need an application, on a screen of no one's: made by the first test that asks, which
// owns it while it runs.
inline std::unique_ptr<QApplication> widgetsApplication()
{
    if (QApplication::instance())
        return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "numbrio_platform_qt_tests";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}
