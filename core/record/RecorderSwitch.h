// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/ProgressRecord.h"

// Hands the drill's calls on to the recorder in use: none until the record opens, which is after
// the first window shows, so the program starts as quickly as it did without one.
class RecorderSwitch final : public DrillRecorder
{
public:
    void use(DrillRecorder& recorder) { m_recorder = &recorder; }

    void drillBegan(const DrillStart& start) override { m_recorder->drillBegan(start); }
    void answered(const Fact& fact, const Attempt& attempt) override { m_recorder->answered(fact, attempt); }
    void drillEnded(bool finished, std::chrono::milliseconds time, int extraTries) override
    {
        m_recorder->drillEnded(finished, time, extraTries);
    }

private:
    DrillRecorder* m_recorder = &noRecorder();
};
