// SPDX-License-Identifier: GPL-3.0-or-later
#include "../TempDir.h"
#include "RecordingRegistry.h"
#include "SavedMachineKey.h"
#include "WinTestSupport.h"

#include "platform/os/ProgramStarter.h"
#include "platform/os/SystemInfo.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

const std::string MsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// The system-information lookup against the system's own registry and program start. Each test
// begins with neither key present, writes what it needs under the machine-wide root, and the
// keys are put back as they were afterwards. That changes the machine, so it runs only under
// Wine, whose prefix the test run makes and throws away; on Windows it is skipped.
class MachineRegistry : public testing::Test
{
protected:
    // Once, in a whole suite run under load, Wine refused to take away a key that the case before
    // had just put back, and the same case passed when run again; the cause is not known yet. The
    // key is tried a few times, and each retry is said, so that it shows in the log.
    static bool takeAway(SavedMachineKey& key)
    {
        for (int attempt = 1; attempt <= 3; ++attempt) {
            if (key.takeAway())
                return true;
            std::fprintf(stderr, "taking away a registry key failed (attempt %d of 3)\n", attempt);
            Sleep(200);
        }
        return false;
    }

    void SetUp() override
    {
        if (!runningUnderWine())
            GTEST_SKIP() << "changes the machine's registry; runs in a throw-away Wine prefix only";
        for (SavedMachineKey& key : m_saved)
            ASSERT_TRUE(takeAway(key)) << "cannot clear the keys the program reads";
    }

    // Whatever a test did, every key was opened for reading only (more is refused to standard
    // users) and closed exactly once.
    void TearDown() override
    {
        std::vector<Registry::Key> opened;
        for (const RecordingRegistry::Open& open : registry.opens) {
            EXPECT_EQ(open.access, Registry::ReadAccess) << open.keyName;
            if (open.status == Registry::Success)
                opened.push_back(open.key);
        }
        std::vector<Registry::Key> closed;
        for (const RecordingRegistry::Close& close : registry.closes) {
            EXPECT_EQ(close.status, Registry::Success);
            closed.push_back(close.key);
        }
        std::ranges::sort(opened);
        std::ranges::sort(closed);
        EXPECT_EQ(closed, opened);
        for (const SavedMachineKey& key : m_saved)
            EXPECT_TRUE(key.putBack());
    }

    void setText(const std::string& keyName, const char* valueName, const std::string& text)
    {
        setValue(keyName, valueName, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), text.size() + 1);
    }

    void setNumber(const std::string& keyName, const char* valueName, std::uint32_t number)
    {
        const DWORD value = number;
        setValue(keyName, valueName, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }

    // A folder of the test's own, in the system code page; nothing when it cannot be spelt.
    std::optional<std::string> folder(const std::wstring& name) const
    {
        return inSystemCodePage(m_temp.path().wstring() + L"\\" + name);
    }

    RecordingRegistry registry;
    std::unique_ptr<ProgramStarter> starter = makeSystemProgramStarter();

private:
    static void setValue(const std::string& keyName, const char* valueName, DWORD type, const BYTE* data,
                         std::size_t size)
    {
        HKEY key = nullptr;
        ASSERT_EQ(
            RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(key, valueName, 0, type, data, static_cast<DWORD>(size)), ERROR_SUCCESS);
        RegCloseKey(key);
    }

    SavedMachineKey m_saved[2]{SavedMachineKey(MsinfoKey), SavedMachineKey(LocationKey)};
    TempDir m_temp;
};

struct ValueCase
{
    const char* what;
    std::optional<std::string> text;
    std::optional<std::uint32_t> number;
    bool read;
    std::string shown;
};

void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.what;
}

class MachineValues : public MachineRegistry, public testing::WithParamInterface<ValueCase>
{
};

// The value buffer holds 1,024 bytes, the terminating zero included.
TEST_P(MachineValues, readAsText)
{
    if (GetParam().text)
        setText(MsinfoKey, "PATH", *GetParam().text);
    else
        setNumber(MsinfoKey, "PATH", *GetParam().number);
    std::string value = "before";
    EXPECT_EQ(GetKeyValue(registry, Registry::LocalMachine, MsinfoKey, "PATH", value), GetParam().read);
    EXPECT_EQ(value, GetParam().shown);
}

const std::string LongestText(1023, 'x');

INSTANTIATE_TEST_SUITE_P(
    Values, MachineValues,
    testing::Values(ValueCase{"text", "C:\\Tools\\msinfo32.exe", {}, true, "C:\\Tools\\msinfo32.exe"},
                    ValueCase{"text filling the buffer", LongestText, {}, true, LongestText},
                    ValueCase{"text one character too long", LongestText + 'x', {}, false, ""},
                    ValueCase{"text over 1024 characters", std::string(1500, 'x'), {}, false, ""},
                    ValueCase{"number", {}, 258, true, "258"},
                    ValueCase{"largest number", {}, 0xffffffff, true, "4294967295"}));

TEST_F(MachineRegistry, pathValue_startsTheProgramItNames)
{
    const std::string program = folder(L"Common Files").value() + "\\msinfo32.exe";
    ASSERT_TRUE(placeMarkerProgram(program));
    setText(MsinfoKey, "PATH", program);

    EXPECT_TRUE(StartSysInfo(registry, *starter));
    EXPECT_EQ(waitForMarker(program), "0\n");
    EXPECT_FALSE(registry.wasAskedFor(LocationKey));
}

// A program that is named but will not start is reported, not replaced by the one in the folder.
TEST_F(MachineRegistry, pathValueNamingNoProgram_failsWithoutTryingTheFolder)
{
    const std::string tools = folder(L"MSInfo").value();
    ASSERT_TRUE(placeMarkerProgram(tools + "\\MSINFO32.EXE"));
    setText(LocationKey, "MSINFO", tools);
    setText(MsinfoKey, "PATH", tools + "\\absent.exe");

    EXPECT_FALSE(StartSysInfo(registry, *starter));
    EXPECT_FALSE(registry.wasAskedFor(LocationKey));
}

TEST_F(MachineRegistry, neitherKey_startsNothing)
{
    EXPECT_FALSE(StartSysInfo(registry, *starter));
    EXPECT_TRUE(registry.wasAskedFor(MsinfoKey));
    EXPECT_TRUE(registry.wasAskedFor(LocationKey));
}

struct FolderCase
{
    const char* what;
    const wchar_t* folder;
    bool firstKeyTooLong;
    bool withMsinfo32;
};

void PrintTo(const FolderCase& c, std::ostream* out)
{
    *out << c.what;
}

class FolderFallback : public MachineRegistry, public testing::WithParamInterface<FolderCase>
{
};

// The folder named by the second key is used when the first key names no program.
TEST_P(FolderFallback, startsMsinfo32WhenTheFolderHoldsIt)
{
    const std::optional<std::string> tools = folder(GetParam().folder);
    if (!tools)
        GTEST_SKIP() << "the system code page cannot spell the folder's name";
    const std::string program = *tools + "\\MSINFO32.EXE";
    ASSERT_TRUE(GetParam().withMsinfo32 ? placeMarkerProgram(program) : makeFolders(*tools));
    if (GetParam().firstKeyTooLong)
        setText(MsinfoKey, "PATH", std::string(1500, 'x'));
    setText(LocationKey, "MSINFO", *tools);

    EXPECT_EQ(StartSysInfo(registry, *starter), GetParam().withMsinfo32);
    if (GetParam().withMsinfo32) {
        EXPECT_EQ(waitForMarker(program), "0\n");
    }
}

// The euro sign is where the Windows code pages differ from Latin-1, which a library may assume.
INSTANTIATE_TEST_SUITE_P(SecondKeyOnly, FolderFallback,
                         testing::Values(FolderCase{"with MSINFO32.EXE", L"Microsoft Shared\\MSInfo", false, true},
                                         FolderCase{"without MSINFO32.EXE", L"Microsoft Shared\\MSInfo", false, false},
                                         FolderCase{"first key's value too long", L"MSInfo", true, true},
                                         FolderCase{"folder named in the system code page", L"Outils \u20ac", false,
                                                    true}));

} // namespace
