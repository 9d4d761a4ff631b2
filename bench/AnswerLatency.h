// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>
#include <vector>

class PaintProbe;
class QLabel;
class QLineEdit;

// Takes the program, as a child would, into a drill of the 4th - 6th grade multiplication table
// in order; then answers right, pressing Enter after a pause each time, and measures from the
// press to the frame that shows the next question.
class AnswerLatency final : public QObject
{
public:
    AnswerLatency(PaintProbe& probe, int answers, QObject* parent);

    void start();

private:
    void typeNextAnswer();
    void pressEnter();
    void nextQuestionPainted();
    void fail(const char* what);

    PaintProbe& m_probe;
    int m_answers;
    QLabel* m_valueA = nullptr;
    QLabel* m_valueB = nullptr;
    QLineEdit* m_answer = nullptr;
    std::int64_t m_pressedAt = 0;
    std::vector<std::int64_t> m_latencies;
};
