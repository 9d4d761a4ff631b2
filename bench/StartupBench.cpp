// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Numbrio's benchmark build and the bare-window floor in turn, many times, and prints
// the median time from exec to the first frame of the first window, the median peak resident
// memory, their ratio and difference, and how long a right answer takes to bring the next
// question on screen. The floor with one label runs alongside, for comparison only.
//
//   numbrio_startup_bench RUNS NUMBRIO FLOOR

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/Database.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int answersPerRun = 100;
constexpr int answerRuns = 3;
constexpr double startTarget = 1.25;    // times the floor's start
constexpr double memoryTarget = 5.0;    // MiB over the floor
constexpr double latencyTarget = 16.0;  // ms
constexpr double latency99Target = 4.0; // ms, with the record on

std::int64_t monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

struct Run
{
    std::string output;
    std::int64_t startedAt = 0;
    long peakKiB = 0;
    double cpuMilliseconds = 0; // user and system, all threads, to the program's end
    bool ok = false;
};

// Runs a program to its end with its standard output in a pipe; a program that says nothing
// for 30 seconds is killed.
Run runProgram(const std::vector<std::string>& command)
{
    Run run;
    int ends[2];
    if (::pipe(ends) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    run.startedAt = monotonicNanoseconds();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        return run;
    }

    pollfd readable{ends[0], POLLIN, 0};
    char buffer[4096];
    while (::poll(&readable, 1, 30'000) > 0) {
        const ssize_t count = ::read(ends[0], buffer, sizeof buffer);
        if (count <= 0)
            break;
        run.output.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(ends[0]);
    ::kill(child, SIGKILL); // only if it is still there after its pipe closed or went quiet
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    run.peakKiB = usage.ru_maxrss;
    const auto ms = [](const timeval& time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
    run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::optional<std::string> valuesOf(const std::string& output, const std::string& name)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(name + ' ', 0) == 0)
            return line.substr(name.size() + 1);
    }
    return std::nullopt;
}

struct Start
{
    double milliseconds;
    double toolkitMilliseconds; // of which until the application object was made
    double cpuMilliseconds;
    double peakMiB;
};

std::optional<Start> measureStart(const std::vector<std::string>& command)
{
    const Run run = runProgram(command);
    const auto ready = valuesOf(run.output, "toolkit-ready-ns");
    const auto painted = valuesOf(run.output, "first-paint-ns");
    if (!run.ok || !ready || !painted)
        return std::nullopt;
    const auto since = [&](const std::string& moment) {
        return static_cast<double>(std::stoll(moment) - run.startedAt) / 1e6;
    };
    return Start{since(*painted), since(*ready), run.cpuMilliseconds, run.peakKiB / 1024.0};
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

double median(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS NUMBRIO FLOOR\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    constexpr int kinds = 3;
    // The record goes in a folder of the benchmark's own, never the user's. A folder under a plain
    // file cannot be made: there the program runs without a record, as after a fault.
    char folderTemplate[] = "/tmp/numbrio-bench-XXXXXX";
    const char* made = ::mkdtemp(folderTemplate);
    if (!made) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = made;
    std::fclose(std::fopen((folder + "/not-a-folder").c_str(), "w"));
    const std::string recorded = "--data-dir=" + folder;
    const std::string unrecorded = "--data-dir=" + folder + "/not-a-folder/numbrio";
    const std::vector<std::string> programs[kinds] = {{argv[2], recorded}, {argv[3]}, {argv[3], "--label"}};
    const char* names[kinds] = {"numbrio", "bare QWidget", "  with a label"};

    // One start of each first, uncounted, so all find the libraries in the page cache.
    for (const auto& program : programs) {
        if (!measureStart(program)) {
            std::fprintf(stderr, "%s did not report its first frame\n", program[0].c_str());
            return 1;
        }
    }
    std::vector<double> milliseconds[kinds];
    std::vector<double> toolkitMilliseconds[kinds];
    std::vector<double> cpuMilliseconds[kinds];
    std::vector<double> peaks[kinds];
    for (int run = 0; run < runs; ++run) {
        // Interleaved, the order turning each round, so none gains from another's warmth.
        for (int turn = 0; turn < kinds; ++turn) {
            const int which = (run + turn) % kinds;
            const std::optional<Start> start = measureStart(programs[which]);
            if (!start) {
                std::fprintf(stderr, "%s did not report its first frame\n", programs[which][0].c_str());
                return 1;
            }
            milliseconds[which].push_back(start->milliseconds);
            toolkitMilliseconds[which].push_back(start->toolkitMilliseconds);
            cpuMilliseconds[which].push_back(start->cpuMilliseconds);
            peaks[which].push_back(start->peakMiB);
        }
    }

    // Answers with the record on, then with none; the program reads the count from its environment.
    std::vector<double> latencies[2];
    for (int run = 0; run < 2 * answerRuns; ++run) {
        const bool recording = run % 2 == 0;
        ::setenv("NUMBRIO_BENCH_ROUNDS", std::to_string(answersPerRun).c_str(), 1);
        const Run answered = runProgram({programs[0][0], recording ? recorded : unrecorded});
        ::unsetenv("NUMBRIO_BENCH_ROUNDS");
        const auto figures = valuesOf(answered.output, "answer-latency-us");
        if (!answered.ok || !figures) {
            std::fprintf(stderr, "%s did not report its answers\n", programs[0][0].c_str());
            return 1;
        }
        std::istringstream values(*figures);
        for (double microseconds = 0; values >> microseconds;)
            latencies[recording ? 0 : 1].push_back(microseconds / 1000.0);
    }

    const double startRatio = median(milliseconds[0]) / median(milliseconds[1]);
    const double extraMemory = median(peaks[0]) - median(peaks[1]);
    std::printf("%d starts each, interleaved\n", runs);
    std::printf("%-14s %12s %12s %12s %16s %16s\n", "", "start median", "start min", "start max", "toolkit up, med.",
                "peak RSS median");
    for (int which = 0; which < kinds; ++which) {
        const auto& times = milliseconds[which];
        std::printf("%-14s %9.1f ms %9.1f ms %9.1f ms %13.1f ms %9.1f ms %12.1f MiB\n", names[which], median(times),
                    *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                    median(toolkitMilliseconds[which]), median(cpuMilliseconds[which]), median(peaks[which]));
    }
    std::printf("start: %.2f x the floor (target %.2f x: %s)\n", startRatio, startTarget,
                verdict(startRatio <= startTarget));
    std::printf("memory: %+.2f MiB over the floor (target %.0f MiB: %s)\n", extraMemory, memoryTarget,
                verdict(extraMemory <= memoryTarget));
    const char* modes[2] = {"record on", "no record"};
    for (int mode = 0; mode < 2; ++mode) {
        const auto& times = latencies[mode];
        std::printf("right answer to next question on screen, %s, %zu answers: median %.2f ms, 99th percentile "
                    "%.2f ms, worst %.2f ms (targets: median %.0f ms, 99th percentile %.0f ms: %s)\n",
                    modes[mode], times.size(), median(times), percentile(times, 0.99),
                    *std::max_element(times.begin(), times.end()), latencyTarget, latency99Target,
                    verdict(median(times) <= latencyTarget && percentile(times, 0.99) <= latency99Target));
    }
    // Proof that the answers timed with the record on were kept in it.
    Database record(folder + "/progress.sqlite", Database::Mode::ReadWrite);
    Statement kept(record, "SELECT count(*) FROM answers");
    std::printf("answers kept in the record: %lld of %zu timed with it on (in %s)\n",
                static_cast<long long>(kept.step() ? kept.integer(0) : 0), latencies[0].size(), folder.c_str());
    return 0;
}
