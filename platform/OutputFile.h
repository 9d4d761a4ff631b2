// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

// A file the user names for a report or a CSV, written whole or not at all.
//
// A new or regular file is written under a temporary name in its own folder and renamed into
// place only once every byte is down, so a full disk or a record that fails half way never
// leaves a cut-off file where the user's file was. A pipe or a character device that exists is
// a stream someone reads (a script's FIFO, a terminal): it is written as it is and never
// replaced by a file. A folder, a block device or a socket is refused. "-" is standard output.
class OutputFile
{
    Q_DECLARE_TR_FUNCTIONS(OutputFile)

public:
    explicit OutputFile(const QString& path);
    ~OutputFile(); // a file that was not committed is removed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Why the file cannot be written, in words for people; nothing when it is open.
    std::optional<QString> open();
    // A failure is kept for commit() to report.
    void write(std::string_view text);
    // Puts the whole file in place; why it could not, or nothing.
    std::optional<QString> commit();

private:
    void flushBuffer();
    QString failure(const QString& reason) const;

    QString m_path;    // as the user named it
    QString m_target;  // the file that ends up written, a link followed
    QString m_partial; // the temporary file, empty when the target is written directly
    QFile m_file;
    std::string m_buffer;
    std::optional<QString> m_error;
    bool m_committed = false;
};

// Writes the whole text or nothing, as OutputFile does; the error for people, or nothing.
std::optional<QString> writeWholeFile(const QString& path, const std::string& text);

// Whether `output` would write over the record at `record` or one of the files SQLite keeps
// beside it (-wal, -shm, -journal). Names are compared without regard to case, as Windows, a
// Mac and a FAT stick do, and folders by their canonical paths.
bool isRecordFile(const QString& output, const QString& record);
// Why `output` may not be written, in words for people, when it is the record (isRecordFile).
std::optional<QString> refusedAsRecord(const QString& output, const QString& record);
