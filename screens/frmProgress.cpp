// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmProgress.h"

#include "screens/FormNames.h"
#include "screens/RecordNotice.h"
#include "screens/ScreenServices.h"
#include "screens/Screens.h"
#include "screens/frmClass.h"

#include "core/check/CheckScore.h"
#include "core/class/ClassStanding.h"
#include "core/drill/Module1.h"
#include "core/drill/OperationTable.h"
#include "core/record/FluencyGrid.h"
#include "core/record/ProgressRecord.h"
#include "core/report/CheckChart.h"
#include "core/report/DrillChart.h"
#include "core/report/DrillRowText.h"
#include "core/report/HtmlReport.h"
#include "core/report/PracticeSummary.h"
#include "core/report/SvgPictures.h"
#include "core/review/Retention.h"
#include "core/review/Review.h"
#include "platform/CaptionButton.h"
#include "platform/CheckChartView.h"
#include "platform/ClassHeatMap.h"
#include "platform/CurrentItemVoice.h"
#include "platform/DrillChartView.h"
#include "platform/FactGridTable.h"
#include "platform/FlowLayout.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgressFiles.h"
#include "platform/Prompts.h"
#include "platform/ShareRunner.h"
#include "platform/SummaryView.h"
#include "platform/TablePicker.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Untranslated endings for object names, such as pgAdd, lblCountsAdd and grdAdd. The position of
// each is also the index of its tab, of its entry in lblCounts, grdFacts and fraTables, and of its
// operation in allOperations(), so all of these must keep the same order.
constexpr std::array operationNames{u"Add", u"Subtract", u"Multiply", u"Divide"};

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The record keeps its times in UTC milliseconds. fromMSecsSinceEpoch() gives them back in the
// computer's own time zone, and the locale decides how the day and hour are written.
QString localDateTime(const QLocale& locale, std::int64_t utcMs)
{
    return locale.toString(QDateTime::fromMSecsSinceEpoch(utcMs), QLocale::ShortFormat);
}

// The tab of the operation of the latest drill (a review's is the one most of its facts are
// of), so the adult sees first what the child practised last; Addition before any drill.
int latestOperationTab(const std::vector<DrillSummary>& drills)
{
    // With no drills front() would have nothing to return, so this test comes first.
    if (drills.empty())
        return 0;
    // The drills come latest first, so front() is the last one done. Its operation's place in
    // allOperations() is the tab's index: a drill of the third operation gives 2. A token that
    // matches no operation opens the first tab.
    const std::span<const Operation> operations = allOperations();
    const auto found = std::find_if(operations.begin(), operations.end(), [&drills](const Operation& operation) {
        return operation.token == drills.front().start.operation;
    });
    return found == operations.end() ? 0 : static_cast<int>(found - operations.begin());
}

} // namespace

// Turns a handler without parameters into a slot that ends in showUnreadable() when the record
// cannot be read. The handler is a template argument, so the result is an ordinary member function
// that connect() and onClick() can take; Qt drops the signal's own arguments.
template <void (frmProgress::*handler)()> void frmProgress::reading()
{
    read([this] { (this->*handler)(); });
}

// Runs a step that may read the record. A failed read abandons the step where it stands, perhaps
// with half the window filled, and showUnreadable() then empties it. Other exceptions pass
// through. m_filling is raised only around code that reads nothing from the record, so a failed
// read cannot leave it raised.
void frmProgress::read(const std::function<void()>& step)
{
    try {
        step();
    } catch (const RecordReadError&) {
        showUnreadable();
    }
}

// The list of controls is empty because the constructor makes them. The cancel button is given by
// its object name, which must stay the one makeSettingsRow() gives to btnClose.
FormDesign frmProgress::design()
{
    // Laid out by Qt's layouts; it opens at this size where the screen has room for it.
    return {u"frmProgress"_s,
            tr("Progress"),
            11400,
            9600,
            Border::Sizable,
            /*controlBox*/ true,
            /*inTaskBar*/ false,
            {},
            {}, // the tab order is the order the controls are made in
            /*defaultButton*/ {},
            /*cancelButton*/ u"btnClose"_s};
}

// Builds the window from top to bottom inside one scrolled widget, and fills in nothing from the
// record: that waits for Form_Load(). The order of making is also the order Tab follows, so moving
// a block moves its place for the keyboard too.
frmProgress::frmProgress(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , m_prompts(promptsOf(services))
    , m_adult(services)
{
    // On a small screen at a large type the window is taller than the screen: it scrolls.
    auto* content = new QWidget;
    auto* window = new QVBoxLayout(content);
    window->addLayout(makePlayerRow());
    // Made with this window as parent, it passes to the scrolled widget when the layout there
    // takes it in. The same holds for the other controls below.
    fraSummary = new SummaryView(this);
    fraSummary->setObjectName(u"fraSummary"_s);
    window->addWidget(fraSummary);
    // The stretch of 1 gives the tabs the height left over by the rows above and below them.
    window->addWidget(makeTabs(), 1);
    lblLegend = new QLabel(this);
    lblLegend->setObjectName(u"lblLegend"_s);
    lblLegend->setWordWrap(true);
    window->addWidget(lblLegend);
    lblLegendWords = new QLabel(this);
    lblLegendWords->setObjectName(u"lblLegendWords"_s);
    lblLegendWords->setWordWrap(true);
    // The sentences are shown as they stand: a character such as < in them is not taken for
    // markup, unlike in lblLegend, which is written in HTML.
    lblLegendWords->setTextFormat(Qt::PlainText);
    window->addWidget(lblLegendWords);
    // Read by a screen reader as its text: what is due today in all, and how well practice lasts.
    lblReviewFigures = new QLabel(this);
    lblReviewFigures->setObjectName(u"lblReviewFigures"_s);
    lblReviewFigures->setWordWrap(true);
    lblReviewFigures->setTextFormat(Qt::PlainText);
    window->addWidget(lblReviewFigures);
    window->addLayout(makeSettingsRow());
    lblClassStatus = new QLabel(this);
    lblClassStatus->setObjectName(u"lblClassStatus"_s);
    lblClassStatus->setWordWrap(true);
    // Takes no room until showClassStatus() finds that this computer is in a class.
    lblClassStatus->hide();
    window->addWidget(lblClassStatus);
    scrProgress = new QScrollArea(this);
    scrProgress->setObjectName(u"scrProgress"_s);
    // Lets the content grow and shrink with the window. Without it the content would keep its own
    // size, and the tabs' stretch would have no effect when the adult enlarges the window.
    scrProgress->setWidgetResizable(true);
    scrProgress->setFrameShape(QFrame::NoFrame);
    scrProgress->setFocusPolicy(Qt::NoFocus); // Tab goes through the controls, which it scrolls into view
    scrProgress->setWidget(content);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->addWidget(scrProgress);
    // Last, when every control exists, so nothing done while building can reach a handler that
    // uses a control not yet made.
    connectHandlers();
}

// Makes the row with the choice of player and the buttons that act on the players, and hands back
// the layout for the constructor to place.
QLayout* frmProgress::makePlayerRow()
{
    lblPlayer = new QLabel(tr("&Player:"), this);
    lblPlayer->setObjectName(u"lblPlayer"_s);
    cboPlayer = new QComboBox(this);
    cboPlayer->setObjectName(u"cboPlayer"_s);
    cboPlayer->setAccessibleName(tr("Player"));
    // The box is sized for a fixed number of characters, not for its longest entry, so one long
    // name cannot widen the whole window.
    cboPlayer->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboPlayer->setMinimumContentsLength(16); // a name of most children whole; longer ones scroll in the list
    lblPlayer->setBuddy(cboPlayer);
    btnAdd = makeButton(u"btnAdd"_s, tr("&Add..."));
    btnRename = makeButton(u"btnRename"_s, tr("Re&name..."));
    btnRemove = makeButton(u"btnRemove"_s, tr("Re&move..."));
    // Made without a caption, because the caption depends on whether a PIN is set;
    // showPinCaption() writes it as soon as the button exists.
    btnPin = makeButton(u"btnPin"_s, {});
    showPinCaption();
    btnClass = makeButton(u"btnClass"_s, tr("C&lass..."));

    // The player and the adult's buttons take another line where the window is too narrow for
    // them all (a large type, a small screen), rather than widening the window past it.
    auto* player = new QWidget(this);
    // The label and its box share one widget, which the flow layout moves as a single item. Placed
    // separately, they could end up on different lines.
    auto* chosen = new QHBoxLayout(player);
    chosen->setContentsMargins({});
    chosen->addWidget(lblPlayer);
    chosen->addWidget(cboPlayer, 1);
    lblPlayer->setParent(player);
    cboPlayer->setParent(player);
    auto* row = new FlowLayout;
    row->addWidget(player);
    for (QPushButton* button : {btnAdd, btnRename, btnRemove, btnPin, btnClass})
        row->addWidget(button);
    return row;
}

// Makes the four operations' pages and then the page of drills, giving them tab indexes 0 to 3 and
// 4. Other methods use an operation's index as a tab index, so no page may come before or between
// the first four.
QWidget* frmProgress::makeTabs()
{
    tabProgress = new QTabWidget(this);
    tabProgress->setObjectName(u"tabProgress"_s);
    const QString pages[] = {tr("Addition"), tr("Subtraction"), tr("Multiplication"), tr("Division")};
    const QString grids[] = {tr("Addition facts"), tr("Subtraction facts"), tr("Multiplication facts"),
                             tr("Division facts")};
    // Each page has the counts above, the grid in the middle with the spare height, and the choice
    // of tables below. They are left empty here; showPlayer() fills them.
    for (std::size_t i = 0; i < operationNames.size(); ++i) {
        const QString operation = QStringView(operationNames[i]).toString();
        auto* page = makePage(u"pg"_s + operation, pages[i]);
        lblCounts[i] = new QLabel(page);
        lblCounts[i]->setObjectName(u"lblCounts"_s + operation);
        lblCounts[i]->setWordWrap(true);
        grdFacts[i] = new FactGridTable(page);
        grdFacts[i]->setObjectName(u"grd"_s + operation);
        grdFacts[i]->setAccessibleName(grids[i]);
        fraTables[i] = new TablePicker(operation, page);
        // The index is captured by value, since the loop is over by the time the signal comes. The
        // handler needs it to know which operation's tables changed, and goes through read()
        // because saving them shows the player again from the record.
        connect(fraTables[i], &TablePicker::tablesChanged, this, [this, i] { read([this, i] { tables_Changed(i); }); });
        auto* column = new QVBoxLayout(page);
        column->addWidget(lblCounts[i]);
        column->addWidget(grdFacts[i], 1);
        column->addWidget(fraTables[i]);
    }

    auto* page = makePage(u"pgDrills"_s, tr("Drills"));
    lstDrills = new QTreeWidget(page);
    lstDrills->setObjectName(u"lstDrills"_s);
    lstDrills->setAccessibleName(tr("Drills"));
    lstDrills->setRootIsDecorated(false);
    lstDrills->setHeaderLabels(
        {tr("When"), tr("Table"), tr("Numbers"), tr("Order"), tr("Time"), tr("Extra tries"), tr("Note")});
    lstDrills->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Years of drills: one height for every row, and the columns sized from the rows in view,
    // so the list need not measure thousands of rows before it shows.
    lstDrills->setUniformRowHeights(true);
    lstDrills->header()->setResizeContentsPrecision(0);
    new CurrentItemVoice(lstDrills);
    chtDrills = new DrillChartView(page);
    chtDrills->setObjectName(u"chtDrills"_s);
    chtDrills->setAccessibleName(tr("Drill times"));
    lblChartSummary = new QLabel(page);
    lblChartSummary->setObjectName(u"lblChartSummary"_s);
    lblChartSummary->setWordWrap(true);
    // The check's scores beside the drill times, once there is a check.
    chtChecks = new CheckChartView(page);
    chtChecks->setObjectName(u"chtChecks"_s);
    // Hidden until showCheckScores() has scores to show. While it is hidden the layout gives the
    // whole width to the drill times.
    chtChecks->hide();
    auto* charts = new QHBoxLayout;
    // The two charts share the width 3 to 2: of 1000 pixels the drill times get about 600 and the
    // check's scores about 400.
    charts->addWidget(chtDrills, 3);
    charts->addWidget(chtChecks, 2);
    auto* column = new QVBoxLayout(page);
    column->addWidget(lstDrills, 1);
    column->addLayout(charts, 1);
    column->addWidget(lblChartSummary);
    return tabProgress;
}

// Called from loadClass() when there are children of a class and no page yet. The page's controls
// are all its children, so deleting pgClass deletes them as well, and loadClass() then has to
// clear the pointers to them. It is added after the drills, at index 5, which leaves the other
// tabs' indexes as they were.
void frmProgress::makeClassPage()
{
    // Made only once a class is there, so that a window without one has not a trace of it.
    pgClass = new QWidget;
    pgClass->setObjectName(u"pgClass"_s);
    tabClassOperation = new QTabBar(pgClass);
    tabClassOperation->setObjectName(u"tabClassOperation"_s);
    tabClassOperation->setAccessibleName(tr("Operation"));
    // In the order of allOperations(), because showClass() uses the index of the chosen tab to
    // find the operation.
    for (const QString& caption : {tr("Addition"), tr("Subtraction"), tr("Multiplication"), tr("Division")})
        tabClassOperation->addTab(caption);
    grdClass = new ClassHeatMap(pgClass);
    grdClass->setObjectName(u"grdClass"_s);
    grdClass->setAccessibleName(tr("The class's tables"));
    lblClassLegend = new QLabel(pgClass);
    lblClassLegend->setObjectName(u"lblClassLegend"_s);
    lblClassLegend->setWordWrap(true);
    auto* column = new QVBoxLayout(pgClass);
    column->addWidget(tabClassOperation);
    column->addWidget(grdClass, 1);
    column->addWidget(lblClassLegend);
    showClassLegend();
    tabProgress->addTab(pgClass, tr("Class"));
    // Tab visits the page in its place, after the drills, rather than last in the window.
    setTabOrder(chtChecks, tabClassOperation);
    setTabOrder(tabClassOperation, grdClass);
    // Connected without read(): changing the operation redraws from the standing already held in
    // m_class and does not touch the record.
    connect(tabClassOperation, &QTabBar::currentChanged, this, &frmProgress::tabClassOperation_Changed);
    connect(grdClass, &ClassHeatMap::childActivated, this,
            [this](PlayerId child) { read([this, child] { grdClass_Activated(child); }); });
}

// Writes the legend as HTML, with one patch for each step of the heat scale. Each patch takes its
// colour and words from the same step number, and its text is white on a dark fill and black on a
// light one. The words are escaped, so a sign such as < in them stays text.
void frmProgress::showClassLegend()
{
    QString legend = QString::fromStdString(m_services.wording.text(Words::ClassLegend)).toHtmlEscaped();
    for (int step = 0; step < heatSteps; ++step) {
        const HeatColour colour = heatColour(step);
        legend += u" &nbsp;<span style=\"background:%1; color:%2\">&nbsp;%3&nbsp;</span>"_s.arg(
            utf8(colour.fill), colour.dark ? u"#fff"_s : u"#000"_s,
            QString::fromStdString(heatStepText(step, m_services.wording)).toHtmlEscaped());
    }
    lblClassLegend->setText(legend);
    lblClassLegend->setAccessibleName(tr("Legend"));
}

// Adds a page to the tabs, which then own it. Its index is simply the next one free, so the order
// of the calls decides where each page stands.
QWidget* frmProgress::makePage(const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    tabProgress->addTab(page, caption);
    return page;
}

// Makes the foot of the window: the chosen player's settings on one side, the report, the exports
// and Close on the other. The settings' values are filled in by showPlayer().
QLayout* frmProgress::makeSettingsRow()
{
    auto* fraSettings = new QGroupBox(tr("Settings of the player"), this);
    fraSettings->setObjectName(u"fraSettings"_s);
    lblFluent = new QLabel(tr("&Fluent within:"), fraSettings);
    lblFluent->setObjectName(u"lblFluent"_s);
    cboFluent = new QComboBox(fraSettings);
    cboFluent->setObjectName(u"cboFluent"_s);
    cboFluent->setAccessibleName(tr("Fluent within"));
    // A label cannot take the focus itself, so its shortcut key passes it to the box named here.
    lblFluent->setBuddy(cboFluent);
    chkShowClock = new QCheckBox(tr("Show the &clock while playing"), fraSettings);
    chkShowClock->setObjectName(u"chkShowClock"_s);
    chkCheckTimeLimit = new QCheckBox(tr("&Time limit in the times tables check"), fraSettings);
    chkCheckTimeLimit->setObjectName(u"chkCheckTimeLimit"_s);
    chkCheckTimeLimit->setAccessibleName(tr("Time limit in the times tables check"));
    // The tip, which a screen reader reads as the box's description, says what turning it off does.
    chkCheckTimeLimit->setToolTip(tr("Off: the child answers each question of the check without a time limit."));
    // Each as wide as its caption: a click beside it is not on it.
    auto* settings = new QGridLayout(fraSettings);
    settings->addWidget(lblFluent, 0, 0, Qt::AlignLeft);
    settings->addWidget(cboFluent, 0, 1, Qt::AlignLeft);
    settings->addWidget(chkShowClock, 1, 0, 1, 2, Qt::AlignLeft);
    settings->addWidget(chkCheckTimeLimit, 2, 0, 1, 2, Qt::AlignLeft);
    // The room left over goes after the choices.
    settings->setColumnStretch(2, 1);

    btnSaveReport = makeButton(u"btnSaveReport"_s, tr("Save &Report..."));
    btnExportCsv = makeButton(u"btnExportCsv"_s, tr("&Export CSV..."));
    // Beside the answers' CSV: where the child stands with each fact, one line a fact.
    btnExportFactsCsv = makeButton(u"btnExportFactsCsv"_s, tr("Export Fact&s CSV..."));
    btnExportFactsCsv->setAccessibleName(tr("Export facts CSV"));
    btnClose = makeButton(u"btnClose"_s, tr("Close"));
    auto* buttons = new QWidget(this);
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins({});
    // The choice of weeks is made at this point, before the other widgets of the column are
    // placed, and stands above Save Report.
    column->addLayout(makeReportWeeks());
    for (QPushButton* button : {btnSaveReport, btnExportCsv, btnExportFactsCsv, btnClose})
        column->addWidget(button);

    // The buttons beside the settings, at the window's right, or below them where a language's
    // longer words leave no room beside: never a window to scroll sideways.
    fraSettings->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* row = new FlowLayout;
    row->addWidget(fraSettings);
    row->addWidget(buttons);
    return row;
}

// Each entry carries its number of weeks as data, with 0 for no limit. reportWeeks() reads that
// number, so the captions can be translated freely.
QLayout* frmProgress::makeReportWeeks()
{
    // Above the button it belongs to, so Tab reaches it first.
    lblReportWeeks = new QLabel(tr("Report co&vers:"), this);
    lblReportWeeks->setObjectName(u"lblReportWeeks"_s);
    cboReportWeeks = new QComboBox(this);
    cboReportWeeks->setObjectName(u"cboReportWeeks"_s);
    cboReportWeeks->setAccessibleName(tr("Report covers"));
    // English has no plural forms of its own here: the caption names the default as it stands.
    static_assert(defaultReportWeeks == 4, "the caption below names the default");
    // The first entry added to an empty box becomes the chosen one, so a window opens with the
    // default period.
    cboReportWeeks->addItem(tr("Last 4 weeks"), defaultReportWeeks);
    cboReportWeeks->addItem(tr("All drills"), 0);
    lblReportWeeks->setBuddy(cboReportWeeks);
    // The caption above its box, not beside it, which keeps the column of buttons narrow.
    auto* column = new QVBoxLayout;
    column->addWidget(lblReportWeeks);
    column->addWidget(cboReportWeeks);
    return column;
}

// Turns the chosen entry into what progressReport() takes: 4 stays 4, while 0 becomes no value,
// meaning all drills. A box with nothing chosen gives 0 as well, and so the same result.
std::optional<int> frmProgress::reportWeeks() const
{
    const int weeks = cboReportWeeks->currentData().toInt();
    return weeks > 0 ? std::optional<int>(weeks) : std::nullopt;
}

// Makes a button owned by this window. The name matters beyond looking the button up: design()
// refers to the Close button by it.
QPushButton* frmProgress::makeButton(const QString& name, const QString& caption)
{
    auto* button = new CaptionButton(caption, this);
    button->setObjectName(name);
    // A focused button takes Enter for itself, as buttons do on Windows.
    button->setAutoDefault(true);
    return button;
}

// Joins the controls' signals to their handlers. Several of these signals also come when the code
// itself fills a control, not just when the adult uses it; the handlers of the player and the
// settings tell the two apart by m_filling.
void frmProgress::connectHandlers()
{
    connect(cboPlayer, &QComboBox::currentIndexChanged, this, &frmProgress::reading<&frmProgress::cboPlayer_Changed>);
    onClick(btnAdd, &frmProgress::reading<&frmProgress::btnAdd_Click>);
    onClick(btnRename, &frmProgress::reading<&frmProgress::btnRename_Click>);
    onClick(btnRemove, &frmProgress::reading<&frmProgress::btnRemove_Click>);
    onClick(btnPin, &frmProgress::btnPin_Click);
    connect(cboFluent, &QComboBox::currentIndexChanged, this, &frmProgress::reading<&frmProgress::settings_Changed>);
    connect(chkShowClock, &QCheckBox::toggled, this, &frmProgress::reading<&frmProgress::settings_Changed>);
    connect(chkCheckTimeLimit, &QCheckBox::toggled, this, &frmProgress::reading<&frmProgress::settings_Changed>);
    // Comes as well when the list is emptied or filled, so the handler has to cope with there
    // being no current row.
    connect(lstDrills, &QTreeWidget::currentItemChanged, this, &frmProgress::reading<&frmProgress::lstDrills_Changed>);
    onClick(btnSaveReport, &frmProgress::reading<&frmProgress::btnSaveReport_Click>);
    onClick(btnExportCsv, &frmProgress::reading<&frmProgress::btnExportCsv_Click>);
    onClick(btnExportFactsCsv, &frmProgress::reading<&frmProgress::btnExportFactsCsv_Click>);
    onClick(btnClose, &frmProgress::btnClose_Click);
    onClick(btnClass, &frmProgress::btnClass_Click);
    // The signal belongs to the whole application and tells of focus moving in other windows too,
    // or of no widget having it. focus_Changed() picks out the grids and ignores the rest.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focus_Changed(now); });
    // Without a class runner there is nothing to listen to, and the window works on its own.
    if (ShareRunner* runner = m_services.classRoom) {
        connect(runner, &ShareRunner::stateChanged, this, &frmProgress::showClassStatus);
        // A share may bring the class's children, or new settings of them, while the window is open.
        connect(runner, &ShareRunner::shared, this, [this] { reading<&frmProgress::reloadPlayers>(); });
    }
}

// Qt would end this connection by itself only in QObject's destructor, which is reached after
// QWidget's has deleted the children; hence the explicit disconnect here.
frmProgress::~frmProgress()
{
    // The window's children go after this destructor has run, and each one that held the focus
    // moves it: no call may reach this window's members by then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Prepares what does not depend on the player, then loads the players if there is a record.
// Without one the window still opens, with the controls that need a record turned off.
void frmProgress::Form_Load()
{
    // The size is settled before centring, which would otherwise place the window by a size it no
    // longer has.
    fitScreen();
    centre();
    QString legend;
    // One patch for each status, with the same colour and mark as in the grids. The dark text is
    // set explicitly, because the patches are light whatever the colours of the desktop.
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
    // Faded: a fact of a table not set for the child.
    legend += u" &nbsp; <span style=\"background:%1; color:%2\">&nbsp;%3&nbsp;</span> %4"_s.arg(
        FactGridTable::dimmed(QColor(utf8(statusColour(FactStatus::Fluent)))).name(),
        FactGridTable::dimmedText().name(), utf8(statusMark(FactStatus::Fluent)), tr("table not set").toHtmlEscaped());
    lblLegend->setText(legend);
    lblLegend->setAccessibleName(tr("Legend"));
    const bool recorded = m_services.record != nullptr;
    for (QWidget* widget : std::initializer_list<QWidget*>{cboPlayer, btnAdd, btnRename, btnRemove, tabProgress,
                                                           cboFluent, chkShowClock, chkCheckTimeLimit, cboReportWeeks,
                                                           btnSaveReport, btnExportCsv, btnExportFactsCsv})
        widget->setEnabled(recorded);
    // Depends on the class runner and not on the record, so it is set apart from the controls
    // above.
    btnClass->setEnabled(m_services.classRoom != nullptr);
    showClassStatus();
    // Goes through reading<>, as this is the first read of the record for the window. showPlayer()
    // then sets most of these controls again by whether a player is chosen.
    if (recorded)
        reading<&frmProgress::loadCurrentPlayer>();
}

// Cuts the designed size down to the room on the screen, but not below the least size the layout
// asks for, which wins if the two conflict. A window of 760 by 640 with room for 700 by 500 opens
// at 700 by 500; if its least width were 720, it would be 720 wide.
void frmProgress::fitScreen()
{
    resize(size().boundedTo(roomOnScreen()).expandedTo(minimumSizeHint()));
}

// Takes no parameter so that reading<> can call it.
void frmProgress::loadCurrentPlayer()
{
    loadPlayers(m_services.state.CurrentPlayer.id);
}

// Reads everything again after a share or after the class window, and stays with the player now on
// show. Before any player has been shown it takes the one who is playing. If the player has gone
// meanwhile, loadPlayers() falls back on the first.
void frmProgress::reloadPlayers()
{
    m_checksOf.reset(); // a share may have brought checks done elsewhere
    if (m_services.record)
        loadPlayers(m_shownPlayer.value_or(m_services.state.CurrentPlayer.id));
}

// Empties all that was drawn from the record and turns off the tabs, the report and the exports,
// so that no half-read or outdated figures stand as if they were true. The choice of player is
// left alone, and the next showPlayer() turns these controls on again, so a later read that
// succeeds restores the window.
void frmProgress::showUnreadable()
{
    // The data go before the controls: clearing the list of drills may call lstDrills_Changed(),
    // and showCheckScores() below draws from m_checks. Resetting m_checksOf makes the next
    // showPlayer() read the checks again instead of keeping the empty list.
    m_drills.clear();
    m_checks.clear();
    m_checksOf.reset();
    fraSummary->clear();
    for (std::size_t i = 0; i < grdFacts.size(); ++i) {
        lblCounts[i]->clear();
        grdFacts[i]->clear();
        // Clearing a table removes its cells but leaves its rows and columns, so these are set to
        // zero as well.
        grdFacts[i]->setRowCount(0);
        grdFacts[i]->setColumnCount(0);
        grdFacts[i]->setAccessibleDescription({});
    }
    lstDrills->clear();
    chtDrills->showDrills({}, {});
    showCheckScores();
    lblChartSummary->clear();
    lblReviewFigures->clear();
    // There is no grid of the class while the window has no class page.
    if (grdClass) {
        grdClass->clear();
        grdClass->setRowCount(0);
        grdClass->setColumnCount(0);
    }
    for (QWidget* widget :
         std::initializer_list<QWidget*>{tabProgress, cboReportWeeks, btnSaveReport, btnExportCsv, btnExportFactsCsv})
        widget->setEnabled(false);
    if (m_toldUnreadable)
        return;
    // Set before the message shows, so another failed read while it stands open does not bring a
    // second one. The adult is told once in the life of the window; later failures just empty it.
    m_toldUnreadable = true;
    m_services.messages.show(this, RecordNotice::unreadableMessage(m_services.record->health().file));
}

// Fills the box of players from the record and shows the one with the id given. If none has that
// id the first is shown; if there are no players at all the box stays without a choice, and
// showPlayer() turns the controls off.
void frmProgress::loadPlayers(std::int64_t chosen)
{
    // Read before the box is touched, so a failed read leaves the old names in place. Replacing
    // m_players makes every pointer from chosenPlayer() invalid.
    m_players = m_services.record->players();
    // Clearing and filling the box changes its index several times. With this flag up
    // cboPlayer_Changed() ignores that, and the player is shown once, below.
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
    // With a single player there is no one else to choose, and the last one cannot be removed.
    const bool several = m_players.size() > 1;
    cboPlayer->setEnabled(several);
    btnRemove->setEnabled(several);
    showPlayer();
    loadClass();
}

// Brings the class page in line with the children now in the class: makes it, refreshes it or
// takes it away. It works on m_players, so loadPlayers() calls it after reading them.
void frmProgress::loadClass()
{
    // No function to ask counts as no class.
    const std::vector<PlayerId> ids = m_services.classChildren ? m_services.classChildren() : std::vector<PlayerId>{};
    ClassRoll roll;
    for (const PlayerId id : ids)
        roll.children.emplace(id, std::string());
    const std::vector<Player> children = classChildren(m_players, roll);
    if (children.empty()) {
        // A class left while the window was open: its page goes with it.
        m_class.reset();
        // Deleting the page also takes its tab out of the tab widget. The pointers to its controls
        // are cleared with it, because showClass(), showUnreadable() and this method test them to
        // know whether the page exists.
        delete pgClass;
        pgClass = nullptr;
        tabClassOperation = nullptr;
        grdClass = nullptr;
        lblClassLegend = nullptr;
        return;
    }
    if (!pgClass)
        makeClassPage();
    // True when the class is first shown, or shown again after being left; a later reload keeps
    // the operation the teacher has chosen. If the window stands on the drills, index 4, the class
    // page keeps its first operation. The change of tab draws nothing yet, as m_class is still
    // empty.
    if (!m_class) {
        // The class opens on the operation the window opened on.
        const int operation = tabProgress->currentIndex();
        if (operation >= 0 && operation < static_cast<int>(operationNames.size()))
            tabClassOperation->setCurrentIndex(operation);
    }
    // Worked out once for the class and kept, so switching between operations need not read the
    // record again.
    m_class = std::make_unique<ClassStanding>(classStanding(
        *m_services.record, children, m_services.timeZone, m_services.wallClock.nowUtcMs(), m_services.firstDayOfWeek));
    showClass();
}

// Draws the chosen operation from the standing in m_class. It may be called before there is a page
// or a standing, and then does nothing.
void frmProgress::showClass()
{
    const int operation = tabClassOperation ? tabClassOperation->currentIndex() : -1;
    if (!m_class || operation < 0 || operation >= static_cast<int>(allOperations().size()))
        return;
    grdClass->showStanding(*m_class, allOperations()[static_cast<std::size_t>(operation)].token, m_services.wording);
}

void frmProgress::tabClassOperation_Changed()
{
    showClass();
}

// Goes from a child in the class grid to that child's own grid of facts, for the same operation.
void frmProgress::grdClass_Activated(std::int64_t child)
{
    const auto found =
        std::find_if(m_players.begin(), m_players.end(), [child](const Player& player) { return player.id == child; });
    // The grid may still show a child who is no longer among the players.
    if (found == m_players.end())
        return;
    const int operation = tabClassOperation->currentIndex();
    // This runs showPlayer() through the box's signal, and for a newly shown player that opens the
    // tab of the latest drill. The tab wanted here is therefore set after it.
    cboPlayer->setCurrentIndex(static_cast<int>(found - m_players.begin()));
    // The child's grid of the operation the teacher was looking at.
    tabProgress->setCurrentIndex(operation);
    // After the tab is in front, since a grid on a hidden page could not take the focus at once.
    // Gaining it also scrolls the grid into view, through focus_Changed().
    grdFacts[static_cast<std::size_t>(operation)]->setFocus();
}

// Points into m_players, where the order is that of the box, or gives null when nothing is chosen.
// The pointer lasts only until loadPlayers() replaces the list, so handlers ask for it again after
// a step that may have done so.
Player* frmProgress::chosenPlayer()
{
    const int index = cboPlayer->currentIndex();
    return index >= 0 && index < static_cast<int>(m_players.size()) ? &m_players[static_cast<std::size_t>(index)]
                                                                    : nullptr;
}

// Fills the whole window for the chosen player from m_players and the record. It is also the way
// to undo an unsaved change: the controls return to what m_players holds.
void frmProgress::showPlayer()
{
    const Player* player = chosenPlayer();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{btnRename, tabProgress, cboFluent, chkShowClock, chkCheckTimeLimit,
                                         cboReportWeeks, btnSaveReport, btnExportCsv, btnExportFactsCsv})
        widget->setEnabled(player != nullptr);
    if (!player)
        return;
    // First, because the checks' scores, the grids, the summary and the list below are all worked
    // out from these drills.
    m_drills = m_services.record->drills(player->id);
    // The scores are kept while the same player stays on show, so changing a setting does not work
    // them out again. reloadPlayers() and showUnreadable() reset m_checksOf when they have to be
    // read afresh.
    if (m_checksOf != player->id) {
        m_checks = checkScores(*m_services.record, player->id, m_drills);
        m_checksOf = player->id;
    }
    const std::vector<FluencyGrid> grids =
        playerGrids(*m_services.record, *player, m_drills, m_services.timeZone, m_services.wallClock.nowUtcMs());
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < grids.size() && i < grdFacts.size(); ++i) {
        const QString counts = QString::fromStdString(countsText(countStatuses(grids[i]), m_services.wording));
        lblCounts[i]->setText(counts);
        // A reader that Tabs into the grid skips the label above it; the grid says the counts itself.
        grdFacts[i]->setAccessibleDescription(counts);
        const TableSet& tables = tablesFor(*player, grids[i].operation);
        grdFacts[i]->showGrid(grids[i], m_services.wording, tables);
        // The boxes offer the tables up to the grid's own top number, and are ticked from the same
        // set that decides which cells of the grid are faded.
        fraTables[i]->showTables(grids[i].topNumber, tables);
    }
    showReviewFigures(*player);
    showSummary(*player);
    // Setting these controls sends the same signals as the adult's clicks. Without the flag,
    // merely showing a player would ask for the adult and save the settings.
    m_filling = true;
    showThreshold(player->fluencyThreshold);
    chkShowClock->setChecked(player->showClock);
    chkCheckTimeLimit->setChecked(player->checkTimeLimit);
    m_filling = false;
    // The tab is chosen for the child just once, when they come on show. After a saved setting or
    // a share the same player is shown again, and the adult stays on the tab they were using.
    if (m_shownPlayer != player->id) {
        m_shownPlayer = player->id;
        tabProgress->setCurrentIndex(latestOperationTab(m_drills));
    }
    showDrills();
    showCheckScores();
}

// Draws the scores in m_checks, and hides the chart when there are none, as after
// showUnreadable().
void frmProgress::showCheckScores()
{
    const Wording& wording = m_services.wording;
    chtChecks->showScores(m_checks, QString::fromStdString(wording.text(Words::CheckAxisScore)),
                          QString::fromStdString(wording.text(Words::CheckAxisDate)),
                          QString::fromStdString(checkScoresWords(m_checks, m_services.timeZone, wording)));
    chtChecks->setVisible(!m_checks.empty());
}

// Fills the box with the times to choose from and selects the player's own. The caller must have
// m_filling up, because clearing and filling the box sends the signal that saves the settings.
void frmProgress::showThreshold(std::chrono::milliseconds threshold)
{
    cboFluent->clear();
    std::vector<std::chrono::milliseconds> choices(fluencyThresholdChoices.begin(), fluencyThresholdChoices.end());
    // A time an older record holds that is none of the choices shows as it is, until another is chosen.
    if (std::find(choices.begin(), choices.end(), threshold) == choices.end())
        choices.insert(std::upper_bound(choices.begin(), choices.end(), threshold), threshold);
    for (const std::chrono::milliseconds choice : choices) {
        // Whole seconds use the wording's counted form, so 3000 ms is put as a count of 3. Others
        // are written as a decimal in the locale's manner: 2500 ms becomes 2.5 seconds, with a
        // comma where the locale has one.
        const QString seconds =
            choice.count() % 1000 == 0
                ? QString::fromStdString(m_services.wording.counted(Words::Seconds, choice.count() / 1000))
                : tr("%1 seconds").arg(QLocale().toString(static_cast<double>(choice.count()) / 1000.0));
        // The entry carries the time in milliseconds, which settings_Changed() reads back; the
        // caption is never parsed.
        cboFluent->addItem(seconds, QVariant::fromValue(static_cast<qlonglong>(choice.count())));
        if (choice == threshold)
            cboFluent->setCurrentIndex(cboFluent->count() - 1);
    }
}

// Shows what is due today and how well practice lasts. The first is counted anew at each call,
// since it moves with the time and with the tables set.
void frmProgress::showReviewFigures(const Player& player)
{
    const std::int64_t now = m_services.wallClock.nowUtcMs();
    const auto due =
        static_cast<long long>(dueCount(reviewsToday(*m_services.record, player, m_services.timeZone, now)));
    // How well practice lasts is kept as text and worked out again only for another player or
    // another threshold. Turning the clock on or off, for instance, reuses it.
    if (!m_retention || m_retention->player != player.id || m_retention->threshold != player.fluencyThreshold) {
        m_retention = RetentionShown{
            player.id, player.fluencyThreshold,
            retentionText(retention(*m_services.record, player, m_services.timeZone), m_services.wording)};
    }
    lblReviewFigures->setText(QString::fromStdString(m_services.wording.counted(Words::DueInAll, due)) + u'\n' +
                              QString::fromStdString(m_retention->text));
}

// Shows the summary, then the sentences that explain the statuses, one to a line. It uses
// m_drills, which must already be this player's.
void frmProgress::showSummary(const Player& player)
{
    fraSummary->showSummary(
        practiceSummary(*m_services.record, player, m_drills, m_services.timeZone, m_services.wallClock.nowUtcMs()),
        m_services.wording, m_services.firstDayOfWeek);
    QStringList legend;
    for (const std::string& sentence : statusLegend(player, m_services.wording))
        legend << QString::fromStdString(sentence);
    lblLegendWords->setText(legend.join(u'\n'));
}

// Fills the list with one row for each drill, in the order of m_drills. lstDrills_Changed() finds
// the drill by its row number, so the list must not be sorted or filtered apart from m_drills. The
// notes draw on m_checks, which must be loaded first.
void frmProgress::showDrills()
{
    lstDrills->clear();
    // Years of drills: the rows go into the list together, one insertion rather than thousands.
    const QLocale locale;
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(m_drills.size()));
    for (const DrillSummary& drill : m_drills) {
        const DrillRowText row = drillRowText(drill, m_services.wording, m_checks);
        auto* item = new QTreeWidgetItem;
        // Pointers to the texts in the order of the columns. Column 0 holds the date, so column 1
        // takes texts[0] and column 6 takes texts[5].
        const std::string* texts[] = {&row.table, &row.numbers, &row.order, &row.time, &row.extraTries, &row.note};
        item->setText(0, localDateTime(locale, drill.start.startedUtcMs));
        for (int column = 1; column <= 6; ++column)
            item->setText(column, QString::fromStdString(*texts[column - 1]));
        items.append(item);
    }
    lstDrills->addTopLevelItems(items);
    // The first row is the latest drill, so the chart opens on what the child did last.
    if (lstDrills->topLevelItemCount() > 0)
        lstDrills->setCurrentItem(lstDrills->topLevelItem(0));
    // Called directly as well, because a list that was empty and stays empty sends no signal, and
    // the chart could then still show the drills of the player before.
    lstDrills_Changed();
}

// Draws the chart for the drills that share the operation and the top number of the chosen row.
// With no current row the index is -1, the chart gets an empty list and the summary is made from
// that.
void frmProgress::lstDrills_Changed()
{
    const int index = lstDrills->indexOfTopLevelItem(lstDrills->currentItem());
    std::vector<DrillSummary> shown;
    if (index >= 0 && index < static_cast<int>(m_drills.size())) {
        const DrillStart& start = m_drills[static_cast<std::size_t>(index)].start;
        shown = chartDrills(m_drills, start.operation, start.topNumber);
    }
    // Made before the drills are moved into the chart, which leaves the local list without them.
    const QString summary = QString::fromStdString(chartSummary(shown, m_services.wording));
    chtDrills->showDrills(std::move(shown), summary);
    lblChartSummary->setText(summary);
}

// Ignores the changes loadPlayers() makes while it fills the box; it shows the player itself
// afterwards.
void frmProgress::cboPlayer_Changed()
{
    if (!m_filling)
        showPlayer();
}

// Gives the name without spaces at its ends, so " Ann " becomes "Ann". A cancelled question and a
// name of nothing but spaces both give no value, and the callers then change nothing.
std::optional<QString> frmProgress::askName(const QString& title, const QString& name)
{
    const std::optional<QString> answer = m_prompts.askText(this, title, tr("Name:"), name);
    if (!answer || answer->trimmed().isEmpty())
        return std::nullopt;
    return answer->trimmed();
}

// Guards each change to the players, their settings and the class. On a refusal the player is
// shown again, which puts back a box already ticked or a time already chosen; the caller has only
// to return.
bool frmProgress::adultAllows()
{
    if (m_adult.granted(this))
        return true;
    showPlayer();
    return false;
}

void frmProgress::btnAdd_Click()
{
    if (!adultAllows())
        return;
    const std::optional<QString> name = askName(tr("Add a Player"), {});
    if (!name)
        return;
    // No value means the record refused the name, and nothing was added.
    const std::optional<Player> added = m_services.record->addPlayer(name->toStdString());
    if (!added) {
        warn(tr("\"%1\" cannot be added: a name has 1 to 40 characters, and no two players share one.").arg(*name));
        return;
    }
    // Reads the list again and goes straight to the new player.
    loadPlayers(added->id);
}

void frmProgress::btnRename_Click()
{
    // Asked in this order so that the adult is not called on when there is no one to rename.
    if (!chosenPlayer() || !adultAllows())
        return;
    const Player* player = chosenPlayer();
    // The id is copied before the question for the name: the players may be loaded again while it
    // is open, and the pointer would then be invalid.
    const PlayerId id = player->id;
    const std::optional<QString> name = askName(tr("Rename a Player"), QString::fromStdString(player->name));
    if (!name)
        return;
    if (!m_services.record->renamePlayer(id, name->toStdString())) {
        warn(tr("\"%1\" cannot be the new name: a name has 1 to 40 characters, and no two players share one.")
                 .arg(*name));
        return;
    }
    // The state holds its own copy of the player, so the new name has to be written there too when
    // it is the one playing.
    if (m_services.state.CurrentPlayer.id == id)
        m_services.state.CurrentPlayer.name = name->toStdString();
    loadPlayers(id);
}

void frmProgress::btnRemove_Click()
{
    // At least two players are needed, so one is left to play. This holds even if the button was
    // somehow still on.
    if (!chosenPlayer() || m_players.size() < 2 || !adultAllows())
        return;
    // A copy and not a pointer, since the name and id are still needed after the question and
    // after the player has gone from the record.
    const Player removed = *chosenPlayer();
    const QString name = QString::fromStdString(removed.name);
    // m_drills belongs to the player on show, who is the one being removed, so its size is the
    // number of drills that will be lost.
    const QString drills =
        QString::fromStdString(m_services.wording.counted(Words::CountDrills, static_cast<long long>(m_drills.size())));
    const Message question{tr("Remove %1?\n\nThis deletes %1's %2 and every answer in them, for good. "
                              "It cannot be undone.")
                               .arg(name, drills),
                           tr("Remove a Player"), MessageButtons::YesNo, MessageIcon::Exclamation, MessageAnswer::No};
    if (m_services.messages.show(this, question) != MessageAnswer::Yes)
        return;
    if (!m_services.record->removePlayer(removed.id)) {
        warn(tr("%1 could not be removed.").arg(name));
        return;
    }
    // The state may not go on naming a player who no longer exists, or the next drill would be for
    // them. The first of those left takes their place. If another player was removed, the one
    // playing stays, and is the one shown afterwards.
    const std::vector<Player> left = m_services.record->players();
    if (m_services.state.CurrentPlayer.id == removed.id && !left.empty())
        m_services.state.CurrentPlayer = left.front();
    loadPlayers(m_services.state.CurrentPlayer.id);
}

// Serves the time, the clock and the time limit alike: whichever was changed, all three are read
// and saved together.
void frmProgress::settings_Changed()
{
    const Player* player = chosenPlayer();
    // The flag is tested first and the adult asked last, so filling the controls never brings up
    // the question.
    if (m_filling || !player || cboFluent->currentIndex() < 0 || !adultAllows())
        return;
    // Works on a copy, taken after the adult has agreed. m_players keeps the old settings until
    // the record has accepted the new ones.
    Player changed = *chosenPlayer();
    changed.fluencyThreshold = std::chrono::milliseconds(cboFluent->currentData().toLongLong());
    changed.showClock = chkShowClock->isChecked();
    changed.checkTimeLimit = chkCheckTimeLimit->isChecked();
    saveSettings(changed);
    loadClass(); // a child's threshold decides which of their facts are fluent
}

// The index comes from the page that was changed and picks out the operation. Only that
// operation's entry is altered: ticking 2 and 5 stores those two under its token, and clearing
// both removes the entry.
void frmProgress::tables_Changed(std::size_t operation)
{
    const Player* player = chosenPlayer();
    if (m_filling || !player || !adultAllows())
        return;
    Player changed = *chosenPlayer();
    const std::string token(allOperations()[operation].token);
    if (const TableSet ticked = fraTables[operation]->tables(); ticked.empty())
        changed.tables.erase(token); // none set: every table
    else
        changed.tables[token] = ticked;
    saveSettings(changed);
}

// Brings a whole grid into view when it gains the focus, whether by Tab or by code. Focus on
// another widget, or on none, is left to the scroll area.
void frmProgress::focus_Changed(QWidget* now)
{
    // The scroll area shows a grid's current cell only (its input focus); this comes first, and
    // that cell is then in view already. A grid taller than the view shows its end, then its cell.
    const auto grid = std::find(grdFacts.begin(), grdFacts.end(), now);
    if (grid == grdFacts.end())
        return;
    // In the coordinates of the scrolled content, which ensureVisible() expects; the grid's own
    // position is relative to its page.
    const QRect area((*grid)->mapTo(scrProgress->widget(), QPoint(0, 0)), (*grid)->size());
    const QPoint middle = area.topLeft() + QPoint(area.width() / 2, area.height() / 2);
    // Asks for the middle point with margins that reach the grid's edges. The margin is the larger
    // half when a side is odd: at a height of 301 the middle lies 150 down and the margin is 151,
    // so the last pixel is covered.
    scrProgress->ensureVisible(middle.x(), middle.y(), area.width() - area.width() / 2,
                               area.height() - area.height() / 2);
}

void frmProgress::btnPin_Click()
{
    m_adult.setOrChangePin(this);
    showPinCaption();
}

// Used when the button is made and again after the PIN dialog, since setting a PIN changes what
// the button offers.
void frmProgress::showPinCaption()
{
    btnPin->setText(m_adult.pinIsSet() ? tr("Change P&IN...") : tr("Set P&IN..."));
}

// Saves to the record first and updates the copies in memory only if that succeeds, so the window
// and the next drill do not run on settings that were not kept.
void frmProgress::saveSettings(const Player& player)
{
    if (!m_services.record->saveSettings(player)) {
        warn(tr("The settings could not be saved."));
        loadPlayers(player.id); // what the record holds, not what was asked of it
        return;
    }
    // The state's copy is what a drill goes by, for example for the clock, so it is replaced when
    // this is the one playing.
    if (m_services.state.CurrentPlayer.id == player.id)
        m_services.state.CurrentPlayer = player;
    *chosenPlayer() = player;
    showPlayer(); // a new threshold changes which facts are fluent, new tables which come back
}

// Asks where to save and writes the text, which the caller has made beforehand. Cancelling writes
// nothing. Both a refused path and a failed write come back as words, and these are shown to the
// adult.
void frmProgress::saveFile(const QString& title, const QString& fileName, const QString& filter,
                           const std::string& text)
{
    const std::optional<QString> path = m_prompts.askSaveFile(this, title, fileName, filter);
    if (!path)
        return;
    const QString record = QString::fromStdString(m_services.record->health().file);
    // Tested before writing: choosing the record's own file would replace every player's drills
    // with a report.
    std::optional<QString> error = refusedAsRecord(*path, record);
    if (!error)
        error = writeWholeFile(*path, text);
    if (error)
        warn(*error);
}

void frmProgress::btnSaveReport_Click()
{
    // The name and the report are both made before the dialog opens, so the pointer is no longer
    // needed if the players are loaded again meanwhile. For Ann the name offered is "Ann
    // progress.html".
    if (const Player* player = chosenPlayer()) {
        saveFile(tr("Save Report"), tr("%1 progress.html").arg(QString::fromStdString(player->name)),
                 tr("Web pages (*.html)"),
                 progressReport(*m_services.record, *player, m_services.wording, reportWeeks()));
    }
}

void frmProgress::btnExportCsv_Click()
{
    if (const Player* player = chosenPlayer()) {
        saveFile(tr("Export CSV"), tr("%1 answers.csv").arg(QString::fromStdString(player->name)),
                 tr("CSV files (*.csv)"), progressCsv(*m_services.record, *player));
    }
}

void frmProgress::btnExportFactsCsv_Click()
{
    if (const Player* player = chosenPlayer()) {
        saveFile(tr("Export Facts CSV"), tr("%1 facts.csv").arg(QString::fromStdString(player->name)),
                 tr("CSV files (*.csv)"), progressFactCsv(*m_services.record, *player));
    }
}

void frmProgress::btnClose_Click()
{
    forms().unload(this);
}

// Runs however the window is closed. Without a class there is no one to tell.
void frmProgress::Form_Unload()
{
    // What the adult changed reaches the class now, not at the next drill's end.
    if (m_services.classRoom)
        m_services.classRoom->share();
}

void frmProgress::btnClass_Click()
{
    if (!adultAllows())
        return;
    // Returns when the class window has been closed, so the reload below sees what was done in it.
    forms().showModal(FormNames::frmClass);
    reading<&frmProgress::reloadPlayers>(); // joining a class or a child changes the players
}

// Shows at the foot of the window how sharing stands. It runs as the window loads and at each
// change the runner reports.
void frmProgress::showClassStatus()
{
    const ShareRunner* runner = m_services.classRoom;
    // No runner, no state from it yet, and a state without a membership all come to the same: no
    // class, and the line is hidden.
    const std::optional<Membership> membership = runner && runner->state() ? runner->state()->membership : std::nullopt;
    lblClassStatus->setVisible(membership.has_value());
    if (!membership)
        return;
    // One line, two cases: after a failed share it says the folder could not be reached, otherwise
    // when this computer last shared. The words come from the class window, so both windows say
    // the same.
    lblClassStatus->setText(membership->lastShareFailed ? frmClass::unreachableText()
                                                        : frmClass::lastSharedText(*membership));
    // Said once a run as well, to the adult, who may not read the foot of the window; once the
    // window shows, so the message stands over it.
    if (m_services.classRoom->unreachableUntold()) {
        // Queued, so it runs once control is back in the event loop. Shown at once, the message
        // would hold up Form_Load(), which calls this method before it loads the players. Because
        // the call is tied to this window, it is dropped if the window goes first.
        QMetaObject::invokeMethod(
            this, [this] { m_services.messages.show(this, warningMessage(frmClass::unreachableText())); },
            Qt::QueuedConnection);
    }
}

void frmProgress::warn(const QString& text)
{
    m_services.messages.show(this, warningMessage(text));
}
