// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReportCommand.h"

#include "fakes/FakeProgressRecord.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

std::optional<ReportCommand> parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    addReportOptions(parser);
    EXPECT_TRUE(parser.parse(QStringList{u"numbrio"_s} + arguments)) << parser.errorText().toStdString();
    return reportCommand(parser);
}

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

class ReportCommandRun : public testing::Test
{
protected:
    ReportCommandRun()
    {
        const PlayerId ada = record.add("Ada").id;
        const DrillId drill =
            record.addDrill(ada, {0, 1'700'000'000'000, "multiply", 12, true, DrillKind::Tables}, 90s).id;
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1500ms, 1'700'000'010'000});
    }

    int run(const ReportCommand& command)
    {
        QTextStream stream(&errors);
        return runReportCommand(command, record, englishWording(), stream);
    }

    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    FakeProgressRecord record;
    QTemporaryDir dir;
    QString errors;
};

TEST_F(ReportCommandRun, writesBothFilesOfTheOnlyPlayerAndLeavesTheRecordAsItWas)
{
    EXPECT_EQ(run({file("r.html"), file("a.csv"), {}}), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_TRUE(contents(file("r.html")).startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(contents(file("r.html")).contains("7 times 8: slow"));
    EXPECT_EQ(contents(file("a.csv")).count("\r\n"), 2) << "the header and the one answer";
    EXPECT_EQ(record.writes, 0);
}

TEST_F(ReportCommandRun, failsClearlyWithoutWritingAnything)
{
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
        EXPECT_TRUE(errors.startsWith(c.error)) << c.what << ": " << errors.toStdString();
        EXPECT_FALSE(QFile::exists(file("r.html"))) << c.what;
    }
    EXPECT_EQ(run({{}, file("a.csv"), u"Bo"_s}), 0);
    EXPECT_EQ(contents(file("a.csv")).count("\r\n"), 1) << "Bo has no answers: the header alone";
}
