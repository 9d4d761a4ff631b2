// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/RecordNotice.h"

#include "platform/MessageBoxes.h"

#include <QDir>

namespace {

// Chooses and words the warnings about the record of answers, each kind shown at most once in the
// life of the object. tell() checks two separate conditions, a file kept aside and answers not
// being recorded, so one call may show two warnings. tellUnreadable() handles a failed read with a
// flag of its own. The static message functions only build text and touch no flags, and paths pass
// through shownPath() to get the platform's separators.
QString shownPath(const std::string& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path));
}

} // namespace

void RecordNotice::tell(QWidget* parent, const RecordHealth& health)
{
    const bool keptAside = health.fault == RecordFault::Damaged || health.fault == RecordFault::NotNumbrio;
    if (keptAside && !m_toldKeptAside) {
        // The flag is set before the box is shown, so a call that arrives while the box is open
        // does not show it again.
        m_toldKeptAside = true;
        m_messages.show(parent, damagedMessage(health));
    }
    // For example, Damaged with recording false shows both warnings in one call, the kept-aside
    // one first; a second such call shows neither.
    if (!health.recording && !m_toldNotRecording) {
        m_toldNotRecording = true;
        m_messages.show(parent, notRecordingMessage(health));
    }
}

void RecordNotice::tellUnreadable(QWidget* parent, const std::string& file)
{
    if (m_toldUnreadable)
        return;
    m_toldUnreadable = true;
    m_messages.show(parent, unreadableMessage(file));
}

Message RecordNotice::damagedMessage(const RecordHealth& health)
{
    // Both paths go into one arg() call, so a %2 within the first path is not taken for the second
    // placeholder.
    if (health.fault == RecordFault::NotNumbrio)
        return warningMessage(tr("The file %1 is not a Numbrio record of answers: another program may have "
                                 "put it there. Numbrio has not changed it; it has been kept, unchanged, as:\n%2\n"
                                 "and a new record has been started.")
                                  .arg(shownPath(health.file), shownPath(health.keptAside)));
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
    if (health.fault == RecordFault::Busy)
        return warningMessage(tr("Another program is holding the record of answers in %1, so Numbrio cannot "
                                 "save answers in it. The drills work as always, but answers are not kept until "
                                 "Numbrio is started again. What was saved before is safe.")
                                  .arg(shownPath(health.file)));
    // Any other fault ends here, Damaged and NotNumbrio included, so the text lists several
    // possible causes.
    return warningMessage(tr("Numbrio cannot save answers in %1: the folder cannot be written, the disk is "
                             "full, or another program is holding the file. The drills work as always, but "
                             "answers are not kept until Numbrio is started again. What was saved before "
                             "is safe.")
                              .arg(shownPath(health.file)));
}

Message RecordNotice::unreadableMessage(const std::string& file)
{
    return warningMessage(tr("Numbrio could not read its record of answers in %1. What could not be read is "
                             "not shown; the file is left as it is.")
                              .arg(shownPath(file)));
}
