// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmWhoIsPlaying.h"

#include "screens/FormNames.h"
#include "screens/ScreenServices.h"
#include "screens/Screens.h"

#include "core/drill/Module1.h"
#include "core/record/ProgressRecord.h"
#include "platform/CaptionButton.h"
#include "platform/FormBuilder.h"
#include "platform/FormsRuntime.h"
#include "platform/ShareRunner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lets a child pick a name from a scrolling column of buttons and opens the screen that follows.
// The names are read from the record when the form is built, a failed read counting as no players,
// and again whenever the class runner reports a share. m_players and m_buttons run in parallel,
// button i standing for player i, so the two must be refilled together. A click stores the player
// in the shared state and unloads the form, and the unloading shows the next screen.
std::vector<Player> playersOf(const ScreenServices& services)
{
    return readPlayers(services).value_or(std::vector<Player>{});
}

// Object names count from 1 while indexes count from 0: index 0 gives btnPlayer1.
QString buttonName(std::size_t index)
{
    return u"btnPlayer%1"_s.arg(index + 1);
}

// A name is shown as it is written: an & in it is no access key.
QString captionOf(const Player& player)
{
    return QString::fromStdString(player.name).replace(u"&"_s, u"&&"_s);
}

} // namespace

FormDesign frmWhoIsPlaying::design()
{
    return {u"frmWhoIsPlaying"_s,
            u"Numbrio"_s,
            /*laid out*/ 0,
            0,
            Border::FixedDialog,
            /*controlBox*/ false,
            /*inTaskBar*/ false,
            {},
            {},
            {},
            {}};
}

frmWhoIsPlaying::frmWhoIsPlaying(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , m_players(playersOf(services))
    , lblClass(new QLabel(this))
    , scrPlayers(new QScrollArea(this))
{
    lblClass->setObjectName(u"lblClass"_s);
    lblClass->setFont(programFont(12, false));
    lblClass->setAlignment(Qt::AlignCenter);
    lblClass->setWordWrap(true);
    lblClass->setTextFormat(Qt::PlainText); // as the teacher typed it
    // Hidden until showClass finds a class to name.
    lblClass->hide();

    auto* lblWho = new QLabel(tr("Who is playing?"), this);
    lblWho->setObjectName(u"lblWho"_s);
    lblWho->setFont(programFont(14, true));
    lblWho->setAlignment(Qt::AlignCenter);
    lblWho->setWordWrap(true);

    scrPlayers->setObjectName(u"scrPlayers"_s);
    // A reader entering the list hears what it is for.
    scrPlayers->setAccessibleName(lblWho->text());
    scrPlayers->setWidgetResizable(true);
    scrPlayers->setFrameShape(QFrame::NoFrame);
    scrPlayers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrPlayers->setFocusPolicy(Qt::NoFocus);
    addPlayerButtons();

    auto* window = new QVBoxLayout(this);
    window->addWidget(lblClass);
    window->addWidget(lblWho);
    window->addWidget(scrPlayers, 1);
    showClass();
    // The runner may be null, and then the names stay as first read. A change of state can show or
    // hide the class label, so the window is measured again after it.
    if (ShareRunner* runner = m_services.classRoom) {
        connect(runner, &ShareRunner::stateChanged, this, [this] {
            showClass();
            fitScreen();
        });
        connect(runner, &ShareRunner::shared, this, &frmWhoIsPlaying::readPlayersAgain);
    }
}

// Defined here, where Player is a complete type: the header only declares it, and destroying the
// vector of players needs its definition.
frmWhoIsPlaying::~frmWhoIsPlaying() = default;

void frmWhoIsPlaying::addPlayerButtons()
{
    // Made without a parent because setWidget below takes ownership of it. When the names are read
    // again, the same call deletes the previous list together with its buttons.
    auto* list = new QWidget;
    list->setObjectName(u"lstPlayers"_s);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        auto* button = new CaptionButton(captionOf(m_players[i]), list);
        button->setObjectName(buttonName(i));
        button->setFont(programFont(14, true));
        button->setAutoDefault(true);
        // A long name on a narrow screen wraps onto a second line rather than widen the list
        // past it: as narrow as half a long name, and tall enough for two lines.
        const QFontMetrics metrics = button->fontMetrics();
        button->setMinimumSize(metrics.averageCharWidth() * 20, metrics.lineSpacing() * 2 + metrics.height() / 2);
        button->installEventFilter(this);
        // Captures the index, not the player, so the name is looked up in m_players at the click.
        connect(button, &QPushButton::clicked, this, [this, i] { choose(m_players[i]); });
        column->addWidget(button);
        m_buttons.push_back(button);
    }
    column->addStretch();
    scrPlayers->setWidget(list);
    if (!m_buttons.empty())
        m_buttons.front()->setFocus();
}

void frmWhoIsPlaying::showClass()
{
    const ShareRunner* runner = m_services.classRoom;
    const std::optional<ClassState>& state = runner ? runner->state() : std::nullopt;
    // All three must be present before the list's name is read; otherwise the label stays hidden.
    const bool inClass = state && state->membership && state->list;
    lblClass->setVisible(inClass);
    if (inClass)
        lblClass->setText(tr("Class %1").arg(QString::fromStdString(state->list->name)));
}

// The child on whose name the focus stood keeps it, wherever the new names put it.
void frmWhoIsPlaying::readPlayersAgain()
{
    std::vector<Player> players = playersOf(m_services);
    // With nothing changed the buttons are left alone, and so are the focus and the scroll
    // position.
    if (players == m_players)
        return;
    const auto focused = std::find(m_buttons.begin(), m_buttons.end(), QApplication::focusWidget());
    // Taken while m_buttons and m_players still hold the old names, since the index fits only
    // those; 0 stands for no name having the focus.
    const PlayerId wasFocused =
        focused == m_buttons.end() ? 0 : m_players[static_cast<std::size_t>(focused - m_buttons.begin())].id;
    m_players = std::move(players);
    // Emptied first because addPlayerButtons appends: old pointers left in front would shift each
    // index and outlive their buttons.
    m_buttons.clear();
    addPlayerButtons();
    fitScreen();
    // Comes last because addPlayerButtons puts the focus on the first name and fitScreen scrolls
    // to the top; focusButton then undoes both for the child who had the focus. A player no longer
    // in the list leaves it on the first name.
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        if (m_players[i].id == wasFocused)
            focusButton(i);
    }
}

void frmWhoIsPlaying::Form_Load()
{
    fitScreen();
    centre();
}

// As tall as every name needs, and no taller than the screen leaves room for: then the names scroll.
void frmWhoIsPlaying::fitScreen()
{
    const QSize room = roomOnScreen();
    const QSize names = scrPlayers->widget()->sizeHint();
    // What the window needs besides the list: labels, spacing and margins. If the layout asks for
    // 300 in height and the scroll area for 200 of it, 100 is around; names 900 tall then want
    // 1000, and a screen with room for 700 cuts that to 700. The scroll bar's width is added below
    // because sideways scrolling is off and names under the bar could not be reached.
    const QSize around = layout()->sizeHint() - scrPlayers->sizeHint();
    const int scrollBar = scrPlayers->verticalScrollBar()->sizeHint().width();
    const QSize wanted(std::max(layout()->sizeHint().width(), names.width() + around.width() + scrollBar),
                       names.height() + around.height());
    setFixedSize(wanted.boundedTo(room));
    scrPlayers->verticalScrollBar()->setValue(0); // the first names show
}

void frmWhoIsPlaying::focusButton(std::size_t index)
{
    m_buttons[index]->setFocus(Qt::TabFocusReason);
    scrPlayers->ensureWidgetVisible(m_buttons[index]);
}

// Sees the keys of each name button before the button does. Arrows and typed letters or digits are
// used up here; everything else goes on to the base class, so Space still reaches the button.
// Shift is not excluded, so capitals count as typing, while Ctrl and Alt combinations pass
// through.
bool frmWhoIsPlaying::eventFilter(QObject* watched, QEvent* event)
{
    const auto at = std::find(m_buttons.begin(), m_buttons.end(), watched);
    if (event->type() != QEvent::KeyPress || at == m_buttons.end())
        return Form::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto from = static_cast<std::size_t>(at - m_buttons.begin());
    if (moveByArrow(from, key->key()))
        return true;
    const bool typed = !key->text().isEmpty() && key->text().at(0).isLetterOrNumber() &&
                       !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed)
        return jumpToTyped(key->text());
    return Form::eventFilter(watched, event);
}

bool frmWhoIsPlaying::moveByArrow(std::size_t from, int key)
{
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const bool on = key == Qt::Key_Down || key == Qt::Key_Right;
    if (!back && !on)
        return false;
    const std::size_t count = m_buttons.size();
    // Going back adds count - 1 because the index is unsigned and cannot drop below 0. With 5
    // names, back from 0 gives (0 + 4) % 5 = 4, and on from 4 gives 5 % 5 = 0.
    focusButton((from + (on ? 1 : count - 1)) % count);
    return true;
}

bool frmWhoIsPlaying::jumpToTyped(const QString& text)
{
    // The timer restarts with each key, so the pause is measured from the last key, not the first:
    // "a" and then a quick "n" look for "an", while after a longer pause "n" starts afresh.
    if (!m_sinceTyped.isValid() || m_sinceTyped.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_sinceTyped.start();
    m_typed += text;
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        if (QString::fromStdString(m_players[i].name).startsWith(m_typed, Qt::CaseInsensitive)) {
            focusButton(i);
            return true;
        }
    }
    return true; // no name begins so: the focus stays where it is
}

void frmWhoIsPlaying::choose(const Player& player)
{
    m_services.state.CurrentPlayer = player;
    // Set before unload, since Form_Unload reads it to decide whether a next screen is due;
    // unloaded any other way, the form opens nothing.
    m_chosen = true;
    forms().unload(this);
}

void frmWhoIsPlaying::Form_Unload()
{
    if (m_chosen)
        forms().show(afterPlayerChosen(m_services));
}
