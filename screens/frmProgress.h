// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct DrillSummary;
struct Player;
struct ScreenServices;
class DrillChartView;
class FactGridTable;
class Prompts;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

// What the record knows of one player: the fluency grid of each operation, the drills with a
// chart of their times, the players themselves, the player's settings, and the report and CSV
// to save. Opened over the choice screen by an adult.
class frmProgress final : public Form
{
    Q_OBJECT

public:
    frmProgress(FormsRuntime& forms, ScreenServices& services);
    ~frmProgress() override;
    static FormDesign design();

    void Form_Load() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void cboPlayer_Changed();
    void btnAdd_Click();
    void btnRename_Click();
    void btnRemove_Click();
    void settings_Changed();
    void lstDrills_Changed();
    void btnSaveReport_Click();
    void btnExportCsv_Click();
    void btnClose_Click();

    // Fills the player list, that player chosen (the first when gone), and shows the chosen one.
    void loadPlayers(std::int64_t chosen);
    void showPlayer();
    void showDrills();
    Player* chosenPlayer();
    std::optional<QString> askName(const QString& title, const QString& name);
    void saveFile(const QString& title, const QString& fileName, const QString& filter, const std::string& text);
    void warn(const QString& text);

    ScreenServices& m_services;
    Prompts& m_prompts;
    std::vector<Player> m_players;
    std::vector<DrillSummary> m_drills;
    bool m_filling = false; // the window's own changes are not the user's

    QLabel* lblPlayer;
    QComboBox* cboPlayer;
    QPushButton* btnAdd;
    QPushButton* btnRename;
    QPushButton* btnRemove;
    QTabWidget* tabProgress;
    std::array<QLabel*, 4> lblCounts;
    std::array<FactGridTable*, 4> grdFacts;
    QTreeWidget* lstDrills;
    DrillChartView* chtDrills;
    QLabel* lblChartSummary;
    QLabel* lblLegend;
    QRadioButton* optFluent3;
    QRadioButton* optFluent6;
    QCheckBox* chkShowClock;
    QPushButton* btnSaveReport;
    QPushButton* btnExportCsv;
    QPushButton* btnClose;
};
