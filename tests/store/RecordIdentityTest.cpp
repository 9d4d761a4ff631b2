// SPDX-License-Identifier: GPL-3.0-or-later
// Each record knows the computer it is kept on, and a copy of it on another computer takes an
// identity of its own.
#include "StoreFixture.h"

#include "store/Schema.h"

#include <set>

namespace {

std::string oneText(const std::string& path, const std::string& sql)
{
    Database db(path, Database::Mode::ReadOnly);
    Statement select(db, sql);
    return select.step() ? select.text(0) : std::string("(none)");
}

std::string computerUuid(const std::string& path)
{
    return oneText(path,
                   "SELECT uuid FROM computers WHERE id = (SELECT value FROM record_facts WHERE name = 'computer')");
}

// The origin of every drill and answer, in the order they were written.
std::vector<std::string> originsOf(const std::string& path)
{
    Database db(path, Database::Mode::ReadOnly);
    std::vector<std::string> origins;
    Statement select(db, "SELECT 'drill ' || origin || ' ' || coalesce(origin_id, 'here') FROM drills UNION ALL"
                         " SELECT 'answer ' || origin || ' ' || coalesce(origin_id, 'here') FROM answers");
    while (select.step())
        origins.push_back(select.text(0));
    return origins;
}

} // namespace

class RecordIdentity : public StoreTest
{
protected:
    std::unique_ptr<ProgressStore> open(const std::string& machine, const std::string& path)
    {
        StoreOptions options;
        options.machineName = machine;
        return std::make_unique<ProgressStore>(path, "Mia", wallClock, options);
    }
};

TEST_F(RecordIdentity, aNewRecord_knowsItsComputerAndMarksWhatItRecordsAsItsOwn)
{
    {
        auto store = open("pc-1", file());
        recordDrill(*store, 1, 2);
    }
    EXPECT_EQ(oneText(file(), "SELECT value FROM record_facts WHERE name = 'machine'"), "pc-1");
    EXPECT_EQ(oneText(file(), "SELECT value FROM record_facts WHERE name = 'path'"), file());
    EXPECT_EQ(oneText(file(), "SELECT count(*) || ' ' || sum(ours) FROM computers"), "1 1");
    EXPECT_EQ(computerUuid(file()).size(), 36u);
    EXPECT_EQ(originsOf(file()), (std::vector<std::string>{"drill 1 here", "answer 1 here", "answer 1 here"}));
}

// A record opened again where it was kept stays the same computer; opened under another machine
// name or from another path (a disk image copied to a second computer), it becomes a computer of
// its own while what it held keeps its first computer, so that the two copies name it alike.
TEST_F(RecordIdentity, aCopyOpenedElsewhere_takesAComputerOfItsOwn_andOldRowsKeepTheirs)
{
    struct Case
    {
        const char* what;
        std::string machine;
        bool otherPath;
        bool newComputer;
    };
    for (const Case& each :
         {Case{"same machine and path", "pc-1", false, false}, Case{"another machine name", "pc-2", false, true},
          Case{"another path", "pc-1", true, true}}) {
        SCOPED_TRACE(each.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "copy");
        {
            auto store = open("pc-1", file());
            recordDrill(*store, 1, 1);
        }
        const std::string first = computerUuid(file());
        std::string path = file();
        if (each.otherPath) {
            path = (folder / "copy" / "progress.sqlite").string();
            std::filesystem::copy_file(file(), path);
        }
        {
            auto store = open(each.machine, path);
            recordDrill(*store, 1, 1);
        }
        EXPECT_EQ(computerUuid(path) != first, each.newComputer);
        const std::string now = each.newComputer ? "2" : "1";
        EXPECT_EQ(originsOf(path), (std::vector<std::string>{"drill 1 here", "drill " + now + " here", "answer 1 here",
                                                             "answer " + now + " here"}));
        EXPECT_EQ(oneText(path, "SELECT group_concat(ours) FROM computers"), each.newComputer ? "1,1" : "1");
        // Opened again as it now is, it stays what it became.
        const std::string second = computerUuid(path);
        open(each.machine, path).reset();
        EXPECT_EQ(computerUuid(path), second);
    }
}

TEST_F(RecordIdentity, readingOnly_changesNothing)
{
    open("pc-1", file()).reset();
    const auto before = folderContents();
    StoreOptions options;
    options.readOnly = true;
    options.machineName = "another";
    const ProgressStore store(file(), {}, wallClock, options);
    EXPECT_TRUE(store.health().fault == RecordFault::None);
    const auto after = folderContents();
    for (const auto& [name, bytes] : after)
        EXPECT_TRUE(before.count(name) && before.at(name) == bytes) << name;
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(oneText(file(), "SELECT value FROM record_facts WHERE name = 'machine'"), "pc-1");
}

// A drill or answer is known across the class by its id here: one made after a child's rows were
// removed never takes the id of a removed one, which the class may know already.
TEST_F(RecordIdentity, rowsMadeAfterAChildIsRemoved_neverTakeARemovedRowsId)
{
    auto store = open("pc-1", file());
    recordDrill(*store, 1, 2);
    const PlayerId leo = store->addPlayer("Leo")->id;
    recordDrill(*store, leo, 3);
    ASSERT_TRUE(store->removePlayer(leo));
    recordDrill(*store, 1, 1);
    store.reset();
    EXPECT_EQ(oneText(file(), "SELECT group_concat(id) FROM (SELECT id FROM drills ORDER BY id)"), "1,3");
    EXPECT_EQ(oneText(file(), "SELECT group_concat(id) FROM (SELECT id FROM answers ORDER BY id)"), "1,2,6");
}
