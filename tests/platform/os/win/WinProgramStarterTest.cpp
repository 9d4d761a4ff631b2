// SPDX-License-Identifier: GPL-3.0-or-later
#include "../TempDir.h"
#include "WinTestSupport.h"

#include "platform/os/ProgramStarter.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

namespace {

class ProgramStart : public testing::Test
{
protected:
    // A full path in the test's own folder, in the system code page; nothing when the code page
    // cannot spell the name.
    std::optional<std::string> pathFor(const std::wstring& name) const
    {
        return inSystemCodePage(m_temp.path().wstring() + L"\\" + name);
    }

    std::unique_ptr<ProgramStarter> starter = makeSystemProgramStarter();

private:
    TempDir m_temp;
};

struct NameCase
{
    const char* what;
    const wchar_t* name;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.what;
}

class ProgramsThatStart : public ProgramStart, public testing::WithParamInterface<NameCase>
{
};

// Blanks and a command separator show that no command line is parsed and no shell is involved;
// the euro sign, that the path is read in the system code page. Each program sits in a folder
// of its own so that its marker tells which one ran.
TEST_P(ProgramsThatStart, runWithoutArguments)
{
    const std::optional<std::string> program = pathFor(GetParam().name);
    if (!program)
        GTEST_SKIP() << "the system code page cannot spell the program's name";
    ASSERT_TRUE(placeMarkerProgram(*program));
    EXPECT_TRUE(starter->start(*program));
    EXPECT_EQ(waitForMarker(*program), "0\n");
}

INSTANTIATE_TEST_SUITE_P(Names, ProgramsThatStart,
                         testing::Values(NameCase{"plain", L"plain\\tool.exe"},
                                         NameCase{"blanks and ampersand", L"Program Files\\my tool & echo.exe"},
                                         NameCase{"euro sign", L"Outils \u20ac\\outil \u20ac.exe"}));

TEST_F(ProgramStart, whatCannotRun_isReportedAsNotStarted)
{
    const std::string program = pathFor(L"tool\\tool.exe").value();
    ASSERT_TRUE(placeMarkerProgram(program));
    const std::string notAProgram = pathFor(L"notes.exe").value();
    std::ofstream(notAProgram) << "not a program\r\n";
    const struct
    {
        const char* what;
        std::string path;
    } probes[] = {
        {"missing file", pathFor(L"absent.exe").value()},
        {"folder", pathFor(L"tool").value()},
        {"file that is not a program", notAProgram},
        {"empty path", ""},
        {"path cut short by a zero", program + '\0' + "ignored"},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_FALSE(starter->start(probe.path));
    }
}

} // namespace
