// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include "core/drill/NumberText.h"
#include "core/drill/OperationTable.h"
#include "screens/Screens.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

MessageAnswer RecordingMessageBoxes::show(QWidget* parent, const Message& message)
{
    // Stores the name of the whole window, so a box opened from a button or field is still listed
    // under its form.
    shown.push_back({parent ? parent->window()->objectName() : QString(), message});
    // Answers are used up from the front, one per box, so queue them in the order the boxes will
    // appear. With one Yes queued, a second Yes/No box gets No.
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

std::vector<QString> RecordingMessageBoxes::texts() const
{
    std::vector<QString> result;
    for (const Shown& box : shown)
        result.push_back(box.message.text);
    return result;
}

long FakeRegistry::openKey(std::uint32_t root, const std::string& keyName, std::uint32_t, Key& key)
{
    // A key exists here when at least one value is stored under it, and the first match opens it
    // once.
    for (const auto& [where, text] : values) {
        if (root == LocalMachine && where.first == keyName) {
            m_openKeys.push_back(keyName);
            // Handles count from 1, the position just filled in m_openKeys, and queryValue() takes
            // the 1 off again.
            key = m_openKeys.size();
            return Success;
        }
    }
    return NotFound;
}

long FakeRegistry::queryValue(Key key, const std::string& valueName, std::uint32_t& type, char* buffer,
                              std::uint32_t& size)
{
    const auto found = values.find({m_openKeys.at(key - 1), valueName});
    if (found == values.end())
        return NotFound;
    const std::string& text = found->second;
    // The size counts the closing null as well: "abc" needs 4.
    const auto needed = static_cast<std::uint32_t>(text.size() + 1);
    // Too small a buffer is left untouched and the caller learns the size to come back with.
    if (needed > size) {
        size = needed;
        return MoreData;
    }
    std::memcpy(buffer, text.c_str(), needed);
    size = needed;
    type = TextValue;
    return Success;
}

long FakeRegistry::closeKey(Key)
{
    // The entry stays in m_openKeys, so handles given out later keep matching their positions.
    return Success;
}

ScreenRig::ScreenRig()
    : ScreenRig(messages)
{}

ScreenRig::ScreenRig(MessageBoxes& boxes)
    : notice(boxes)
    , services{state,   clock,    random,    numbers, boxes,  starter, registry, [this] { return calculator; },
               wording, recorder, wallClock, nullptr, &notice}
{
    // The forms are the last member, so they are built after the services and destroyed before
    // them.
    registerScreens(forms, services);
}

ScreenRig::~ScreenRig()
{
    // Runs pending deletions while the members are still alive.
    settle();
}

Form* ScreenRig::show(const QString& form)
{
    Form* shown = forms.show(form);
    if (shown && QTest::qWaitForWindowActive(shown, 1000)) {
        // Active, so its access keys work as they do for a user.
    }
    settle();
    return shown;
}

std::vector<QString> ScreenRig::loadedForms() const
{
    std::vector<QString> names;
    // Names come in this order, not in the order of loading, and a form missing from this list is
    // not reported.
    for (const QString& name : {FormNames::frmChoose, FormNames::frmStartMultiply, FormNames::FrmStartDivide,
                                FormNames::frmMain, FormNames::frmTimeEnd, FormNames::frmSplash, FormNames::frmAbout,
                                FormNames::frmWhoIsPlaying, FormNames::frmReview, FormNames::frmCheck}) {
        if (loaded(name))
            names.push_back(name);
    }
    return names;
}

void ScreenRig::click(const QString& form, const QString& control)
{
    auto* widget = find<QWidget>(form, control);
    if (!widget) {
        ADD_FAILURE() << "no " << control.toStdString() << " on " << form.toStdString();
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
}

void ScreenRig::press(const QString& form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Form* window = loaded(form);
    if (!window) {
        ADD_FAILURE() << form.toStdString() << " is not loaded";
        return;
    }
    // Keys go to the focused control, or to the window itself when nothing has the focus.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
    settle();
}

void ScreenRig::type(const QString& form, const QString& text)
{
    Form* window = loaded(form);
    QWidget* target = window ? window->focusWidget() : nullptr;
    if (!target) {
        ADD_FAILURE() << "nothing on " << form.toStdString() << " has the focus";
        return;
    }
    QTest::keyClicks(target, text);
}

QString ScreenRig::question() const
{
    // A missing label reads as empty, so without the drill screen the question is two spaces.
    const auto text = [this](const char* name) {
        auto* label = find<QLabel>(FormNames::frmMain, QString::fromLatin1(name));
        return label ? label->text() : QString();
    };
    return text("lblValueA") + u' ' + text("lblTimes") + u' ' + text("lblValueB");
}

QString ScreenRig::drillClock() const
{
    auto* clock = find<QLabel>(FormNames::frmMain, QStringLiteral("lblTime"));
    return clock ? clock->text() : QString();
}

bool ScreenRig::clockTickShows(const QString& expected)
{
    auto* timer =
        loaded(FormNames::frmMain) ? loaded(FormNames::frmMain)->findChild<QTimer*>(QStringLiteral("Timer1")) : nullptr;
    if (!timer)
        return false;
    const int interval = timer->interval();
    // With interval 0 a running timer fires as soon as the wait lets events through. A stopped one
    // stays stopped.
    timer->setInterval(0);
    const bool shown = QTest::qWaitFor([&] { return drillClock() == expected; }, 1000);
    timer->setInterval(interval);
    return shown;
}

QString ScreenRig::rightAnswer() const
{
    // The drill screen must be loaded, as the labels are used without a check.
    const int a = valueOf(find<QLabel>(FormNames::frmMain, QStringLiteral("lblValueA"))->text().toStdString());
    const int b = valueOf(find<QLabel>(FormNames::frmMain, QStringLiteral("lblValueB"))->text().toStdString());
    // By the sign shown: a review may ask facts of several operations.
    const QString sign = find<QLabel>(FormNames::frmMain, QStringLiteral("lblTimes"))->text();
    return QString::number(findOperationBySign(sign.toStdString())->apply(a, b));
}

int ScreenRig::answerRight(int count)
{
    int answered = 0;
    // Checked on each turn, because the last answer can close the drill: 14 questions give 14,
    // even with a count of 1000.
    while (answered < count && loaded(FormNames::frmMain)) {
        type(FormNames::frmMain, rightAnswer());
        press(FormNames::frmMain, Qt::Key_Return);
        ++answered;
    }
    return answered;
}

void ScreenRig::startDrill(const QString& operationOption, const QString& levelOption, const QString& orderOption)
{
    if (!loaded(FormNames::frmChoose))
        show(FormNames::frmChoose);
    click(FormNames::frmChoose, operationOption);
    click(FormNames::frmChoose, QStringLiteral("btnNext"));
    // Which setup screen opened depends on the operation. If neither did, the next click reports
    // the failure.
    const QString setup = loaded(FormNames::frmStartMultiply) ? FormNames::frmStartMultiply : FormNames::FrmStartDivide;
    click(setup, levelOption);
    if (!orderOption.isEmpty())
        click(setup, orderOption);
    click(setup, QStringLiteral("btnStart"));
}

void ScreenRig::settle()
{
    // Objects given to deleteLater() wait for an event loop that a test does not run, so their
    // deletion is delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
