// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"

#include "fakes/FewCharactersUnicode.h"

// Checks that a store given a Unicode helper treats names as taken when they differ only in case,
// composition or outer spaces. The fixture owns the helper and the options hold just its address,
// so the fixture must outlive their use.
class StoreNames : public StoreTest
{
protected:
    StoreOptions withUnicode()
    {
        StoreOptions options;
        options.unicode = &unicode;
        return options;
    }

    FewCharactersUnicode unicode;
};

TEST_F(StoreNames, noTwoPlayersHaveNamesThatDifferOnlyInCaseOrSpelling)
{
    ProgressStore store(file(), "Mia", wallClock, withUnicode());
    EXPECT_EQ(store.addPlayer("mia"), std::nullopt);
    EXPECT_EQ(store.addPlayer("MIA "), std::nullopt);
    const std::optional<Player> zoe = store.addPlayer("Zoe\u0308");
    ASSERT_TRUE(zoe);
    EXPECT_EQ(zoe->name, "Zo\u00EB") << "kept in NFC";
    EXPECT_EQ(store.addPlayer("zo\u00EB"), std::nullopt);
    EXPECT_FALSE(store.renamePlayer(zoe->id, "mIA"));
    EXPECT_TRUE(store.renamePlayer(zoe->id, "ZO\u00CB")) << "a player may change the case of their own name";
    EXPECT_EQ(store.addPlayer("\u200B"), std::nullopt);
    // U+202E shows what follows from right to left, so this name would look like Mia.
    EXPECT_EQ(store.addPlayer("\u202EaiM"), std::nullopt);
    EXPECT_EQ(store.players().size(), 2u);
}

TEST_F(StoreNames, aRecordKeptBeforeTheRuleStillRefusesANameLikeOneOfItsOwn)
{
    {
        ProgressStore before(file(), "Mia", wallClock);
        ASSERT_TRUE(before.addPlayer("Zo\u00CB"));
    }
    // The first store had no helper; this one must still match names it kept.
    ProgressStore store(file(), "Mia", wallClock, withUnicode());
    EXPECT_EQ(store.addPlayer("zoe\u0308"), std::nullopt);
    EXPECT_EQ(store.addPlayer("mIa"), std::nullopt);
    EXPECT_TRUE(store.addPlayer("Mila"));
}
