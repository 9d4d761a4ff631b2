// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OutputFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace fs = std::filesystem;

namespace {

// Large enough that a CSV of years goes to the disk in few writes, small beside its size.
constexpr std::size_t bufferSize = 64 * 1024;

fs::path nativePath(const QString& path)
{
    return fs::path(path.toStdU16String());
}

enum class TargetKind { File, Stream, Refused };

TargetKind kindOf(const QString& path)
{
    std::error_code error;
    switch (fs::status(nativePath(path), error).type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular:
        return TargetKind::File;
    case fs::file_type::fifo:
    case fs::file_type::character:
        return TargetKind::Stream;
    default:
        // A path that cannot be looked into is left to the open below, which says why; a
        // folder, a block device or a socket is no place for a report.
        return error ? TargetKind::File : TargetKind::Refused;
    }
}

// The file a path names: a link's target, so that the link stays a link.
QString followed(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// A name beside the target that no other writer picks, hidden where a dot hides it.
QString partialName(const QString& target)
{
    const QFileInfo info(target);
    return info.absolutePath() + u"/."_s + info.fileName() + u'.' +
           QString::number(QRandomGenerator::global()->generate(), 16) + u".part"_s;
}

} // namespace

OutputFile::OutputFile(const QString& path)
    : m_path(path)
    , m_target(path == u"-"_s ? path : followed(path))
{}

OutputFile::~OutputFile()
{
    if (!m_committed && !m_partial.isEmpty()) {
        m_file.close();
        QFile::remove(m_partial);
    }
}

QString OutputFile::failure(const QString& reason) const
{
    return tr("Cannot write %1: %2").arg(m_path, reason);
}

std::optional<QString> OutputFile::open()
{
    if (m_target == u"-"_s) {
        // Its descriptor, 1 on every system: written straight through, no C library buffer
        // to hide a failure until the program ends.
        if (!m_file.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered))
            return failure(m_file.errorString());
        return std::nullopt;
    }
    switch (kindOf(m_target)) {
    case TargetKind::Refused:
        return failure(tr("it is neither a file nor a pipe"));
    case TargetKind::Stream:
        m_file.setFileName(m_target);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return failure(m_file.errorString());
        return std::nullopt;
    case TargetKind::File:
        break;
    }
    // Made as any new file is (the user's umask applies); a file replaced keeps its permissions.
    for (int tries = 0; tries < 8 && !m_file.isOpen(); ++tries) {
        m_file.setFileName(partialName(m_target));
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            m_partial = m_file.fileName();
        else if (m_file.exists())
            continue;
        else
            return failure(m_file.errorString());
    }
    if (m_partial.isEmpty())
        return failure(m_file.errorString());
    if (QFileInfo::exists(m_target))
        m_file.setPermissions(QFile::permissions(m_target));
    return std::nullopt;
}

void OutputFile::write(std::string_view text)
{
    m_buffer.append(text);
    if (m_buffer.size() >= bufferSize)
        flushBuffer();
}

void OutputFile::flushBuffer()
{
    if (m_buffer.empty() || m_error)
        return;
    // A write the disk takes only part of is tried on from there: the next one fails with the
    // system's reason (a full disk), which a short count alone does not give.
    const char* rest = m_buffer.data();
    auto left = static_cast<qint64>(m_buffer.size());
    while (left > 0) {
        const qint64 written = m_file.write(rest, left);
        if (written <= 0) {
            m_error = failure(m_file.errorString());
            break;
        }
        rest += written;
        left -= written;
    }
    m_buffer.clear();
}

std::optional<QString> OutputFile::commit()
{
    flushBuffer();
    m_file.close();
    if (!m_error && m_file.error() != QFileDevice::NoError)
        m_error = failure(m_file.errorString());
    if (m_error)
        return m_error;
    if (!m_partial.isEmpty()) {
        std::error_code error;
        fs::rename(nativePath(m_partial), nativePath(m_target), error);
        if (error)
            return failure(QString::fromStdString(error.message()));
    }
    m_committed = true;
    return std::nullopt;
}

std::optional<QString> writeWholeFile(const QString& path, const std::string& text)
{
    OutputFile file(path);
    if (auto error = file.open())
        return error;
    file.write(text);
    return file.commit();
}

bool isRecordFile(const QString& output, const QString& record)
{
    if (output == u"-"_s || record.isEmpty())
        return false;
    const QFileInfo written(followed(output));
    const QFileInfo kept(record);
    const QString writtenFolder = written.absoluteDir().canonicalPath();
    const bool sameFolder =
        !writtenFolder.isEmpty() && writtenFolder.compare(kept.absoluteDir().canonicalPath(), Qt::CaseInsensitive) == 0;
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        const QString name = kept.fileName() + QString::fromLatin1(companion);
        if (sameFolder && written.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
        // A hard link to the record is the record under another name, wherever it is.
        std::error_code error;
        if (fs::equivalent(nativePath(written.absoluteFilePath()), nativePath(kept.absolutePath() + u'/' + name),
                           error))
            return true;
    }
    return false;
}

std::optional<QString> refusedAsRecord(const QString& output, const QString& record)
{
    if (!isRecordFile(output, record))
        return std::nullopt;
    return OutputFile::tr("%1 is the record of answers or one of its files: write to another file.").arg(output);
}
