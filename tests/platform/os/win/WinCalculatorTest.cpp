// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinTestSupport.h"

#include "platform/os/Calculator.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>

namespace {

// A file in a system folder, moved out of the way for a test and moved back afterwards; whatever
// the test put in its place goes.
class SetAsideFile
{
public:
    explicit SetAsideFile(std::string path)
        : m_path(std::move(path))
        , m_aside(m_path + ".numbrio-aside")
    {}

    bool setAside()
    {
        m_movedAside = GetFileAttributesA(m_path.c_str()) != INVALID_FILE_ATTRIBUTES &&
                       MoveFileExA(m_path.c_str(), m_aside.c_str(), 0);
        m_setAside = m_movedAside || GetFileAttributesA(m_path.c_str()) == INVALID_FILE_ATTRIBUTES;
        return m_setAside;
    }

    // A file that was never set aside, as in a skipped test, is left alone.
    bool putBack() const
    {
        if (!m_setAside)
            return true;
        if (!DeleteFileA(m_path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
            return false;
        return !m_movedAside || MoveFileExA(m_aside.c_str(), m_path.c_str(), 0);
    }

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::string m_aside;
    bool m_movedAside = false;
    bool m_setAside = false;
};

std::string systemFolder()
{
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(folder, length) : std::string();
}

enum class Found { InWindowsFolder, InSystemFolder, None };

struct CalculatorCase
{
    const char* what;
    bool inWindowsFolder;
    bool inSystemFolder;
    Found found;
};

void PrintTo(const CalculatorCase& c, std::ostream* out)
{
    *out << c.what;
}

// Puts calculators in the system's own folders, so it runs only under Wine, whose prefix the
// test run makes and throws away; on Windows it is skipped.
class Calculators : public testing::TestWithParam<CalculatorCase>
{
protected:
    void SetUp() override
    {
        if (!runningUnderWine())
            GTEST_SKIP() << "changes the system's folders; runs in a throw-away Wine prefix only";
        ASSERT_FALSE(systemFolder().empty());
        ASSERT_TRUE(m_windowsCalculator.setAside());
        ASSERT_TRUE(m_systemCalculator.setAside());
    }

    void TearDown() override
    {
        EXPECT_TRUE(m_windowsCalculator.putBack());
        EXPECT_TRUE(m_systemCalculator.putBack());
    }

    SetAsideFile m_windowsCalculator{"C:\\WINDOWS\\CALC.EXE"};
    SetAsideFile m_systemCalculator{systemFolder() + "\\calc.exe"};
};

// Older systems keep the calculator in the Windows folder itself, newer ones in the system folder.
TEST_P(Calculators, windowsFolderIsPreferredToTheSystemFolder)
{
    if (GetParam().inWindowsFolder) {
        ASSERT_TRUE(placeMarkerProgram(m_windowsCalculator.path()));
    }
    if (GetParam().inSystemFolder) {
        ASSERT_TRUE(placeMarkerProgram(m_systemCalculator.path()));
    }

    const std::string expected = GetParam().found == Found::InWindowsFolder  ? m_windowsCalculator.path()
                                 : GetParam().found == Found::InSystemFolder ? m_systemCalculator.path()
                                                                             : std::string();
    EXPECT_EQ(findCalculator(), expected);
}

INSTANTIATE_TEST_SUITE_P(Installations, Calculators,
                         testing::Values(CalculatorCase{"both", true, true, Found::InWindowsFolder},
                                         CalculatorCase{"Windows folder only", true, false, Found::InWindowsFolder},
                                         CalculatorCase{"system folder only", false, true, Found::InSystemFolder},
                                         CalculatorCase{"neither", false, false, Found::None}));

} // namespace
