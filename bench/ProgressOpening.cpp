// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressOpening.h"

#include "BenchReport.h"
#include "ShownWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

using ShownWindows::controlOf;

namespace {

constexpr auto poll = 50ms;
constexpr int patientWaits = 200; // ten seconds for a large record's check on opening
constexpr auto betweenOpenings = 200ms;
constexpr auto patience = 10s;

// Registered with the report, which hands over to it after the first frame.
[[maybe_unused]] const bool registered = [] {
    BenchReport::setAfterFirstPaint(
        [](PaintProbe&, int openings) { (new ProgressOpening(openings, QCoreApplication::instance()))->start(); });
    return true;
}();

} // namespace

ProgressOpening::ProgressOpening(int openings, QObject* parent)
    : QObject(parent)
    , m_openings(openings)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void ProgressOpening::start()
{
    waitForRecord();
}

// Progress is offered once the record has opened beside the event loop.
void ProgressOpening::waitForRecord()
{
    auto* button = controlOf<QAbstractButton>(u"frmChoose"_s, u"btnProgress"_s);
    if (button && button->isEnabled())
        return open();
    if (++m_waits > patientWaits)
        return fail("Progress was never offered: the record did not open");
    QTimer::singleShot(poll, this, &ProgressOpening::waitForRecord);
}

void ProgressOpening::open()
{
    auto* button = controlOf<QAbstractButton>(u"frmChoose"_s, u"btnProgress"_s);
    if (!button)
        return fail("the choice screen is gone");
    m_watching = true;
    QTimer::singleShot(patience, this, [this, opened = m_times.size()] {
        if (m_times.size() == opened)
            fail("the Progress window was never painted");
    });
    m_pressedAt = BenchReport::monotonicNanoseconds();
    // The window is modal: click() returns only once it has been closed again.
    button->click();
    if (m_watching)
        return; // failed meanwhile
    if (static_cast<int>(m_times.size()) == m_openings)
        return report();
    QTimer::singleShot(betweenOpenings, this, &ProgressOpening::open);
}

bool ProgressOpening::eventFilter(QObject* watched, QEvent* event)
{
    if (m_watching && event->type() == QEvent::Paint) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window()->objectName() == u"frmProgress"_s) {
            m_watching = false;
            // As PaintProbe: the frame reaches the display once the repaint pass is over.
            QTimer::singleShot(0, this, &ProgressOpening::painted);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ProgressOpening::painted()
{
    m_times.push_back(BenchReport::monotonicNanoseconds() - m_pressedAt);
    // What the window showed, so the figure is known to come from the record's facts.
    if (m_times.size() == 1) {
        if (auto* counts = controlOf<QLabel>(u"frmProgress"_s, u"lblCountsMultiply"_s))
            BenchReport::line("progress-multiplication", counts->text().toUtf8().constData());
    }
    QTimer::singleShot(0, this, &ProgressOpening::close);
}

void ProgressOpening::close()
{
    auto* button = controlOf<QAbstractButton>(u"frmProgress"_s, u"btnClose"_s);
    if (!button)
        return fail("the Progress window has no Close button");
    button->click();
}

void ProgressOpening::report()
{
    std::string figures;
    for (const std::int64_t time : m_times)
        figures += std::to_string(time / 1000) + ' ';
    BenchReport::line("progress-open-us", figures.c_str());
    QCoreApplication::exit(0);
}

void ProgressOpening::fail(const char* what)
{
    std::fprintf(stderr, "progress opening: %s\n", what);
    QCoreApplication::exit(1);
}
