// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgressRecord.h"

#include <QCoreApplication>

class MessageBoxes;
class QWidget;
struct Message;

// Tells the parent when the record of answers is not being kept as it should, once a run for
// each thing to tell: a damaged file kept aside, and answers no longer being kept.
class RecordNotice
{
    Q_DECLARE_TR_FUNCTIONS(RecordNotice)

public:
    explicit RecordNotice(MessageBoxes& messages)
        : m_messages(messages)
    {}

    // Shows over `parent` what `health` says and has not been told yet this run.
    void tell(QWidget* parent, const RecordHealth& health);

    static Message damagedMessage(const RecordHealth& health);
    static Message notRecordingMessage(const RecordHealth& health);

private:
    MessageBoxes& m_messages;
    bool m_toldDamaged = false;
    bool m_toldNotRecording = false;
};
