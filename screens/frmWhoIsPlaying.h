// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

#include <QElapsedTimer>

#include <vector>

struct Player;
struct ScreenServices;
class QLabel;
class QPushButton;
class QScrollArea;

// "Who is playing?": one large button a player, names sorted, before the choice of table when
// the record has several players. Laid out by Qt's layouts: the names scroll when a class of
// them is taller than the screen, and typing a name's first letters moves to it. On a computer
// of a class, the class's name stands above, and the names are read again when a share brings
// new children.
class frmWhoIsPlaying final : public Form
{
    Q_OBJECT

public:
    frmWhoIsPlaying(FormsRuntime& forms, ScreenServices& services);
    ~frmWhoIsPlaying() override;
    static FormDesign design();

    void Form_Load() override;
    void Form_Unload() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPlayerButtons();
    void showClass();
    void readPlayersAgain();
    void fitScreen();
    void focusButton(std::size_t index);
    // The arrows move from name to name, round from the last to the first.
    bool moveByArrow(std::size_t from, int key);
    // Letters typed in quick succession find the first name that begins with them.
    bool jumpToTyped(const QString& text);
    void choose(const Player& player);

    ScreenServices& m_services;
    std::vector<Player> m_players;
    std::vector<QPushButton*> m_buttons;
    QLabel* lblClass;
    QScrollArea* scrPlayers;
    QString m_typed;
    QElapsedTimer m_sinceTyped;
    bool m_chosen = false;
};
