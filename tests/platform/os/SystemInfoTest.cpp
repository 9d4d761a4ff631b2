// SPDX-License-Identifier: GPL-3.0-or-later
#include "OsFakes.h"
#include "TempDir.h"

#include "platform/os/SystemInfo.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// Checks GetKeyValue, which turns a registry value into text, and StartSysInfo, which uses such
// values to find and start a tool. The tests fill a FakeRegistry, make the call, and look at the
// result and at what the fakes recorded. StartSysInfo takes the tool's path from PATH under the
// first key; if that cannot be read, it looks for MSINFO32.EXE in the folder named under the
// second. A tool that was named but did not start does not lead to the second key.
const std::string MsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string ToolPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

// Whatever a test does, the registry must be left as found: every key opened for reading only
// (more is refused to standard users) and closed exactly once.
class RegistryReads : public testing::Test
{
protected:
    void TearDown() override
    {
        for (const FakeRegistry::Open& open : registry.opens)
            EXPECT_EQ(open.access, Registry::ReadAccess) << open.keyName;
        // Keys may be closed in any order, so a copy is sorted. The fake numbers its handles 100,
        // 101 and so on, so handedOut is already ascending; a key left open or closed twice makes
        // the lists differ.
        std::vector<Registry::Key> closes = registry.closes;
        std::ranges::sort(closes);
        EXPECT_EQ(closes, registry.handedOut);
    }

    FakeRegistry registry;
};

struct ValueCase
{
    const char* what;
    StoredValue stored;
    // What GetKeyValue returns; shown is what the caller's string holds afterwards, whether the
    // read succeeded or not.
    bool read;
    std::string shown;
};

// GoogleTest finds this by its name and the argument's namespace. Without it, a failing case would
// be shown as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.what;
}

// RegistryReads is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ValueReads : public RegistryReads, public testing::WithParamInterface<ValueCase>
{
};

TEST_P(ValueReads, showTheValueAsText)
{
    registry.keys[MsinfoKey]["PATH"] = GetParam().stored;
    // A marker that tells an untouched string from one that was cleared.
    std::string value = "before";
    EXPECT_EQ(GetKeyValue(registry, Registry::LocalMachine, MsinfoKey, "PATH", value), GetParam().read);
    EXPECT_EQ(value, GetParam().shown);
}

// The limit is 1024 stored bytes: 1023 letters and a zero fit, as do 1024 letters without one, but
// 1024 letters and a zero make 1025 and fail. Numbers are stored lowest byte first, so 02 01 00 00
// is 1 * 256 + 2 = 258, and they are unsigned, so four ff bytes give 4294967295 and not -1. A
// binary value counts as read but leaves the string as it was.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, ValueReads,
    testing::Values(
        ValueCase{"text", textValue(ToolPath), true, ToolPath},
        ValueCase{"text without terminating zero", unterminatedText("C:\\Tools"), true, "C:\\Tools"},
        ValueCase{"empty text", textValue(""), true, ""},
        ValueCase{"text of no bytes at all", unterminatedText(""), true, ""},
        ValueCase{"text filling the buffer", textValue(std::string(1023, 'x')), true, std::string(1023, 'x')},
        ValueCase{"text filling the buffer without zero",
                  unterminatedText(std::string(1024, 'y')),
                  true,
                  std::string(1024, 'y')},
        ValueCase{"text too long for the buffer", textValue(std::string(1024, 'x')), false, ""},
        ValueCase{"number with a zero high byte", rawValue(Registry::NumberValue, {0x02, 0x01, 0, 0}), true, "258"},
        ValueCase{"number zero", rawValue(Registry::NumberValue, {0, 0, 0, 0}), true, "0"},
        ValueCase{"number of four bytes", rawValue(Registry::NumberValue, {0x04, 0x03, 0x02, 0x01}), true, "16909060"},
        ValueCase{"largest number", rawValue(Registry::NumberValue, {0xff, 0xff, 0xff, 0xff}), true, "4294967295"},
        ValueCase{"binary value", rawValue(3, {0x41, 0x42, 0}), true, "before"}));

// A key that did not open has no handle to close; the fake would record even a mistaken attempt.
TEST_F(RegistryReads, missingKey_failsWithEmptyValueAndClosesNothing)
{
    std::string value = "before";
    EXPECT_FALSE(GetKeyValue(registry, Registry::LocalMachine, MsinfoKey, "PATH", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(registry.closes.empty());
}

TEST_F(RegistryReads, missingValue_failsWithEmptyValueAndClosesTheKey)
{
    // Storing another value creates the key, so the open succeeds and only the query fails. That
    // is the path on which a close is easily forgotten.
    registry.keys[MsinfoKey]["Other"] = textValue(ToolPath);
    std::string value = "before";
    EXPECT_FALSE(GetKeyValue(registry, Registry::LocalMachine, MsinfoKey, "PATH", value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(registry.closes, registry.handedOut);
}

class SystemInfoStart : public RegistryReads
{
protected:
    // A folder holding MSINFO32.EXE, named as the registry names it. The program joins folder
    // and file with a backslash; elsewhere than on Windows that makes one file name.
    std::string folderWithTool()
    {
        const std::filesystem::path folder = m_temp.path() / "MSInfo";
        std::filesystem::create_directory(folder);
        // On Linux this file lies beside the folder, not in it, yet folder, backslash and file
        // name joined together give exactly its path.
        m_temp.write("MSInfo\\MSINFO32.EXE");
        return folder.string();
    }
    // The folder does exist, so the missing tool is the only reason for not starting it.
    std::string folderWithoutTool()
    {
        const std::filesystem::path folder = m_temp.path() / "Empty";
        std::filesystem::create_directory(folder);
        return folder.string();
    }

    FakeProgramStarter starter;

private:
    TempDir m_temp;
};

TEST_F(SystemInfoStart, toolNamedByTheFirstKey_isStarted)
{
    // The path goes to the starter as it is stored; the test does not need a file to exist there.
    registry.keys[MsinfoKey]["PATH"] = textValue(ToolPath);
    EXPECT_TRUE(StartSysInfo(registry, starter));
    EXPECT_EQ(starter.started, std::vector<std::string>{ToolPath});
    EXPECT_FALSE(registry.wasAskedFor(LocationKey));
}

TEST_F(SystemInfoStart, toolThatWillNotStart_failsWithoutTryingTheFolder)
{
    registry.keys[MsinfoKey]["PATH"] = textValue(ToolPath);
    // The fallback is made fully usable, so that only the decision not to try it can keep it from
    // being started.
    registry.keys[LocationKey]["MSINFO"] = textValue(folderWithTool());
    starter.succeeds = false;
    EXPECT_FALSE(StartSysInfo(registry, starter));
    EXPECT_EQ(starter.started, std::vector<std::string>{ToolPath});
    EXPECT_FALSE(registry.wasAskedFor(LocationKey));
}

// The ways the first key can fail to name a tool; each falls back to the folder.
enum class FirstKey { Missing, WithoutPath, PathTooLong };

void PrintTo(FirstKey state, std::ostream* out)
{
    *out << (state == FirstKey::Missing       ? "missing"
             : state == FirstKey::WithoutPath ? "without PATH"
                                              : "PATH too long");
}

class FolderFallback : public SystemInfoStart, public testing::WithParamInterface<FirstKey>
{
};

TEST_P(FolderFallback, startsMsinfo32FromTheFolder)
{
    // FirstKey::Missing matches neither condition, so the registry then holds the second key
    // alone.
    if (GetParam() == FirstKey::WithoutPath)
        registry.keys[MsinfoKey]["Other"] = textValue(ToolPath);
    // 1100 letters and the zero are more than the 1024 bytes GetKeyValue has room for, so the read
    // fails although the value exists.
    if (GetParam() == FirstKey::PathTooLong)
        registry.keys[MsinfoKey]["PATH"] = textValue(std::string(1100, 'x'));
    const std::string folder = folderWithTool();
    registry.keys[LocationKey]["MSINFO"] = textValue(folder);

    EXPECT_TRUE(StartSysInfo(registry, starter));
    EXPECT_EQ(starter.started, std::vector<std::string>{folder + "\\MSINFO32.EXE"});
}

INSTANTIATE_TEST_SUITE_P(FirstKeyStates, FolderFallback,
                         testing::Values(FirstKey::Missing, FirstKey::WithoutPath, FirstKey::PathTooLong));

TEST_F(SystemInfoStart, folderWithoutMsinfo32_startsNothing)
{
    registry.keys[LocationKey]["MSINFO"] = textValue(folderWithoutTool());
    EXPECT_FALSE(StartSysInfo(registry, starter));
    EXPECT_TRUE(starter.started.empty());
}

TEST_F(SystemInfoStart, neitherKey_startsNothing)
{
    EXPECT_FALSE(StartSysInfo(registry, starter));
    EXPECT_TRUE(starter.started.empty());
    // Shows that the second key was really tried before giving up.
    EXPECT_TRUE(registry.wasAskedFor(LocationKey));
}

// The caller shows a message on failure; an exception would skip it.
TEST_F(SystemInfoStart, starterThatThrows_isAFailure)
{
    class ThrowingStarter : public ProgramStarter
    {
    public:
        bool start(const std::string&) override { throw std::bad_alloc(); }
    } throwing;
    // The key is opened before the starter throws, so TearDown also checks that it is closed on
    // this path.
    registry.keys[MsinfoKey]["PATH"] = textValue(ToolPath);
    EXPECT_FALSE(StartSysInfo(registry, throwing));
}

} // namespace
