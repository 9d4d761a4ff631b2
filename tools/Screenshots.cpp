// SPDX-License-Identifier: GPL-3.0-or-later
// Shows each of the program's windows in a typical state and saves a picture of it, as the
// display server draws it: the README's screenshots are made by this, so they stay current.
// Usage: numbrio_screenshots OUTPUT_FOLDER (in the user's language: LANGUAGE=de for German)

#include "fakes/FakeClassSharing.h"
#include "fakes/FakeProgressRecord.h"

#include "core/check/CheckDraw.h"
#include "core/check/CheckScore.h"
#include "core/check/CheckSequencer.h"
#include "core/drill/Clock.h"
#include "core/drill/Module1.h"
#include "core/drill/NumberText.h"
#include "platform/AppIcon.h"
#include "platform/Form.h"
#include "platform/FormsRuntime.h"
#include "platform/ShareRunner.h"
#include "platform/Translation.h"
#include "screens/FormNames.h"
#include "screens/Screens.h"
#include "screens/SystemServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A clock that the tool moves on by hand, so the pictures show a drill under way.
class SetClock final : public Clock
{
public:
    Moment now() const override { return moment; }
    Moment moment = Moment{} + 10h;
};

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

bool save(Form* window, const QString& folder, const QString& name)
{
    settle();
    const QPixmap picture = window->screen()->grabWindow(window->winId());
    const QString path = QDir(folder).filePath(name + u".png"_s);
    const bool saved = picture.save(path);
    std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(path));
    return saved;
}

template <typename Control> Control* find(Form* window, const QString& name)
{
    return window ? window->findChild<Control*>(name) : nullptr;
}

void click(FormsRuntime& forms, const QString& form, const QString& control)
{
    if (auto* button = find<QAbstractButton>(forms.loaded(form), control))
        button->click();
    settle();
}

// A multiplication drill in which the child slipped on these facts, some more than once.
void slipOn(AppState& state)
{
    const std::pair<int, int> facts[] = {{7, 8}, {6, 9}, {8, 7}, {12, 11}, {9, 6}, {4, 8}, {7, 12}, {11, 8}, {6, 7}};
    for (const auto& [a, b] : facts)
        state.Misses.add(a, "X", b, a * b);
    state.Misses.add(7, "X", 8, 56);
    state.ExtraTries = 10;
}

// Answers a multiplication drill right, question after question, as the child would.
void answerRight(FormsRuntime& forms, SetClock& clock)
{
    for (Form* drill = forms.loaded(FormNames::frmMain); drill; drill = forms.loaded(FormNames::frmMain)) {
        const auto value = [drill](const QString& name) {
            return valueOf(find<QLabel>(drill, name)->text().toStdString());
        };
        clock.moment += 3s;
        find<QLineEdit>(drill, u"txtAnswer"_s)->setText(QString::number(value(u"lblValueA"_s) * value(u"lblValueB"_s)));
        click(forms, FormNames::frmMain, u"btnAnswer"_s);
    }
}

// Three months of a child's multiplication up to 12, slowly getting faster, with a times tables
// check now and then, and a sister who has only begun: what a parent might find in the progress
// window.
void fillSample(FakeProgressRecord& record)
{
    const PlayerId mia = record.add("Mia").id;
    record.add("Leo");
    const std::int64_t day = 86'400'000;
    const std::int64_t start = 1'767'600'000'000; // a January evening
    int seed = 7;
    const auto next = [&seed](int below) {
        seed = (seed * 1103515245 + 12345) & 0x7fffffff;
        return seed % below;
    };
    for (int drill = 0; drill < 24; ++drill) {
        const std::int64_t when = start + drill * 4 * day + next(3) * 3'600'000;
        const auto time = std::chrono::milliseconds(420'000 - drill * 9'000 + next(40) * 1000);
        const DrillId id = record.addDrill(mia, {0, when, "multiply", 12, drill % 3 == 0, DrillKind::Tables}, time).id;
        record.drillRows.back().extraTries = next(6);
        for (int a = 2; a <= 12; ++a) {
            for (int b = 1; b <= 12; ++b) {
                const int hard = (a * b) % 7 == 0 || a + b > 19;
                const int wrong = next(10) < (hard ? 3 : 1) && (drill < 20 || hard) ? 1 : 0;
                const auto seconds = std::chrono::milliseconds(900 + next(hard ? 6000 : 2600));
                record.addAnswer(id, {a, "X", b, a * b}, {wrong, seconds, when + (a * 12 + b) * 3000});
            }
        }
    }
    // A times tables check every three weeks, its score climbing.
    for (int check = 0; check < 5; ++check) {
        const std::int64_t when = start + (6 + check * 21) * day + 2 * 3'600'000;
        const DrillId id = record.addDrill(mia, {0, when, "multiply", 12, false, DrillKind::Check}, 170s).id;
        const int right = 13 + check * 2 + next(4);
        for (int question = 0; question < checkQuestions; ++question) {
            const int a = 2 + next(11);
            const int b = 2 + next(11);
            const std::int64_t at = when + question * 6000;
            record.addAnswer(id, {a, "X", b, a * b},
                             question < right ? Attempt{0, std::chrono::milliseconds(1500 + next(3000)), at}
                                              : Attempt{next(2), notAnsweredRight, at});
        }
    }
    const DrillId adding =
        record.addDrill(mia, {0, start + 90 * day, "add", 10, true, DrillKind::Tables}, std::chrono::seconds(185)).id;
    for (int a = 2; a <= 6; ++a) {
        for (int b = 1; b <= 10; ++b)
            record.addAnswer(adding, {a, "+", b, a + b}, {0, std::chrono::milliseconds(1500), start + 90 * day});
    }
}

} // namespace

namespace {

// The Class window before joining and on the teacher's computer of class 3B, whose last share
// found a child of the same name and a half-copied file; then "Who is playing?" in that class.
bool saveClass(ScreenServices& services, FormsRuntime& forms, const QString& folder)
{
    auto script = std::make_shared<SharingScript>();
    ShareRunner runner([script] { return std::make_unique<FakeClassSharing>(script); });
    services.classRoom = &runner;
    const auto waitFor = [](const std::function<bool()>& done) {
        for (int i = 0; i < 250 && !done(); ++i)
            settle();
        return done();
    };
    bool saved = waitFor([&runner] { return runner.state().has_value(); });
    if (Form* joining = forms.show(FormNames::frmClass)) {
        find<QLineEdit>(joining, u"txtFolder"_s)->setText(u"\\\\school\\classes\\3B"_s);
        find<QCheckBox>(joining, u"chkStart"_s)->setChecked(true);
        find<QLineEdit>(joining, u"txtClassName"_s)->setText(u"3B"_s);
        saved &= save(joining, folder, u"class-join"_s);
        forms.unload(joining);
    }
    script->set([](SharingScript& s) {
        s.membership =
            Membership{"//school/classes/3B", "5f0c2a9e-1d3b-4c7a-9e8f-6a5b4c3d2e1f", true, 1'797'000'000'000, false};
        s.list = ClassList{"5f0c2a9e-1d3b-4c7a-9e8f-6a5b4c3d2e1f", "3B", 3, {}, {{"7e1", "Leo"}, {"7e2", "Mia"}}};
        s.players = {{1, "7e2"}};
        s.outcome = {true,    12, 40, {{"//school/classes/3B/2c4e/answers-17.sqlite", SkipReason::Unreadable}},
                     {"Leo"}, 1};
    });
    runner.share();
    saved &= waitFor([&runner] { return runner.lastOutcome().has_value(); });
    saved &= save(forms.show(FormNames::frmClass), folder, u"class"_s);
    forms.unload(FormNames::frmClass);
    saved &= save(forms.show(FormNames::frmWhoIsPlaying), folder, u"who-is-playing-class"_s);
    forms.unload(FormNames::frmWhoIsPlaying);
    services.classRoom = nullptr;
    return saved;
}

// The times tables check, its clock moved on by hand: a question with half its time gone, then its
// score with two facts missed.
bool saveCheck(FormsRuntime& forms, SetClock& clock, const QString& folder)
{
    click(forms, FormNames::frmChoose, u"optMultiply"_s);
    click(forms, FormNames::frmChoose, u"btnNext"_s);
    click(forms, FormNames::frmStartMultiply, u"btnCheck"_s);
    Form* check = forms.loaded(FormNames::frmCheck);
    if (!check)
        return false;
    const auto after = [&](Span span) {
        clock.moment += span;
        QMetaObject::invokeMethod(find<QTimer>(check, u"tmrFrame"_s), "timeout");
        settle();
    };
    const auto answer = [&](int offBy) {
        const QStringList parts = find<QLabel>(check, u"lblQuestion"_s)->text().split(u' ');
        auto* box = find<QLineEdit>(check, u"txtAnswer"_s);
        box->setText(QString::number(parts.value(0).toInt() * parts.value(2).toInt() + offBy));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        after(checkPause);
    };
    after(checkPause);
    for (int practice = 0; practice < checkPracticeQuestions; ++practice)
        answer(0);
    for (int number = 1; number < 7; ++number)
        answer(number == 4 ? 1 : 0);
    after(2500ms);
    bool saved = save(check, folder, u"check"_s);
    after(3500ms); // the seventh runs out of time
    after(checkPause);
    for (int number = 8; number <= checkQuestions; ++number)
        answer(0);
    saved &= save(check, folder, u"check-result"_s);
    forms.unload(check);
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(appIcon());
    const Translation translation(QLocale().uiLanguages());
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    SetClock clock;
    SystemServices system(clock);
    FakeProgressRecord sample;
    fillSample(sample);
    system.screens().record = &sample;
    system.screens().state.CurrentPlayer = sample.people.front();
    FormsRuntime forms([] {});
    registerScreens(forms, system.screens());

    bool saved = true;
    saved &= save(forms.show(FormNames::frmWhoIsPlaying), folder, u"who-is-playing"_s);
    forms.unload(FormNames::frmWhoIsPlaying);
    // Months after the sample's last drill, its weak facts wait for review.
    if (afterPlayerChosen(system.screens()) == FormNames::frmReview) {
        saved &= save(forms.show(FormNames::frmReview), folder, u"review"_s);
        forms.unload(FormNames::frmReview);
    }
    saved &= save(forms.show(FormNames::frmChoose), folder, u"choose"_s);
    saved &= save(forms.show(FormNames::frmAbout), folder, u"about"_s);
    forms.unload(FormNames::frmAbout);
    if (Form* progress = forms.show(FormNames::frmProgress)) {
        find<QTabWidget>(progress, u"tabProgress"_s)->setCurrentIndex(2);
        saved &= save(progress, folder, u"progress"_s);
        find<QTabWidget>(progress, u"tabProgress"_s)->setCurrentIndex(4);
        saved &= save(progress, folder, u"progress-drills"_s);
        // The foot of the window: the player's settings and the buttons beside or below them.
        QScrollBar* down = find<QScrollArea>(progress, u"scrProgress"_s)->verticalScrollBar();
        down->setValue(down->maximum());
        saved &= save(progress, folder, u"progress-end"_s);
        forms.unload(progress);
    }
    // The same two children as a class: its page, on the operation of the latest drill.
    system.screens().classChildren = [&sample] {
        std::vector<PlayerId> children;
        for (const Player& child : sample.people)
            children.push_back(child.id);
        return children;
    };
    if (Form* progress = forms.show(FormNames::frmProgress)) {
        find<QTabWidget>(progress, u"tabProgress"_s)->setCurrentIndex(5);
        saved &= save(progress, folder, u"progress-class"_s);
        forms.unload(progress);
    }
    system.screens().classChildren = {};

    click(forms, FormNames::frmChoose, u"optMultiply"_s);
    click(forms, FormNames::frmChoose, u"btnNext"_s);
    click(forms, FormNames::frmStartMultiply, u"OptOld"_s);
    click(forms, FormNames::frmStartMultiply, u"OptAllRandom"_s);
    saved &= save(forms.loaded(FormNames::frmStartMultiply), folder, u"setup"_s);
    click(forms, FormNames::frmStartMultiply, u"btnStart"_s);

    clock.moment += 1min + 37s;
    if (Form* drill = forms.loaded(FormNames::frmMain)) {
        // The clock shows the moved time at its next tick; the question is the first one.
        find<QLineEdit>(drill, u"txtAnswer"_s)->setText(u"1"_s);
        QThread::msleep(1100);
        saved &= save(drill, folder, u"drill"_s);
        find<QLineEdit>(drill, u"txtAnswer"_s)->clear();
    }
    // The child leaves the drill after a few minutes and some slips; the results list them.
    clock.moment += 4min;
    slipOn(system.screens().state);
    click(forms, FormNames::frmMain, u"btnExit"_s);
    saved &= save(forms.loaded(FormNames::frmTimeEnd), folder, u"results-misses"_s);

    // Practise These, with every fact right this time: a clean round.
    click(forms, FormNames::frmTimeEnd, u"btnPractise"_s);
    saved &= forms.loaded(FormNames::frmMain) != nullptr;
    answerRight(forms, clock);
    saved &= save(forms.loaded(FormNames::frmTimeEnd), folder, u"results"_s);

    forms.unload(FormNames::frmTimeEnd);
    forms.show(FormNames::frmChoose);
    saved &= saveCheck(forms, clock, folder);
    saved &= saveClass(system.screens(), forms, folder);
    saved &= save(forms.show(FormNames::frmSplash), folder, u"farewell"_s);
    return saved ? 0 : 1;
}
