// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

#include <vector>

struct Player;
struct ScreenServices;
class QPushButton;

// "Who is playing?": one large button a player, names sorted, before the choice of table when
// the record has several players.
class frmWhoIsPlaying final : public Form
{
    Q_OBJECT

public:
    frmWhoIsPlaying(FormsRuntime& forms, ScreenServices& services);
    ~frmWhoIsPlaying() override;
    static FormDesign designFor(const std::vector<Player>& players);

    void Form_Load() override;
    void Form_Unload() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(const Player& player);

    ScreenServices& m_services;
    std::vector<Player> m_players;
    std::vector<QPushButton*> m_buttons;
    bool m_chosen = false;
};
