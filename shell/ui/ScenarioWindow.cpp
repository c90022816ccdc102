#include "shell/ui/ScenarioWindow.h"

#include "shell/AreaSummary.h"
#include "shell/DateText.h"
#include "shell/PrecipMaps.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MapViewer.h"
#include "shell/ui/TimeStepGuidance.h"
#include "shell/ui/Twips.h"
#include "shell/ui/UiSeams.h"

#include "graphs/GraphImage.h"
#include "graphs/SeriesExport.h"
#include "graphs/StormExport.h"
#include "graphs/ui/Graphs.h"
#include "model/Project.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/TextBoxFocus.h"
#include "platform/ui/TextLength.h"
#include "projectfile/schema/ProjectSchema.h"
#include "projectfile/writer/ProjectFileWriter.h"
#include "statistics/SeasonalPeakExport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rainmere::shell::ui {

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

void Fill(QComboBox* box, const std::vector<ListEntry>& entries, int index)
{
    const QSignalBlocker block(box);
    box->clear();
    for (const ListEntry& e : entries)
        box->addItem(Q(e.text), e.itemData);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : (box->count() > 0 ? 0 : -1));
}

QLabel* Named(QLabel* label, const char* name)
{
    label->setObjectName(name);
    return label;
}

// While a run is under way the windows are repainted between its blocks and links, and
// only the run's own Cancel button, the messages the run shows and scrolling take the
// user's input: a menu, a toolbar button, an editor, a scope or step changed, a window
// closed would change or unload the project the run's threads are reading (File New
// unloads the very window whose run is under way). The input is dropped, not queued for
// after the run.
class RunInputGuard : public QObject {
public:
    explicit RunInputGuard(QWidget* cancel) : cancel_(cancel) { qApp->installEventFilter(this); }
    ~RunInputGuard() override { qApp->removeEventFilter(this); }
    RunInputGuard(const RunInputGuard&) = delete;
    RunInputGuard& operator=(const RunInputGuard&) = delete;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            // A window the program closes itself; only the user's close is refused.
            if (!event->spontaneous())
                return false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            break;
        default:
            return false;
        }
        // Input reaches the window system's windows first and their widgets after: the
        // widget decides. Shortcuts reach actions, which belong to the windows behind.
        if (receiver->isWindowType())
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (widget == nullptr)
            return Refuse(event);
        if (widget == cancel_ || cancel_->isAncestorOf(widget))
            return false;
        // Scrolling only moves the view (the status frame may be below it): the wheel over a
        // scrolled area, passed up from the control under the pointer, and its scroll bars.
        if (qobject_cast<QScrollBar*>(widget) != nullptr)
            return false;
        if (event->type() == QEvent::Wheel) {
            auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
            if (area != nullptr && area->viewport() == widget)
                return false;
        }
        // A message of the run (a failure, the cancel's notice) is answered as usual.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && (modal == widget || modal->isAncestorOf(widget)))
            return false;
        return Refuse(event);
    }

private:
    static bool Refuse(QEvent* event)
    {
        event->ignore();
        return true;
    }
    QWidget* cancel_;
};

}  // namespace

// The statistics' status display on the window's status controls.
class ScenarioWindow::Status : public statistics::StatsDisplay {
public:
    explicit Status(ScenarioWindow& w) : w_(w) {}
    void SetStatusBarText(const std::string& text) override { w_.SetStatusBarText(text); }
    void SetStatusLabel(const std::string& text) override { w_.SetStatusLabel(text); }
    void SetToolsLabel(const std::string& text) override { w_.lblStatusTools_->setText(Q(text)); }
    void ShowToolsFrame(bool visible) override { w_.framStatusTools_->setVisible(visible); }
    void ShowStatusFrame(bool visible) override { w_.framStatus_->setVisible(visible); }
    void Refresh() override { w_.RefreshWindow(); }

private:
    ScenarioWindow& w_;
};

// The hydrograph window of the graph panel's two date boxes, as a save takes it.
class ScenarioWindow::PanelDates : public projectfile::GraphDateSource {
public:
    explicit PanelDates(const graphs::Graphs& panel) : panel_(panel) {}
    bool GetGraphDates(OleDate& GraphStartDate, OleDate& GraphEndDate) override
    {
        return panel_.GetGraphDates(GraphStartDate, GraphEndDate);
    }

private:
    const graphs::Graphs& panel_;
};

ScenarioWindow::ScenarioWindow(MainWindow& main)
    : main_(main), project_(main.project()),
      rules_(std::make_unique<ScenarioSettings>(main.project(), main.prompter(), main.store())),
      status_(std::make_unique<Status>(*this)),
      run_(std::make_unique<run::RunCommand>(main.project(), main.prompter(), *this))
{
    setObjectName("frmTimeseries");
    setWindowTitle("Rainmere - Continuous Simulation Model");
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("TabStripNav");
    tabs_->addTab(BuildLocationTab(), "Project Location");
    tabs_->addTab(BuildScenarioTab(), "Scenario");
    tabs_->addTab(BuildSimulateTab(), "Simulate");
    graphs_ = new graphs::Graphs(project_, main.prompter(), [this](std::int16_t n) { return run_->RunValues(n); });
    graphs_->UseExpansionView(Expansion());
    graphs_->UseImageFileDialog(
        [this] { return main_.seams().SaveImageFileName(this, main_.DialogFolder(), graphs::GraphImageFilter); });
    graphDates_ = std::make_unique<PanelDates>(*graphs_);
    tabs_->addTab(graphs_, "Graphs");
    tabs_->addTab(BuildToolsTab(), "Tools");
    // The tabs scroll where the main window's frame is smaller than they are, so that
    // every control stays reachable and the window never forces the main window past the
    // screen.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName("ScenarioScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(tabs_);
    (new QVBoxLayout(this))->addWidget(scroller);
    // The value boxes select their text on the focus so that typing replaces it; the
    // project's name, title and comments keep the cursor where the user puts it.
    for (QLineEdit* box : {txtScenario_[0], txtScenario_[1], txtLat_, txtLong_, txtSite_, txtStart_, txtEnd_,
                           txtNoTSEXTRANExport_, txtEXTRANSubbasinDate_})
        widgets::SelectAllOnFocus(*box);
    Load();
}

ScenarioWindow::~ScenarioWindow() = default;

QWidget* ScenarioWindow::BuildLocationTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* info = new QGroupBox("Project Information", page);
    auto* form = new QFormLayout(info);
    txtName_ = new QLineEdit(info);
    txtName_->setObjectName("TxtName");
    // Each box takes what the project file's field keeps.
    txtName_->setMaxLength(projectfile::ProjectTextSize("ProjInfo", "ProjectName"));
    txtTitle_ = new QLineEdit(info);
    txtTitle_->setObjectName("TxtTitle");
    txtTitle_->setMaxLength(projectfile::ProjectTextSize("ProjInfo", "AnalTitle"));
    txtComments_ = new QPlainTextEdit(info);
    txtComments_->setObjectName("TxtComments");
    widgets::LimitLength(*txtComments_, projectfile::ProjectTextSize("ProjInfo", "Comments"));
    form->addRow("Project Name", txtName_);
    form->addRow("Analysis Title", txtTitle_);
    form->addRow("Comments", txtComments_);
    connect(txtName_, &QLineEdit::editingFinished, this,
            [this] { project_.Settings.ProjectName = txtName_->text().toStdString(); });
    connect(txtTitle_, &QLineEdit::editingFinished, this,
            [this] { project_.Settings.AnalTitle = txtTitle_->text().toStdString(); });
    connect(txtComments_, &QPlainTextEdit::textChanged, this,
            [this] { project_.Settings.Comments = txtComments_->toPlainText().toStdString(); });
    grid->addWidget(info, 0, 0);

    auto* precip = new QGroupBox("Precipitation Data for Analysis", page);
    auto* p = new QVBoxLayout(precip);
    auto* source = new QGroupBox("Select Precipitation Data Set Type to Use in Analysis", precip);
    auto* s = new QVBoxLayout(source);
    optExtended_ = new QRadioButton("Extended Timeseries (Produces Most Accurate Results)", source);
    optStaData_ = new QRadioButton("Station Data - Uses Vuriraz Scaling Method", source);
    optUserData_ = new QRadioButton("User Precipitation Database (ZunUserData.mdb)", source);
    optExtended_->setObjectName("OptExtended");
    optStaData_->setObjectName("OptStaData");
    optUserData_->setObjectName("OptUserData");
    for (QRadioButton* b : {optExtended_, optStaData_, optUserData_})
        s->addWidget(b);
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the layout s belongs to its box
    connect(optExtended_, &QRadioButton::clicked, this, [this] {
        rules_->OptExtended_Click();
        ShowRules();
    });
    connect(optStaData_, &QRadioButton::clicked, this, [this] {
        rules_->OptStaData_Click();
        ShowRules();
    });
    connect(optUserData_, &QRadioButton::clicked, this, [this] {
        rules_->OptUserData_Click();
        ShowRules();
    });
    p->addWidget(source);
    chkDualClimate_ = new QCheckBox("Enable Separate Climate Inputs for Pre and Post Developed", precip);
    chkDualClimate_->setObjectName("chkDualClimate");
    connect(chkDualClimate_, &QCheckBox::toggled, this, [this](bool on) {
        rules_->chkDualClimate_Click(on);
        ShowRules();
    });
    p->addWidget(chkDualClimate_);
    framClimateRegion_ = new QGroupBox("Select Climate Region", precip);
    auto* r = new QVBoxLayout(framClimateRegion_);
    cmboClimeDefault_ = new QComboBox(framClimateRegion_);
    cmboClimeDefault_->setObjectName("CmboClimeDefault");
    lblSelectClimateRegion_ = new QLabel("(No Scaling Factor Req'd)", framClimateRegion_);
    r->addWidget(cmboClimeDefault_);
    r->addWidget(lblSelectClimateRegion_);
    connect(cmboClimeDefault_, &QComboBox::currentIndexChanged, this, [this](int i) {
        rules_->SelectClimate(i);
        ShowRules();
    });
    p->addWidget(framClimateRegion_);
    framClimateRegionPost_ = new QGroupBox("Select Post Developed Climate Region", precip);
    auto* rp = new QVBoxLayout(framClimateRegionPost_);
    cmboClimePost_ = new QComboBox(framClimateRegionPost_);
    cmboClimePost_->setObjectName("CmboClimePost");
    rp->addWidget(cmboClimePost_);
    connect(cmboClimePost_, &QComboBox::currentIndexChanged, this, [this](int i) {
        rules_->SelectClimatePost(i);
        ShowRules();
    });
    p->addWidget(framClimateRegionPost_);
    framPPTCalc_ = new QGroupBox(precip);
    framPPTCalc_->setObjectName("FramPPTCalc");
    auto* pc = new QFormLayout(framPPTCalc_);
    txtLat_ = new QLineEdit(framPPTCalc_);
    txtLat_->setObjectName("TxtLat");
    txtLat_->setMaxLength(9);
    txtLong_ = new QLineEdit(framPPTCalc_);
    txtLong_->setObjectName("TxtLong");
    txtLong_->setMaxLength(10);
    auto* gridload = new QPushButton("...", framPPTCalc_);
    gridload->setObjectName("CmdGridload");
    lblComputedPPT_ = Named(new QLabel(framPPTCalc_), "LblComputedPPT");
    lblPPTCalc_ = Named(new QLabel(framPPTCalc_), "LblPPTCalc");
    pc->addRow("Project Latitude (Decimal Degrees):", txtLat_);
    pc->addRow("Project Longitude (Decimal Degrees):", txtLong_);
    for (QLineEdit* box : {txtLat_, txtLong_}) {
        connect(box, &QLineEdit::editingFinished, this, [this, box] {
            // The label shows what the grid lookup left; the rule empties it for a new place.
            rules_->LblPPTCalc = lblPPTCalc_->text().toStdString();
            if (box == txtLat_)
                rules_->TxtLat_LostFocus(box->text().toStdString());
            else
                rules_->TxtLong_LostFocus(box->text().toStdString());
            box->setText(Q(box == txtLat_ ? rules_->TxtLat : rules_->TxtLong));
            lblPPTCalc_->setText(Q(rules_->LblPPTCalc));
        });
    }
    pc->addRow(lblComputedPPT_, lblPPTCalc_);
    pc->addRow(gridload);
    connect(gridload, &QPushButton::clicked, this, [this] {
        const GridLookupShown shown = CmdGridload_Click(project_.Settings, main_.prompter(),
                                                        txtLat_->text().toStdString(), txtLong_->text().toStdString());
        if (!shown.changed)
            return;
        // The rules hold what the window shows: every later redraw shows the lookup's values.
        rules_->LblPPTCalc = shown.LblPPTCalc;
        if (project_.Settings.TimeseriesExtended != 1) {
            rules_->TxtSite25yr24hr = shown.TxtSite25yr24hr;
            rules_->LblPPTScaleFact = shown.LblPPTScaleFact;
        }
        ShowRules();
    });
    p->addWidget(framPPTCalc_);
    framStaScaleData_ = new QGroupBox("Station Scale Factor Data ", precip);
    auto* sd = new QFormLayout(framStaScaleData_);
    txtSite_ = new QLineEdit(framStaScaleData_);
    txtSite_->setObjectName("TxtSite25yr24hr");
    txtSite_->setMaxLength(9);
    lblFile24hr25Yr_ = Named(new QLabel(framStaScaleData_), "LblFile24hr25Yr");
    lblPPTScaleFact_ = Named(new QLabel(framStaScaleData_), "LblPPTScaleFact");
    lblPPTScaleFact_->setToolTip("All precipitation values are scaled by this factor.");
    sd->addRow("Site 25-Year, 24-Hour (in)", txtSite_);
    sd->addRow("Station 25-Year, 24-Hour (in)", lblFile24hr25Yr_);
    sd->addRow("Scale Factor", lblPPTScaleFact_);
    connect(txtSite_, &QLineEdit::editingFinished, this, [this] {
        rules_->TxtSite25yr24hr_LostFocus(txtSite_->text().toStdString(), txtSite_->isModified());
        ShowRules();
    });
    p->addWidget(framStaScaleData_);
    auto* map = new QPushButton("Open Climate Region Map", precip);
    map->setObjectName("CmdClimateMap");
    connect(map, &QPushButton::clicked, this, [this] {
        OpenClimateMaps(main_, project_.Settings.TimeseriesExtended == 1, project_.Settings.ClimateMapKind);
    });
    p->addWidget(map);
    auto* stations = new QFormLayout;
    lblPrecipSta_ = Named(new QLabel(precip), "LblPrecipSta");
    lblEvapSta_ = Named(new QLabel(precip), "LblEvapSta");
    lblPPTSpan_ = Named(new QLabel(precip), "LblPPTSpan");
    lblEvapSpan_ = Named(new QLabel(precip), "LblEvapSpan");
    stations->addRow("Precipitation Station:", lblPrecipSta_);
    stations->addRow("Period of Record:", lblPPTSpan_);
    stations->addRow("Evaporation Station:", lblEvapSta_);
    stations->addRow("Period of Record:", lblEvapSpan_);
    p->addLayout(stations);
    p->addStretch();
    grid->addWidget(precip, 0, 1);
    return page;
}

QWidget* ScenarioWindow::BuildScenarioTab()
{
    auto* page = new QWidget;
    auto* box = new QGroupBox("Scenarios", page);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Open Schematic", box), 0, 2);
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<std::int16_t>(i + 1);
        txtScenario_[i] = new QLineEdit(box);
        txtScenario_[i]->setObjectName(QString("txtScenario%1").arg(n));
        txtScenario_[i]->setMaxLength(projectfile::ProjectTextSize("Scenarios", "ScenarioName"));
        connect(txtScenario_[i], &QLineEdit::textChanged, this,
                [this, n](const QString& t) { project_.ProjectScenarios(n).ScenarioName = t.toStdString(); });
        auto* schematic = new QPushButton(n == 1 ? "Predeveloped" : "Post Developed", box);
        schematic->setObjectName(n == 1 ? "cmdSchematicPre" : "cmdSchematicPost");
        connect(schematic, &QPushButton::clicked, this, [this, n] { ShowNetworkEditor(n); });
        grid->addWidget(new QLabel(QString("Scenario %1").arg(n), box), n, 0);
        grid->addWidget(txtScenario_[i], n, 1);
        grid->addWidget(schematic, n, 2);
    }
    grid->addWidget(new QLabel("(Define Watershed Layout by Clicking the Open Schematic Button for the Scenario of "
                               "Interest)",
                               box),
                    3, 0, 1, 3);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

QWidget* ScenarioWindow::BuildSimulateTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* step = new QGroupBox("Computational Timestep", page);
    auto* sl = new QVBoxLayout(step);
    cmboTS_ = new QComboBox(step);
    cmboTS_->setObjectName("cmboTS");
    sl->addWidget(cmboTS_);
    sl->addWidget(new QLabel("Time Step Guidance", step));
    sl->addWidget(NewTimeStepGuidance("PicTimeStepGuidance", step), 0, Qt::AlignLeft);
    connect(cmboTS_, &QComboBox::currentIndexChanged, this, [this](int i) {
        rules_->SelectTimeStep(i);
        ShowRules();
    });
    grid->addWidget(step, 0, 0);

    auto* selected = new QGroupBox("Selected Precipitation and Evaporation for Simulation:", page);
    auto* se = new QVBoxLayout(selected);
    se->addWidget(new QLabel("Input:  ZunRegions.mdb", selected));
    lblPrecipDescript_ = Named(new QLabel(selected), "LblPrecipDescript");
    lblEvapDescript_ = Named(new QLabel(selected), "LblEvapDescript");
    se->addWidget(lblPrecipDescript_);
    se->addWidget(lblEvapDescript_);
    se->addStretch(1);
    grid->addWidget(selected, 0, 1);

    auto* span = new QGroupBox("Simulation Time Span", page);
    auto* sp = new QGridLayout(span);
    txtStart_ = new QLineEdit(span);
    txtStart_->setObjectName("TxtStart");
    txtEnd_ = new QLineEdit(span);
    txtEnd_->setObjectName("TxtEnd");
    // Digits only, but no input mask: a mask holds back the edit-finished signal of an
    // emptied or part-typed box, which then is never validated; every string of up to four
    // digits is acceptable here, and the rules decide what it means.
    for (QLineEdit* e : {txtStart_, txtEnd_}) {
        e->setMaxLength(4);
        e->setMaximumWidth(80);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), e));
    }
    lblNoSimDays_ = Named(new QLabel("(xx Days)", span), "LblNoSimDays");
    lblFileStart_ = Named(new QLabel(span), "LblFileStart");
    lblFileEnd_ = Named(new QLabel(span), "LblFileEnd");
    sp->addWidget(new QLabel("Start Date: 10/01/", span), 0, 0);
    sp->addWidget(txtStart_, 0, 1);
    sp->addWidget(new QLabel("End Date: 10/01/", span), 1, 0);
    sp->addWidget(txtEnd_, 1, 1);
    sp->addWidget(lblNoSimDays_, 2, 0, 1, 2);
    sp->addWidget(new QLabel("File Limits", span), 0, 2);
    sp->addWidget(lblFileStart_, 1, 2);
    sp->addWidget(lblFileEnd_, 2, 2);
    sp->addWidget(new QLabel("(For Preliminary or Test Runs, Shorten the End Date to Reduce the Computation Time, "
                             "e.g. 10/1/1996)",
                             span),
                  3, 0, 1, 3);
    // Qt reports the end of an edit (Enter, or a changed box left); the rule also runs
    // whenever the focus leaves a year box unchanged (eventFilter). It gives the same
    // result when run twice.
    connect(txtStart_, &QLineEdit::editingFinished, this, [this] { LeaveYearBox(true); });
    connect(txtEnd_, &QLineEdit::editingFinished, this, [this] { LeaveYearBox(false); });
    txtStart_->installEventFilter(this);
    txtEnd_->installEventFilter(this);
    grid->addWidget(span, 1, 0, 1, 2);

    framStatus_ = new QGroupBox("Status", page);
    framStatus_->setObjectName("FramStatus");
    auto* st = new QVBoxLayout(framStatus_);
    progressRun_ = new QProgressBar(framStatus_);
    progressRun_->setObjectName("ProgressRun");
    progressRun_->setFormat("%v");
    lblStatus_ = Named(new QLabel(framStatus_), "LblStatus");
    cmdCancel_ = new QPushButton("Cancel", framStatus_);
    cmdCancel_->setObjectName("CmdCancelRun");
    // Live only while a run can still be cancelled (its runoff and routing).
    cmdCancel_->setEnabled(false);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cancel_ = true; });
    st->addWidget(progressRun_);
    st->addWidget(lblStatus_);
    st->addWidget(cmdCancel_);
    framStatus_->hide();
    grid->addWidget(framStatus_, 2, 0, 1, 2);

    auto* route = new QGroupBox("Compute Runoff and Route Through Network", page);
    route->setObjectName("FrameRoute");
    auto* rl = new QVBoxLayout(route);
    optStatsComplyOnly_ = new QRadioButton("Compute Stats for Compliance Subbasin/LinkOnly", route);
    optStatsComplyOnly_->setObjectName("OptStatsComplyOnly");
    optStatsAll_ = new QRadioButton("Compute Stats for All Subbasins/Links in Network", route);
    optStatsAll_->setObjectName("OptStatsAll");
    optStatsComplyOnly_->setChecked(true);
    for (QRadioButton* b : {optStatsComplyOnly_, optStatsAll_}) {
        rl->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this] { rules_->OptStats_Click(); });
    }
    cmdRoute_ = new QPushButton("Route", route);
    cmdRoute_->setObjectName("CmdRoute");
    connect(cmdRoute_, &QPushButton::clicked, this, &ScenarioWindow::CmdRoute_Click);
    rl->addWidget(cmdRoute_);
    grid->addWidget(route, 3, 0);

    auto* areas = new QGroupBox("Predevelopment/Post Development Area Summary", page);
    auto* al = new QGridLayout(areas);
    const char* const rows[3] = {"Total Subbasin Area (ac)",
                                 "Area of Links That Include Precipitation/Evaporation (ac)", "Total (ac)"};
    const char* const names[3] = {"Subbasin", "Link", "Total"};
    al->addWidget(new QLabel("Predeveloped", areas), 0, 1);
    al->addWidget(new QLabel("Post Developed", areas), 0, 2);
    for (int r = 0; r < 3; ++r) {
        al->addWidget(new QLabel(rows[r], areas), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            areaLabels_[c][r] = new QLabel("0.000", areas);
            areaLabels_[c][r]->setObjectName(QString("lblArea%1%2").arg(c == 0 ? "Pre" : "Post", names[r]));
            al->addWidget(areaLabels_[c][r], r + 1, c + 1);
        }
    }
    for (QLabel* total : {areaLabels_[0][2], areaLabels_[1][2]}) {
        QFont bold = total->font();
        bold.setBold(true);
        total->setFont(bold);
    }
    grid->addWidget(areas, 3, 1);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* ScenarioWindow::BuildToolsTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* hspf = new QGroupBox("HSPF Runoff Parameters and Parameter Region", page);
    auto* hl = new QVBoxLayout(hspf);
    cmboROParm_ = new QComboBox(hspf);
    cmboROParm_->setObjectName("CmboROParm");
    connect(cmboROParm_, &QComboBox::currentIndexChanged, this, [this](int i) {
        rules_->SelectParameterRegion(i);
        ShowRules();
    });
    auto* map = new QPushButton("View Map of HSPF Parameter Regions", hspf);
    map->setEnabled(false);
    hl->addWidget(cmboROParm_);
    hl->addWidget(map);
    auto* edit = new QHBoxLayout;
    auto* cmdHSPFParms = new QPushButton("Edit HSPF Parameters", hspf);
    cmdHSPFParms->setObjectName("CmdHSPFParms");
    connect(cmdHSPFParms, &QPushButton::clicked, this, [this] {
        if (OpenHSPFParms)
            OpenHSPFParms();
    });
    edit->addWidget(cmdHSPFParms);
    edit->addStretch(1);
    hl->addLayout(edit);
    grid->addWidget(hspf, 0, 0);

    framStatusTools_ = new QGroupBox("Status", page);
    framStatusTools_->setObjectName("FramStatusTools");
    lblStatusTools_ = Named(new QLabel("Computing...", framStatusTools_), "LblStatusTools");
    (new QVBoxLayout(framStatusTools_))->addWidget(lblStatusTools_);
    framStatusTools_->hide();
    grid->addWidget(framStatusTools_, 0, 1);

    auto* exportTs = new QGroupBox("Export Simulated Timeseries to ASCII File", page);
    auto* el = new QVBoxLayout(exportTs);
    cmboScenarioExport_ = new QComboBox(exportTs);
    cmboScenarioExport_->setObjectName("cmboScenarioExport");
    el->addWidget(cmboScenarioExport_);
    auto* options = new QHBoxLayout;
    auto* frequency = new QGroupBox("Output Frequency", exportTs);
    auto* fl = new QVBoxLayout(frequency);
    const char* const steps[5] = {"TS", "Hourly", "Daily", "Monthly", "Yearly"};
    for (int i = 0; i < 5; ++i) {
        optExportFreq_[i] = new QRadioButton(steps[i], frequency);
        optExportFreq_[i]->setObjectName(QString("OptExportFreq%1").arg(i));
        fl->addWidget(optExportFreq_[i]);
    }
    optExportFreq_[0]->hide();
    optExportFreq_[1]->setChecked(true);
    auto* display = new QGroupBox("Display:", exportTs);
    auto* dl = new QVBoxLayout(display);
    optMax_ = new QRadioButton("Maximum", display);
    optMin_ = new QRadioButton("Minimum", display);
    optAverage_ = new QRadioButton("Average", display);
    optMax_->setObjectName("OptMax");
    optMin_->setObjectName("OptMin");
    optAverage_->setObjectName("OptAverage");
    optMax_->setChecked(true);
    for (QRadioButton* b : {optMax_, optMin_, optAverage_})
        dl->addWidget(b);
    options->addWidget(frequency);
    options->addWidget(display);
    el->addLayout(options);
    auto* exportQ = new QPushButton("Export", exportTs);
    exportQ->setObjectName("CmdExportQ");
    connect(exportQ, &QPushButton::clicked, this, &ScenarioWindow::CmdExportQ_Click);
    el->addWidget(exportQ);
    grid->addWidget(exportTs, 1, 0);

    auto* storms = new QGroupBox("Export Storm Hydrographs", page);
    auto* sl = new QVBoxLayout(storms);
    auto* length = new QFormLayout;
    txtNoTSEXTRANExport_ = new QLineEdit("7", storms);
    txtNoTSEXTRANExport_->setObjectName("txtNoTSEXTRANExport");
    txtNoTSEXTRANExport_->setMaximumWidth(80);
    length->addRow("Hydrograph Length in Days (100 maximum)", txtNoTSEXTRANExport_);
    sl->addLayout(length);
    auto* all = new QGroupBox("Export Hydrographs at all Subbasins and Links", storms);
    auto* al = new QVBoxLayout(all);
    al->addWidget(new QLabel("Select Subbasin/Link Stats to Determine Storm Dates", all));
    cmboExtranSubLinkDates_ = new QComboBox(all);
    cmboExtranSubLinkDates_->setObjectName("cmboExtranSubLinkDates");
    al->addWidget(cmboExtranSubLinkDates_);
    auto* exportAll = new QPushButton("Export", all);
    exportAll->setObjectName("cmdExportAllHydrographs");
    al->addWidget(exportAll, 0, Qt::AlignLeft);
    sl->addWidget(all);
    auto* single = new QGroupBox("Export Flood Hydrograph for Selected Date", storms);
    auto* ol = new QVBoxLayout(single);
    cmboEXTRANObject_ = new QComboBox(single);
    cmboEXTRANObject_->setObjectName("cmboEXTRANObject");
    ol->addWidget(cmboEXTRANObject_);
    txtEXTRANSubbasinDate_ = new QLineEdit("02/09/1996 12:00", single);
    txtEXTRANSubbasinDate_->setObjectName("txtEXTRANSubbasinDate");
    txtEXTRANSubbasinDate_->setMaximumWidth(160);
    ol->addWidget(txtEXTRANSubbasinDate_);
    auto* exportSingle = new QPushButton("Export", single);
    exportSingle->setObjectName("cmdExportSingleSubbasin");
    ol->addWidget(exportSingle, 0, Qt::AlignLeft);
    sl->addWidget(single);
    connect(txtNoTSEXTRANExport_, &QLineEdit::editingFinished, this, &ScenarioWindow::LeaveStormLengthBox);
    connect(txtEXTRANSubbasinDate_, &QLineEdit::editingFinished, this, &ScenarioWindow::LeaveStormDateBox);
    connect(exportAll, &QPushButton::clicked, this, &ScenarioWindow::cmdExportAllHydrographs_Click);
    connect(exportSingle, &QPushButton::clicked, this, &ScenarioWindow::cmdExportSingleSubbasin_Click);
    grid->addWidget(storms, 1, 1);
    grid->setRowStretch(2, 1);
    BuildSeasonWetlandFrames(page, grid);
    return page;
}

// "Wetland Inflow Analysis" and "Seasonal Flow Frequency and Duration Settings", the last
// row of the Tools tab.
void ScenarioWindow::BuildSeasonWetlandFrames(QWidget* page, QGridLayout* grid)
{
    auto row = [](QGroupBox* frame, QVBoxLayout* layout, const char* caption, const char* name) {
        auto* line = new QHBoxLayout;
        auto* button = new QPushButton(caption, frame);
        button->setObjectName(name);
        line->addWidget(button);
        line->addStretch(1);
        layout->addLayout(line);
        return button;
    };
    auto* wetland = new QGroupBox("Wetland Inflow Analysis", page);
    auto* wl = new QVBoxLayout(wetland);
    connect(row(wetland, wl, "Wetland Inflow Statistical Analysis Input", "cmdWLHydroperiod"), &QPushButton::clicked,
            this, [this] {
                if (OpenWetlandHydroperiod)
                    OpenWetlandHydroperiod();
            });
    wl->addStretch(1);
    auto* seasons = new QGroupBox("Seasonal Flow Frequency and Duration Settings", page);
    auto* sl = new QVBoxLayout(seasons);
    connect(row(seasons, sl, "Seasonal Frequency and Duration Input", "cmdSeasonalFrqDur"), &QPushButton::clicked, this,
            [this] {
                if (OpenSeasonalFrqDur)
                    OpenSeasonalFrqDur();
            });
    connect(row(seasons, sl, "Export Seasonal Peak Flow and Antecedent Rainfall", "cmdExportPeakPPT"),
            &QPushButton::clicked, this, &ScenarioWindow::cmdExportPeakPPT_Click);
    grid->addWidget(wetland, 2, 0);
    grid->addWidget(seasons, 2, 1);
    grid->setRowStretch(2, 0);
    grid->setRowStretch(3, 1);
}

void ScenarioWindow::ShowToolsComputing()
{
    framStatusTools_->show();
    lblStatusTools_->setText("Computing...");
    QApplication::processEvents();
}

void ScenarioWindow::ShowToolsStatus(const std::string& text)
{
    lblStatusTools_->setText(Q(text));
    framStatusTools_->setVisible(!text.empty());
    if (text.empty())
        return;
    if (QLayout* l = framStatusTools_->parentWidget()->layout())
        l->activate();
    framStatusTools_->repaint();
}

void ScenarioWindow::cmdExportPeakPPT_Click()
{
    ShowToolsComputing();
    const statistics::PeakTable table =
        statistics::SeasonalPeakRows(project_, {run_->RunValues(1), run_->RunValues(2)});
    framStatusTools_->hide();
    if (!table.error.empty()) {
        main_.prompter().Show(table.error, "Export Error", prompt::Icon::Critical);
        return;
    }
    const auto file =
        main_.seams().SaveFileName(this, main_.DialogFolder(), "SeasonalPeaks.csv", "CSV (Comma Delimited) (*.csv)");
    if (!file)
        return;
    const statistics::PeakExportResult r = statistics::WriteSeasonalPeakTable(table, *file);
    if (!r.error.empty())
        main_.prompter().Show(r.error, "Export Error", prompt::Icon::Critical);
}

void ScenarioWindow::ShowRules()
{
    const ScenarioSettings& r = *rules_;
    const ProjectSettings& s = project_.Settings;
    {
        const QSignalBlocker a(optExtended_), b(optStaData_), c(optUserData_), d(chkDualClimate_);
        optExtended_->setChecked(r.SelectedSource == ScenarioSettings::Source::Extended);
        optStaData_->setChecked(r.SelectedSource == ScenarioSettings::Source::Station);
        optUserData_->setChecked(r.SelectedSource == ScenarioSettings::Source::User);
        chkDualClimate_->setVisible(r.chkDualClimateVisible);
        chkDualClimate_->setChecked(r.chkDualClimateTicked);
    }
    framClimateRegion_->setTitle(Q(r.framClimateRegionCaption));
    Fill(cmboClimeDefault_, r.ClimateList, r.ClimateListIndex);
    cmboClimeDefault_->setToolTip(Q(r.CmboClimeDefaultToolTip));
    lblSelectClimateRegion_->setVisible(r.LblSelectClimateRegionVisible);
    framClimateRegionPost_->setVisible(r.FramClimateRegionPostVisible);
    Fill(cmboClimePost_, r.ClimatePostList, r.ClimatePostListIndex);
    if (r.ClimatePostListIndex < 0) {
        // No region of the list is the stored one: none is shown as chosen, and picking
        // the first entry is a change the box reports.
        const QSignalBlocker block(cmboClimePost_);
        cmboClimePost_->setCurrentIndex(-1);
    }
    framStaScaleData_->setVisible(r.FramStaScaleDataVisible);
    // The site value and the station value, with their captions, go for a station region
    // whose own value is the factor.
    for (QWidget* field : {static_cast<QWidget*>(txtSite_), static_cast<QWidget*>(lblFile24hr25Yr_)}) {
        field->setVisible(r.SiteControlsVisible);
        if (auto* form = qobject_cast<QFormLayout*>(framStaScaleData_->layout()))
            if (QWidget* caption = form->labelForField(field))
                caption->setVisible(r.SiteControlsVisible);
    }
    txtSite_->setText(Q(r.TxtSite25yr24hr));
    lblFile24hr25Yr_->setText(Q(r.LblFile24hr25Yr));
    lblPPTScaleFact_->setText(Q(r.LblPPTScaleFact));
    framPPTCalc_->setVisible(r.SiteControlsVisible);
    framPPTCalc_->setTitle(Q(r.FramPPTCalcCaption));
    lblComputedPPT_->setText(Q(r.LblComputedPPT));
    lblPPTCalc_->setText(Q(r.LblPPTCalc));
    txtLat_->setText(QString::number(s.GridloadLat, 'f', 4));
    txtLong_->setText(QString::number(s.GridloadLong, 'f', 4));
    lblPrecipSta_->setText(Q(r.LblPrecipSta));
    lblEvapSta_->setText(Q(r.LblEvapSta));
    lblPPTSpan_->setText(Q(r.LblPPTSpan));
    lblEvapSpan_->setText(Q(r.LblEvapSpan));
    lblPrecipDescript_->setText(Q(r.LblPrecipSta));
    lblEvapDescript_->setText(Q(r.LblEvapSta));
    Fill(cmboTS_, r.TimeStepList, r.TimeStepListIndex);
    txtStart_->setText(Q(r.TxtStart));
    txtEnd_->setText(Q(r.TxtEnd));
    lblNoSimDays_->setText(Q(r.LblNoSimDays.text));
    lblNoSimDays_->setStyleSheet(r.LblNoSimDays.red ? "color: red" : "");
    lblFileStart_->setText(Q(r.LblFileStart));
    lblFileEnd_->setText(Q(r.LblFileEnd));
    {
        const QSignalBlocker block(cmboROParm_);
        cmboROParm_->clear();
        for (const std::string& name : r.ParameterRegionList)
            cmboROParm_->addItem(Q(name));
        cmboROParm_->setCurrentIndex(r.ParameterRegionListIndex);
    }
    (void)s;
}

void ScenarioWindow::Load()
{
    ProjectSettings& s = project_.Settings;
    rules_->Load();
    const std::int16_t reportUptoDate = s.ReportUptoDate;
    {
        const QSignalBlocker a(txtScenario_[0]), b(txtScenario_[1]);
        for (int i = 0; i < 2; ++i)
            txtScenario_[i]->setText(Q(project_.ProjectScenarios(static_cast<std::int16_t>(i + 1)).ScenarioName));
    }
    ShowRules();
    LoadScenarioExportList();
    LoadExtranLists();
    txtEXTRANSubbasinDate_->setText(Q(rules_->txtEXTRANSubbasinDate));
    txtNoTSEXTRANExport_->setText(Q(rules_->txtNoTSEXTRANExport));
    if (s.GraphType == graphs::Hydrographs)
        s.GraphType = graphs::FlowDuration;
    std::int16_t type = s.GraphType;
    graphs_->SetGraphOpt(type);
    graphs_->SetPreDevList(type);
    graphs_->SetPostDevList(type);
    ComplianceResults& c = project_.ComplianceResults;
    graphs_->SetSelectedLinkSub(c.DCSubLinkIDPre, c.DCSubLinkIDPost, c.DCLinkSubIOPre, c.DCLinkSubIOPost);
    graphs_->SetComplianceChecks(s.ShowFlowComplianceFlag, s.ShowLIDComplianceFlag);
    graphs_->CmdGraphDraw_Click();
    {
        const QSignalBlocker a(txtName_), b(txtTitle_), c2(txtComments_);
        txtName_->setText(Q(s.ProjectName));
        txtTitle_->setText(Q(s.AnalTitle));
        txtComments_->setPlainText(Q(s.Comments));
    }
    PrePostAreaCompute();
    s.ReportUptoDate = reportUptoDate;
}

void ScenarioWindow::ShowTab(int tab)
{
    tabs_->setCurrentIndex(tab);
    setFocus();
}

void ScenarioWindow::FocusTabStrip()
{
    tabs_->setFocus();
}

void ScenarioWindow::FocusGraphs()
{
    graphs_->setFocus();
}

projectfile::GraphDateSource* ScenarioWindow::GraphDates()
{
    return graphDates_.get();
}

void ScenarioWindow::PrePostAreaCompute()
{
    const AreaSummaryView v = shell::PrePostAreaCompute(project_);
    for (int c = 0; c < 2; ++c) {
        areaLabels_[c][0]->setText(Q(v.subbasin[c]));
        areaLabels_[c][1]->setText(Q(v.facility[c]));
        areaLabels_[c][2]->setText(Q(v.total[c]));
        areaLabels_[c][2]->setStyleSheet(v.totalsRed ? "color: red" : "");
    }
}

void ScenarioWindow::LeaveYearBox(bool start)
{
    QLineEdit* box = start ? txtStart_ : txtEnd_;
    const std::string text = box->text().trimmed().toStdString();
    if (start)
        rules_->TxtStart_LostFocus(text);
    else
        rules_->TxtEnd_LostFocus(text);
    ShowRules();
}

bool ScenarioWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Only a move to another control leaves the box; another window or a menu taking the
    // focus does not.
    if (e->type() == QEvent::FocusOut && (watched == txtStart_ || watched == txtEnd_)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            LeaveYearBox(watched == txtStart_);
    }
    return QWidget::eventFilter(watched, e);
}

bool ScenarioWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        PrePostAreaCompute();
    return QWidget::event(e);
}

void ScenarioWindow::CmdRoute_Click()
{
    if (run_->Running())
        return;
    const int i = cmboTS_->currentIndex();
    const auto& steps = rules_->TimeStepList;
    if (i < 0 || i >= static_cast<int>(steps.size()))
        return;
    // A year box still being edited (Route pressed from the keyboard, or by a program) is
    // left now, as a click on Route leaves it: its rule runs before the run and not after
    // it, where it would mark the fresh results out of date. A year typed in a box of an
    // inactive window gets its rule here, so that the run covers the period shown.
    if (txtStart_->hasFocus() || txtEnd_->hasFocus())
        cmdRoute_->setFocus(Qt::OtherFocusReason);
    if (txtStart_->text().trimmed().toStdString() != rules_->TxtStart)
        LeaveYearBox(true);
    if (txtEnd_->text().trimmed().toStdString() != rules_->TxtEnd)
        LeaveYearBox(false);
    cancel_ = false;
    cmdRoute_->setEnabled(false);
    {
        const RunInputGuard guard(cmdCancel_);
        run_->Route(run::RunOptions{steps[static_cast<std::size_t>(i)].itemData, optStatsAll_->isChecked()});
    }
    cmdCancel_->setEnabled(false);
    cmdRoute_->setEnabled(true);
    cancel_ = false;
    PrePostAreaCompute();
}

void ScenarioWindow::SetCancelEnabled(bool enabled)
{
    cmdCancel_->setEnabled(enabled);
}

void ScenarioWindow::ShowStatusFrame()
{
    framStatus_->show();
    // The keys reach only Cancel while a run goes: it takes the focus, so that the space
    // key presses it.
    if (run_->Running() && cmdCancel_->isEnabled())
        cmdCancel_->setFocus(Qt::OtherFocusReason);
}

void ScenarioWindow::HideStatusFrame()
{
    framStatus_->hide();
}

void ScenarioWindow::SetStatusLabel(const std::string& text)
{
    lblStatus_->setText(Q(text));
    lblStatus_->repaint();
}

void ScenarioWindow::SetStatusBarText(const std::string& text)
{
    main_.SetStatusText(1, Q(text));
}

void ScenarioWindow::ShowProgress(int minimum, int maximum, int value)
{
    progressRun_->setRange(minimum, maximum);
    progressRun_->setValue(value);
    progressRun_->show();
}

void ScenarioWindow::SetProgressValue(int value)
{
    progressRun_->setValue(value);
}

void ScenarioWindow::ShowSubbasinAreaPage()
{
    tabs_->setCurrentIndex(1);
}

void ScenarioWindow::RefreshWindow()
{
    // Keeps the windows painted and the Cancel button live; Route itself is disabled (and
    // refused by the run) until the run has ended.
    QApplication::processEvents();
}

QSize ScenarioWindow::sizeHint() const
{
    const QMargins m = layout()->contentsMargins();
    return tabs_->sizeHint() + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void ScenarioWindow::ShowNetworkEditor(std::int16_t scenarioNo)
{
    NetworkView* editor = main_.NetworkEditor(scenarioNo);
    if (!editor)
        return;
    // A new editor opens at the main window's corner; one that is open already only
    // comes to the front, where the user left it.
    const QPoint corner = main_.frameGeometry().topLeft();
    editor->SetOpenPosition(corner.x() * TwipsPerPixel, corner.y() * TwipsPerPixel);
    QWidget* w = editor->Widget();
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

void ScenarioWindow::LoadScenarioExportList()
{
    exportEntries_ = LoadcmboScenarioExport(project_);
    Fill(cmboScenarioExport_, exportEntries_, 0);
    const ExportStepOption step = ExportStepOptionFor(project_.Settings.DELT60);
    if (!step.tsVisible && optExportFreq_[0]->isChecked())
        optExportFreq_[1]->setChecked(true);
    optExportFreq_[0]->setVisible(step.tsVisible);
    optExportFreq_[0]->setText(Q(step.tsCaption));
}

void ScenarioWindow::CmdExportQ_Click()
{
    const int i = cmboScenarioExport_->currentIndex();
    const auto request = i >= 0 && i < static_cast<int>(exportEntries_.size())
                             ? graphs::ExportRequestOf(exportEntries_[static_cast<std::size_t>(i)])
                             : std::nullopt;
    if (!request) {
        main_.prompter().Show(graphs::NoExportEntryText, "Export Error", prompt::Icon::Critical);
        return;
    }
    const auto file = main_.seams().SaveFileName(this, main_.DialogFolder(), "Export.plt", SeriesExportFilter);
    if (!file)
        return;
    const simulation::RunoffRunValues& run = run_->RunValues(request->scenarioNo);
    if (!graphs::ExpandLinkForExport(project_, main_.prompter(), Expansion(), run, request->scenarioNo, request->id))
        return;
    auto frequency = graphs::ExportFrequency::Hourly;
    for (int f = 0; f < 5; ++f)
        if (optExportFreq_[f]->isChecked())
            frequency = static_cast<graphs::ExportFrequency>(f);
    const graphs::ExportValue value = optMin_->isChecked()       ? graphs::ExportValue::Minimum
                                      : optAverage_->isChecked() ? graphs::ExportValue::Average
                                                                 : graphs::ExportValue::Maximum;
    ShowToolsComputing();
    const graphs::ExportResult r = graphs::ExportTimeSeries(project_, *request, run, frequency, value, *file);
    framStatusTools_->hide();
    if (!r.error.empty())
        main_.prompter().Show(r.error, "Export Error", prompt::Icon::Critical);
}

void ScenarioWindow::LoadExtranLists()
{
    LoadcmboEXTRANObject();
    LoadcmboExtranSubLinkDates();
}

void ScenarioWindow::LoadcmboEXTRANObject()
{
    extranObjectEntries_ = LoadExportComboBoxes(project_, 1);
    Fill(cmboEXTRANObject_, extranObjectEntries_, 0);
}

void ScenarioWindow::LoadcmboExtranSubLinkDates()
{
    extranDateEntries_ = LoadExportComboBoxes(project_, 2);
    Fill(cmboExtranSubLinkDates_, extranDateEntries_, 0);
}

namespace {

const ListEntry* Selected(const QComboBox* list, const std::vector<ListEntry>& entries)
{
    const int i = list->currentIndex();
    return i >= 0 && i < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

void ScenarioWindow::LeaveStormLengthBox()
{
    rules_->txtNoTSEXTRANExport_LostFocus(txtNoTSEXTRANExport_->text().toStdString());
    txtNoTSEXTRANExport_->setText(Q(rules_->txtNoTSEXTRANExport));
}

void ScenarioWindow::LeaveStormDateBox()
{
    rules_->txtEXTRANSubbasinDate_LostFocus(txtEXTRANSubbasinDate_->text().toStdString());
    txtEXTRANSubbasinDate_->setText(Q(rules_->txtEXTRANSubbasinDate));
}

void ScenarioWindow::RunStormExport(const std::function<void(const graphs::StormExportSource&)>& exportFiles)
{
    // A button pressed while a box is being edited: the box's rule first, as on leaving it.
    LeaveStormLengthBox();
    LeaveStormDateBox();
    graphs::StormExportSource source;
    source.runValues = [this](std::int16_t n) -> const simulation::RunoffRunValues& { return run_->RunValues(n); };
    source.expansion = &Expansion();
    source.chooseFile = [this]() -> std::optional<std::filesystem::path> {
        const auto file = main_.seams().SaveFileName(this, main_.DialogFolder(), "Storms.dat", StormExportFilter);
        if (!file)
            return std::nullopt;
        ShowToolsComputing();
        return std::filesystem::path(*file);
    };
    exportFiles(source);
    framStatusTools_->hide();
}

void ScenarioWindow::cmdExportAllHydrographs_Click()
{
    RunStormExport([this](const graphs::StormExportSource& source) {
        graphs::ExportAllHydrographs(project_, main_.prompter(), source,
                                     Selected(cmboExtranSubLinkDates_, extranDateEntries_),
                                     rules_->txtNoTSEXTRANExport);
    });
}

void ScenarioWindow::cmdExportSingleSubbasin_Click()
{
    RunStormExport([this](const graphs::StormExportSource& source) {
        graphs::ExportFloodHydrograph(project_, main_.prompter(), source,
                                      Selected(cmboEXTRANObject_, extranObjectEntries_), rules_->txtNoTSEXTRANExport,
                                      rules_->txtEXTRANSubbasinDate);
    });
}

void ScenarioWindow::ShowComplianceGraph(const run::ComplianceGraph& graph)
{
    tabs_->setCurrentIndex(3);
    std::int16_t type = graph.GraphType;
    graphs_->SetPreDevList(type);
    graphs_->SetPostDevList(type);
    graphs_->SetGraphOpt(type);
    std::string pre = graph.PreId, post = graph.PostId;
    std::int16_t a = graph.PreSeries, b = graph.PostSeries;
    graphs_->SetSelectedLinkSub(pre, post, a, b);
    if (graph.draw)
        graphs_->CmdGraphDraw_Click();
}

statistics::StatsDisplay& ScenarioWindow::StatsStatus()
{
    return *status_;
}

}  // namespace rainmere::shell::ui
