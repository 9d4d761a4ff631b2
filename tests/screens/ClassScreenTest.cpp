// SPDX-License-Identifier: GPL-3.0-or-later
// The class as the windows show it: the Class window's joining, leaving, teachers and children
// of the same name; the status line in Progress; the class above "Who is playing?"; and the
// shares that follow a drill and an adult's changes. The sharing is scripted, but runs on the
// runner's own thread as it does in the program.
#include "ScreenRig.h"

#include "fakes/Eventually.h"
#include "fakes/FakeClassSharing.h"
#include "fakes/FakeProgressRecord.h"
#include "fakes/ScriptedPrompts.h"

#include "platform/ShareRunner.h"
#include "screens/frmClass.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A membership with no share behind it yet: the 0 is the time of the last share, and the closing
// false says that the folder could be reached. Its class id is the one class3B() carries, so a
// script given both describes a single class.
Membership member(bool teacher = false)
{
    return {"/srv/classes/3B", "5f0c2a9e-1d3b-4c7a-9e8f-6a5b4c3d2e1f", teacher, 0, false};
}

// Mia's id in the class list. It is a different thing from the PlayerId the record gives her on
// this computer, and joining the two children means pairing them.
const std::string miaInClass = "1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d";

// The class list holds a child with the same name as the fixture's own Mia but another identity,
// which is what makes a clash of names possible.
ClassList class3B()
{
    return {"5f0c2a9e-1d3b-4c7a-9e8f-6a5b4c3d2e1f", "3B", 4, {}, {{miaInClass, "Mia", std::chrono::seconds(6)}}};
}

} // namespace

// Most tests set the script first, start the runner, and only then open a window, since a window
// shows the state the runner has already read. A script changed later reaches the windows only
// after a further call to the runner.
class ClassScreen : public testing::Test
{
protected:
    // Ada is added before Mia, so she is the front of the record and the current player. The two
    // take the first two buttons of "Who is playing?", which is why a third child is looked for as
    // btnPlayer3.
    ClassScreen()
    {
        rig.services.record = &record;
        rig.services.prompts = &prompts;
        ada = record.add("Ada").id;
        mia = record.add("Mia").id;
        rig.state.CurrentPlayer = record.people.front();
    }

    // The runner, once it has read the scripted state; the windows opened after find it.
    void startSharing()
    {
        // The lambda keeps its own share of the script. Changes made through set() therefore reach
        // a running runner, but a new object assigned to the fixture's script does not: that needs
        // startSharing() again.
        runner = std::make_unique<ShareRunner>([s = script] { return std::make_unique<FakeClassSharing>(s); });
        // The rig gets a plain pointer and the fixture stays the owner, so a test that resets the
        // runner midway unloads its windows first.
        rig.services.classRoom = runner.get();
        ASSERT_TRUE(eventually([this] { return runner->state().has_value(); }));
    }

    // A share as at the end of a drill, with its outcome arrived.
    void shareOnce()
    {
        // Counted before the request, so that an earlier share cannot end the wait below. The
        // outcome alone would not do, because a second share finds the first one's outcome still
        // there.
        const int before = shares();
        runner->share();
        ASSERT_TRUE(eventually([&] { return shares() > before && runner->lastOutcome(); }));
        QTest::qWait(20); // its outcome's signal is handled
    }

    // Read through get() because the script is also used on the runner's thread while the test
    // looks at it.
    int shares() const
    {
        return script->get([](const SharingScript& s) { return s.sharesEnded; });
    }

    template <typename Widget> Widget* find(const QString& name, const QString& form = FormNames::frmClass)
    {
        return rig.find<Widget>(form, name);
    }

    // A label that is missing gives "(none)", so a comparison fails with readable text instead of
    // a crash on a null pointer.
    QString text(const QString& label, const QString& form = FormNames::frmClass)
    {
        auto* found = find<QLabel>(label, form);
        return found ? found->text() : u"(none)"_s;
    }

    // False both for a control that is hidden and for one that does not exist; a test that must
    // tell them apart uses find().
    bool showing(const QString& name, const QString& form = FormNames::frmClass)
    {
        auto* found = find<QWidget>(name, form);
        return found && found->isVisible();
    }

    // The box for starting a class is ticked exactly when a name is given. A start without a name
    // has to be set up by hand, as the next test but one does. The click only hands the request
    // over, so the result of a join that reaches the runner must be waited for.
    void joinWith(const QString& folder, const QString& startName = {})
    {
        find<QLineEdit>(u"txtFolder"_s)->setText(folder);
        find<QCheckBox>(u"chkStart"_s)->setChecked(!startName.isEmpty());
        find<QLineEdit>(u"txtClassName"_s)->setText(startName);
        rig.click(FormNames::frmClass, u"btnJoin"_s);
    }

    std::shared_ptr<SharingScript> script = std::make_shared<SharingScript>();
    // The record and the prompts are declared before the rig, which holds pointers to them.
    // Members are destroyed in reverse order, so both outlive it.
    FakeProgressRecord record;
    ScriptedPrompts prompts;
    ScreenRig rig;
    std::unique_ptr<ShareRunner> runner; // goes before the rig's windows: they are gone by then
    PlayerId ada = 0;
    PlayerId mia = 0;
};

TEST_F(ClassScreen, eachJoinsEndIsToldInPlainWords_aJoinedClassIsSharedAtOnce)
{
    const struct
    {
        JoinResult result;
        QString says;
        bool inClass;
    } cases[] = {
        {JoinResult::Joined, u"has joined the class"_s, true},
        {JoinResult::Started, u"its teacher's computer"_s, true},
        {JoinResult::Unreachable, u"could not be read or written"_s, false},
        {JoinResult::OtherClass, u"Leave that class first"_s, false},
        {JoinResult::NotRecording, u"cannot write its record"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        // Each case gets a fresh script, so its count of shares starts from nought and the
        // expected 1 or 0 belongs to this join alone.
        script = std::make_shared<SharingScript>();
        script->set([&c](SharingScript& s) { s.joinResult = c.result; });
        startSharing();
        rig.show(FormNames::frmClass);
        EXPECT_EQ(text(u"lblFolder"_s), u"This computer is not in a class."_s);
        joinWith(u"/srv/classes/3B"_s);
        ASSERT_TRUE(eventually([&] { return text(u"lblResult"_s).contains(c.says); }))
            << text(u"lblResult"_s).toStdString();
        // The frame for joining and the button for leaving are never expected together: after
        // Joined or Started only the button shows, after the other three results only the frame.
        EXPECT_EQ(showing(u"fraJoin"_s), !c.inClass);
        EXPECT_EQ(showing(u"btnLeave"_s), c.inClass);
        if (c.inClass) {
            EXPECT_EQ(text(u"lblFolder"_s), u"Class folder: "_s + QDir::toNativeSeparators(u"/srv/classes/3B"_s));
            EXPECT_TRUE(eventually([this] { return shares() == 1; })) << "a class joined is shared with at once";
        }
        // Time for a share that should not come: a second one after a successful join, or one
        // after a join that failed. Without the pause the count could be read before such a share
        // had ended.
        QTest::qWait(50);
        EXPECT_EQ(shares(), c.inClass ? 1 : 0);
        rig.forms.unload(FormNames::frmClass);
        runner.reset();
    }
}

TEST_F(ClassScreen, joiningTakesTheFolderAndTheNameOfAClassStartedThere)
{
    startSharing();
    rig.show(FormNames::frmClass);
    // With no folder the window refuses by itself, so the message can be read straight after the
    // click, without waiting for the runner.
    joinWith({});
    EXPECT_EQ(text(u"lblResult"_s), u"Choose the class folder first."_s);
    find<QLineEdit>(u"txtFolder"_s)->setText(u"/srv/classes/3B"_s);
    // The start is ticked while the name stays empty, which joinWith() cannot express.
    find<QCheckBox>(u"chkStart"_s)->setChecked(true);
    rig.click(FormNames::frmClass, u"btnJoin"_s);
    EXPECT_TRUE(text(u"lblResult"_s).startsWith(u"Give the new class a name"_s));
    // A join sent by mistake would be noted on the other thread, so the list is given time to fill
    // before it is found empty.
    QTest::qWait(50);
    EXPECT_TRUE(script->get([](const SharingScript& s) { return s.joins.empty(); })) << "nothing asked of the folder";

    prompts.answers = {u"/media/stick/Class 3B"_s};
    rig.click(FormNames::frmClass, u"btnChoose"_s);
    EXPECT_EQ(find<QLineEdit>(u"txtFolder"_s)->text(), QDir::toNativeSeparators(u"/media/stick/Class 3B"_s));
    // The blanks around the name are deliberate: " 3B " must reach the sharing as "3B".
    find<QLineEdit>(u"txtClassName"_s)->setText(u" 3B "_s);
    rig.click(FormNames::frmClass, u"btnJoin"_s);
    ASSERT_TRUE(eventually([this] { return !script->get([](const SharingScript& s) { return s.joins.empty(); }); }));
    // The folder as chosen; on Windows a folder from the root comes with the current drive.
    const auto joins = script->get([](const SharingScript& s) { return s.joins; });
    // Exactly one, so neither of the two refused clicks above was merely late in arriving.
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(QFileInfo(QString::fromStdString(joins[0].first)).absoluteFilePath(),
              QFileInfo(u"/media/stick/Class 3B"_s).absoluteFilePath());
    EXPECT_EQ(joins[0].second, "3B");
}

TEST_F(ClassScreen, leavingAsksFirst_sayingNothingIsDeleted)
{
    script->set([](SharingScript& s) { s.membership = member(); });
    startSharing();
    rig.show(FormNames::frmClass);
    rig.click(FormNames::frmClass, u"btnLeave"_s); // answered No
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_TRUE(rig.messages.shown.back().message.text.contains(u"Nothing is deleted"_s));
    EXPECT_EQ(rig.messages.shown.back().message.defaultAnswer, MessageAnswer::No);
    // The request would be carried out on the runner's thread, so a wrong one needs a moment to
    // show before the count of 0 means anything.
    QTest::qWait(50);
    EXPECT_EQ(script->get([](const SharingScript& s) { return s.leaves; }), 0);

    rig.messages.answers = {MessageAnswer::Yes};
    rig.click(FormNames::frmClass, u"btnLeave"_s);
    // The window changes only when the runner has left the class, so its text is awaited; the
    // count of 1 then shows that the earlier No left nothing pending.
    ASSERT_TRUE(eventually([this] { return text(u"lblFolder"_s) == u"This computer is not in a class."_s; }));
    EXPECT_EQ(script->get([](const SharingScript& s) { return s.leaves; }), 1);
    EXPECT_TRUE(showing(u"fraJoin"_s));
}

TEST_F(ClassScreen, onlyATeachersComputerAddsAnotherTeachersByItsCode)
{
    script->set([](SharingScript& s) { s.membership = member(); });
    startSharing();
    rig.show(FormNames::frmClass);
    EXPECT_FALSE(showing(u"btnAddTeacher"_s));
    EXPECT_EQ(text(u"lblCode"_s), u"This computer's code: 0b7a6f1e-3c2d-4e5f-8a9b-0c1d2e3f4a5b"_s);
    rig.forms.unload(FormNames::frmClass);

    // The runner still holds the state it read at the start, so changing the script is not enough.
    // The window is opened again only once the teacher's membership has come through.
    script->set([](SharingScript& s) { s.membership = member(true); });
    runner->share(); // any call reads the state again
    ASSERT_TRUE(eventually([this] { return runner->state()->membership->teacher; }));
    rig.show(FormNames::frmClass);
    ASSERT_TRUE(showing(u"btnAddTeacher"_s));
    // One answer for each of the two clicks below. The second is a valid code in capitals and
    // braces, and is expected to be passed on in small letters without them.
    prompts.answers = {u"computer of Mrs Smith"_s, u"{7D1E2F3A-4B5C-4D6E-8F70-8192A3B4C5D6}"_s};
    rig.click(FormNames::frmClass, u"btnAddTeacher"_s);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_TRUE(
        rig.messages.shown.back().message.text.startsWith(u"\"computer of Mrs Smith\" is not a computer's code"_s));
    rig.click(FormNames::frmClass, u"btnAddTeacher"_s);
    ASSERT_TRUE(eventually([this] { return text(u"lblResult"_s).contains(u"may now change the class"_s); }));
    // The list holds the one good code only, so the refused text never reached the sharing.
    EXPECT_EQ(script->get([](const SharingScript& s) { return s.teachersAdded; }),
              std::vector<std::string>{"7d1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6"});
}

TEST_F(ClassScreen, aChildOfTheSameNameIsShownAndJoinedOnTheAdultsWordOnly)
{
    script->set([](SharingScript& s) {
        s.membership = member();
        s.list = class3B();
        s.outcome = {true, 0, 0, {}, {"Mia"}, 1};
    });
    startSharing();
    // The clash comes from a share's outcome, so one must have ended before the window can show
    // it.
    shareOnce();
    rig.show(FormNames::frmClass);
    ASSERT_TRUE(showing(u"fraClashes"_s));
    EXPECT_EQ(text(u"lblClash1"_s), u"Mia is on this computer and in the class."_s);

    rig.click(FormNames::frmClass, u"btnJoinClash1"_s); // answered No
    QTest::qWait(50);
    EXPECT_TRUE(script->get([](const SharingScript& s) { return s.playersJoined.empty(); }));

    rig.messages.answers = {MessageAnswer::Yes};
    rig.click(FormNames::frmClass, u"btnJoinClash1"_s);
    ASSERT_TRUE(eventually([this] { return !showing(u"fraClashes"_s); })) << "joined, the two are one child";
    // The outcome names the clash only as "Mia". The pair expected here is her PlayerId from this
    // computer's record with her id from the class list, so both were found by that name.
    EXPECT_EQ(script->get([](const SharingScript& s) { return s.playersJoined; }),
              (std::vector<std::pair<PlayerId, std::string>>{{mia, miaInClass}}));
    EXPECT_TRUE(text(u"lblResult"_s).startsWith(u"Mia is one child now"_s));
}

TEST_F(ClassScreen, whenItLastSharedOrCouldNotShowsInTheWindowAndInProgress)
{
    // The last two rows have the same time of sharing and differ only in the final flag: a folder
    // that cannot be reached takes the place of the time in the text. Only the start of the text
    // is given, as the rest depends on the moment.
    const struct
    {
        std::optional<Membership> membership;
        QString says; // in the Class window and Progress alike; empty: Progress says nothing
        bool unreachable;
    } cases[] = {
        {std::nullopt, {}, false},
        {member(), u"This computer has not shared with the class yet."_s, false},
        {Membership{"/srv/3B", "c", false, 1'780'000'000'000, false}, u"Last shared with the class: "_s, false},
        {Membership{"/srv/3B", "c", false, 1'780'000'000'000, true}, frmClass::unreachableText(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        script = std::make_shared<SharingScript>();
        script->set([&c](SharingScript& s) { s.membership = c.membership; });
        startSharing();
        rig.show(FormNames::frmProgress);
        EXPECT_EQ(showing(u"lblClassStatus"_s, FormNames::frmProgress), !c.says.isEmpty());
        // Every text starts with an empty one, so for the first row it is the check of visibility
        // above that counts.
        EXPECT_TRUE(text(u"lblClassStatus"_s, FormNames::frmProgress).startsWith(c.says));
        rig.show(FormNames::frmClass);
        EXPECT_EQ(showing(u"lblUnreachable"_s), c.unreachable);
        if (c.membership && !c.unreachable) {
            EXPECT_TRUE(text(u"lblLastShared"_s).startsWith(c.says));
        }
        rig.forms.unload(FormNames::frmClass);
        rig.forms.unload(FormNames::frmProgress);
        // Progress is opened a second time so that a repeated message would be seen: the
        // unreachable row must still have one message after two openings.
        rig.show(FormNames::frmProgress);
        QTest::qWait(20);
        // Once a run the adult is told too, not again at each opening.
        EXPECT_EQ(rig.messages.texts(),
                  c.unreachable ? std::vector<QString>{frmClass::unreachableText()} : std::vector<QString>{});
        // The rig lives through all the rows, so messages left here would be counted against the
        // next one.
        rig.messages.shown.clear();
        rig.forms.unload(FormNames::frmProgress);
        runner.reset();
    }
}

TEST_F(ClassScreen, filesLeftOutOfTheLastShareAreNamedWithWhy)
{
    script->set([](SharingScript& s) {
        s.membership = member();
        s.outcome = {
            true,
            0,
            0,
            {{"/srv/3B/a/answers-1.sqlite", SkipReason::Unreadable}, {"/srv/3B/b/list-9.sqlite", SkipReason::NotOurs}},
            {},
            1};
    });
    startSharing();
    shareOnce();
    rig.show(FormNames::frmClass);
    ASSERT_TRUE(showing(u"lblSkipped"_s));
    const QStringList lines = text(u"lblSkipped"_s).split(u'\n');
    // A line of introduction, then one for each of the two files in the order of the outcome, each
    // with the words for its own reason.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(
        lines[1].startsWith(QDir::toNativeSeparators(u"/srv/3B/a/answers-1.sqlite"_s) + u": could not be read"_s))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(u"may not change it"_s)) << lines[2].toStdString();
}

TEST_F(ClassScreen, whoIsPlayingNamesTheClassAndTakesInTheChildrenAShareBrought)
{
    // The list is there but no membership, so this shows that the class is named for belonging to
    // it and not for a list being at hand.
    script->set([](SharingScript& s) { s.list = class3B(); });
    startSharing();
    rig.show(FormNames::frmWhoIsPlaying);
    EXPECT_FALSE(showing(u"lblClass"_s, FormNames::frmWhoIsPlaying)) << "the record is in no class";
    rig.forms.unload(FormNames::frmWhoIsPlaying);

    script->set([](SharingScript& s) { s.membership = member(); });
    // Opened while the runner still knows of no class, so the label can only appear if the open
    // window follows the share.
    rig.show(FormNames::frmWhoIsPlaying);
    shareOnce(); // reads the class in: the window open meanwhile follows
    EXPECT_TRUE(showing(u"lblClass"_s, FormNames::frmWhoIsPlaying));
    EXPECT_EQ(text(u"lblClass"_s, FormNames::frmWhoIsPlaying), u"Class 3B"_s);
    EXPECT_EQ(find<QPushButton>(u"btnPlayer3"_s, FormNames::frmWhoIsPlaying), nullptr);

    record.add("Zoe"); // as the share took her in from the class list
    shareOnce();
    // Looked up after the share, because until then the window has buttons for Ada and Mia only.
    auto* zoe = find<QPushButton>(u"btnPlayer3"_s, FormNames::frmWhoIsPlaying);
    ASSERT_NE(zoe, nullptr);
    EXPECT_EQ(zoe->text(), u"Zoe"_s);
    rig.click(FormNames::frmWhoIsPlaying, u"btnPlayer3"_s);
    EXPECT_EQ(rig.state.CurrentPlayer.name, "Zoe");
}

TEST_F(ClassScreen, aDrillsEndAndAnAdultsChangesAreSharedAfterThem)
{
    script->set([](SharingScript& s) { s.membership = member(); });
    startSharing();
    rig.state.CurrentPlayer = record.people.front();
    rig.startDrill(u"optAdd"_s, u"OptYoung"_s, u"OptAllRandom"_s);
    // A share begun along with the drill would have ended by now and spoiled the count of 0.
    QTest::qWait(50);
    EXPECT_EQ(shares(), 0) << "nothing is shared while the child plays";
    rig.answerRight();
    ASSERT_NE(rig.loaded(FormNames::frmTimeEnd), nullptr);
    EXPECT_TRUE(eventually([this] { return shares() == 1; })) << "the results show, and the drill is shared";

    rig.show(FormNames::frmProgress);
    rig.click(FormNames::frmProgress, u"btnClose"_s);
    // Each share is awaited before the next window opens, so every step of the count belongs to
    // one cause: the drill 1, Progress 2, the Class window 3.
    EXPECT_TRUE(eventually([this] { return shares() == 2; })) << "Progress closed";
    rig.show(FormNames::frmClass);
    rig.click(FormNames::frmClass, u"btnClose"_s);
    EXPECT_TRUE(eventually([this] { return shares() == 3; })) << "the Class window closed";
}
