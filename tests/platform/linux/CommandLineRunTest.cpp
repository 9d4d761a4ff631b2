// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself run as a script runs it: no display, no Qt platform chosen for it, a home
// of the test's own so that no real record is ever near.

#include "fakes/CoreFakes.h"
#include "core/record/CalendarTime.h"
#include "platform/os/TempDir.h"
#include "store/ClassShare.h"
#include "store/Database.h"
#include "store/ProgressStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Starts the built program as a child process and judges it from outside: by its exit code, its
// two output streams and the files it leaves. run() gives it a cleaned environment and a home
// inside the test's temporary folder; makeRecord() first writes a real SQLite record there through
// ProgressStore. Runs within one test share that folder, while each test has its own. Code 2 means
// a request refused or a record that does not serve it, 1 an output that could not be written, and
// 0 success.
extern char** environ;

namespace {

std::string contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty or unopened file's buffer sets the stream's fail bit, but str() still
    // gives an empty string, so a missing file reads as empty.
    text << file.rdbuf();
    return text.str();
}

// What one run left behind. An exit code of 127 means the program could not be started at all.
struct Ran
{
    int exitCode = -1; // -1: ended by a signal
    std::string out;
    std::string err;
};

class CommandLineRun : public testing::Test
{
protected:
    // Runs numbrio with `arguments` in the test's folder; `fileSizeLimit` above 0 makes every
    // write past that size fail, as a full disk does.
    Ran run(const std::vector<std::string>& arguments, const std::string& lang = "C.UTF-8",
            rlim_t fileSizeLimit = 0) const
    {
        // Built in the parent as strings; the child's envp below only points into them, so they
        // have to live until execve.
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            const std::string name = entry.substr(0, entry.find('='));
            // Dropped are the variables that could bring in a display, a chosen Qt platform, the
            // user's real data folder or another language. The LC_ ones have to go because they
            // override LANG. TZ is kept unless the test sets a zone of its own.
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "HOME" &&
                name != "XDG_DATA_HOME" && !name.starts_with("LC_") && name != "LANG" && name != "LANGUAGE" &&
                (timeZone.empty() || name != "TZ"))
                environment.push_back(entry);
        }
        if (!timeZone.empty())
            environment.push_back("TZ=" + timeZone);
        // Without XDG_DATA_HOME, a run given no --data-dir looks for its data below this folder.
        // It is not created here, so a test that wants to inspect it makes it first.
        environment.push_back("HOME=" + (home.path() / "home").string());
        environment.push_back("LANG=" + lang);
        // Regular files and not pipes: the child can write any amount with no one reading, and the
        // file-size limit applies to its standard output as well.
        const fs::path out = home.path() / "stdout";
        const fs::path err = home.path() / "stderr";
        const pid_t child = ::fork();
        if (child == 0) {
            ::chdir(home.path().c_str());
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            ::alarm(30); // kept across exec: a run that opens a window, or hangs, ends as a failure
            // Limits and ignored signals both survive execve, so they can be set here, in the
            // child alone, without touching the test process.
            if (fileSizeLimit > 0) {
                // Going past the limit raises this signal, which ends the process by default. With
                // it ignored, the write fails with an error the program can report.
                std::signal(SIGXFSZ, SIG_IGN);
                // The soft and the hard limit are the same.
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            // execve takes arrays of non-const pointers that end in a null pointer, hence the
            // casts and the closing nullptr. The first entry is the program's own name.
            std::vector<char*> argv{const_cast<char*>(NUMBRIO_PROGRAM)};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            std::vector<char*> envp;
            for (const std::string& entry : environment)
                envp.push_back(const_cast<char*>(entry.c_str()));
            envp.push_back(nullptr);
            ::execve(NUMBRIO_PROGRAM, argv.data(), envp.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // The streams are read only after the child has ended, so they are complete. A run stopped
        // by the alarm did not exit normally and gives -1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(out), contents(err)};
    }

    // A record in `folder` of the test's home: Ada's drills, 48 answers each.
    std::string makeRecord(int drills = 1, const std::string& folder = "data") const
    {
        const FakeWallClock clock;
        const std::string path = recordPathIn((home.path() / folder).string());
        // The store is a local, so the record is closed by the time the path is returned and the
        // program can open it.
        ProgressStore store(path, "Ada", clock);
        const PlayerId ada = store.players().front().id;
        for (int drill = 0; drill < drills; ++drill) {
            // The drills are one day apart, so 120 of them reach over about four months.
            const std::int64_t started = clock.utcMs + drill * msPerDay;
            store.drillBegan({ada, started, "multiply", 12, true, DrillKind::Tables});
            // 12 times 4 gives 48 different facts. The first value of each answer is 1 for a = 1
            // and 3 and 0 for a = 2 and 4, so half of them count as missed. The times run from
            // 1001 ms (a = 1, b = 1) to 4012 ms (a = 4, b = 12) after the start, no two alike.
            for (int b = 1; b <= 12; ++b) {
                for (int a = 1; a <= 4; ++a)
                    store.answered({a, "X", b, a * b}, {a % 2, 1500ms, started + a * 1000 + b});
            }
            store.drillEnded(true, 90s, 4);
        }
        return path;
    }

    fs::path file(const std::string& name) const { return home.path() / name; }
    std::string data() const { return (home.path() / "data").string(); }

    // What the test's folder holds, besides the run's own stdout and stderr.
    std::vector<std::string> leftIn(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(home.path() / folder)) {
            const std::string name = entry.path().filename().string();
            if (name != "stdout" && name != "stderr" && name != "home")
                names.push_back(name);
        }
        // A directory is listed in no fixed order; sorting makes the result comparable with a
        // written list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir home;
    // Set by a test before it calls run(), and then used for each run until it is changed.
    std::string timeZone; // TZ for the run; empty: as the test runs
};

} // namespace

TEST_F(CommandLineRun, everyMistakeIsAnErrorWithNoDisplayAndNoWindow)
{
    // Made beforehand so that the check at the end can tell a folder left untouched from one that
    // was never there.
    fs::create_directory(file("home"));
    const struct
    {
        // The arguments reach the program without a shell, so "" and " " arrive as real values,
        // and "./out" arrives unshortened and must still be known as the same file as "out".
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"--report"}, "Missing value after '--report'"},
        {{"--report="}, "--report needs a file name."},
        {{"--report", ""}, "--report needs a file name."},
        {{"--export-csv", " "}, "--export-csv needs a file name."},
        {{"--data-dir", ""}, "--data-dir needs a folder."},
        {{"--data-dir=", "--report", "r.html"}, "--data-dir needs a folder."},
        {{"--report", "r.html", "--player", "Ada", "--player", "Bo"}, "--player is given more than once."},
        {{"--report", "r.html", "--player", ""}, "--player needs a name."},
        {{"--report", "r.html", "r.csv"}, "Unexpected argument: r.csv"},
        {{"stray"}, "Unexpected argument: stray"},
        {{"--player", "Ada"}, "--player goes with --report, --export-csv or --export-facts-csv."},
        {{"--export-facts-csv", ""}, "--export-facts-csv needs a file name."},
        {{"--export-facts-csv", "f.csv", "--export-csv", "f.csv"}, "--export-csv and --export-facts-csv name the same"},
        {{"--report", "out", "--export-csv", "./out"}, "--report and --export-csv name the same file."},
        {{"--class-report", "out", "--export-csv", "out", "--class"}, "--export-csv and --class-report name the same"},
        {{"--class-report", ""}, "--class-report needs a file name."},
        {{"--report", "r.html", "--class"}, "--class goes with --export-csv or --export-facts-csv."},
        {{"--export-csv", "c.csv", "--class", "--player", "Ada"}, "leave out --player"},
        {{"--export-facts-csv", "c.csv", "--class", "--player", "Ada"}, "leave out --player"},
        {{"-platform", "offscreen", "--bogus"}, "Unknown option 'bogus'"},
        {{"--class-folder", " "}, "--class-folder needs a folder."},
        {{"--class-folder", "a", "--class-folder", "b"}, "--class-folder is given more than once."},
        {{"--report", "r.html", "--class-folder", "/srv/class"}, "--class-folder goes with the window"},
    };
    for (const auto& c : cases) {
        const Ran result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.says << ": " << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // Messages belong on standard error: a script that takes in the output must not find an
        // error text in it.
        EXPECT_EQ(result.out, "") << c.says;
    }
    EXPECT_EQ(leftIn(""), std::vector<std::string>{}) << "no record and no file made";
    EXPECT_TRUE(fs::is_empty(file("home"))) << "the default folder untouched";
}

TEST_F(CommandLineRun, helpAndVersionNeedNoDisplay)
{
    const Ran help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.err;
    // The blank after "--class " keeps it from matching --class-report or --class-folder, which
    // would hide a missing option.
    for (const char* option : {"--export-csv <file>", "--export-facts-csv <file>", "--class-report <file>", "--class ",
                               "--class-folder <folder>"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option << ": " << help.out;
    const Ran version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    // rfind with position 0 can match only at the start, so it serves as a test for a prefix
    // without searching the rest.
    EXPECT_EQ(version.out.rfind("Numbrio ", 0), 0u) << version.out;
}

TEST_F(CommandLineRun, qtsOwnOptionsDoNotTurnTheReportIntoAWindow)
{
    makeRecord();
    for (const std::vector<std::string>& qtOptions : std::vector<std::vector<std::string>>{
             {"-platform", "offscreen"}, {"-style", "fusion"}, {"--platform=offscreen"}, {"-reverse"}}) {
        // Qt's options go before the program's own, in the forms with one dash and with two, with
        // the value apart or joined by an equals sign, or with none.
        std::vector<std::string> arguments = qtOptions;
        arguments.insert(arguments.end(), {"--report", "r.html", "--data-dir", data()});
        // Without this, the report of the previous round could stand in for one this round failed
        // to write.
        fs::remove(file("r.html"));
        const Ran result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << qtOptions.front() << ": " << result.err;
        EXPECT_EQ(contents(file("r.html")).rfind("<!DOCTYPE html>", 0), 0u) << qtOptions.front();
    }
}

TEST_F(CommandLineRun, aDashWritesToStandardOutput)
{
    makeRecord();
    const Ran report = run({"--report", "-", "--data-dir", data()});
    EXPECT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(report.out.rfind("<!DOCTYPE html>", 0), 0u);
    const Ran csv = run({"--export-csv", "-", "--data-dir", data()});
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("player,drill_started_utc,", 0), 0u) << csv.out;
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 49) << "the header and 48 answers";
    // Only the record's folder is left, so the dash was not taken as the name of a file.
    EXPECT_EQ(leftIn(""), std::vector<std::string>{"data"});
}

// Both CSVs give the computer's local time with its offset from UTC: across the night the clocks
// go forward in Berlin, and in Newfoundland, two and a half hours behind UTC that night, where the
// same answers were given in the evening before.
TEST_F(CommandLineRun, theCsvTimesAreTheComputersLocalTimeWithItsOffset)
{
    const FakeWallClock clock;
    const std::int64_t night = 1'774'745'940'000; // 2026-03-29T00:59:00Z
    {
        // The block closes the store before the program opens the record.
        ProgressStore store(recordPathIn(data()), "Ada", clock);
        const PlayerId ada = store.players().front().id;
        store.drillBegan({ada, night, "multiply", 12, true, DrillKind::Tables});
        // The answers lie on either side of the change, which comes 60 seconds after the start:
        // this one at 30 seconds, the next at 70. In Berlin 40 seconds therefore lead from
        // 01:59:30 to 03:00:10, while in Newfoundland they lead from 22:29:30 to 22:30:10.
        store.answered({7, "X", 8, 56}, {0, 1500ms, night + 30'000});
        store.answered({7, "X", 9, 63}, {0, 1500ms, night + 70'000});
        store.drillEnded(true, 90s, 0);
    }
    const struct
    {
        const char* zone;
        const char* started;
        const char* before;
        const char* after;
    } cases[] = {
        {"Europe/Berlin", "2026-03-29T01:59:00+01:00", "2026-03-29T01:59:30+01:00", "2026-03-29T03:00:10+02:00"},
        {"America/St_Johns", "2026-03-28T22:29:00-02:30", "2026-03-28T22:29:30-02:30", "2026-03-28T22:30:10-02:30"},
    };
    for (const auto& c : cases) {
        timeZone = c.zone;
        const Ran answers = run({"--export-csv", "-", "--data-dir", data()});
        EXPECT_EQ(answers.exitCode, 0) << answers.err;
        // Both rows begin with the same drill start, in the offset of that moment: in Berlin the
        // second row holds +01:00 for the start and +02:00 for the answer.
        const std::string drill = std::string("Ada,") + c.started + ",multiply,12,in order,tables,yes,";
        EXPECT_NE(answers.out.find(drill + "7 X 8,56,0,1.500," + c.before + ",0\r\n"), std::string::npos)
            << answers.out;
        EXPECT_NE(answers.out.find(drill + "7 X 9,63,0,1.500," + c.after + ",0\r\n"), std::string::npos) << answers.out;
        const Ran facts = run({"--export-facts-csv", "-", "--data-dir", data()});
        EXPECT_EQ(facts.exitCode, 0) << facts.err;
        // The facts CSV gives the time of the latest answer to a fact, here the one after the
        // change.
        EXPECT_NE(facts.out.find(std::string("\r\nAda,7 X 9 = 63,7,X,9,63,slow,1,") + c.after + ",1,1,"),
                  std::string::npos)
            << facts.out;
    }
}

TEST_F(CommandLineRun, theReportSpeaksALanguageNumbrioHas)
{
    makeRecord();
    // C, POSIX and a language without a translation fall back to English. A region is dropped for
    // British English and German but kept for Brazilian Portuguese, written with a hyphen as HTML
    // expects.
    const struct
    {
        std::string lang;
        std::string htmlLang;
    } cases[] = {{"C", "en"},           {"POSIX", "en"},       {"ja_JP.UTF-8", "en"},
                 {"en_GB.UTF-8", "en"}, {"de_DE.UTF-8", "de"}, {"pt_BR.UTF-8", "pt-BR"}};
    for (const auto& c : cases) {
        const Ran result = run({"--report", "-", "--data-dir", data()}, c.lang);
        EXPECT_EQ(result.exitCode, 0) << c.lang << ": " << result.err;
        EXPECT_NE(result.out.find("<html lang=\"" + c.htmlLang + "\">"), std::string::npos)
            << c.lang << ": " << result.out.substr(0, 40);
    }
}

// The class's report and CSV of a record the sharing made one of a class, only read: Ada and Bo are
// the class (as its list named them), Cy a child not yet shared.
TEST_F(CommandLineRun, theClassFilesComeFromARecordOfAClass_andAnotherRecordSaysItHasNoClass)
{
    const std::string record = makeRecord();
    // Run before the class is made, on the same record that succeeds further down, so the refusal
    // can only come from the missing class.
    const Ran without = run({"--class-report", "c.html", "--data-dir", data()});
    EXPECT_EQ(without.exitCode, 2);
    EXPECT_NE(without.err.find(record + " belongs to no class"), std::string::npos) << without.err;
    EXPECT_FALSE(fs::exists(file("c.html")));
    {
        // This computer started the class with Ada and Bo; Cy came after its last share.
        const FakeWallClock clock;
        // Opens the record made above a second time: Ada and the 48 answers are already in it.
        ProgressStore store(record, "Ada", clock);
        store.addPlayer("Bo");
        fs::create_directory(file("class"));
        ClassShare share(record, clock);
        // The class folder has just been made and is empty, so joining starts a class and does not
        // enter an existing one.
        ASSERT_EQ(share.join(file("class"), "3B"), JoinResult::Started);
        ASSERT_TRUE(share.share().reached);
        // Added after the share, so the class's list does not have this child, and the report must
        // leave it out.
        store.addPlayer("Cy");
    }
    // Copied only after the block has closed the store and the share, since SQLite may still write
    // to the file as a connection closes.
    const std::string before = contents(record);
    timeZone = "America/St_Johns"; // two and a half hours behind UTC in May
    // Three outputs from a single run, so they show the same record in the same state.
    const Ran result = run({"--class-report", "c.html", "--export-csv", "c.csv", "--export-facts-csv", "f.csv",
                            "--class", "--data-dir", data()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string html = contents(file("c.html"));
    EXPECT_NE(html.find("<bdi>Ada</bdi>"), std::string::npos);
    EXPECT_NE(html.find("<bdi>Bo</bdi>"), std::string::npos);
    EXPECT_EQ(html.find("<bdi>Cy</bdi>"), std::string::npos);
    const std::string csv = contents(file("c.csv"));
    EXPECT_EQ(csv.rfind("player,child_uuid,", 0), 0u) << csv.substr(0, 80);
    // Bo is in the class but has no answers, so the rows are Ada's alone: 1 + 48 = 49.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 49) << "the header and Ada's 48 answers";
    // The first answer came 1001 ms after the start, which in whole seconds turns :40 into :41.
    // The 1 after the answer is its one miss, from 1 % 2.
    EXPECT_NE(csv.find(",2026-05-28T17:56:40-02:30,multiply,12,in order,tables,yes,1 X 1,1,1,1.500,"
                       "2026-05-28T17:56:41-02:30,0\r\n"),
              std::string::npos)
        << csv.substr(0, 300);
    const std::string facts = contents(file("f.csv"));
    EXPECT_EQ(facts.rfind("player,child_uuid,fact,", 0), 0u) << facts.substr(0, 80);
    EXPECT_NE(facts.find(",1 X 1 = 1,1,X,1,1,missed,1,2026-05-28T17:56:41-02:30,0,1,2026-05-29\r\n"), std::string::npos)
        << facts.substr(0, 300);
    EXPECT_EQ(std::count(facts.begin(), facts.end(), '\n'), 49) << "the header and Ada's 48 facts";
    // Compared inside EXPECT_TRUE so that a failure does not print the binary content of both
    // files.
    EXPECT_TRUE(contents(record) == before) << "the record is only read";
    // No -wal, -shm or -journal file may stay behind either.
    EXPECT_EQ(leftIn("data"), std::vector<std::string>{"progress.sqlite"});
}

TEST_F(CommandLineRun, noRecordIsSaidSoAndNoneIsMade)
{
    // The folder is there but has no record in it. Opening a missing SQLite file can create it, so
    // the folder must still be empty after the run.
    fs::create_directory(file("data"));
    const Ran result = run({"--report", "r.html", "--data-dir", data()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("Numbrio has no record of any player here: there is no " + data() + "/progress.sqlite"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(fs::is_empty(file("data")));
    EXPECT_FALSE(fs::exists(file("r.html")));
}

TEST_F(CommandLineRun, anOutputOverTheRecordIsRefusedAndTheRecordKept)
{
    const std::string record = makeRecord();
    const std::string before = contents(record);
    for (const std::string option : {"--report", "--export-csv"}) {
        // The output is the very path the record is read from; the comparison after the loop shows
        // that neither option changed a byte of it.
        const Ran result = run({option, record, "--data-dir", data()});
        EXPECT_EQ(result.exitCode, 2) << option;
        EXPECT_NE(result.err.find("is the record of answers"), std::string::npos) << result.err;
    }
    EXPECT_TRUE(contents(record) == before) << "the record is unchanged";
}

// A full disk, for the run alone: a file-size limit makes every write past it fail as one does.
// (Above the 32 KiB SQLite's shared-memory file takes, which a reader of the record may make.)
TEST_F(CommandLineRun, aFullDiskFailsLoudlyAndLeavesTheUsersFileAsItWas)
{
    constexpr rlim_t limit = 40 * 1024;
    // 120 drills of 48 answers make 5,760 rows. The limit is 40,960 bytes, so rows of 8 bytes
    // would already pass it.
    makeRecord(120); // a report and a CSV each larger than the limit
    // The report of every drill: the record's drills are older than its default four weeks.
    const auto arguments = [this](const std::string& option, const std::string& target) {
        std::vector<std::string> given{option, target, "--data-dir", data()};
        if (option == "--report")
            given.emplace_back("--all");
        return given;
    };
    for (const std::string option : {"--report", "--export-csv"}) {
        // Written in full without a limit first. If the output ever shrank below the limit, the
        // runs further down would succeed and prove nothing, so the test stops here instead.
        const Ran whole = run(arguments(option, "-"));
        ASSERT_GT(whole.out.size(), limit) << option << ": more than the disk holds";
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program runs.
    std::ofstream(file("r.html")) << "last week's report";
    std::ofstream(file("a.csv")) << "last week's answers";
    for (const std::string option : {"--report", "--export-csv"}) {
        const std::string target = option == "--report" ? "r.html" : "a.csv";
        const Ran result = run(arguments(option, target), "C.UTF-8", limit);
        EXPECT_EQ(result.exitCode, 1) << option << ": " << result.err;
        // "File too large" is the system's text for a write past the size limit; a disk that is
        // really full gives another reason after the same beginning.
        EXPECT_EQ(result.err.rfind("Cannot write " + target + ": File too large", 0), 0u) << result.err;
    }
    EXPECT_EQ(contents(file("r.html")), "last week's report");
    EXPECT_EQ(contents(file("a.csv")), "last week's answers");
    // The exact list shows that no part-written file stays behind under another name.
    EXPECT_EQ(leftIn(""), (std::vector<std::string>{"a.csv", "data", "r.html"}));

    // Standard output is a regular file here, so the limit strikes it too. What was already
    // written cannot be taken back, so the exit code and the message, which names the target as
    // the dash, are what tell a script that the output is cut short.
    const Ran toStdout = run(arguments("--report", "-"), "C.UTF-8", limit);
    EXPECT_EQ(toStdout.exitCode, 1) << toStdout.err;
    EXPECT_EQ(toStdout.err.rfind("Cannot write -: File too large", 0), 0u) << toStdout.err;
}
