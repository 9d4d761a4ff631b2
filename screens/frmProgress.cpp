// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmProgress.h"

#include "screens/ScreenServices.h"

#include "core/DrillChart.h"
#include "core/DrillRowText.h"
#include "core/FluencyGrid.h"
#include "core/HtmlReport.h"
#include "core/Module1.h"
#include "core/ProgressRecord.h"
#include "core/SvgPictures.h"
#include "platform/CurrentItemVoice.h"
#include "platform/DrillChartView.h"
#include "platform/FactGridTable.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgressFiles.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTreeWidget>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::array operationNames{u"Add", u"Subtract", u"Multiply", u"Divide"};

Prompts& promptsOf(ScreenServices& services)
{
    static QtPrompts toolkit;
    return services.prompts ? *services.prompts : toolkit;
}

// How a control follows the window as it grows past its design size.
struct Anchor
{
    const char16_t* name;
    bool growX, growY, moveX, moveY;
};

constexpr Anchor anchors[] = {
    {u"tabProgress", true, true, false, false},        {u"lstDrills", true, false, false, false},
    {u"chtDrills", true, true, false, false},          {u"lblChartSummary", true, false, false, true},
    {u"lblLegend", true, false, false, true},          {u"fraSettings", false, false, false, true},
    {u"btnSaveReport", false, false, true, true},      {u"btnExportCsv", false, false, true, true},
    {u"btnClose", false, false, true, true},           {u"grdAdd", true, true, false, false},
    {u"grdSubtract", true, true, false, false},        {u"grdMultiply", true, true, false, false},
    {u"grdDivide", true, true, false, false},          {u"lblCountsAdd", true, false, false, false},
    {u"lblCountsSubtract", true, false, false, false}, {u"lblCountsMultiply", true, false, false, false},
    {u"lblCountsDivide", true, false, false, false},
};

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString localDateTime(const QLocale& locale, std::int64_t utcMs)
{
    return locale.toString(QDateTime::fromMSecsSinceEpoch(utcMs), QLocale::ShortFormat);
}

} // namespace

FormDesign frmProgress::design()
{
    // clang-format off
    return {u"frmProgress"_s, tr("Progress"), 11400, 9600, Border::Sizable, /*controlBox*/ true, /*inTaskBar*/ false,
        {
            // kind                 name                   caption                             container       left   top  width height
            {ControlKind::Label,    u"lblPlayer"_s,         tr("&Player:"),                     {},              180,  195, 1050,  360},
            {ControlKind::ComboBox, u"cboPlayer"_s,         tr("Player"),                       {},             1260,  150, 3240,  420},
            {ControlKind::Button,   u"btnAdd"_s,            tr("&Add..."),                      {},             4680,  120, 1500,  480},
            {ControlKind::Button,   u"btnRename"_s,         tr("Re&name..."),                   {},             6300,  120, 1500,  480},
            {ControlKind::Button,   u"btnRemove"_s,         tr("Re&move..."),                   {},             7920,  120, 1500,  480},
            {ControlKind::Tabs,     u"tabProgress"_s,       {},                                 {},              180,  720, 11040, 6750},
            {ControlKind::Page,     u"pgAdd"_s,             tr("Addition"),                     u"tabProgress"_s,  0,    0,    0,    0},
            {ControlKind::Label,    u"lblCountsAdd"_s,      {},                                 u"pgAdd"_s,      120,   90, 10650,  330},
            {ControlKind::FactGrid, u"grdAdd"_s,            tr("Addition facts"),               u"pgAdd"_s,      120,  480, 10650, 5550},
            {ControlKind::Page,     u"pgSubtract"_s,        tr("Subtraction"),                  u"tabProgress"_s,  0,    0,    0,    0},
            {ControlKind::Label,    u"lblCountsSubtract"_s, {},                                 u"pgSubtract"_s, 120,   90, 10650,  330},
            {ControlKind::FactGrid, u"grdSubtract"_s,       tr("Subtraction facts"),            u"pgSubtract"_s, 120,  480, 10650, 5550},
            {ControlKind::Page,     u"pgMultiply"_s,        tr("Multiplication"),               u"tabProgress"_s,  0,    0,    0,    0},
            {ControlKind::Label,    u"lblCountsMultiply"_s, {},                                 u"pgMultiply"_s, 120,   90, 10650,  330},
            {ControlKind::FactGrid, u"grdMultiply"_s,       tr("Multiplication facts"),         u"pgMultiply"_s, 120,  480, 10650, 5550},
            {ControlKind::Page,     u"pgDivide"_s,          tr("Division"),                     u"tabProgress"_s,  0,    0,    0,    0},
            {ControlKind::Label,    u"lblCountsDivide"_s,   {},                                 u"pgDivide"_s,   120,   90, 10650,  330},
            {ControlKind::FactGrid, u"grdDivide"_s,         tr("Division facts"),               u"pgDivide"_s,   120,  480, 10650, 5550},
            {ControlKind::Page,     u"pgDrills"_s,          tr("Drills"),                       u"tabProgress"_s,  0,    0,    0,    0},
            {ControlKind::List,     u"lstDrills"_s,         tr("Drills"),                       u"pgDrills"_s,   120,  120, 10650, 2700},
            {ControlKind::Chart,    u"chtDrills"_s,         tr("Drill times"),                  u"pgDrills"_s,   120, 2940, 10650, 2640},
            {ControlKind::Label,    u"lblChartSummary"_s,   {},                                 u"pgDrills"_s,   120, 5640, 10650,  390},
            {ControlKind::Label,    u"lblLegend"_s,         {},                                 {},              180, 7530, 11040,  330},
            {ControlKind::Frame,    u"fraSettings"_s,       tr("Settings of the player"),       {},              180, 7950, 7050, 1500},
            {ControlKind::Option,   u"optFluent3"_s,        tr("Fluent within &3 seconds"),     u"fraSettings"_s, 180, 330, 3300,  360},
            {ControlKind::Option,   u"optFluent6"_s,        tr("Within &6 seconds (gentle)"),   u"fraSettings"_s, 3540, 330, 3360,  360},
            {ControlKind::CheckBox, u"chkShowClock"_s,      tr("Show the &clock while playing"), u"fraSettings"_s, 180, 870, 6600,  360},
            {ControlKind::Button,   u"btnSaveReport"_s,     tr("Save &Report..."),              {},             7410, 8040, 1950,  480},
            {ControlKind::Button,   u"btnExportCsv"_s,      tr("&Export CSV..."),               {},             9450, 8040, 1770,  480},
            {ControlKind::Button,   u"btnClose"_s,          tr("Close"),                        {},             9450, 8880, 1770,  480},
        },
        {u"cboPlayer"_s, u"btnAdd"_s, u"btnRename"_s, u"btnRemove"_s, u"tabProgress"_s,
         u"grdAdd"_s, u"grdSubtract"_s, u"grdMultiply"_s, u"grdDivide"_s, u"lstDrills"_s, u"chtDrills"_s,
         u"optFluent3"_s, u"optFluent6"_s, u"chkShowClock"_s, u"btnSaveReport"_s, u"btnExportCsv"_s, u"btnClose"_s},
        /*defaultButton*/ {}, /*cancelButton*/ u"btnClose"_s};
    // clang-format on
}

frmProgress::frmProgress(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , m_prompts(promptsOf(services))
    , lblPlayer(control<QLabel>(u"lblPlayer"_s))
    , cboPlayer(control<QComboBox>(u"cboPlayer"_s))
    , btnAdd(control<QPushButton>(u"btnAdd"_s))
    , btnRename(control<QPushButton>(u"btnRename"_s))
    , btnRemove(control<QPushButton>(u"btnRemove"_s))
    , tabProgress(control<QTabWidget>(u"tabProgress"_s))
    , lstDrills(control<QTreeWidget>(u"lstDrills"_s))
    , chtDrills(control<DrillChartView>(u"chtDrills"_s))
    , lblChartSummary(control<QLabel>(u"lblChartSummary"_s))
    , lblLegend(control<QLabel>(u"lblLegend"_s))
    , optFluent3(control<QRadioButton>(u"optFluent3"_s))
    , optFluent6(control<QRadioButton>(u"optFluent6"_s))
    , chkShowClock(control<QCheckBox>(u"chkShowClock"_s))
    , btnSaveReport(control<QPushButton>(u"btnSaveReport"_s))
    , btnExportCsv(control<QPushButton>(u"btnExportCsv"_s))
    , btnClose(control<QPushButton>(u"btnClose"_s))
{
    for (std::size_t i = 0; i < operationNames.size(); ++i) {
        lblCounts[i] = control<QLabel>(u"lblCounts"_s + QStringView(operationNames[i]).toString());
        grdFacts[i] = control<FactGridTable>(u"grd"_s + QStringView(operationNames[i]).toString());
    }
    setMinimumSize(size());
    lblPlayer->setBuddy(cboPlayer);
    lstDrills->setHeaderLabels(
        {tr("When"), tr("Table"), tr("Numbers"), tr("Order"), tr("Time"), tr("Extra tries"), tr("Note")});
    lstDrills->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Years of drills: one height for every row, and the columns sized from the rows in view,
    // so the list need not measure thousands of rows before it shows.
    lstDrills->setUniformRowHeights(true);
    lstDrills->header()->setResizeContentsPrecision(0);
    new CurrentItemVoice(lstDrills);
    lblChartSummary->setWordWrap(false);

    connect(cboPlayer, &QComboBox::currentIndexChanged, this, &frmProgress::cboPlayer_Changed);
    onClick(btnAdd, &frmProgress::btnAdd_Click);
    onClick(btnRename, &frmProgress::btnRename_Click);
    onClick(btnRemove, &frmProgress::btnRemove_Click);
    connect(optFluent3, &QRadioButton::toggled, this, &frmProgress::settings_Changed);
    connect(chkShowClock, &QCheckBox::toggled, this, &frmProgress::settings_Changed);
    connect(lstDrills, &QTreeWidget::currentItemChanged, this, &frmProgress::lstDrills_Changed);
    onClick(btnSaveReport, &frmProgress::btnSaveReport_Click);
    onClick(btnExportCsv, &frmProgress::btnExportCsv_Click);
    onClick(btnClose, &frmProgress::btnClose_Click);
}

frmProgress::~frmProgress() = default;

void frmProgress::Form_Load()
{
    centre();
    QString legend;
    for (const FactStatus status :
         {FactStatus::Fluent, FactStatus::Slow, FactStatus::Missed, FactStatus::NotYetAsked}) {
        legend += u"<span style=\"background:%1; color:#000\">&nbsp;%2&nbsp;</span> %3 &nbsp; "_s.arg(
            utf8(statusColour(status)), utf8(statusMark(status)),
            QString::fromStdString(statusWord(status, m_services.wording)).toHtmlEscaped());
    }
    // The mark of a fact due for review, as the grid shows it.
    legend += u"<span style=\"background:%1; color:#000\">&nbsp;<b>%2%3</b>&nbsp;</span> %4"_s.arg(
        utf8(statusColour(FactStatus::Slow)), utf8(statusMark(FactStatus::Slow)), utf8(dueMark),
        QString::fromStdString(m_services.wording.text(Words::LegendDueToday)).toHtmlEscaped());
    lblLegend->setText(legend);
    lblLegend->setAccessibleName(tr("Legend"));
    const bool recorded = m_services.record != nullptr;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{cboPlayer, btnAdd, btnRename, btnRemove, tabProgress, optFluent3, optFluent6,
                                         chkShowClock, btnSaveReport, btnExportCsv})
        widget->setEnabled(recorded);
    if (recorded)
        loadPlayers(m_services.state.CurrentPlayer.id);
}

void frmProgress::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    const int dx = std::max(0, width() - pixelsFromTwips(formDesign().width));
    const int dy = std::max(0, height() - pixelsFromTwips(formDesign().height));
    for (const ControlRow& control : formDesign().controls) {
        for (const Anchor& anchor : anchors) {
            if (control.name != QStringView(anchor.name))
                continue;
            auto* widget = findChild<QWidget*>(control.name);
            widget->setGeometry(pixelsFromTwips(control.left) + (anchor.moveX ? dx : 0),
                                pixelsFromTwips(control.top) + (anchor.moveY ? dy : 0),
                                pixelsFromTwips(control.width) + (anchor.growX ? dx : 0),
                                pixelsFromTwips(control.height) + (anchor.growY ? dy : 0));
        }
    }
}

void frmProgress::loadPlayers(std::int64_t chosen)
{
    m_players = m_services.record->players();
    m_filling = true;
    cboPlayer->clear();
    int index = 0;
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        cboPlayer->addItem(QString::fromStdString(m_players[i].name));
        if (m_players[i].id == chosen)
            index = static_cast<int>(i);
    }
    cboPlayer->setCurrentIndex(index);
    m_filling = false;
    const bool several = m_players.size() > 1;
    cboPlayer->setEnabled(several);
    btnRemove->setEnabled(several);
    showPlayer();
}

Player* frmProgress::chosenPlayer()
{
    const int index = cboPlayer->currentIndex();
    return index >= 0 && index < static_cast<int>(m_players.size()) ? &m_players[static_cast<std::size_t>(index)]
                                                                    : nullptr;
}

void frmProgress::showPlayer()
{
    const Player* player = chosenPlayer();
    for (QWidget* widget : std::initializer_list<QWidget*>{btnRename, tabProgress, optFluent3, optFluent6, chkShowClock,
                                                           btnSaveReport, btnExportCsv})
        widget->setEnabled(player != nullptr);
    if (!player)
        return;
    m_drills = m_services.record->drills(player->id);
    const std::vector<FluencyGrid> grids =
        playerGrids(*m_services.record, *player, m_drills, m_services.timeZone, m_services.wallClock.nowUtcMs());
    for (std::size_t i = 0; i < grids.size() && i < grdFacts.size(); ++i) {
        const QString counts = QString::fromStdString(countsText(countStatuses(grids[i]), m_services.wording));
        lblCounts[i]->setText(counts);
        // A reader that Tabs into the grid skips the label above it; the grid says the counts itself.
        grdFacts[i]->setAccessibleDescription(counts);
        grdFacts[i]->showGrid(grids[i], m_services.wording);
    }
    m_filling = true;
    (player->fluencyThreshold > defaultFluencyThreshold ? optFluent6 : optFluent3)->setChecked(true);
    chkShowClock->setChecked(player->showClock);
    m_filling = false;
    showDrills();
}

void frmProgress::showDrills()
{
    lstDrills->clear();
    // Years of drills: the rows go into the list together, one insertion rather than thousands.
    const QLocale locale;
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(m_drills.size()));
    for (const DrillSummary& drill : m_drills) {
        const DrillRowText row = drillRowText(drill, m_services.wording);
        auto* item = new QTreeWidgetItem;
        const std::string* texts[] = {&row.table, &row.numbers, &row.order, &row.time, &row.extraTries, &row.note};
        item->setText(0, localDateTime(locale, drill.start.startedUtcMs));
        for (int column = 1; column <= 6; ++column)
            item->setText(column, QString::fromStdString(*texts[column - 1]));
        items.append(item);
    }
    lstDrills->addTopLevelItems(items);
    if (lstDrills->topLevelItemCount() > 0)
        lstDrills->setCurrentItem(lstDrills->topLevelItem(0));
    lstDrills_Changed();
}

void frmProgress::lstDrills_Changed()
{
    const int index = lstDrills->indexOfTopLevelItem(lstDrills->currentItem());
    std::vector<DrillSummary> shown;
    if (index >= 0 && index < static_cast<int>(m_drills.size())) {
        const DrillStart& start = m_drills[static_cast<std::size_t>(index)].start;
        shown = chartDrills(m_drills, start.operation, start.topNumber);
    }
    const QString summary = QString::fromStdString(chartSummary(shown, m_services.wording));
    chtDrills->showDrills(std::move(shown), summary);
    lblChartSummary->setText(summary);
}

void frmProgress::cboPlayer_Changed()
{
    if (!m_filling)
        showPlayer();
}

std::optional<QString> frmProgress::askName(const QString& title, const QString& name)
{
    const std::optional<QString> answer = m_prompts.askText(this, title, tr("Name:"), name);
    if (!answer || answer->trimmed().isEmpty())
        return std::nullopt;
    return answer->trimmed();
}

void frmProgress::btnAdd_Click()
{
    const std::optional<QString> name = askName(tr("Add a Player"), {});
    if (!name)
        return;
    const std::optional<Player> added = m_services.record->addPlayer(name->toStdString());
    if (!added) {
        warn(tr("\"%1\" cannot be added: a name has 1 to 40 characters, and no two players share one.").arg(*name));
        return;
    }
    loadPlayers(added->id);
}

void frmProgress::btnRename_Click()
{
    const Player* player = chosenPlayer();
    if (!player)
        return;
    const PlayerId id = player->id;
    const std::optional<QString> name = askName(tr("Rename a Player"), QString::fromStdString(player->name));
    if (!name)
        return;
    if (!m_services.record->renamePlayer(id, name->toStdString())) {
        warn(tr("\"%1\" cannot be the new name: a name has 1 to 40 characters, and no two players share one.")
                 .arg(*name));
        return;
    }
    if (m_services.state.CurrentPlayer.id == id)
        m_services.state.CurrentPlayer.name = name->toStdString();
    loadPlayers(id);
}

void frmProgress::btnRemove_Click()
{
    const Player* player = chosenPlayer();
    if (!player || m_players.size() < 2)
        return;
    const Player removed = *player;
    const QString name = QString::fromStdString(removed.name);
    const QString drills =
        QString::fromStdString(m_services.wording.counted(Words::CountDrills, static_cast<long long>(m_drills.size())));
    const Message question{tr("Remove %1?\n\nThis deletes %1's %2 and every answer in them, for good. "
                              "It cannot be undone.")
                               .arg(name, drills),
                           tr("Remove a Player"), MessageButtons::YesNo, MessageIcon::Exclamation};
    if (m_services.messages.show(this, question) != MessageAnswer::Yes)
        return;
    if (!m_services.record->removePlayer(removed.id)) {
        warn(tr("%1 could not be removed.").arg(name));
        return;
    }
    const std::vector<Player> left = m_services.record->players();
    if (m_services.state.CurrentPlayer.id == removed.id && !left.empty())
        m_services.state.CurrentPlayer = left.front();
    loadPlayers(m_services.state.CurrentPlayer.id);
}

void frmProgress::settings_Changed()
{
    Player* player = chosenPlayer();
    if (m_filling || !player)
        return;
    player->fluencyThreshold = optFluent6->isChecked() ? gentleFluencyThreshold : defaultFluencyThreshold;
    player->showClock = chkShowClock->isChecked();
    if (!m_services.record->saveSettings(*player)) {
        warn(tr("The settings could not be saved."));
        return;
    }
    if (m_services.state.CurrentPlayer.id == player->id)
        m_services.state.CurrentPlayer = *player;
    const int tab = tabProgress->currentIndex();
    showPlayer(); // a new threshold changes which facts are fluent
    tabProgress->setCurrentIndex(tab);
}

void frmProgress::saveFile(const QString& title, const QString& fileName, const QString& filter,
                           const std::string& text)
{
    const std::optional<QString> path = m_prompts.askSaveFile(this, title, fileName, filter);
    if (!path)
        return;
    if (const std::optional<QString> error = writeWholeFile(*path, text))
        warn(*error);
}

void frmProgress::btnSaveReport_Click()
{
    if (const Player* player = chosenPlayer()) {
        saveFile(tr("Save Report"), tr("%1 progress.html").arg(QString::fromStdString(player->name)),
                 tr("Web pages (*.html)"), progressReport(*m_services.record, *player, m_services.wording));
    }
}

void frmProgress::btnExportCsv_Click()
{
    if (const Player* player = chosenPlayer()) {
        saveFile(tr("Export CSV"), tr("%1 answers.csv").arg(QString::fromStdString(player->name)),
                 tr("CSV files (*.csv)"), progressCsv(*m_services.record, *player));
    }
}

void frmProgress::btnClose_Click()
{
    forms().unload(this);
}

void frmProgress::warn(const QString& text)
{
    m_services.messages.show(this, warningMessage(text));
}
