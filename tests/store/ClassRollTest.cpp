// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"

// The class a record belongs to, as the sharing leaves it in the record: the fact class_uuid,
// and the children of the class list it took in, in class_children, known by their UUIDs.
class RecordsClass : public StoreTest
{
protected:
    // What the sharing writes as it joins a class and takes in its list: the list's children by UUID.
    void joinClass(const std::vector<std::string>& listed)
    {
        Database db(file(), Database::Mode::ReadWrite);
        db.execute("INSERT INTO record_facts (name, value) VALUES ('class_folder', '/srv/3B'),"
                   " ('class_uuid', 'c1a55000-0000-4000-8000-000000000003')");
        db.execute("CREATE TABLE class_children (uuid TEXT PRIMARY KEY, name TEXT NOT NULL, fluency_threshold_ms "
                   "INTEGER NOT NULL, show_clock INTEGER NOT NULL, tables TEXT NOT NULL) WITHOUT ROWID");
        for (const std::string& uuid : listed) {
            Statement insert(db, "INSERT INTO class_children VALUES (?1, 'x', 6000, 1, '')");
            insert.bind(1, uuid).run();
        }
    }

    std::string uuidOf(PlayerId player)
    {
        Database db(file(), Database::Mode::ReadOnly);
        Statement select(db, "SELECT uuid FROM players WHERE id = ?1");
        select.bind(1, player);
        return select.step() ? select.text(0) : std::string();
    }

    FakeWallClock clock;
};

TEST_F(RecordsClass, aRecordOfNoClassHasNone_andOneOfAClassHasTheChildrenOfItsList)
{
    PlayerId ada = 0;
    PlayerId bo = 0;
    {
        ProgressStore store(file(), "Ada", clock);
        EXPECT_EQ(store.classRoll(), std::nullopt);
        ada = store.players().front().id;
        bo = store.addPlayer("Bo")->id;
        store.addPlayer("Cy"); // a child of this computer only
    }
    joinClass({uuidOf(ada), uuidOf(bo), "a-child-this-record-lacks"});
    StoreOptions reading;
    reading.readOnly = true;
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        const ProgressStore store(file(), "Ada", clock, readOnly ? reading : StoreOptions{});
        const std::optional<ClassRoll> roll = store.classRoll();
        ASSERT_TRUE(roll);
        EXPECT_EQ(roll->classUuid, "c1a55000-0000-4000-8000-000000000003");
        const std::map<PlayerId, std::string> children{{ada, uuidOf(ada)}, {bo, uuidOf(bo)}};
        EXPECT_EQ(roll->children, children);
    }
}

TEST_F(RecordsClass, aClassWhoseListIsNotYetTakenInHasNoChildrenYet)
{
    {
        ProgressStore store(file(), "Ada", clock);
    }
    {
        Database db(file(), Database::Mode::ReadWrite);
        db.execute("INSERT INTO record_facts (name, value) VALUES ('class_uuid', 'c1a55')");
    }
    const ProgressStore store(file(), "Ada", clock);
    EXPECT_EQ(store.classRoll(), (ClassRoll{"c1a55", {}}));
}
