// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Watches every event of the program (it filters the application object) for the next paint
// of one widget, or of any widget, and reports it once the toolkit has painted that frame and
// handed it to the display.
class PaintProbe final : public QObject
{
public:
    using Painted = std::function<void()>;

    explicit PaintProbe(QObject* parent);

    // `painted` runs once, after the next paint of `widget` (of any widget when null).
    void afterNextPaint(const QObject* widget, Painted painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QObject* m_widget = nullptr;
    Painted m_painted;
};
