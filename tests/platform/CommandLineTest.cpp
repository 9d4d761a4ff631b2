// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The folder may come as a separate argument or after an equals sign, with blanks around it or
// relative to the current folder. Each form must open the window with one absolute, tidy path.
TEST(CommandLine, aClassFolderGoesWithTheWindow_absoluteAsTheRecordsFolderIs)
{
    const struct
    {
        QStringList arguments;
        // The folder expected; empty where the command line names none.
        QString classFolder;
    } cases[] = {
        {{}, {}},
        {{u"--class-folder"_s, u"/srv/classes/3B/"_s}, u"/srv/classes/3B"_s},
        {{u"--class-folder=/srv/classes/../classes/4A"_s}, u"/srv/classes/4A"_s},
        {{u"--class-folder"_s, u"  3B "_s}, QDir::current().filePath(u"3B"_s)},
        {{u"--data-dir"_s, u"/tmp/record"_s, u"--class-folder"_s, u"/media/stick/3B"_s}, u"/media/stick/3B"_s},
    };
    for (const auto& c : cases) {
        // The program's own name goes first, as in a real argument list, so each case lists only
        // what follows it.
        const CommandLine::Request asked = CommandLine::read(QStringList{u"numbrio"_s} + c.arguments, u"/home/a"_s);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(asked.asks, CommandLine::Asks::Window) << asked.text.toStdString();
        // Whole and clean; on Windows a folder from the root may come with the current drive.
        EXPECT_EQ(QFileInfo(asked.classFolder).absoluteFilePath(), QFileInfo(c.classFolder).absoluteFilePath());
        // cleanPath() leaves a path that is already clean unchanged, so equality shows that no
        // closing slash or ".." is left over.
        EXPECT_EQ(asked.classFolder, QDir::cleanPath(asked.classFolder));
        // Without the option the folder has to stay empty, and must not turn into the current
        // folder.
        EXPECT_EQ(asked.classFolder.isEmpty(), c.classFolder.isEmpty());
    }
}

// The command line's folder goes before the installer's, but neither is joined if it is the class
// that was left. Folders are compared once tidied: "/srv/4A" from the installer matches "/srv/4A/"
// as left, so nothing is joined.
TEST(CommandLine, theClassJoinedAtStartIsTheCommandLinesElseTheInstallersUnlessItWasLeft)
{
    const struct
    {
        // The first three are the arguments in call order, and `joins` is the result expected,
        // empty for no class.
        QString given, installed, left, joins;
    } cases[] = {
        {{}, {}, {}, {}},
        {u"/srv/3B"_s, {}, {}, u"/srv/3B"_s},
        {{}, u" /srv/4A "_s, {}, u"/srv/4A"_s},
        {u"/srv/3B"_s, u"/srv/4A"_s, {}, u"/srv/3B"_s},
        {{}, u"/srv/4A"_s, u"/srv/4A/"_s, {}},
        {u"/srv/3B"_s, {}, u"/srv/3B"_s, {}},
        {{}, u"/srv/5C"_s, u"/srv/4A"_s, u"/srv/5C"_s}, // a new year's folder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(classFolderAtStart(c.given, c.installed, c.left), c.joins)
            << c.given.toStdString() << " | " << c.installed.toStdString() << " | " << c.left.toStdString();
    }
}

// Besides the counts themselves, the cases cover a count given twice, --weeks together with --all,
// and either of them without a report to apply to.
TEST(CommandLine, aReportCoversFourWeeksUnlessToldHowManyOrAll_andABadCountSaysWhy)
{
    const struct
    {
        QStringList arguments;
        // No value in a row without an error means the whole record, as --all asks. In rows with
        // an error it is not compared.
        std::optional<int> weeks; // when read
        // Null marks a row that must be read without complaint.
        const char16_t* error;    // else the start of the error
    } cases[] = {
        {{u"--report"_s, u"r.html"_s}, 4, nullptr},
        {{u"--report"_s, u"r.html"_s, u"--weeks"_s, u"1"_s}, 1, nullptr},
        {{u"--class-report"_s, u"c.html"_s, u"--weeks=12"_s}, 12, nullptr},
        {{u"--report"_s, u"r.html"_s, u"--weeks"_s, u" 6 "_s}, 6, nullptr},
        {{u"--report"_s, u"r.html"_s, u"--all"_s}, std::nullopt, nullptr},
        {{u"--report"_s, u"r.html"_s, u"--weeks"_s, u"0"_s}, {}, u"--weeks needs a whole number of weeks from 1"},
        {{u"--report"_s, u"r.html"_s, u"--weeks"_s, u"-3"_s}, {}, u"--weeks needs a whole number of weeks from 1"},
        {{u"--report"_s, u"r.html"_s, u"--weeks"_s, u"x"_s}, {}, u"--weeks needs a whole number of weeks from 1"},
        {{u"--report"_s, u"r.html"_s, u"--weeks"_s, u"2.5"_s}, {}, u"--weeks needs a whole number of weeks from 1"},
        {{u"--report"_s, u"r.html"_s, u"--weeks=2"_s, u"--weeks=3"_s}, {}, u"--weeks needs a whole number"},
        {{u"--report"_s, u"r.html"_s, u"--weeks"_s, u"2"_s, u"--all"_s}, {}, u"Give --weeks or --all, not both."},
        {{u"--export-csv"_s, u"a.csv"_s, u"--all"_s}, {}, u"--weeks and --all go with --report or --class-report."},
        {{u"--weeks"_s, u"2"_s}, {}, u"--weeks and --all go with --report or --class-report."},
    };
    for (const auto& c : cases) {
        const CommandLine::Request asked = CommandLine::read(QStringList{u"numbrio"_s} + c.arguments, u"/home/a"_s);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        if (c.error) {
            EXPECT_EQ(asked.asks, CommandLine::Asks::Error);
            // Only the beginning is compared, so the message may go on to say more. The row with
            // --weeks given twice expects a shorter beginning than the rows with a bad number.
            EXPECT_TRUE(asked.text.startsWith(QStringView(c.error))) << asked.text.toStdString();
            continue;
        }
        // ASSERT leaves the whole test on failure, so the cases after a failing one are not run;
        // the EXPECT checks above let the loop go on.
        ASSERT_EQ(asked.asks, CommandLine::Asks::Files) << asked.text.toStdString();
        EXPECT_EQ(asked.files.weeks, c.weeks);
    }
}
