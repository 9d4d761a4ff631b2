// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler toolkitHandler = nullptr;

// The offscreen platform has no stacking order and says so each time a window is brought
// forward: thousands of times in a soak, which would bury its report.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("does not support raise()")))
        return;
    toolkitHandler(type, context, message);
}

} // namespace

// The soak runs the screens on the offscreen platform, as the screen tests do.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkitHandler = qInstallMessageHandler(dropRaiseWarnings);
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
