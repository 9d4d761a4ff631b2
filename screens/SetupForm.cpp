// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SetupForm.h"

#include "screens/FormNames.h"
#include "screens/ScreenServices.h"
#include "screens/Screens.h"

#include "core/drill/ChosenTables.h"
#include "core/drill/Clock.h"
#include "core/drill/Module1.h"
#include "core/drill/NumberText.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"

#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// Carries what the setup screens have in common, from captioning the levels to leaving for the
// next window. A derived screen supplies btnStart_Click and can hand the chosen level to
// startDrill, which checks it against the player's tables before it changes the state. Start and
// Back both end by unloading the form, and Form_Unload then picks the next window from BackFlag.
SetupForm::SetupForm(FormsRuntime& forms, ScreenServices& services, FormDesign design, std::string_view firstOperation,
                     std::string_view secondOperation)
    : Form(forms, std::move(design))
    , m_services(services)
    , OptYoung(control<QRadioButton>(u"OptYoung"_s))
    , OptOld(control<QRadioButton>(u"OptOld"_s))
    , btnStart(control<QPushButton>(u"btnStart"_s))
    , btnBack(control<QPushButton>(u"btnBack"_s))
    , m_firstOperation(firstOperation)
    , m_secondOperation(secondOperation)
{
    // The handler is virtual, so this pointer to member reaches the derived screen's own
    // btnStart_Click.
    onClick(btnStart, &SetupForm::btnStart_Click);
    onClick(btnBack, &SetupForm::btnBack_Click);
}

void SetupForm::Form_Load()
{
    centre();
    beginSetup(m_services.state);
    // When the operation is not one of this screen's two, the options keep the captions of the
    // design.
    if (const Operation* operation = servedOperation()) {
        setCaption(OptYoung, QString::fromStdString(m_services.wording.text(operation->levelCaption(Level::Young))));
        setCaption(OptOld, QString::fromStdString(m_services.wording.text(operation->levelCaption(Level::Old))));
    }
}

void SetupForm::Form_Unload()
{
    // drillScreen may answer with "Who is playing?" instead of a drill window.
    forms().show(m_services.state.BackFlag == Tokens::GoBack ? FormNames::frmChoose : drillScreen(m_services));
}

void SetupForm::btnBack_Click()
{
    // Set before the unload, because Form_Unload reads it; without it Back would lead on to the
    // drill.
    m_services.state.BackFlag = Tokens::GoBack;
    forms().unload(this);
}

std::optional<Level> SetupForm::chosenLevel() const
{
    if (OptOld->isChecked())
        return Level::Old;
    if (OptYoung->isChecked())
        return Level::Young;
    return std::nullopt;
}

const Operation* SetupForm::servedOperation() const
{
    const std::string& chosen = m_services.state.Operation;
    // Gives null for an operation outside this screen's pair, even if the table knows it. The two
    // names are views, so the text given to the constructor must outlive the form.
    return chosen == m_firstOperation || chosen == m_secondOperation ? findOperation(chosen) : nullptr;
}

void SetupForm::startDrill(Level level)
{
    if (const Operation* operation = servedOperation()) {
        // Checked before anything is written: a refusal leaves TopNumber and StartTime as they
        // were and the form open for another choice. Without a served operation the check is
        // skipped and TopNumber stays, but the drill still starts.
        if (!rangeHoldsPlayersTables(*operation, operation->topNumber(level)))
            return;
        m_services.state.TopNumber = operation->topNumber(level);
    }
    m_services.state.StartTime = m_services.clock.now();
    forms().unload(this);
}

bool SetupForm::rangeHoldsPlayersTables(const Operation& operation, int topNumber)
{
    const Player& player = m_services.state.CurrentPlayer;
    const TableSet& tables = tablesFor(player, operation.token);
    // An empty set means no tables were set for the player, so any range will do.
    if (tables.empty() || rangeHoldsTables(topNumber, tables))
        return true;
    std::vector<std::string> numbers;
    for (const int table : tables)
        numbers.push_back(integerText(table));
    const QString name = QString::fromStdString(player.name);
    const QString listed = QString::fromStdString(joinedList(numbers, m_services.wording));
    // The larger numbers may reach them; if even those do not, only other tables will do.
    const bool largerReach = rangeHoldsTables(operation.topNumber(Level::Old), tables);
    // Suppose the tops are 5 for Young and 12 for Old, and only table 9 is set: Young is refused
    // with the first text, as 12 reaches 9. When Old itself was refused, largerReach repeats the
    // test that just failed, so the second text is shown. Both values go into one arg() call,
    // which fills them in a single pass, so a "%2" inside a player's name is left alone.
    const QString text =
        largerReach ? tr("Tables set for %1: %2. The numbers chosen do not go that far. Choose larger numbers, or "
                         "change the tables in Progress.")
                          .arg(name, listed)
                    : tr("Tables set for %1: %2. No numbers of this drill go that far. Change the tables in "
                         "Progress.")
                          .arg(name, listed);
    m_services.messages.show(this, warningMessage(text));
    return false;
}
