// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassShareFixture.h"

// The class a record belongs to, as the reports and Progress read it from the record alone,
// writable or only read: the class's UUID and the record's players that are children of its list.
using RecordsClass = ClassShareTest;

TEST_F(RecordsClass, aRecordOfNoClassHasNone_andOneOfAClassHasTheChildrenOfItsList)
{
    EXPECT_EQ(computer(1, "Cy").store->classRoll(), std::nullopt);
    startClass({"Ada", "Bo"}, 1); // computer 1, with Cy of its own, joins the class of Ada and Bo
    Computer& member = computer(1);
    const std::string classUuid = member.share->membership()->classUuid;
    const std::map<PlayerId, std::string> children{{member.player("Ada"), uuidOf(member, "Ada")},
                                                   {member.player("Bo"), uuidOf(member, "Bo")}};
    ASSERT_NE(member.player("Ada"), 0);

    StoreOptions reading;
    reading.readOnly = true;
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        const ProgressStore store(member.record, "", wallClock, readOnly ? reading : StoreOptions{});
        const std::optional<ClassRoll> roll = store.classRoll();
        ASSERT_TRUE(roll);
        EXPECT_EQ(roll->classUuid, classUuid);
        EXPECT_EQ(roll->children, children);
    }
}

TEST_F(RecordsClass, aClassWhoseListIsNotYetTakenInHasNoChildrenYet)
{
    Computer& teacher = computer(0);
    ASSERT_EQ(teacher.share->join(classPath(), "3B"), JoinResult::Started);
    const std::optional<ClassRoll> roll = teacher.store->classRoll();
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->classUuid, teacher.share->membership()->classUuid);
    EXPECT_TRUE(roll->children.empty());
}
