// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FirstPaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

// Waits as an event filter for the window's first paint, queues the callback and then removes
// itself; the window owns it until then.
class PaintWatch final : public QObject
{
public:
    PaintWatch(QWidget* window, std::function<void()> then)
        : QObject(window)
        , m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // The callback is moved into the timer because this object may be gone when it runs.
            // The window is the timer's context, so a window destroyed first cancels the call.
            watched->removeEventFilter(this);
            // Queued, so the paint under way finishes and reaches the screen first.
            QTimer::singleShot(0, parent(), [then = std::move(m_then)] { then(); });
            deleteLater();
        }
        // The paint must still reach the window.
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_done = false;
};

} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> then)
{
    new PaintWatch(window, std::move(then));
}
