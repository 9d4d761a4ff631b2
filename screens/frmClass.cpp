// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmClass.h"

#include "screens/ScreenServices.h"
#include "screens/Screens.h"

#include "core/record/ProgressRecord.h"
#include "platform/CaptionButton.h"
#include "platform/CommandLine.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"
#include "platform/Prompts.h"
#include "platform/ShareRunner.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QUuid>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds and runs the window in which an adult joins this computer to a class, sees how the
// sharing went and leaves again. The constructor makes the controls and connects the buttons and
// the share runner's signals. The handlers ask the runner to join, leave, add a teacher's computer
// or join two children, and joined, teacherAdded and playerJoined tell the answer; m_joining and
// m_joiningName remember what was asked meanwhile. refresh draws the window afresh from the
// runner's state. The runner can be null, and the window then shows a computer in no class.
QLabel* makeLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Folders, class names and children's names are shown as they were typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new CaptionButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(true);
    return button;
}

QString skippedWhy(SkipReason why)
{
    switch (why) {
    case SkipReason::Unreadable:
        return frmClass::tr("could not be read (half copied, or damaged)");
    case SkipReason::Newer:
        return frmClass::tr("written by a newer Numbrio");
    case SkipReason::NotOurs:
        return frmClass::tr("a class list from a computer that may not change it");
    }
    return {};
}

// Finds a class child by name, whatever the case: "anna" finds "Anna", and the first match wins.
// Gives null when the class list has not come or holds no such name. The pointer leads into the
// state's own list, so the state must outlive it.
const ClassPlayer* classChildNamed(const ClassState& state, const QString& name)
{
    if (!state.list)
        return nullptr;
    const auto& players = state.list->players;
    const auto found = std::find_if(players.begin(), players.end(), [&name](const ClassPlayer& player) {
        return QString::fromStdString(player.name).compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == players.end() ? nullptr : &*found;
}

} // namespace

// No size and no controls are given, for the constructor makes them and its layout sets the size.
// The cancel button is known only by name, which must stay the object name the constructor gives
// to btnClose.
FormDesign frmClass::design()
{
    return {u"frmClass"_s,
            tr("Class"),
            /*laid out*/ 0,
            0,
            Border::FixedDialog,
            /*controlBox*/ true,
            /*inTaskBar*/ false,
            {},
            {}, // the tab order is the order the controls are made in
            /*defaultButton*/ {},
            /*cancelButton*/ u"btnClose"_s};
}

QString frmClass::joinedText(JoinResult result)
{
    switch (result) {
    case JoinResult::Joined:
        return tr("This computer has joined the class in this folder. It shares its answers with the class from now "
                  "on.");
    case JoinResult::Started:
        return tr("A class was started in this folder, and this computer is its teacher's computer: the children "
                  "on it are the class. Give the folder to the other computers of the class to join.");
    case JoinResult::Unreachable:
        return tr("The folder could not be read or written. Check that this computer can reach it, then try again.");
    case JoinResult::OtherClass:
        return tr("This computer is in another class. Leave that class first.");
    case JoinResult::NotRecording:
        return tr("Numbrio cannot write its record on this computer, so it cannot join a class.");
    }
    return {};
}

QString frmClass::unreachableText()
{
    return tr("The class folder could not be reached. Answers are kept on this computer and shared when it can be "
              "reached again.");
}

QString frmClass::lastSharedText(const Membership& membership)
{
    // Zero stands for never shared; without this test the window would show a date in 1970.
    if (membership.lastSharedUtcMs == 0)
        return tr("This computer has not shared with the class yet.");
    // The stored time is in UTC, and QDateTime turns it into this computer's local time for
    // showing.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(membership.lastSharedUtcMs);
    return tr("Last shared with the class: %1").arg(QLocale().toString(when, QLocale::ShortFormat));
}

// The order in which the controls are made here is also their tab order, so moving a line moves
// its control for those who use the keyboard.
frmClass::frmClass(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , m_runner(services.classRoom)
{
    lblFolder = makeLabel(u"lblFolder"_s, this);
    lblClassName = makeLabel(u"lblClassName"_s, this);
    lblLastShared = makeLabel(u"lblLastShared"_s, this);
    lblUnreachable = makeLabel(u"lblUnreachable"_s, this);
    lblCode = makeLabel(u"lblCode"_s, this);
    // Copied from here into the teacher's computer's "Add a Teacher's Computer".
    lblCode->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // Wide enough for a sentence a line, so the window is no tall column of words.
    lblFolder->setMinimumWidth(lblFolder->fontMetrics().averageCharWidth() * 60);
    auto* window = new QVBoxLayout(this);
    for (QLabel* label : {lblFolder, lblClassName, lblLastShared, lblUnreachable, lblCode})
        window->addWidget(label);
    window->addWidget(makeJoinBox());
    window->addWidget(makeMemberButtons());
    lblResult = makeLabel(u"lblResult"_s, this);
    lblResult->hide(); // until there is something to tell
    window->addWidget(lblResult);
    fraClashes = new QGroupBox(tr("Children on this computer and in the class"), this);
    fraClashes->setObjectName(u"fraClashes"_s);
    // The layout installs itself on its parent. It stays empty here; showClashes reaches it
    // through fraClashes->layout() and puts the rows in.
    new QVBoxLayout(fraClashes);
    window->addWidget(fraClashes);
    lblSkipped = makeLabel(u"lblSkipped"_s, this);
    window->addWidget(lblSkipped);
    btnClose = makeButton(u"btnClose"_s, tr("Close"), this);
    window->addWidget(btnClose, 0, Qt::AlignRight);
    // The window follows its layout's size as labels and boxes are shown and hidden, and cannot be
    // resized by hand.
    window->setSizeConstraint(QLayout::SetFixedSize);
    // Comes last, for the connections need the buttons and the check box to exist.
    connectHandlers();
}

QWidget* frmClass::makeJoinBox()
{
    fraJoin = new QGroupBox(tr("Join a class"), this);
    fraJoin->setObjectName(u"fraJoin"_s);
    txtFolder = new QLineEdit(fraJoin);
    txtFolder->setObjectName(u"txtFolder"_s);
    txtFolder->setAccessibleName(tr("Class folder"));
    txtFolder->setMinimumWidth(txtFolder->fontMetrics().averageCharWidth() * 40);
    btnChoose = makeButton(u"btnChoose"_s, tr("Choose &Folder..."), fraJoin);
    // Made without a parent; the form layout takes ownership when the row is added below.
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(txtFolder, 1);
    folderRow->addWidget(btnChoose);

    chkStart = new QCheckBox(tr("&Start a class here (the folder holds none yet)"), fraJoin);
    chkStart->setObjectName(u"chkStart"_s);
    lblClassNameField = new QLabel(tr("Class &name:"), fraJoin);
    lblClassNameField->setObjectName(u"lblClassNameField"_s);
    txtClassName = new QLineEdit(fraJoin);
    txtClassName->setObjectName(u"txtClassName"_s);
    txtClassName->setAccessibleName(tr("Class name"));
    // The label's mnemonic, Alt+N in English, then moves the focus to the name box.
    lblClassNameField->setBuddy(txtClassName);
    btnJoin = makeButton(u"btnJoin"_s, tr("&Join"), fraJoin);

    auto* form = new QFormLayout(fraJoin);
    form->addRow(tr("Class folder:"), folderRow);
    form->addRow(chkStart);
    form->addRow(lblClassNameField, txtClassName);
    auto* joinRow = new QHBoxLayout;
    joinRow->addStretch();
    joinRow->addWidget(btnJoin);
    form->addRow(joinRow);
    return fraJoin;
}

QWidget* frmClass::makeMemberButtons()
{
    fraMember = new QWidget(this);
    fraMember->setObjectName(u"fraMember"_s);
    btnLeave = makeButton(u"btnLeave"_s, tr("&Leave the Class..."), fraMember);
    btnAddTeacher = makeButton(u"btnAddTeacher"_s, tr("Add a &Teacher's Computer..."), fraMember);
    auto* row = new QHBoxLayout(fraMember);
    // No margins of its own, so the buttons line up with the labels and boxes above and below.
    row->setContentsMargins({});
    row->addWidget(btnLeave);
    row->addWidget(btnAddTeacher);
    row->addStretch();
    return fraMember;
}

void frmClass::connectHandlers()
{
    onClick(btnChoose, &frmClass::btnChoose_Click);
    onClick(btnJoin, &frmClass::btnJoin_Click);
    onClick(btnLeave, &frmClass::btnLeave_Click);
    onClick(btnAddTeacher, &frmClass::btnAddTeacher_Click);
    onClick(btnClose, &frmClass::btnClose_Click);
    // The signal carries the new check state, but refresh takes no argument: Qt drops it, and
    // refresh asks the check box itself.
    connect(chkStart, &QCheckBox::toggled, this, &frmClass::refresh);
    // Without a runner the buttons are still connected, so each handler that uses it must cope
    // with null or be out of reach.
    if (!m_runner)
        return;
    connect(m_runner, &ShareRunner::stateChanged, this, &frmClass::refresh);
    connect(m_runner, &ShareRunner::shared, this, &frmClass::refresh);
    connect(m_runner, &ShareRunner::joined, this, &frmClass::joined);
    connect(m_runner, &ShareRunner::teacherAdded, this, &frmClass::teacherAdded);
    connect(m_runner, &ShareRunner::playerJoined, this, &frmClass::playerJoined);
}

// refresh comes first, since it decides what is hidden, and hidden controls take no room in the
// size worked out next.
void frmClass::Form_Load()
{
    refresh();
    adjustSize(); // its size from its layout now, before it shows, so that it is centred whole
    centre();
}

void frmClass::Form_Unload()
{
    // What the adult changed here reaches the class now, not at the next drill's end.
    if (m_runner)
        m_runner->share();
}

void frmClass::refresh()
{
    // The conditional makes a temporary, which the reference keeps alive to the end of the method.
    // What is read below is therefore one unchanging copy, empty when there is no runner.
    const std::optional<ClassState>& state = m_runner ? m_runner->state() : std::nullopt;
    const std::optional<Membership> membership = state ? state->membership : std::nullopt;
    if (membership)
        lblFolder->setText(
            tr("Class folder: %1").arg(QDir::toNativeSeparators(QString::fromStdString(membership->folder))));
    else
        lblFolder->setText(tr("This computer is not in a class."));
    // The class name comes from the class list, which can be absent though the computer is a
    // member; the label then stays hidden.
    const bool named = membership && state->list;
    lblClassName->setVisible(named);
    if (named) {
        const QString name = QString::fromStdString(state->list->name);
        lblClassName->setText(membership->teacher
                                  ? tr("Class %1. This is its teacher's computer: its players are the class.").arg(name)
                                  : tr("Class %1").arg(name));
    }
    lblLastShared->setVisible(membership.has_value());
    if (membership)
        lblLastShared->setText(lastSharedText(*membership));
    lblUnreachable->setVisible(membership && membership->lastShareFailed);
    lblUnreachable->setText(unreachableText());
    lblCode->setVisible(state.has_value());
    if (state)
        lblCode->setText(tr("This computer's code: %1").arg(QString::fromStdString(state->computerUuid)));

    // Nothing can be asked until the sharing's thread has told what the record is.
    fraJoin->setVisible(!membership);
    // The box is also disabled while a join is under way, so a second one cannot be asked for
    // before joined() has cleared m_joining.
    fraJoin->setEnabled(state.has_value() && !m_joining);
    // The name matters only when a class is started; btnJoin_Click ignores it otherwise.
    lblClassNameField->setEnabled(chkStart->isChecked());
    txtClassName->setEnabled(chkStart->isChecked());
    btnJoin->setText(chkStart->isChecked() ? tr("&Start") : tr("&Join"));
    fraMember->setVisible(membership.has_value());
    btnAddTeacher->setVisible(membership && membership->teacher);
    showClashes();
    showSkipped();
}

// The class children a share could not add, for a child of the same name is on this computer;
// gone from the list once an adult has joined the two.
void frmClass::showClashes()
{
    // Made afresh: never from one of its own buttons' handlers, which only ask the sharing.
    delete lstClashes;
    // One widget holds all the rows, so deleting it above takes the old labels, buttons and
    // connections with it, and Qt removes it from the group box's layout.
    lstClashes = new QWidget(fraClashes);
    auto* rows = new QVBoxLayout(lstClashes);
    rows->setContentsMargins({});
    fraClashes->layout()->addWidget(lstClashes);
    const std::optional<ClassState>& state = m_runner ? m_runner->state() : std::nullopt;
    const std::optional<ShareOutcome>& outcome = m_runner ? m_runner->lastOutcome() : std::nullopt;
    int shown = 0;
    if (state && state->membership && outcome) {
        const std::optional<std::vector<Player>> players = readPlayers(m_services, this);
        for (const std::string& clash : outcome->nameClashes) {
            const QString name = QString::fromStdString(clash);
            // A clash is settled when a player of that name on this computer has an id in the
            // class state. If "Anna" clashes and the local "anna" has id 4, she is left out once 4
            // is among state->players. When the players cannot be read, the clash stays listed.
            const bool alreadyOne = players && std::any_of(players->begin(), players->end(), [&](const Player& p) {
                                        return state->players.contains(p.id) &&
                                               QString::fromStdString(p.name).compare(name, Qt::CaseInsensitive) == 0;
                                    });
            if (alreadyOne)
                continue;
            auto* row = new QHBoxLayout;
            // Numbers count the rows shown, not the clashes: with three clashes and the second
            // settled, the names end in 1 and 2.
            auto* label = makeLabel(u"lblClash%1"_s.arg(shown + 1), lstClashes);
            label->setText(tr("%1 is on this computer and in the class.").arg(name));
            auto* button = makeButton(u"btnJoinClash%1"_s.arg(shown + 1), tr("Join Them..."), lstClashes);
            button->setAccessibleName(tr("Join %1 of this computer and of the class").arg(name));
            // The name is captured by value, because the loop's variable is gone by the time the
            // button is pressed.
            connect(button, &QPushButton::clicked, this, [this, name] { joinClash(name); });
            row->addWidget(label, 1);
            row->addWidget(button);
            rows->addLayout(row);
            ++shown;
        }
    }
    fraClashes->setVisible(shown > 0);
}

void frmClass::showSkipped()
{
    const std::optional<ShareOutcome>& outcome = m_runner ? m_runner->lastOutcome() : std::nullopt;
    if (!outcome || outcome->skipped.empty()) {
        lblSkipped->hide();
        return;
    }
    QStringList lines{tr("Files in the class folder left out of the last share (tried again at the next):")};
    for (const SkippedFile& file : outcome->skipped)
        lines << tr("%1: %2").arg(QDir::toNativeSeparators(QString::fromStdString(file.path)), skippedWhy(file.why));
    lblSkipped->setText(lines.join(u'\n'));
    lblSkipped->show();
}

void frmClass::btnChoose_Click()
{
    const std::optional<QString> folder =
        promptsOf(m_services).askFolder(this, tr("Choose the Class Folder"), txtFolder->text());
    // No folder back from the prompt leaves what was typed in the box as it was.
    if (folder)
        txtFolder->setText(QDir::toNativeSeparators(*folder));
}

void frmClass::btnJoin_Click()
{
    const QString folder = txtFolder->text().trimmed();
    // Empty means joining a class that exists. Starting one with an empty name is refused below,
    // so the runner can tell the two apart by the name.
    const QString name = chkStart->isChecked() ? txtClassName->text().trimmed() : QString();
    if (folder.isEmpty()) {
        tell(tr("Choose the class folder first."));
        return;
    }
    if (chkStart->isChecked() && name.isEmpty()) {
        tell(tr("Give the new class a name, such as 3B."));
        return;
    }
    if (!m_runner)
        return;
    // Set before refresh, which disables the box by it, and before the request, since joined()
    // ignores an answer while it is false.
    m_joining = true;
    tell(tr("Joining the class..."));
    refresh();
    m_runner->join(absoluteFolder(folder).toStdString(), name.toStdString());
}

void frmClass::joined(JoinResult result)
{
    if (!m_joining)
        return; // the command line's join at start, not this window's
    m_joining = false;
    tell(joinedText(result));
    refresh();
    // A first share follows at once, so the new member need not wait for the window to close.
    // m_runner cannot be null here, as m_joining is set only after that check.
    if (result == JoinResult::Joined || result == JoinResult::Started)
        m_runner->share();
}

void frmClass::btnLeave_Click()
{
    const Message question{tr("Leave the class?\n\nThis computer stops sharing with the class. Nothing is deleted: "
                              "its record keeps every answer, and what it shared stays in the class folder."),
                           tr("Leave the Class"), MessageButtons::YesNo, MessageIcon::Exclamation, MessageAnswer::No};
    // No is the default answer, so leaving takes a deliberate Yes.
    if (m_services.messages.show(this, question) != MessageAnswer::Yes || !m_runner)
        return;
    m_runner->leave();
    tell(tr("This computer has left the class."));
}

void frmClass::btnAddTeacher_Click()
{
    const std::optional<QString> code =
        promptsOf(m_services)
            .askText(this, tr("Add a Teacher's Computer"), tr("That computer's code (its Class window shows it):"), {});
    if (!code || code->trimmed().isEmpty() || !m_runner)
        return;
    // QUuid reads a code with or without braces and gives a null one for text it cannot read,
    // which is how a mistyped code is caught.
    const QUuid uuid = QUuid::fromString(code->trimmed());
    if (uuid.isNull()) {
        m_services.messages.show(
            this, warningMessage(tr("\"%1\" is not a computer's code. A code looks like this: %2")
                                     .arg(code->trimmed(), QString::fromStdString(m_runner->state()->computerUuid))));
        return;
    }
    // Passed on in QUuid's own spelling, lower case without braces, however the adult typed it.
    m_runner->addTeacher(uuid.toString(QUuid::WithoutBraces).toStdString());
}

void frmClass::teacherAdded(bool added)
{
    tell(added ? tr("That computer may now change the class too.")
               : tr("That computer could not be added as a teacher's computer."));
}

// Looks both children up afresh by name, since the row's button holds only the name and the state
// or the players may have changed since it was drawn.
void frmClass::joinClash(const QString& name)
{
    // A copy held to the end of the method, so child still points at a live entry after the
    // question has been answered.
    const std::optional<ClassState>& state = m_runner ? m_runner->state() : std::nullopt;
    const ClassPlayer* child = state ? classChildNamed(*state, name) : nullptr;
    const std::optional<std::vector<Player>> players = readPlayers(m_services, this);
    const auto local =
        players ? std::find_if(players->begin(), players->end(),
                               [&name](const Player& p) {
                                   return QString::fromStdString(p.name).compare(name, Qt::CaseInsensitive) == 0;
                               })
                : std::vector<Player>::const_iterator{};
    // The order matters: when the players could not be read, local is an empty iterator, and the
    // test of players stops it from being compared. A child found also means that there is a
    // runner, which the request below relies on.
    if (!child || !players || local == players->end()) {
        tell(tr("%1 could not be found on this computer and in the class.").arg(name));
        return;
    }
    // The one arg call fills both places marked %1 with the name.
    const Message question{tr("Is %1 on this computer the same child as %1 in the class?\n\nIf so, their answers "
                              "become one record, on every computer of the class. It cannot be undone.")
                               .arg(name),
                           tr("Join Them"), MessageButtons::YesNo, MessageIcon::Exclamation, MessageAnswer::No};
    if (m_services.messages.show(this, question) != MessageAnswer::Yes)
        return;
    // Kept for playerJoined, whose signal says only whether it worked and not for whom; it is set
    // before the request so that the answer finds it.
    m_joiningName = name;
    m_runner->joinPlayer(local->id, child->uuid);
}

void frmClass::playerJoined(bool joined)
{
    // No name means this window asked for nothing, so the answer is not told here.
    if (m_joiningName.isEmpty())
        return;
    tell(joined ? tr("%1 is one child now, on this computer and in the class.").arg(m_joiningName)
                : tr("%1 could not be joined.").arg(m_joiningName));
    // Cleared only after the message has used it; from here on a new join can be told apart from
    // this one.
    m_joiningName.clear();
    if (joined)
        m_runner->share(); // the class child's answers come in now
    // Draws the clashes again, and a child who now counts as joined drops out of the list.
    refresh();
}

// Shows one message at a time, each replacing the last; an empty text hides the label, and the
// window shrinks to fit.
void frmClass::tell(const QString& text)
{
    lblResult->setText(text);
    lblResult->setVisible(!text.isEmpty());
}

void frmClass::btnClose_Click()
{
    forms().unload(this);
}
