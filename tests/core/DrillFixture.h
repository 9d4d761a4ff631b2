// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakes/CoreFakes.h"

#include "core/drill/DrillSequencer.h"
#include "core/drill/Module1.h"
#include "core/drill/NumberText.h"
#include "core/drill/OperationTable.h"

#include <memory>

// A drill screen just loaded, as a setup screen leaves the state.
template <typename Random> struct DrillRig
{
    AppState state;
    FakeDrillFace face;
    FakeClock clock;
    Random random;
    PlainNumberConverter numbers;
    RecordingRecorder recorder;
    FakeWallClock wallClock;
    // Null until start(), so type() must come after it. Declared last, it is destroyed before the
    // objects it was built from.
    std::unique_ptr<DrillSequencer> drill;

    template <typename... RandomArgs>
    explicit DrillRig(RandomArgs... randomArgs)
        : random(randomArgs...)
    {}

    // The state is filled in before the sequencer is built. A second call replaces the sequencer
    // but keeps the face, clock, random source and recorder as the first drill left them.
    void start(const char* operation, const char* order, int topNumber)
    {
        state.Operation = operation;
        state.OrderMode = order;
        state.TopNumber = static_cast<std::int16_t>(topNumber);
        drill = std::make_unique<DrillSequencer>(state, face, clock, random, numbers, englishWording(), recorder,
                                                 wallClock);
        drill->start();
    }

    void type(const std::string& answer)
    {
        face.texts[DrillFace::Item::Answer] = answer;
        drill->answer();
    }

    int a() const { return valueOf(face.text(DrillFace::Item::ValueA)); }
    int b() const { return valueOf(face.text(DrillFace::Item::ValueB)); }
    // Worked out afresh from the two numbers now on the face and the operation in the state, so it
    // holds for the current question only and must be read before type() moves the drill on.
    std::string rightAnswer() const
    {
        return integerText(static_cast<int>(findOperation(state.Operation)->apply(a(), b())));
    }
};
