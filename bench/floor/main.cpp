// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: the least a Qt Widgets program does to put one window of the choice screen's size
// on the screen. The benchmark's probe is linked into it as into Numbrio.
//
// With --label the window also shows one line of text, which makes the toolkit start its font
// system as any window with words must; the benchmark shows it for comparison only.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    // The choice screen's client area: 4500 x 2970 twips at 15 twips a pixel.
    window.resize(300, 198);
    if (QApplication::arguments().contains(QStringLiteral("--label")))
        new QLabel(QStringLiteral("Choose a Table"), &window);
    window.show();
    return application.exec();
}
