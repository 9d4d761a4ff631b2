// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/ProgramStarter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The started program is a grandchild in a session of its own: it outlives us, our middle child
// is reaped at once, and init reaps the grandchild, so no zombie is left behind. The
// grandchild tells us why exec failed through a close-on-exec pipe; end of file means the
// program is running.
class LinuxProgramStarter final : public ProgramStarter
{
public:
    bool start(const std::string& path) override;

private:
    struct Pipe
    {
        int readEnd = -1;
        int writeEnd = -1;
    };

    [[noreturn]] static void runChild(const Pipe& pipe, char* const argv[], const sigset_t& noSignals);
    static void reportFailure(int writeEnd, int error);
    static bool childLeftCleanly(pid_t child);
    static bool execSucceeded(int readEnd);
};

bool LinuxProgramStarter::start(const std::string& path)
{
    // exec would stop reading at a zero byte and run a different, shorter path.
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;

    // Everything the child needs is prepared here: between fork and exec only async-signal-safe
    // calls are allowed, which rules out allocating.
    std::string program = path;
    char* const argv[] = {program.data(), nullptr};
    sigset_t noSignals;
    sigemptyset(&noSignals);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return false;
    const Pipe pipe{ends[0], ends[1]};

    const pid_t child = ::fork();
    if (child == 0)
        runChild(pipe, argv, noSignals);
    ::close(pipe.writeEnd);
    if (child < 0) {
        ::close(pipe.readEnd);
        return false;
    }
    const bool reaped = childLeftCleanly(child);
    const bool started = execSucceeded(pipe.readEnd);
    ::close(pipe.readEnd);
    return reaped && started;
}

void LinuxProgramStarter::runChild(const Pipe& pipe, char* const argv[], const sigset_t& noSignals)
{
    ::close(pipe.readEnd);
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
        // Signals we block would stay blocked in the program; it should start as from a shell.
        ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);
        ::execv(argv[0], argv);
        reportFailure(pipe.writeEnd, errno);
        ::_exit(127);
    }
    if (grandchild < 0)
        reportFailure(pipe.writeEnd, errno);
    ::_exit(0);
}

void LinuxProgramStarter::reportFailure(int writeEnd, int error)
{
    while (::write(writeEnd, &error, sizeof error) < 0 && errno == EINTR) {
    }
}

bool LinuxProgramStarter::childLeftCleanly(pid_t child)
{
    int status = 0;
    pid_t result = 0;
    do {
        result = ::waitpid(child, &status, 0);
    } while (result < 0 && errno == EINTR);
    // With SIGCHLD ignored the system reaps the child itself and waitpid finds none; the pipe
    // still tells whether the program started.
    if (result < 0)
        return errno == ECHILD;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool LinuxProgramStarter::execSucceeded(int readEnd)
{
    int error = 0;
    ssize_t count = 0;
    do {
        count = ::read(readEnd, &error, sizeof error);
    } while (count < 0 && errno == EINTR);
    return count == 0;
}

} // namespace

std::unique_ptr<ProgramStarter> makeSystemProgramStarter()
{
    return std::make_unique<LinuxProgramStarter>();
}
