// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>
#include <vector>

class QTimer;

// Once the record is open, presses Progress on the choice screen, as an adult would, and
// measures from the press to the first frame of the Progress window; then closes it and opens
// it again, as many times as asked. The first opening reads a record that no window has read.
class ProgressOpening final : public QObject
{
public:
    ProgressOpening(int openings, QObject* parent);

    void start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void waitForRecord();
    void open();
    void painted();
    void close();
    void report();
    void fail(const char* what);

    int m_openings;
    int m_waits = 0;
    bool m_watching = false;
    std::int64_t m_pressedAt = 0;
    std::vector<std::int64_t> m_times;
};
