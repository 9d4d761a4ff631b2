// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolsOnPath.h"

#include "platform/os/Registry.h"
#include "platform/os/SystemInfo.h"

#include <array>
#include <memory>

namespace {

// Exercises the Registry from makeSystemRegistry() on Linux, where the MSINFO key opens for
// reading only and its PATH value names a system information tool found on $PATH. The fixture
// points $PATH at the single folder bin, so each test decides with install() which tools exist. A
// key is opened, queried and closed in that order, and its handle must be refused afterwards. The
// tool cases read the value through GetKeyValue(), while the other tests call the registry
// directly to see its status codes.
const std::string MsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr long InvalidHandle = 6;

class SystemRegistry : public ToolsOnPath
{
protected:
    void SetUp() override
    {
        // Saves $PATH before the next line replaces it. Without this call, TearDown() would find
        // nothing saved and unset $PATH for the tests that follow.
        ToolsOnPath::SetUp();
        setPath(folder("bin"));
    }

    // The caller has to close the key. A failed open is reported but does not end the test,
    // because the fatal ASSERT macros cannot be used in a function that returns a value.
    Registry::Key openMsinfo()
    {
        Registry::Key key = 0;
        EXPECT_EQ(registry->openKey(Registry::LocalMachine, MsinfoKey, Registry::ReadAccess, key), Registry::Success);
        return key;
    }

    // The status of opening the key; a key that opens is closed again.
    long tryOpen(std::uint32_t root, const std::string& name, std::uint32_t access)
    {
        Registry::Key key = 0;
        const long status = registry->openKey(root, name, access, key);
        if (status == Registry::Success) {
            EXPECT_EQ(registry->closeKey(key), Registry::Success);
        }
        return status;
    }

    std::unique_ptr<Registry> registry = makeSystemRegistry();
};

struct ToolCase
{
    // Where there are two tools, the expected one is listed last, so being installed first cannot
    // be what makes it win.
    std::vector<const char*> installed;
    const char* named;
};

void PrintTo(const ToolCase& c, std::ostream* out)
{
    *out << c.named;
}

class SystemInfoTools : public SystemRegistry, public testing::WithParamInterface<ToolCase>
{
};

TEST_P(SystemInfoTools, pathValueNamesTheFirstToolInstalled)
{
    for (const char* tool : GetParam().installed)
        install("bin", tool);
    std::string value;
    EXPECT_TRUE(GetKeyValue(*registry, Registry::LocalMachine, MsinfoKey, "PATH", value));
    EXPECT_EQ(value, folder("bin") + "/" + GetParam().named);
}

// The pairs form a chain of preference: hardinfo2, hardinfo, lshw-gtk, gnome-system-monitor. The
// place of kinfocenter is checked against gnome-system-monitor alone.
INSTANTIATE_TEST_SUITE_P(Installations, SystemInfoTools,
                         testing::Values(ToolCase{{"gnome-system-monitor", "kinfocenter"}, "kinfocenter"},
                                         ToolCase{{"hardinfo", "hardinfo2"}, "hardinfo2"},
                                         ToolCase{{"lshw-gtk", "hardinfo"}, "hardinfo"},
                                         ToolCase{{"gnome-system-monitor", "lshw-gtk"}, "lshw-gtk"},
                                         ToolCase{{"gnome-system-monitor"}, "gnome-system-monitor"}));

TEST_F(SystemRegistry, withoutATool_theKeyOpensButHasNoPath)
{
    // A program of another sort, so that the folder is not empty and the search still has to come
    // back with nothing.
    install("bin", "gnome-calculator");
    const Registry::Key key = openMsinfo();
    std::array<char, 64> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = buffer.size();
    EXPECT_EQ(registry->queryValue(key, "PATH", type, buffer.data(), size), Registry::NotFound);
    EXPECT_EQ(registry->closeKey(key), Registry::Success);
}

// As in the system's registry, names are matched without regard to case.
TEST_F(SystemRegistry, onlyTheMsinfoKeyExists)
{
    // One name is a letter short of the key and another goes a level below it, so a match on a
    // mere prefix, in either direction, would show up here.
    const struct
    {
        std::uint32_t root;
        std::string name;
        long status;
    } probes[] = {
        {Registry::LocalMachine, MsinfoKey, Registry::Success},
        {Registry::LocalMachine, "software\\microsoft\\shared tools\\msinfo", Registry::Success},
        {0x80000001 /* current user */, MsinfoKey, Registry::NotFound},
        {Registry::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", Registry::NotFound},
        {Registry::LocalMachine, MsinfoKey + "\\Sub", Registry::NotFound},
        {Registry::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINF", Registry::NotFound},
        {Registry::LocalMachine, "", Registry::NotFound},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.name);
        EXPECT_EQ(tryOpen(probe.root, probe.name, Registry::ReadAccess), probe.status);
    }
}

TEST_F(SystemRegistry, isReadOnly)
{
    // Each refused mask contains the bit 0x0002: 0x20006 is 0x20000, 0x0004 and 0x0002 together,
    // and 0xF003F has its six lowest bits set.
    const struct
    {
        std::uint32_t access;
        long status;
    } probes[] = {
        {Registry::ReadAccess, Registry::Success},
        {0x0001 /* query value */, Registry::Success},
        {Registry::ReadAccess | 0x0002 /* set value */, Registry::AccessDenied},
        {0x20006 /* write */, Registry::AccessDenied},
        {0xF003F /* all access */, Registry::AccessDenied},
    };
    for (const auto& probe : probes) {
        // The trace shows the mask in decimal: 0x20006 appears as 131078.
        SCOPED_TRACE(probe.access);
        EXPECT_EQ(tryOpen(Registry::LocalMachine, MsinfoKey, probe.access), probe.status);
    }
}

// The size counts the terminating zero; a buffer one byte short is refused with the size needed.
TEST_F(SystemRegistry, pathValueFollowsTheQueryContract)
{
    const std::string tool = install("bin", "kinfocenter");
    const auto needed = static_cast<std::uint32_t>(tool.size() + 1);
    const Registry::Key key = openMsinfo();
    // Filled with x rather than zeros, so that the terminating zero compared below must have been
    // written by queryValue().
    std::vector<char> buffer(needed + 8, 'x');

    std::uint32_t type = 0;
    // The size goes in as the room in the buffer and comes back as the bytes needed, so it is set
    // anew before each query.
    std::uint32_t size = needed - 1;
    EXPECT_EQ(registry->queryValue(key, "PATH", type, buffer.data(), size), Registry::MoreData);
    EXPECT_EQ(size, needed);

    size = needed;
    // The lower-case name shows that value names, too, are matched without regard to case.
    EXPECT_EQ(registry->queryValue(key, "path", type, buffer.data(), size), Registry::Success);
    EXPECT_EQ(type, Registry::TextValue);
    EXPECT_EQ(size, needed);
    // Built with an explicit length, so the terminating zero is part of the comparison.
    EXPECT_EQ(std::string(buffer.data(), needed), tool + '\0');

    size = buffer.size();
    // MSINFO is the last part of the key's name, not a value in it.
    EXPECT_EQ(registry->queryValue(key, "MSINFO", type, buffer.data(), size), Registry::NotFound);
    EXPECT_EQ(registry->closeKey(key), Registry::Success);
}

TEST_F(SystemRegistry, keysNotOpen_areRefused)
{
    // With a tool installed PATH would have a value, so the refusal below can only be due to the
    // closed key.
    install("bin", "kinfocenter");
    const Registry::Key key = openMsinfo();
    EXPECT_EQ(registry->closeKey(key), Registry::Success);

    std::array<char, 1024> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = buffer.size();
    EXPECT_EQ(registry->queryValue(key, "PATH", type, buffer.data(), size), InvalidHandle);
    // A second close only has to fail; no particular status is asked for.
    EXPECT_NE(registry->closeKey(key), Registry::Success);
    EXPECT_NE(registry->closeKey(key + 12345), Registry::Success);
}

} // namespace
