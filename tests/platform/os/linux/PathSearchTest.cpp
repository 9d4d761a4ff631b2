// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolsOnPath.h"

#include "platform/os/linux/PathSearch.h"

#include <vector>

namespace {

struct Installed
{
    const char* folder;
    const char* program;
    bool executable = true;
};

struct SearchCase
{
    const char* what;
    std::vector<Installed> installed;
    // Without a value, the search must return an empty string.
    std::optional<Installed> found;
};

void PrintTo(const SearchCase& c, std::ostream* out)
{
    *out << c.what;
}

class PathSearch : public ToolsOnPath, public testing::WithParamInterface<SearchCase>
{
};

// $PATH is "a:b"; the search is for "first", then "second".
TEST_P(PathSearch, findsTheFirstNameThatIsAnExecutableFile)
{
    for (const Installed& tool : GetParam().installed)
        install(tool.folder, tool.program, tool.executable);
    setPath(folder("a") + ":" + folder("b"));

    const std::optional<Installed>& found = GetParam().found;
    EXPECT_EQ(findOnPath({"first", "second"}), found ? folder(found->folder) + "/" + found->program : "");
}

// With a/second and b/first the answer is b/first, because the first name is looked for in both
// folders before the second is tried.
INSTANTIATE_TEST_SUITE_P(
    Installations, PathSearch,
    testing::Values(
        SearchCase{"names in order before folders", {{"a", "second"}, {"b", "first"}}, Installed{"b", "first"}},
        SearchCase{"a later name", {{"b", "second"}}, Installed{"b", "second"}},
        SearchCase{"the earlier folder", {{"a", "first"}, {"b", "first"}}, Installed{"a", "first"}},
        SearchCase{"past a file that cannot run", {{"a", "first", false}, {"b", "first"}}, Installed{"b", "first"}},
        SearchCase{"only files that cannot run", {{"a", "first", false}, {"b", "second", false}}, {}},
        SearchCase{"nothing installed", {}, {}}));

TEST_F(ToolsOnPath, folderNamedLikeAProgram_isPassedOver)
{
    // Folders normally carry execute permission as well, so a check of permissions alone would
    // take this one for a program.
    std::filesystem::create_directories(folder("a") + "/first");
    const std::string second = install("a", "second");
    setPath(folder("a"));
    EXPECT_EQ(findOnPath({"first", "second"}), second);
}

// They stand for the current folder, which says nothing about what is installed.
TEST_F(ToolsOnPath, emptyAndRelativeEntries_arePassedOver)
{
    install("a", "first");
    const std::string second = install("b", "second");
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder("a"));
    // The entries are two empty ones, ".", "../a", folder b and a last empty one. From working
    // folder a, those before b would all lead to a/first, so finding b/second proves that they
    // were skipped.
    setPath("::.:../a:" + folder("b") + ":");
    const std::string found = findOnPath({"first", "second"});
    // The working folder belongs to the whole process and a is removed with the fixture, so it is
    // put back before the check.
    std::filesystem::current_path(workingFolder);
    EXPECT_EQ(found, second);
}

TEST_F(ToolsOnPath, withoutPath_nothingIsFound)
{
    install("a", "first");
    ::unsetenv("PATH");
    EXPECT_EQ(findOnPath({"first"}), "");
}

TEST_F(ToolsOnPath, pathIsReadAtEachSearch)
{
    const std::string inA = install("a", "first");
    const std::string inB = install("b", "first");
    setPath(folder("a"));
    EXPECT_EQ(findOnPath({"first"}), inA);
    // A search that remembered the earlier $PATH would still give the program in a.
    setPath(folder("b"));
    EXPECT_EQ(findOnPath({"first"}), inB);
}

} // namespace
