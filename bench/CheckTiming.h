// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class PaintProbe;
class QLabel;
class QLineEdit;

// Takes the program, as a child would, into the times tables check; then answers two questions
// in three right, after a pause like a child's, and lets the third run out. On the frames the
// display gets it measures how long each question that ran out stood (its 6 seconds), and how
// late each next question was painted against when it was due: 3 seconds after the Enter, or
// 9 seconds after the question that ran out was painted.
class CheckTiming final : public QObject
{
public:
    CheckTiming(PaintProbe& probe, int questions, QObject* parent);

    void start();

private:
    void watch();
    void painted();
    void questionPainted(std::int64_t now);
    void pausePainted(std::int64_t now);
    void pressEnter();
    void report();
    void fail(const char* what);

    PaintProbe& m_probe;
    int m_questions;
    QLabel* m_question = nullptr;
    QLineEdit* m_answer = nullptr;
    QString m_lastText;
    int m_shown = 0;
    bool m_byEnter = false;
    std::int64_t m_shownAt = 0; // ns, the question's first frame
    std::int64_t m_dueAt = 0;   // ns, when the next question is due; 0 before the first
    std::vector<std::int64_t> m_holdErrors;
    std::vector<std::int64_t> m_lateness;
};
