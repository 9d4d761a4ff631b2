// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmWhoIsPlaying.h"

#include "screens/FormNames.h"
#include "screens/ScreenServices.h"
#include "screens/Screens.h"

#include "core/Module1.h"
#include "core/ProgressRecord.h"
#include "platform/FormsRuntime.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int buttonTop = 1080;
constexpr int buttonStep = 780;
constexpr int buttonHeight = 660;

std::vector<Player> playersOf(const ScreenServices& services)
{
    return services.record ? services.record->players() : std::vector<Player>{};
}

QString buttonName(std::size_t index)
{
    return u"btnPlayer%1"_s.arg(index + 1);
}

} // namespace

FormDesign frmWhoIsPlaying::designFor(const std::vector<Player>& players)
{
    const int count = static_cast<int>(players.size());
    FormDesign design{u"frmWhoIsPlaying"_s,
                      u"Numbrio"_s,
                      5400,
                      buttonTop + count * buttonStep + 240,
                      Border::FixedDialog,
                      /*controlBox*/ false,
                      /*inTaskBar*/ false,
                      {},
                      {},
                      {},
                      {}};
    design.controls.push_back(
        {ControlKind::Label, u"lblWho"_s, tr("Who is playing?"), {}, 240, 240, 4920, 600, 14, true, Align::Center});
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int top = buttonTop + static_cast<int>(i) * buttonStep;
        // A name is shown as it is written: an & in it is no access key.
        QString caption = QString::fromStdString(players[i].name).replace(u"&"_s, u"&&"_s);
        design.controls.push_back(
            {ControlKind::Button, buttonName(i), caption, {}, 600, top, 4200, buttonHeight, 14, true});
        design.tabOrder.push_back(buttonName(i));
    }
    return design;
}

frmWhoIsPlaying::frmWhoIsPlaying(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, designFor(playersOf(services)))
    , m_services(services)
    , m_players(playersOf(services))
{
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        auto* button = control<QPushButton>(buttonName(i));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { choose(m_players[i]); });
        m_buttons.push_back(button);
    }
}

frmWhoIsPlaying::~frmWhoIsPlaying() = default;

void frmWhoIsPlaying::Form_Load()
{
    centre();
}

// The arrows move from name to name, as Tab does, round from the last to the first.
bool frmWhoIsPlaying::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return Form::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const bool on = key == Qt::Key_Down || key == Qt::Key_Right;
    const auto at = std::find(m_buttons.begin(), m_buttons.end(), watched);
    if ((!back && !on) || at == m_buttons.end())
        return Form::eventFilter(watched, event);
    const auto count = static_cast<std::ptrdiff_t>(m_buttons.size());
    const std::ptrdiff_t next = ((at - m_buttons.begin()) + (on ? 1 : count - 1)) % count;
    m_buttons[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
    return true;
}

void frmWhoIsPlaying::choose(const Player& player)
{
    m_services.state.CurrentPlayer = player;
    m_chosen = true;
    forms().unload(this);
}

void frmWhoIsPlaying::Form_Unload()
{
    if (m_chosen)
        forms().show(afterPlayerChosen(m_services));
}
