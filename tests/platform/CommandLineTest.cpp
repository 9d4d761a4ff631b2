// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(CommandLine, aClassFolderGoesWithTheWindow_absoluteAsTheRecordsFolderIs)
{
    const struct
    {
        QStringList arguments;
        QString classFolder;
    } cases[] = {
        {{}, {}},
        {{u"--class-folder"_s, u"/srv/classes/3B/"_s}, u"/srv/classes/3B"_s},
        {{u"--class-folder=/srv/classes/../classes/4A"_s}, u"/srv/classes/4A"_s},
        {{u"--class-folder"_s, u"  3B "_s}, QDir::current().filePath(u"3B"_s)},
        {{u"--data-dir"_s, u"/tmp/record"_s, u"--class-folder"_s, u"/media/stick/3B"_s}, u"/media/stick/3B"_s},
    };
    for (const auto& c : cases) {
        const CommandLine::Request asked = CommandLine::read(QStringList{u"numbrio"_s} + c.arguments, u"/home/a"_s);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(asked.asks, CommandLine::Asks::Window) << asked.text.toStdString();
        // Whole and clean; on Windows a folder from the root may come with the current drive.
        EXPECT_EQ(QFileInfo(asked.classFolder).absoluteFilePath(), QFileInfo(c.classFolder).absoluteFilePath());
        EXPECT_EQ(asked.classFolder, QDir::cleanPath(asked.classFolder));
        EXPECT_EQ(asked.classFolder.isEmpty(), c.classFolder.isEmpty());
    }
}

TEST(CommandLine, theClassJoinedAtStartIsTheCommandLinesElseTheInstallersUnlessItWasLeft)
{
    const struct
    {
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
