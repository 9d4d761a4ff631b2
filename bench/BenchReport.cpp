// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchReport.h"

#include "PaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

BenchReport::AfterFirstPaint& afterFirstPaint()
{
    static BenchReport::AfterFirstPaint run;
    return run;
}

constexpr auto recordOpening = std::chrono::seconds(1);

// From the environment: the program's command line takes only its own options.
int roundsAsked()
{
    return qEnvironmentVariableIntValue("NUMBRIO_BENCH_ROUNDS");
}

// The runs without a record have a message saying so; nobody is there to press OK.
class MessageDismisser final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                std::fprintf(stderr, "dismissed: %s\n", qPrintable(box->text()));
                QTimer::singleShot(0, box, &QMessageBox::accept);
            }
        }
        return false;
    }
};

// Reports when the first window is shown: the program's own work before it, the toolkit's
// drawing after it.
class FirstShowReporter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            BenchReport::line("first-show-ns", std::to_string(BenchReport::monotonicNanoseconds()).c_str());
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
};

// Runs as the application object is made, in the benchmark programs only: the program's own
// main() stays as it is.
void startProbe()
{
    BenchReport::line("toolkit-ready-ns", std::to_string(BenchReport::monotonicNanoseconds()).c_str());
    QCoreApplication::instance()->installEventFilter(new MessageDismisser(QCoreApplication::instance()));
    QCoreApplication::instance()->installEventFilter(new FirstShowReporter(QCoreApplication::instance()));
    auto* probe = new PaintProbe(QCoreApplication::instance());
    probe->afterNextPaint(nullptr, [probe] {
        BenchReport::line("first-paint-ns", std::to_string(BenchReport::monotonicNanoseconds()).c_str());
        const int rounds = roundsAsked();
        if (rounds > 0 && afterFirstPaint()) {
            // The record opens after the first paint; a drill begun before it is open is not kept,
            // and the answers would be timed without it. A child takes longer than this to start.
            QTimer::singleShot(recordOpening, probe, [probe, rounds] { afterFirstPaint()(*probe, rounds); });
        } else
            QCoreApplication::exit(0);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)

namespace BenchReport {

std::int64_t monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void line(const char* name, const char* values)
{
    std::printf("%s %s\n", name, values);
    std::fflush(stdout);
}

void setAfterFirstPaint(AfterFirstPaint run)
{
    afterFirstPaint() = std::move(run);
}

} // namespace BenchReport
