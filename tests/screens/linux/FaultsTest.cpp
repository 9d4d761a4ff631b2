// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ScreenRig.h"

#include "platform/os/TempDir.h"

#include "screens/Screens.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <new>
#include <thread>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs the real screens and the system's own program starter against things that go wrong:
// registry keys that fail in chosen ways, and paths to programs that are missing, may not run or
// exit at once. Each case first arranges its fault, then presses the button for System Info or
// Help, and says whether a program should start. The tests then look for the mark a started script
// leaves or for the message shown instead. They also check that no key or child process is left
// over and that the window still works.
const std::string ToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// Returned by the cases below from a query or a close, after the key itself has opened well.
constexpr long InvalidHandle = 6;

// Serves the two keys that System Info reads, each failing as the test says, and counts the
// keys left open.
class FaultyRegistry : public Registry
{
public:
    // As built, a key that does not exist. With open set to Success it becomes a readable, empty
    // text, so a case names just the fields that matter to it. Designated initializers must follow
    // the order of these fields.
    struct Value
    {
        long open = NotFound;
        long query = Success;
        long close = Success;
        std::uint32_t type = TextValue;
        std::string text{};
        std::uint32_t claimedSize = 0; // when set, the size reported whatever was written
        // Makes openKey throw instead of returning an error code.
        bool throws = false;
    };
    Value tool;   // the tool's own key, value PATH
    Value folder; // the shared tools' folder, value MSINFO
    // Goes up with each successful open and down with each close; the tests expect it back at 0.
    int openKeys = 0;

    // Another root or an unknown name is not found. For the two known keys the throw comes first,
    // then the error of the case, and a key that gets past both counts as open.
    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t, Key& key) override
    {
        const Value* value = find(keyName);
        if (root != LocalMachine || !value)
            return NotFound;
        // Thrown before the count goes up, as no key has been handed out that the caller could
        // close.
        if (value->throws)
            throw std::bad_alloc();
        if (value->open != Success)
            return value->open;
        ++openKeys;
        // 1 stands for the tool's key and 2 for the folder's; queryValue and closeKey go by these
        // numbers to find the value again.
        key = keyName == ToolKey ? 1 : 2;
        return Success;
    }

    // Keeps to the registry's way of answering: size comes in as the room in the buffer and goes
    // out as the room needed or used. On an error the buffer and the type stay as they were.
    long queryValue(Key key, const std::string&, std::uint32_t& type, char* buffer, std::uint32_t& size) override
    {
        const Value& value = key == 1 ? tool : folder;
        // The closing zero is counted: a text of 2000 characters needs 2001 bytes, and an empty
        // one needs 1.
        const auto needed = static_cast<std::uint32_t>(value.text.size() + 1);
        // The error set by the case wins over MoreData, which is given when the text does not fit.
        if (value.query != Success || needed > size) {
            size = needed;
            return value.query != Success ? value.query : MoreData;
        }
        std::memcpy(buffer, value.text.c_str(), needed);
        type = value.type;
        // Just the number is false: no more than needed bytes were written.
        size = value.claimedSize != 0 ? value.claimedSize : needed;
        return Success;
    }

    long closeKey(Key key) override
    {
        // Counted even when the close reports an error, so what is checked is that the caller
        // tried to close the key.
        --openKeys;
        return (key == 1 ? tool : folder).close;
    }

private:
    const Value* find(const std::string& keyName) const
    {
        return keyName == ToolKey ? &tool : keyName == FolderKey ? &folder : nullptr;
    }
};

// Programs in a folder of the test's own for the registry or the calculator search to name. The
// one that runs leaves a mark beside it and exits at once, with a failure.
class Programs
{
public:
    Programs()
    {
        m_exitsAtOnce = writeProgram("exits-at-once");
        // On Linux a backslash is an ordinary character, so this is one file in the test's folder
        // and not a file in a subfolder. The path from toolsFolder() with "\MSINFO32.EXE" added
        // names exactly this file.
        writeProgram("tools\\MSINFO32.EXE"); // how the shared tools' folder and the tool's name join
        // Does not go through writeProgram, which is what gives a file the right to run.
        m_notExecutable = m_temp.write("not-executable", "#!/bin/sh\nexit 0\n");
    }

    std::string exitsAtOnce() const { return m_exitsAtOnce; }
    std::string missing() const { return (m_temp.path() / "missing").string(); }
    std::string notExecutable() const { return m_notExecutable; }
    std::string folder() const { return m_temp.path().string(); }
    // No such folder is made; the path is the front part of the name written in the constructor.
    std::string toolsFolder() const { return (m_temp.path() / "tools").string(); }

    // Whether a program left its mark, within a generous wait.
    bool ran() const
    {
        // The program runs on its own, so its mark may appear after the click has returned. The
        // wait ends as soon as the mark is there, and a failing test takes the full ten seconds.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!std::filesystem::exists(m_temp.path() / "ran")) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

private:
    // The script finds its folder from its own path, so the mark lands beside it whatever the
    // working directory is. Both programs leave the same mark, "ran".
    std::string writeProgram(const std::string& name) const
    {
        const std::string path = m_temp.write(name, "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\nexit 1\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    TempDir m_temp;
    std::string m_exitsAtOnce;
    std::string m_notExecutable;
};

// The started program is detached: nothing of it is left for us to reap.
bool noChildLeft()
{
    // Cleared so that an older error is not taken for ECHILD. waitpid gives 0 for a child still
    // running and its number for one that has ended; -1 with ECHILD means there is none.
    errno = 0;
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// The whole program with the registry fake above, the system's own program starter and a
// calculator search that finds what the test says.
class Faults : public testing::Test
{
protected:
    // Runs when all the members below are built, services among them, though it is declared last.
    Faults() { registerScreens(rig.forms, services); }

    ScreenRig rig;
    FaultyRegistry registry;
    std::unique_ptr<ProgramStarter> starter = makeSystemProgramStarter();
    Programs programs;
    // Read through the lambda in services when the calculator is looked for, so a test can set it
    // after the screens are registered.
    std::string calculator;
    ScreenServices services{rig.state,    rig.clock, rig.random, rig.numbers,
                            rig.messages, *starter,  registry,   [this] { return calculator; },
                            rig.wording};
};

struct SysInfoFault
{
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and get the fixture's registry and
    // programs handed in: the paths are not known until the fixture exists.
    void (*arrange)(FaultyRegistry&, const Programs&);
    bool starts;
};

void PrintTo(const SysInfoFault& fault, std::ostream* out)
{
    *out << fault.what;
}

// Faults is already a testing::Test. WithParamInterface adds the parameter without bringing in a
// second one, as TestWithParam would.
class SystemInfoFaults : public Faults, public testing::WithParamInterface<SysInfoFault>
{
};

TEST_P(SystemInfoFaults, saySoOrStartTheToolAndTheBoxStays)
{
    // Done before the window is shown, so the fault is in place whenever the screen comes to read
    // the registry.
    GetParam().arrange(registry, programs);
    rig.show(FormNames::frmAbout);
    rig.click(FormNames::frmAbout, u"cmdSysInfo"_s);

    if (GetParam().starts) {
        EXPECT_TRUE(rig.messages.shown.empty());
        // Waits for the mark, so the program has had its run before noChildLeft() looks for
        // remains.
        EXPECT_TRUE(programs.ran());
    } else {
        const Message unavailable{u"System Information Is Unavailable At This Time"_s, u"Numbrio"_s, MessageButtons::Ok,
                                  MessageIcon::None};
        // ASSERT, because the lines after it read the first message.
        ASSERT_EQ(rig.messages.shown.size(), 1u);
        EXPECT_EQ(rig.messages.shown[0].message, unavailable);
        EXPECT_EQ(rig.messages.shown[0].over, FormNames::frmAbout);
    }
    // Holds for all the cases, those where a read or a close fails included.
    EXPECT_EQ(registry.openKeys, 0) << "a key was left open";
    EXPECT_TRUE(noChildLeft());
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmAbout});
    EXPECT_EQ(rig.ends, 0);

    // The box still works: OK closes it.
    rig.click(FormNames::frmAbout, u"cmdOK"_s);
    EXPECT_FALSE(rig.loaded(FormNames::frmAbout));
}

using Value = FaultyRegistry::Value;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Registry, SystemInfoFaults, testing::Values(
    SysInfoFault{"no key at all", [](FaultyRegistry&, const Programs&) {}, false},
    SysInfoFault{"access denied to both keys", [](FaultyRegistry& r, const Programs&) {
        r.tool.open = r.folder.open = Registry::AccessDenied; }, false},
    SysInfoFault{"a value too long for the buffer", [](FaultyRegistry& r, const Programs&) {
        // Needs 2001 bytes with its zero; the fake answers MoreData, and the box must say that the
        // tool is unavailable.
        r.tool = {.open = Registry::Success, .text = std::string(2000, 'x')}; }, false},
    SysInfoFault{"more data, in both keys", [](FaultyRegistry& r, const Programs&) {
        r.tool = r.folder = {.open = Registry::Success, .query = Registry::MoreData}; }, false},
    SysInfoFault{"a handle gone bad between open and read", [](FaultyRegistry& r, const Programs&) {
        r.tool = r.folder = {.open = Registry::Success, .query = InvalidHandle}; }, false},
    SysInfoFault{"a value of neither text nor number", [](FaultyRegistry& r, const Programs& p) {
        // The path would start a program, so nothing but the type can be the reason to refuse it.
        // The same holds for the false size in the next case but one.
        r.tool = {.open = Registry::Success, .type = 3, .text = p.exitsAtOnce()}; }, false},
    SysInfoFault{"an empty text", [](FaultyRegistry& r, const Programs&) {
        r.tool = {.open = Registry::Success}; }, false},
    SysInfoFault{"a size reported past the buffer", [](FaultyRegistry& r, const Programs& p) {
        r.tool = {.open = Registry::Success, .text = p.exitsAtOnce(), .claimedSize = 100'000}; }, false},
    SysInfoFault{"a registry that runs out of memory", [](FaultyRegistry& r, const Programs&) {
        r.tool.throws = true; }, false},
    SysInfoFault{"a named program that is missing", [](FaultyRegistry& r, const Programs& p) {
        r.tool = {.open = Registry::Success, .text = p.missing()}; }, false},
    SysInfoFault{"a named program that may not run", [](FaultyRegistry& r, const Programs& p) {
        r.tool = {.open = Registry::Success, .text = p.notExecutable()}; }, false},
    SysInfoFault{"a named folder", [](FaultyRegistry& r, const Programs& p) {
        r.tool = {.open = Registry::Success, .text = p.folder()}; }, false},
    SysInfoFault{"a named program that will not start, and a working one in the folder", [](FaultyRegistry& r, const Programs& p) {
        // The folder is no second try for a path that was read but does not start, so the message
        // comes although the folder holds a working tool.
        r.tool = {.open = Registry::Success, .text = p.missing()};
        r.folder = {.open = Registry::Success, .text = p.toolsFolder()}; }, false},
    SysInfoFault{"a named program that exits at once", [](FaultyRegistry& r, const Programs& p) {
        // Starting is what counts: the script's exit code of 1 brings no message.
        r.tool = {.open = Registry::Success, .text = p.exitsAtOnce()}; }, true},
    SysInfoFault{"a key that fails to close", [](FaultyRegistry& r, const Programs& p) {
        // The value was read before the close failed, and it is still used.
        r.tool = {.open = Registry::Success, .close = InvalidHandle, .text = p.exitsAtOnce()}; }, true},
    SysInfoFault{"access denied to the tool, which the folder holds", [](FaultyRegistry& r, const Programs& p) {
        // Here the tool's key gives no path at all, and this is when the folder is asked: its path
        // and the tool's name join to the script that runs.
        r.tool.open = Registry::AccessDenied;
        r.folder = {.open = Registry::Success, .text = p.toolsFolder()}; }, true}
));
// clang-format on

struct HelpFault
{
    const char* what;
    // Gives the path that the search will find. A std::string can carry a zero in its middle: such
    // a path would look like the working script to a C function, yet it must not start.
    std::string (*calculator)(const Programs&);
    bool starts;
};

void PrintTo(const HelpFault& fault, std::ostream* out)
{
    *out << fault.what;
}

class HelpFaults : public Faults, public testing::WithParamInterface<HelpFault>
{
protected:
    QString answerBox() const { return rig.find<QLineEdit>(FormNames::frmMain, u"txtAnswer"_s)->text(); }
};

TEST_P(HelpFaults, saySoOrStartTheCalculatorAndTheDrillGoesOnUntouched)
{
    calculator = GetParam().calculator(programs);
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    rig.answerRight(2);
    rig.type(FormNames::frmMain, u"7"_s);
    // In order, the questions are 2 X 1, 2 X 2 and then 2 X 3, which makes 6. The wrong 7 stays in
    // the box, and its message is the first one shown.
    rig.press(FormNames::frmMain, Qt::Key_Return); // wrong: one extra try
    rig.clock.moment += 65s;
    // Kept to show that Help does not move the drill to another question.
    const QString asked = rig.question();

    rig.click(FormNames::frmMain, u"btnHelp"_s);

    if (GetParam().starts) {
        EXPECT_TRUE(programs.ran());
        // That one is from the wrong answer, so Help has added none. When the calculator fails,
        // its message is the second, at index 1.
        EXPECT_EQ(rig.messages.shown.size(), 1u);
    } else {
        const Message unavailable{u"Calculator Is Unavailable At This Time"_s, u"Numbrio"_s, MessageButtons::Ok,
                                  MessageIcon::Exclamation};
        ASSERT_EQ(rig.messages.shown.size(), 2u);
        EXPECT_EQ(rig.messages.shown[1].message, unavailable);
        EXPECT_EQ(rig.messages.shown[1].over, FormNames::frmMain);
    }
    EXPECT_TRUE(noChildLeft());
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});
    EXPECT_EQ(rig.ends, 0);
    EXPECT_EQ(rig.question(), asked);
    EXPECT_EQ(answerBox(), u"7"_s);
    EXPECT_EQ(rig.state.ExtraTries, 1);
    // The 65 seconds from before Help still count, and the clock shows them as 1:05.
    EXPECT_TRUE(rig.clockTickShows(u"1:05"_s)) << rig.drillClock().toStdString();

    // The drill goes on where it was, once the child is back in the answer box.
    rig.click(FormNames::frmMain, u"txtAnswer"_s);
    // Selects the 7 left in the box, so that the right answer replaces it instead of being typed
    // after it.
    rig.press(FormNames::frmMain, Qt::Key_A, Qt::ControlModifier);
    rig.answerRight(1);
    EXPECT_NE(rig.question(), asked);
    EXPECT_EQ(answerBox(), u""_s);
    // The right answer clears the box and moves on without adding a try.
    EXPECT_EQ(rig.state.ExtraTries, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calculator, HelpFaults, testing::Values(
    HelpFault{"none installed", [](const Programs&) { return std::string(); }, false},
    HelpFault{"found, then gone", [](const Programs& p) { return p.missing(); }, false},
    HelpFault{"a file that may not run", [](const Programs& p) { return p.notExecutable(); }, false},
    HelpFault{"a folder", [](const Programs& p) { return p.folder(); }, false},
    HelpFault{"a path cut short by a zero", [](const Programs& p) { return p.exitsAtOnce() + '\0' + "x"; }, false},
    HelpFault{"one that exits at once", [](const Programs& p) { return p.exitsAtOnce(); }, true}
));
// clang-format on

} // namespace
