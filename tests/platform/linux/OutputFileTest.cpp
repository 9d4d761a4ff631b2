// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OutputFile.h"

#include "platform/os/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace Qt::Literals::StringLiterals;
namespace fs = std::filesystem;

namespace {

// Runs writeWholeFile, OutputFile and isRecordFile against real file system objects: a pipe,
// device nodes, a folder, a file under a size limit, and links. The writing tests set up their
// objects in a TempDir, write, then look at two things: the returned error, where nullopt means
// success, and what the folder holds afterwards. Comparing filesIn with the exact expected names
// shows that the target is still there and that no temporary piece was left beside it.
QString qt(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Reads the bytes as they are, with no line-end conversion. A file that cannot be opened gives an
// empty string, so it fails the comparison with the expected text instead of throwing.
std::string contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Hidden brings in dot files and System brings in pipes and device nodes, which Qt otherwise
// leaves out; without them a leftover piece or the pipe itself would go unseen. Entries come
// sorted by name, so expected lists must be in that order.
QStringList filesIn(const fs::path& folder)
{
    return QDir(qt(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A device node of the test's own, as the real one: it needs root, and a container may forbid it.
bool makeDevice(const fs::path& path, unsigned minor)
{
    // The user is checked first, so mknod is not even tried without root. Any failure gives false,
    // which the caller turns into a skipped test.
    return ::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, minor)) == 0;
}

} // namespace

TEST(OutputFile, aPipeIsWrittenAsAStreamAndStaysAPipe)
{
    const TempDir dir;
    const fs::path fifo = dir.path() / "report-for-a-script";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The script's end, open before the report is written, so that a writer that replaced the
    // pipe instead of writing into it ends the test rather than leaving it waiting.
    const int script = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(script, 0);
    // A Linux pipe holds 65,536 bytes by default, so the writer blocks until this thread reads.
    // That is why the write needs a thread of its own.
    const std::string text(200'000, 'x'); // more than a pipe holds at once
    std::optional<QString> error;
    // Atomic because the loop below looks at it while the writer runs. The plain error above it is
    // read only after join.
    std::atomic<bool> written = false;
    std::thread writer([&] {
        error = writeWholeFile(qt(fifo), text);
        written = true;
    });
    std::string read;
    for (;;) {
        // The timeout of 100 ms brings the loop round to look at written even when nothing arrives
        // in the pipe.
        pollfd ready{script, POLLIN, 0};
        ::poll(&ready, 1, 100);
        char buffer[65536];
        // Zero means that no writer has the pipe open, and -1 that one has but the pipe is empty.
        // Neither ends the loop by itself, since the writer may not have opened the pipe yet.
        const ssize_t size = ::read(script, buffer, sizeof buffer);
        if (size > 0)
            read.append(buffer, static_cast<std::size_t>(size));
        else if (written)
            break;
    }
    writer.join();
    ::close(script);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(read.size(), text.size());
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(filesIn(dir.path()), QStringList{u"report-for-a-script"_s});
}

TEST(OutputFile, aDeviceIsWrittenNeverReplaced)
{
    const TempDir dir;
    const fs::path null = dir.path() / "null";
    const fs::path full = dir.path() / "full";
    // On Linux, character device 1:3 takes every write and 1:7 fails every write as a full disk
    // does, so one pair covers success and failure.
    if (!makeDevice(null, 3) || !makeDevice(full, 7))
        GTEST_SKIP() << "device nodes need root";
    EXPECT_EQ(writeWholeFile(qt(null), "report"), std::nullopt);
    const std::optional<QString> error = writeWholeFile(qt(full), "report");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith(u"Cannot write "_s + qt(full) + u": "_s)) << error->toStdString();
    EXPECT_TRUE(fs::is_character_file(null));
    EXPECT_TRUE(fs::is_character_file(full));
    EXPECT_EQ(filesIn(dir.path()), (QStringList{u"full"_s, u"null"_s}));
}

TEST(OutputFile, aFolderIsRefusedAsItIs)
{
    const TempDir dir;
    fs::create_directory(dir.path() / "reports");
    const std::optional<QString> error = writeWholeFile(qt(dir.path() / "reports"), "report");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(u"neither a file nor a pipe"_s)) << error->toStdString();
    EXPECT_TRUE(fs::is_directory(dir.path() / "reports"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{u"reports"_s});
}

// A full disk, made for one child process with a file-size limit: every write past it fails as
// on a disk with no room left (the signal the limit sends is ignored, as a shell may leave it).
TEST(OutputFile, aFileTheDiskCannotHoldLeavesTheOldFileWholeAndNoPieceBeside)
{
    const TempDir dir;
    const std::string old = dir.write("report.html", "last week's report");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child only, so the test process keeps its own signal handling and file-size
        // limit.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // A failed expectation in the child would not reach the parent's test result, so the
        // outcome travels as an exit code. It starts at 1 and stays there if open reports an
        // error.
        int exitCode = 1;
        {
            OutputFile file(QString::fromStdString(old)); // gone, with what it leaves, before the exit
            if (!file.open()) {
                // 1000 lines of 18 bytes make 18,000, well past the limit of 4096. The result of
                // write is not looked at, so the failure has to be remembered and come out of
                // commit.
                for (int line = 0; line < 1000; ++line)
                    file.write("7,X,8,56,0,1.500\r\n");
                const std::optional<QString> error = file.commit();
                exitCode = !error ? 0 : error->startsWith(u"Cannot write "_s + QString::fromStdString(old)) ? 3 : 2;
            }
        }
        ::_exit(exitCode);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to read, so that case ends the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "0: written as if whole; 1: not opened; 2: another error";
    EXPECT_EQ(contents(old), "last week's report");
    EXPECT_EQ(filesIn(dir.path()), QStringList{u"report.html"_s});
}

TEST(OutputFile, aFileReplacedKeepsItsPermissionsAndALinkStaysALink)
{
    const TempDir dir;
    const std::string target = dir.write("answers.csv", "old");
    // This is 0640. A new file under the common umask of 022 would get 0644, so permissions that
    // were not carried over show up.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(target, dir.path() / "latest.csv");

    EXPECT_EQ(writeWholeFile(qt(dir.path() / "latest.csv"), "new"), std::nullopt);
    EXPECT_EQ(contents(target), "new");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "latest.csv"));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(filesIn(dir.path()), (QStringList{u"answers.csv"_s, u"latest.csv"_s}));
}

TEST(OutputFile, theRecordReachedThroughALinkIsTheRecord)
{
    const TempDir dir;
    fs::create_directory(dir.path() / "data");
    const fs::path record = dir.write("data/progress.sqlite", "SQLite format 3");
    fs::create_symlink(record, dir.path() / "shortcut.csv");
    // A hard link has a path of its own that does not lead back to the record's name, so only the
    // identity of the file gives it away.
    fs::create_hard_link(record, dir.path() / "copy.csv");
    fs::create_symlink(dir.path() / "data", dir.path() / "same-folder");

    // The last of these does not exist on disk: it is the name SQLite gives its write-ahead log,
    // recognised by its folder, reached through a link, and its name.
    for (const char* output : {"shortcut.csv", "copy.csv", "same-folder/progress.sqlite-wal"})
        EXPECT_TRUE(isRecordFile(qt(dir.path() / output), qt(record))) << output;
    // The record's name in another folder is a different file, and so is a longer name beside the
    // record. A lone "-" is passed without a folder; comparing it with a std::string compares the
    // text, not the pointers.
    for (const char* output : {"progress.sqlite", "data/progress.sqlite.csv", "-"})
        EXPECT_FALSE(isRecordFile(output == std::string("-") ? u"-"_s : qt(dir.path() / output), qt(record))) << output;
}
