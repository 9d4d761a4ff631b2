// SPDX-License-Identifier: GPL-3.0-or-later
// A class folder that goes away, fills up or holds files cut off, damaged, newer or twice; a
// record copied to a second computer; computers whose clocks disagree. Real folders throughout.
#include "ClassShareFixture.h"

#include "store/ClassFolder.h"
#include "store/ShareFiles.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> answersFilesIn(const fs::path& subfolder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(subfolder)) {
        if (classfolder::numberOf("", entry.path()))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

class ClassShareFaults : public ClassShareTest
{
protected:
    void SetUp() override { startClass({"Mia", "Leo"}, 1); }

    Computer& teacher() { return computer(0); }
    Computer& pupil() { return computer(1); }
    fs::path pupilFolder() { return classFolder / pupil().share->computerUuid(); }
};

TEST_F(ClassShareFaults, aFolderOutOfReach_isNotReached_recordingGoesOn_andTheNextShareCatchesUp)
{
    const std::int64_t lastShared = pupil().share->membership()->lastSharedUtcMs;
    const fs::path away = classFolder.parent_path() / "away"; // on the class folder's drive
    fs::rename(classFolder, away);
    recordDrill(*pupil().store, pupil().player("Mia"), 4);
    wallClock.utcMs += 60'000;
    const ShareOutcome unreached = pupil().share->share();
    EXPECT_FALSE(unreached.reached);
    EXPECT_EQ(unreached.published, 0);
    EXPECT_TRUE(pupil().share->membership()->lastShareFailed);
    EXPECT_EQ(pupil().share->membership()->lastSharedUtcMs, lastShared);
    EXPECT_TRUE(pupil().store->health().recording);
    recordDrill(*pupil().store, pupil().player("Mia"), 3, 5'000'000);

    fs::rename(away, classFolder);
    const ShareOutcome back = pupil().share->share();
    EXPECT_TRUE(back.reached);
    EXPECT_EQ(back.published, 7);
    EXPECT_FALSE(pupil().share->membership()->lastShareFailed);
    EXPECT_EQ(pupil().share->membership()->lastSharedUtcMs, wallClock.utcMs);
    EXPECT_EQ(teacher().share->share().imported, 7);
}

// A file cut off while copied, one damaged, or one a newer Numbrio wrote is left out and named,
// the rest taken in; once whole (or readable) it is taken in at the next share, once.
TEST_F(ClassShareFaults, aFileCutOffDamagedOrNewer_isSkippedAndNamed_andTakenOnceWhole)
{
    struct Case
    {
        const char* what;
        SkipReason why;
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases{
        {"cut off", SkipReason::Unreadable,
         [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"damaged", SkipReason::Unreadable,
         [](const fs::path& file) { writeBytes(file, std::string(64, '\xA5'), 2 * 4096); }},
        {"newer", SkipReason::Newer, [](const fs::path& file) { writeBytes(file, std::string("\0\0\0\x07", 4), 60); }},
    };
    std::int64_t start = 10'000'000;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        recordDrill(*pupil().store, pupil().player("Mia"), 2, start += 100'000);
        ASSERT_EQ(pupil().share->share().published, 2);
        recordDrill(*pupil().store, pupil().player("Leo"), 3, start += 100'000);
        ASSERT_EQ(pupil().share->share().published, 3);
        const std::vector<fs::path> files = answersFilesIn(pupilFolder());
        const fs::path spoilt = files[files.size() - 2];
        const std::string whole = bytesOf(spoilt);
        each.spoil(spoilt);

        const ShareOutcome skipping = teacher().share->share();
        EXPECT_TRUE(skipping.reached);
        EXPECT_EQ(skipping.imported, 3);
        EXPECT_EQ(skipping.skipped, (std::vector<SkippedFile>{{classfolder::utf8Of(spoilt), each.why}}));

        fs::remove(spoilt);
        writeBytes(spoilt, whole);
        const ShareOutcome mended = teacher().share->share();
        EXPECT_EQ(mended.imported, 2);
        EXPECT_TRUE(mended.skipped.empty());
        EXPECT_EQ(teacher().share->share().imported, 0);
    }
    EXPECT_EQ(answersOf(teacher().record), answersOf(pupil().record));
}

// A file copied into another subfolder, or the whole subfolder seen again through a link, is
// still one file: its answers are taken in once.
TEST_F(ClassShareFaults, theSameFileSeenThroughTwoPaths_isTakenOnce)
{
    recordDrill(*pupil().store, pupil().player("Mia"), 4);
    ASSERT_EQ(pupil().share->share().published, 4);
    fs::create_directories(classFolder / "copied");
    fs::copy(answersFilesIn(pupilFolder()).back(), classFolder / "copied" / "00000001.numbrio");
    // And through a link, where the system lets a user make one (Windows asks for a right to).
    std::error_code noLinks;
    fs::create_directory_symlink(pupilFolder(), classFolder / "linked", noLinks);
    EXPECT_EQ(teacher().share->share().imported, 4);
    EXPECT_EQ(answersOf(teacher().record).size(), 4u);
}

// Each computer's answers keep their own computer's time, however far its clock is off; none
// is left out for it.
TEST_F(ClassShareFaults, clocksThatDisagree_leaveEveryAnswerItsOwnTime)
{
    constexpr std::int64_t past = 86'400'000;          // a clock reset to 1970
    constexpr std::int64_t future = 4'102'444'800'000; // one set to 2100
    recordDrill(*pupil().store, pupil().player("Mia"), 2, future);
    recordDrill(*pupil().store, pupil().player("Leo"), 2, past);
    recordDrill(*teacher().store, teacher().player("Mia"), 2, 1'000'000);
    pupil().share->share();
    EXPECT_EQ(teacher().share->share().imported, 4);
    EXPECT_EQ(pupil().share->share().imported, 2);
    EXPECT_EQ(answersOf(teacher().record), answersOf(pupil().record));
    EXPECT_EQ(answersOf(teacher().record).size(), 6u);
    const auto mia = teacher().store->answers(teacher().player("Mia"));
    EXPECT_TRUE(std::any_of(mia.begin(), mia.end(),
                            [](const AnswerRow& row) { return row.attempt.answeredAtUtcMs == future + 1000; }));
}

// A folder that fails as its disk fills: the share did not reach it, no file is left half made,
// recording goes on, and the next share publishes everything once.
TEST_F(ClassShareFaults, aFullFolder_leavesNoFile_andTheNextSharePublishesEverythingOnce)
{
    bool full = true;
    ShareHooks hooks{[&full](ShareStep step) {
        if (full && step == ShareStep::FileWritten)
            throw fs::filesystem_error("no space", std::make_error_code(std::errc::no_space_on_device));
    }};
    ClassShare failing(pupil().record, wallClock, &unicode, hooks);
    recordDrill(*pupil().store, pupil().player("Mia"), 3);
    const auto before = answersFilesIn(pupilFolder());
    EXPECT_FALSE(failing.share().reached);
    EXPECT_EQ(answersFilesIn(pupilFolder()), before);
    for (const auto& entry : fs::directory_iterator(pupilFolder()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".~")) << entry.path();
    EXPECT_TRUE(pupil().store->health().recording);

    full = false;
    recordDrill(*pupil().store, pupil().player("Leo"), 2, 4'000'000);
    EXPECT_EQ(failing.share().published, 5);
    EXPECT_EQ(teacher().share->share().imported, 5);
    EXPECT_EQ(publishedAnswers(1), 5);
}

// Two computers made from one disk image: each takes an identity of its own, what the image held
// is known alike on both, and no record takes an answer twice.
TEST_F(ClassShareFaults, aRecordCopiedToASecondComputer_doublesNoAnswer)
{
    recordDrill(*pupil().store, pupil().player("Mia"), 3); // recorded before the copy, not yet shared
    const std::string image = pupil().record;
    pupil().share.reset();
    pupil().store.reset();
    const fs::path cloneData = folder / "clone";
    fs::create_directories(cloneData);
    fs::copy_file(image, recordPathIn(cloneData.string()));

    StoreOptions asCopied;
    asCopied.machineName = "pc1"; // the same name: only the path tells the copy
    Computer clone;
    clone.record = recordPathIn(cloneData.string());
    clone.store = std::make_unique<ProgressStore>(clone.record, "", wallClock, asCopied);
    clone.share = std::make_unique<ClassShare>(clone.record, wallClock);
    StoreOptions original;
    original.machineName = "pc1";
    pupil().store = std::make_unique<ProgressStore>(image, "", wallClock, original);
    pupil().share = std::make_unique<ClassShare>(image, wallClock);
    EXPECT_NE(clone.share->computerUuid(), pupil().share->computerUuid());

    recordDrill(*clone.store, clone.player("Leo"), 2, 7'000'000);
    recordDrill(*pupil().store, pupil().player("Leo"), 1, 8'000'000);
    for (int round = 0; round < 2; ++round) {
        for (ClassShare* share : {clone.share.get(), pupil().share.get(), teacher().share.get()})
            EXPECT_TRUE(share->share().reached);
    }
    EXPECT_EQ(answersOf(teacher().record).size(), 6u);
    EXPECT_EQ(answersOf(teacher().record), answersOf(clone.record));
    EXPECT_EQ(answersOf(teacher().record), answersOf(pupil().record));
}
