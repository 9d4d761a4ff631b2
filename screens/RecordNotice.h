// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/ProgressRecord.h"

#include <QCoreApplication>

class MessageBoxes;
class QWidget;
struct Message;

// Tells the parent when the record of answers is not being kept as it should, once a run for
// each thing to tell: a file kept aside (damaged, or another program's), answers no longer being
// kept, and a record that could not be read.
class RecordNotice
{
    Q_DECLARE_TR_FUNCTIONS(RecordNotice)

public:
    explicit RecordNotice(MessageBoxes& messages)
        : m_messages(messages)
    {}

    // Shows over `parent` what `health` says and has not been told yet this run.
    void tell(QWidget* parent, const RecordHealth& health);
    // A read of the record in `file` failed: shows so over `parent`, unless already told this run.
    void tellUnreadable(QWidget* parent, const std::string& file);

    static Message damagedMessage(const RecordHealth& health);
    static Message notRecordingMessage(const RecordHealth& health);
    static Message unreadableMessage(const std::string& file);

private:
    MessageBoxes& m_messages;
    bool m_toldKeptAside = false;
    bool m_toldNotRecording = false;
    bool m_toldUnreadable = false;
};
