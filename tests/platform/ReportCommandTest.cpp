// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReportCommand.h"

#include "core/record/CalendarTime.h"
#include "platform/LocalTimeZone.h"

#include "fakes/FakeProgressRecord.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Follows the report command from its options to the files it writes. parse() feeds an argument
// list to the real option definitions, while the ReportCommandRun fixture runs commands against a
// fake record, with a temporary folder for output and a string for messages. The tests then
// compare the exit code, the message and the files present. Code 2 means a request refused or a
// record that cannot be used, and 1 a read or write that failed on the way. ClassCommandRun adds a
// class roll to the same fixture for the class files.
std::optional<ReportCommand> parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    addReportOptions(parser);
    // The program name goes first because the parser skips the first element, as it would argv[0].
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(parser.parse(QStringList{u"numbrio"_s} + arguments)) << parser.errorText().toStdString();
    return reportCommand(parser);
}

// Gives an empty array for a file that is missing or cannot be opened, so it cannot tell a missing
// file from an empty one. Tests that need the difference ask QFile::exists().
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ReportCommand, readsTheFilesAndThePlayerFromTheCommandLine)
{
    EXPECT_FALSE(parse({}));
    EXPECT_FALSE(parse({u"--player"_s, u"Ada"_s})) << "a player alone asks for nothing";
    const auto both = parse({u"--report"_s, u"r.html"_s, u"--export-csv"_s, u"a.csv"_s, u"--player"_s, u"Bo"_s});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->reportFile, u"r.html"_s);
    EXPECT_EQ(both->csvFile, u"a.csv"_s);
    EXPECT_EQ(both->player, u"Bo"_s);
}

// GoogleTest builds a new fixture for each test, so the record, the folder and the messages start
// fresh: one player, Ada, with one drill and one answer.
class ReportCommandRun : public testing::Test
{
protected:
    ReportCommandRun()
    {
        const PlayerId ada = record.add("Ada").id;
        const DrillId drill =
            record.addDrill(ada, {0, 1'700'000'000'000, "multiply", 12, true, DrillKind::Tables}, 90s).id;
        // The answer comes 10'000 ms, ten seconds, after the drill's start, and took 1.5 seconds,
        // which the report calls slow.
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1500ms, 1'700'000'010'000});
    }

    // Returns the exit code and leaves the messages in errors. Text is appended there, so a test
    // that runs several commands has to clear it between them or it would match an earlier run's
    // message.
    int run(const ReportCommand& command)
    {
        QTextStream stream(&errors);
        return runReportCommand(command, record, englishWording(), stream);
    }

    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    FakeProgressRecord record;
    // The folder and what is in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    QString errors;
};

TEST_F(ReportCommandRun, writesBothFilesOfTheOnlyPlayerAndLeavesTheRecordAsItWas)
{
    ReportCommand command{file("r.html"), file("a.csv"), {}};
    command.weeks = std::nullopt; // every drill: the record's one is years old
    EXPECT_EQ(run(command), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_TRUE(contents(file("r.html")).startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(contents(file("r.html")).contains("7 times 8: slow"));
    // This command keeps the default weeks, so the old drill falls outside them. A report must
    // still be written, saying that nothing was practised, and the slow fact must be gone from it.
    EXPECT_EQ(run({file("recent.html"), {}, {}}), 0) << "the last four weeks";
    EXPECT_TRUE(contents(file("recent.html")).contains("No table was practised in these weeks"));
    EXPECT_FALSE(contents(file("recent.html")).contains("7 times 8: slow"));
    // Each line ends in CR LF, the last one too, so the count of line ends is the count of lines:
    // 1 + 1 = 2.
    EXPECT_EQ(contents(file("a.csv")).count("\r\n"), 2) << "the header and the one answer";
    EXPECT_EQ(record.writes, 0);
}

TEST_F(ReportCommandRun, failsClearlyWithoutWritingAnything)
{
    // A second player makes a command without a name ambiguous; with Ada alone the same command
    // would succeed.
    record.add("Bo");
    const struct
    {
        const char* what;
        ReportCommand command;
        int exitCode;
        QString error;
    } cases[] = {
        {"two players, none named",
         {file("r.html"), {}, {}},
         2,
         u"Name a player with --player; the record has: Ada, Bo"_s},
        {"no such player", {file("r.html"), {}, u"Cy"_s}, 2, u"No player named \"Cy\"; the record has: Ada, Bo"_s},
        {"a folder that is not there",
         {file("none/r.html"), {}, u"Ada"_s},
         1,
         u"Cannot write "_s + file("none/r.html")},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_EQ(run(c.command), c.exitCode) << c.what;
        // Only the start is compared, which leaves room for a reason after the file name.
        EXPECT_TRUE(errors.startsWith(c.error)) << c.what << ": " << errors.toStdString();
        EXPECT_FALSE(QFile::exists(file("r.html"))) << c.what;
    }
    // The same record still serves a proper request after the refusals, so the failures came from
    // the commands themselves.
    EXPECT_EQ(run({{}, file("a.csv"), u"Bo"_s}), 0);
    EXPECT_EQ(contents(file("a.csv")).count("\r\n"), 1) << "Bo has no answers: the header alone";
}

TEST_F(ReportCommandRun, findsThePlayerAsTheRecordTellsNamesApart)
{
    record.add("Zo\u00EB"); // NFC, as names are kept
    for (const QString& typed : {u"Zo\u00EB"_s, u"zoe\u0308"_s, u"ZO\u00CB"_s}) {
        // Removed before each spelling, so that the file found afterwards can only come from this
        // run.
        QFile::remove(file("a.csv"));
        errors.clear();
        EXPECT_EQ(run({{}, file("a.csv"), typed}), 0) << typed.toStdString() << ": " << errors.toStdString();
        EXPECT_TRUE(QFile::exists(file("a.csv"))) << typed.toStdString();
    }
    EXPECT_EQ(run({{}, file("a.csv"), u"Zoe"_s}), 2) << "another name, however alike";
}

TEST_F(ReportCommandRun, namesEachWayTheRecordCannotBeReadAndWritesNothing)
{
    // The faults below are told through the health the record reports. Ada is still in it and the
    // command is otherwise valid, so exit code 2 can only come from that health.
    record.shownHealth.recording = false;
    record.shownHealth.file = "/school/progress.sqlite";
    const struct
    {
        RecordFault fault;
        const char* says;
    } cases[] = {
        {RecordFault::Missing, "there is no /school/progress.sqlite"},
        {RecordFault::Newer, "/school/progress.sqlite was written by a newer Numbrio"},
        {RecordFault::Damaged, "/school/progress.sqlite is damaged"},
        {RecordFault::NotNumbrio, "/school/progress.sqlite is not a Numbrio record"},
        {RecordFault::Busy, "/school/progress.sqlite is busy"},
        {RecordFault::CannotWrite, "/school/progress.sqlite cannot be read"},
    };
    for (const auto& c : cases) {
        record.shownHealth.fault = c.fault;
        errors.clear();
        EXPECT_EQ(run({file("r.html"), file("a.csv"), {}}), 2) << c.says;
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.says))) << errors.toStdString();
        // Both outputs are asked for at once, and neither may appear: the record's health has to
        // be settled before a file is made.
        EXPECT_FALSE(QFile::exists(file("r.html")) || QFile::exists(file("a.csv"))) << c.says;
    }
}

TEST_F(ReportCommandRun, aReadThatFailsIsReportedAndLeavesTheUsersFileAsItWas)
{
    record.shownHealth.file = "/school/progress.sqlite";
    const struct
    {
        const char* what;
        // The number of reads that still succeed before the fault strikes. With 2, the players and
        // the drills are read and the answers fail, at a point where the CSV is already open.
        int readsLeft; // players, drills, then the answers
        ReportCommand command;
    } cases[] = {
        {"the players", 0, {file("r.html"), file("a.csv"), {}}},
        {"the report's drills", 1, {file("r.html"), {}, {}}},
        {"the CSV's answers, its file open", 2, {{}, file("a.csv"), {}}},
    };
    for (const auto& c : cases) {
        QFile::remove(file("r.html"));
        // Each case starts from the same state: no report, and a CSV from an earlier day that must
        // survive even when it is itself the target.
        QFile old(file("a.csv"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("yesterday's answers\r\n");
        old.close();
        record.readFault = "disk I/O error";
        record.readsLeft = c.readsLeft;
        errors.clear();
        EXPECT_EQ(run(c.command), 1) << c.what;
        EXPECT_TRUE(errors.startsWith(u"Cannot read /school/progress.sqlite: disk I/O error"_s))
            << c.what << ": " << errors.toStdString();
        EXPECT_FALSE(QFile::exists(file("r.html"))) << c.what;
        EXPECT_EQ(contents(file("a.csv")), "yesterday's answers\r\n") << c.what;
        // Hidden files are listed too, so a temporary file under a dotted name would show up here.
        // To pass, output may replace the target only once the last read has succeeded.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.csv"_s})
            << c.what << ": no part-written file is left behind";
    }
}

TEST_F(ReportCommandRun, neverWritesOverTheRecordOrTheFilesBesideIt)
{
    // The folder has to exist for "sub/../progress.sqlite" to be a path the system can follow, and
    // for the permitted write into it at the end.
    QDir(dir.path()).mkdir(u"sub"_s);
    const QString kept = file("progress.sqlite");
    record.shownHealth.file = kept.toStdString();
    QFile recordFile(kept);
    ASSERT_TRUE(recordFile.open(QIODevice::WriteOnly));
    recordFile.write("SQLite format 3");
    recordFile.close();
    // Besides the plain name these are a detour through a folder, other letter cases, and the
    // -wal, -shm and -journal files SQLite keeps beside a database. Only progress.sqlite exists in
    // the folder, so the neighbours must be recognised by name and not by being there.
    for (const char* output : {"progress.sqlite", "sub/../progress.sqlite", "PROGRESS.SQLITE", "progress.sqlite-wal",
                               "progress.sqlite-shm", "Progress.sqlite-journal"}) {
        // 0 is the report, 1 the answers CSV and 2 the facts CSV, so each output option is tried
        // with each name: 6 names times 3 kinds make 18 runs.
        for (const int kind : {0, 1, 2}) {
            errors.clear();
            ReportCommand command{{}, {}, {}};
            (kind == 0 ? command.reportFile : kind == 1 ? command.csvFile : command.factsCsvFile) = file(output);
            EXPECT_EQ(run(command), 2) << output;
            EXPECT_TRUE(errors.contains(u"is the record of answers"_s)) << output << ": " << errors.toStdString();
        }
    }
    EXPECT_EQ(contents(kept), "SQLite format 3");
    // Only files are listed, so the sub folder does not count. The lone entry shows that no -wal,
    // -shm or -journal file was made by a refused run.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"progress.sqlite"_s});

    // The refusal must not reach too far: a longer name that merely begins like the record's, and
    // the same name in another folder, are both allowed.
    for (const char* output : {"progress.sqlite.html", "sub/progress.sqlite"}) {
        errors.clear();
        EXPECT_EQ(run({file(output), {}, {}}), 0) << output << ": " << errors.toStdString();
    }
}

TEST(ReportCommand, readsTheClassFilesFromTheCommandLine)
{
    // --class comes last here and takes no value; it turns the CSV into the class's, whatever its
    // place among the options.
    const auto classFiles = parse({u"--class-report"_s, u"c.html"_s, u"--export-csv"_s, u"c.csv"_s, u"--class"_s});
    ASSERT_TRUE(classFiles);
    EXPECT_EQ(classFiles->classReportFile, u"c.html"_s);
    EXPECT_EQ(classFiles->csvFile, u"c.csv"_s);
    EXPECT_TRUE(classFiles->asksClass());
    EXPECT_FALSE(classFiles->asksPlayer()) << "the CSV is the class's";
    // Without --class the same option asks for a player even though none is named; the run then
    // takes the record's only player, or refuses if there are several.
    const auto playersCsv = parse({u"--export-csv"_s, u"a.csv"_s});
    ASSERT_TRUE(playersCsv);
    EXPECT_FALSE(playersCsv->asksClass());
    EXPECT_TRUE(playersCsv->asksPlayer());
    const auto classFacts = parse({u"--export-facts-csv"_s, u"f.csv"_s, u"--class"_s});
    ASSERT_TRUE(classFacts) << "the facts alone are a file asked for";
    EXPECT_EQ(classFacts->factsCsvFile, u"f.csv"_s);
    EXPECT_TRUE(classFacts->asksClass());
    EXPECT_FALSE(classFacts->asksPlayer());
    const auto playersFacts = parse({u"--export-facts-csv"_s, u"f.csv"_s, u"--player"_s, u"Bo"_s});
    ASSERT_TRUE(playersFacts);
    EXPECT_TRUE(playersFacts->asksPlayer());
    EXPECT_FALSE(playersFacts->asksClass());
}

// Ada and Cy are the class; Bo is a child of this computer only.
class ClassCommandRun : public ReportCommandRun
{
protected:
    ClassCommandRun()
    {
        record.add("Bo");
        const PlayerId cy = record.add("Cy").id;
        // The base fixture added Ada first, so people.front() is Ada. Bo has no entry in the roll,
        // which is what must keep Bo out of the class files.
        record.roll = ClassRoll{"class-3b", {{record.people.front().id, "uuid-ada"}, {cy, "uuid-cy"}}};
    }
};

TEST_F(ClassCommandRun, writesTheClassReportAndEveryChildsAnswersAndFacts)
{
    // The braces fill the command by position: report, CSV, player, class report, the class flag
    // and the facts CSV. A field put between these would shift the values that follow it.
    EXPECT_EQ(run({{}, file("c.csv"), {}, file("c.html"), true, file("f.csv")}), 0) << errors.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    const QByteArray html = contents(file("c.html"));
    EXPECT_TRUE(html.contains("<h1>Numbrio: the class&#39;s progress</h1>"));
    // One article each for Ada and Cy: a child of the class with no answers still has a place in
    // the report, though not in the CSVs.
    EXPECT_EQ(html.count("<article class=\"child\">"), 2);
    EXPECT_TRUE(html.contains("<bdi>Ada</bdi>"));
    EXPECT_FALSE(html.contains("<bdi>Bo</bdi>")) << "not of the class";
    const QByteArray csv = contents(file("c.csv"));
    EXPECT_TRUE(csv.startsWith("player,child_uuid,drill_started_utc,")) << csv.toStdString();
    // In the computer's own time, with its offset.
    const std::string started = isoLocal(LocalTimeZone(), 1'700'000'000'000);
    // The expected time is worked out with the same zone class, so the test holds in whatever zone
    // the computer is set to.
    EXPECT_TRUE(csv.contains(QByteArray::fromStdString("\r\nAda,uuid-ada," + started + ",multiply,12,")))
        << csv.toStdString();
    EXPECT_EQ(csv.count("\r\n"), 2) << "one header, and Ada's one answer; Cy has none";
    const QByteArray facts = contents(file("f.csv"));
    EXPECT_TRUE(facts.startsWith("player,child_uuid,fact,a,sign,b,answer,status,")) << facts.toStdString();
    EXPECT_TRUE(facts.contains("\r\nAda,uuid-ada,7 X 8 = 56,7,X,8,56,slow,1,")) << facts.toStdString();
    EXPECT_EQ(facts.count("\r\n"), 2) << "one header, and Ada's one fact; Cy has none";
    EXPECT_EQ(record.writes, 0);
}

TEST_F(ReportCommandRun, aRecordOfNoClassHasNoClassFiles)
{
    // The first asks for a class report without the class flag, the second for a CSV with it.
    // Either way of asking has to be refused.
    const ReportCommand asks[] = {{{}, {}, {}, file("c.html"), false}, {{}, file("c.csv"), {}, {}, true}};
    for (const ReportCommand& command : asks) {
        errors.clear();
        EXPECT_EQ(run(command), 2);
        // The path is the fake record's own default, as this test sets none. The whole message is
        // compared, its line end included.
        EXPECT_EQ(errors, u"/home/ada/progress.sqlite belongs to no class: it has no class report or class CSV.\n"_s);
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "nothing written";
    }
}
