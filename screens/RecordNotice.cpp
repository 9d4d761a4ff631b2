// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/RecordNotice.h"

#include "platform/MessageBoxes.h"

#include <QDir>

namespace {

QString shownPath(const std::string& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path));
}

} // namespace

void RecordNotice::tell(QWidget* parent, const RecordHealth& health)
{
    if (health.fault == RecordFault::Damaged && !m_toldDamaged) {
        m_toldDamaged = true;
        m_messages.show(parent, damagedMessage(health));
    }
    if (!health.recording && !m_toldNotRecording) {
        m_toldNotRecording = true;
        m_messages.show(parent, notRecordingMessage(health));
    }
}

Message RecordNotice::damagedMessage(const RecordHealth& health)
{
    return warningMessage(tr("Numbrio could not read its record of answers, so it has started a new one. "
                             "The old file has been kept, unchanged, as:\n%1")
                              .arg(shownPath(health.keptAside)));
}

Message RecordNotice::notRecordingMessage(const RecordHealth& health)
{
    if (health.fault == RecordFault::Newer)
        return warningMessage(tr("The record of answers in %1 was written by a newer version of Numbrio, "
                                 "so this version leaves it as it is. The drills work as always, but "
                                 "answers are not kept until Numbrio is updated.")
                                  .arg(shownPath(health.file)));
    return warningMessage(tr("Numbrio cannot save answers in %1: the folder cannot be written, the disk is "
                             "full, or another program is holding the file. The drills work as always, but "
                             "answers are not kept until Numbrio is started again. What was saved before "
                             "is safe.")
                              .arg(shownPath(health.file)));
}
