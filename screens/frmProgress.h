// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/AdultAccess.h"

#include "platform/Form.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct CheckScore;
struct ClassStanding;
struct DrillSummary;
struct Player;
struct ScreenServices;
class CheckChartView;
class ClassHeatMap;
class DrillChartView;
class FactGridTable;
class Prompts;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QTabBar;
class QTabWidget;
class QTreeWidget;
class SummaryView;
class TablePicker;

// What the record knows of one player: the fluency grid of each operation with the tables set
// for the child, the drills with a chart of their times, the facts due today and how well fluent
// facts lasted, the players themselves, the player's settings, and the report and CSVs to save.
// Once an adult has set a PIN, changing the players or their settings asks for it; a child can
// still look.
// It opens on the operation the player drilled last. Opened over the choice screen by an adult.
// Laid out by Qt's layouts, so it grows with the window, a long name, a longer language or a
// larger type, and scrolls where the screen is too small for it.
class frmProgress final : public Form
{
    Q_OBJECT

public:
    frmProgress(FormsRuntime& forms, ScreenServices& services);
    ~frmProgress() override;
    static FormDesign design();

    void Form_Load() override;
    void Form_Unload() override;

private:
    // The window from top to bottom, in the order Tab visits it.
    QLayout* makePlayerRow();
    QWidget* makeTabs();
    QWidget* makePage(const QString& name, const QString& caption);
    // The class's page, there only when the record belongs to a class.
    void makeClassPage();
    void showClassLegend();
    QLayout* makeSettingsRow();
    // The weeks a saved report covers: the last four, or every drill.
    QLayout* makeReportWeeks();
    std::optional<int> reportWeeks() const;
    QPushButton* makeButton(const QString& name, const QString& caption);
    void connectHandlers();
    void fitScreen();

    void cboPlayer_Changed();
    void btnAdd_Click();
    void btnRename_Click();
    void btnRemove_Click();
    void btnPin_Click();
    void showPinCaption();
    void settings_Changed();
    void tables_Changed(std::size_t operation);
    void lstDrills_Changed();
    void tabClassOperation_Changed();
    void grdClass_Activated(std::int64_t child);
    void btnSaveReport_Click();
    void btnExportCsv_Click();
    void btnExportFactsCsv_Click();
    void btnClose_Click();
    void btnClass_Click();
    // Tab into a grid brings the whole grid into view where it fits, not only its current cell.
    void focus_Changed(QWidget* now);
    // The class's status line: when this computer last shared, or that it could not.
    void showClassStatus();

    // A handler run so that a read of the record that fails is told and shows nothing.
    template <void (frmProgress::*handler)()> void reading();
    void read(const std::function<void()>& step);
    // Says, once a window, that the record could not be read, and empties what shows it.
    void showUnreadable();
    void loadCurrentPlayer();
    // The players again, the one shown still chosen: the class may have brought others.
    void reloadPlayers();
    // Fills the player list, that player chosen (the first when gone), and shows the chosen one.
    void loadPlayers(std::int64_t chosen);
    void showPlayer();
    void showThreshold(std::chrono::milliseconds threshold);
    void showReviewFigures(const Player& player);
    // The last two weeks in a few figures, and the standings explained with the player's threshold.
    void showSummary(const Player& player);
    // Saves the chosen player's settings as they now stand; on a refusal, says so and shows the
    // record's own.
    void saveSettings(const Player& player);
    void showDrills();
    // The chart of the chosen player's check scores, there only once they have done a check.
    void showCheckScores();
    // Reads where every child of the class stands, and shows it; the page goes when there is none.
    void loadClass();
    void showClass();
    Player* chosenPlayer();
    // The adult's leave for a change of players or settings; on a refusal the controls show
    // the record's own again.
    bool adultAllows();
    std::optional<QString> askName(const QString& title, const QString& name);
    void saveFile(const QString& title, const QString& fileName, const QString& filter, const std::string& text);
    void warn(const QString& text);

    ScreenServices& m_services;
    Prompts& m_prompts;
    AdultLeave m_adult; // asked at the first change, kept until the window closes
    std::vector<Player> m_players;
    std::vector<DrillSummary> m_drills;
    std::vector<CheckScore> m_checks; // the chosen player's, oldest first
    // Whose checks m_checks holds: their answers are read again only for another player, or
    // after a share may have brought more, not at every setting changed.
    std::optional<std::int64_t> m_checksOf;
    bool m_filling = false; // the window's own changes are not the user's
    bool m_toldUnreadable = false;
    std::optional<std::int64_t> m_shownPlayer; // whose record shows: another opens on their latest drill
    // The retention figure reads every answer: counted again only for another player or threshold,
    // not at every table ticked (nothing is recorded while the window is open).
    struct RetentionShown
    {
        std::int64_t player = 0;
        std::chrono::milliseconds threshold{};
        std::string text;
    };
    std::optional<RetentionShown> m_retention;
    std::unique_ptr<ClassStanding> m_class; // null when the record belongs to no class

    QLabel* lblPlayer = nullptr;
    QComboBox* cboPlayer = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRename = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnPin = nullptr;
    QPushButton* btnClass = nullptr;
    QLabel* lblClassStatus = nullptr;
    QScrollArea* scrProgress = nullptr;
    SummaryView* fraSummary = nullptr;
    QTabWidget* tabProgress = nullptr;
    std::array<QLabel*, 4> lblCounts{};
    std::array<FactGridTable*, 4> grdFacts{};
    std::array<TablePicker*, 4> fraTables{};
    QTreeWidget* lstDrills = nullptr;
    DrillChartView* chtDrills = nullptr;
    QLabel* lblChartSummary = nullptr;
    CheckChartView* chtChecks = nullptr;
    QLabel* lblLegend = nullptr;
    QLabel* lblLegendWords = nullptr;
    QLabel* lblReviewFigures = nullptr;
    QWidget* pgClass = nullptr;
    QTabBar* tabClassOperation = nullptr;
    ClassHeatMap* grdClass = nullptr;
    QLabel* lblClassLegend = nullptr;
    QLabel* lblFluent = nullptr;
    QComboBox* cboFluent = nullptr;
    QCheckBox* chkShowClock = nullptr;
    QCheckBox* chkCheckTimeLimit = nullptr;
    QLabel* lblReportWeeks = nullptr;
    QComboBox* cboReportWeeks = nullptr;
    QPushButton* btnSaveReport = nullptr;
    QPushButton* btnExportCsv = nullptr;
    QPushButton* btnExportFactsCsv = nullptr;
    QPushButton* btnClose = nullptr;
};
