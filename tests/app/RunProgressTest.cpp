// Progress and Cancel of a run on several threads, through the program as `main` starts it
// (the scenario window's status frame, its bar ProgressRun, its label LblStatus and its
// Cancel button CmdCancelRun, the real LIB/): a project whose runoff and routing each take
// several refreshes at 15-minute steps, both scenarios' runoff and routing at once on the
// run's pool of four threads.
//
// - While the run goes, the bar moves forward over both scenarios' work: one range for the
//   runoff (the simulation years), then one for the routing (every draining subbasin and
//   link of both networks), never going back; the label names the work under way.
// - Cancel during the runoff stops the run at once: both statuses stay 0, so the next Route
//   computes the runoff again. Cancel during the routing: the runoff stays current, so the
//   next Route only routes. Either way the next Route gives the same files, statistics and
//   report as a run that was never cancelled.
#include "AssembledProgram.h"
#include "RunProject.h"

#include "report/ReportBuilder.h"
#include "report/RtfWriter.h"
#include "run/RunCommand.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include "platform/settings/WorkingFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace rainmere;

namespace {

namespace fs = std::filesystem;

constexpr int FirstYear = 1948;
constexpr int LastYear = 1956;
constexpr unsigned RunThreads = 4;

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the working folder by its relative path, with its bytes.
std::map<std::string, std::string> WorkFiles()
{
    std::map<std::string, std::string> files;
    const fs::path work = settings::WorkingFolder::Path();
    for (const auto& entry : fs::recursive_directory_iterator(work))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), work).string()] = Bytes(entry.path());
    return files;
}

// ProgressRun, LblStatus and CmdCancelRun as the user sees them while a run goes: every
// value the bar takes, with its limits, the label beside it and whether Cancel is live at
// that moment, and every text the label is painted with (Cancel live or not). `onChange`
// acts on the window at a new value (a picture, a click on Cancel), as a user does while
// the run repaints.
class BarWatch : public QObject {
public:
    struct Sample {
        int minimum = 0, maximum = 0, value = 0;
        std::string label;
        bool cancelLive = false;
    };
    BarWatch(QProgressBar* bar, QLabel* label, QPushButton* cancel) : label_(label), cancel_(cancel)
    {
        label->installEventFilter(this);
        connection_ = QObject::connect(bar, &QProgressBar::valueChanged, [this, bar, label](int value) {
            // A bar whose new limits leave its value outside is reset below its minimum
            // before it takes its new value: no value the user sees.
            if (value < bar->minimum())
                return;
            samples.push_back(
                Sample{bar->minimum(), bar->maximum(), value, label->text().toStdString(), cancel_->isEnabled()});
            if (onChange)
                onChange(samples.back());
        });
    }
    ~BarWatch() override
    {
        QObject::disconnect(connection_);
        label_->removeEventFilter(this);
    }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const std::string text = label_->text().toStdString();
        if (event->type() == QEvent::Paint && (labels.empty() || labels.back() != text)) {
            labels.push_back(text);
            cancelLiveAtLabel.push_back(cancel_->isEnabled());
        }
        return false;
    }

    std::vector<Sample> samples;
    std::vector<std::string> labels;
    std::vector<bool> cancelLiveAtLabel;
    std::function<void(const Sample&)> onChange;

private:
    QLabel* label_;
    QPushButton* cancel_;
    QMetaObject::Connection connection_;
};

bool Runoff(const BarWatch::Sample& s)
{
    return s.label == "Computing Runoff...";
}
bool Routing(const BarWatch::Sample& s)
{
    return s.label.starts_with("Scenario: ");
}

class RunProgressTest : public testing_app::AssembledProgram {
protected:
    // Six subbasins of eleven land types in each scenario, a chain of three ponds after
    // development, eight water years at 15 minutes; the run's pool of four threads.
    void BuildProject()
    {
        runtest::AddTwoScenarioNetworks(project, runtest::ProjectShape{6, 11, 3, LastYear - FirstYear});
        SetPeriod(FirstYear, LastYear, 15);
        Scenario().PrePostAreaCompute();
        Scenario().Run().SetThreads(RunThreads);
        ASSERT_EQ(Scenario().Run().Threads(), RunThreads);
    }

    QProgressBar* Bar() { return Control<QProgressBar>("ProgressRun"); }
    QLabel* Label() { return Control<QLabel>("LblStatus"); }
    QPushButton* Cancel() { return Control<QPushButton>("CmdCancelRun"); }

    // What a complete run leaves: every work file, and the report (with a fixed run date).
    struct Results {
        std::map<std::string, std::string> files;
        std::string report;
    };
    Results Current()
    {
        Results r;
        r.files = WorkFiles();
        const OleDate ran = project.Settings.ProjectRunDate;
        project.Settings.ProjectRunDate = 40000.0;
        report::ReportDocument document;
        report::ReportWriter writer(document);
        report::BuildReport(project, writer, 40000.5);
        r.report = report::WriteRtf(document);
        project.Settings.ProjectRunDate = ran;
        return r;
    }
    static void ExpectSame(const Results& got, const Results& expected)
    {
        ASSERT_FALSE(expected.files.empty());
        EXPECT_EQ(got.files.size(), expected.files.size());
        for (const auto& [name, bytes] : expected.files) {
            ASSERT_TRUE(got.files.contains(name)) << name;
            EXPECT_TRUE(got.files.at(name) == bytes) << name << " differs";
        }
        EXPECT_GT(expected.report.size(), 0u);
        EXPECT_TRUE(got.report == expected.report) << "the reports differ";
    }

    // A run to its end, as the user presses Route: nothing shown but the results.
    void RouteToTheEnd()
    {
        prompter.Clear();
        Route();
        ASSERT_TRUE(prompter.Messages().empty())
            << prompter.Messages().front().title << ": " << prompter.Messages().front().text;
        ASSERT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);
        ASSERT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
    }

    // A run in which Cancel is pressed at the first value of the bar that `when` picks, with
    // the mouse or with the space key on the control that has the focus; the samples the bar
    // took, those after the press counted in `afterClick`.
    struct CancelledRun {
        std::vector<BarWatch::Sample> samples;
        BarWatch::Sample atClick;
        std::size_t afterClick = 0;
        bool clicked = false;
    };
    enum class Press { Mouse, Keyboard };
    CancelledRun RouteAndCancel(const std::function<bool(const BarWatch::Sample&)>& when, Press press)
    {
        CancelledRun run;
        prompter.Clear();
        BarWatch watch(Bar(), Label(), Cancel());
        std::size_t clickedAt = 0;
        watch.onChange = [&](const BarWatch::Sample& s) {
            if (run.clicked || !when(s))
                return;
            run.clicked = true;
            run.atClick = s;
            clickedAt = watch.samples.size();
            if (press == Press::Mouse) {
                QTest::mouseClick(Cancel(), Qt::LeftButton);
            } else {
                QWidget* focus = Cancel()->window()->focusWidget();
                ASSERT_NE(focus, nullptr);
                QTest::keyClick(focus, Qt::Key_Space);
            }
        };
        Route();
        run.samples = watch.samples;
        run.afterClick = run.clicked ? watch.samples.size() - clickedAt : 0;
        return run;
    }

    // After a cancel: said once, the run's displays put away, Route ready again.
    void ExpectCancelled(const CancelledRun& run)
    {
        ASSERT_TRUE(run.clicked);
        // Nothing of the run moved the bar after the click: it stopped at the next refresh.
        EXPECT_EQ(run.afterClick, 0u);
        ASSERT_EQ(prompter.Messages().size(), 1u);
        EXPECT_EQ(prompter.Messages()[0].title, "Run Cancelled");
        EXPECT_FALSE(Control<QGroupBox>("FramStatus")->isVisible());
        EXPECT_TRUE(Control<QPushButton>("CmdRoute")->isEnabled());
        EXPECT_FALSE(Scenario().Run().Running());
    }
};

TEST_F(RunProgressTest, TheBarMovesForwardOverBothScenariosAndTheLabelNamesTheWork)
{
    BuildProject();
    if (HasFatalFailure())
        return;
    BarWatch watch(Bar(), Label(), Cancel());
    bool runoffPicture = false, routingPicture = false;
    watch.onChange = [&](const BarWatch::Sample& s) {
        if (!runoffPicture && Runoff(s) && s.value > s.minimum) {
            runoffPicture = true;
            Screenshot("run_progress_runoff");
            Screenshot(*ScenarioWidget(), "run_progress_runoff_window");
        }
        if (!routingPicture && Routing(s)) {
            routingPicture = true;
            Screenshot("run_progress_routing");
            Screenshot(*ScenarioWidget(), "run_progress_routing_window");
        }
    };
    RouteToTheEnd();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(runoffPicture);
    EXPECT_TRUE(routingPicture);

    // The bar's ranges in the order shown: each one once, the runoff's over the simulation
    // years of both scenarios, then the routing's over every draining subbasin and link of
    // both networks (6 + 1 before, 6 + 3 after). Within a range the bar never goes back.
    struct Range {
        int minimum, maximum, last;
    };
    std::vector<Range> ranges;
    for (const BarWatch::Sample& s : watch.samples) {
        SCOPED_TRACE(s.label + " " + std::to_string(s.value));
        EXPECT_TRUE(Runoff(s) || Routing(s) || s.label == "Initializing Data Files...");
        if (ranges.empty() || ranges.back().minimum != s.minimum || ranges.back().maximum != s.maximum) {
            ranges.push_back(Range{s.minimum, s.maximum, s.value});
            continue;
        }
        EXPECT_GE(s.value, ranges.back().last);
        ranges.back().last = s.value;
    }
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].minimum, FirstYear);
    EXPECT_EQ(ranges[0].maximum, LastYear);
    EXPECT_EQ(ranges[0].last, LastYear);
    EXPECT_EQ(ranges[1].minimum, 0);
    EXPECT_EQ(ranges[1].maximum, 16);
    EXPECT_EQ(ranges[1].last, 16);
    // The runoff's bar moved on while the runoff went (not only at its end), and the label
    // named what was under way: the runoff, then every draining subbasin and link of both
    // networks as it was routed.
    EXPECT_GT(std::count_if(watch.samples.begin(), watch.samples.end(),
                            [](const BarWatch::Sample& s) { return Runoff(s) && s.value > s.minimum; }),
              1);
    std::set<std::string> labels(watch.labels.begin(), watch.labels.end());
    EXPECT_TRUE(labels.contains("Computing Runoff..."));
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(labels.contains("Scenario: 1, Routing Subbasin: Forest " + std::to_string(n))) << n;
        EXPECT_TRUE(labels.contains("Scenario: 2, Routing Subbasin: Developed " + std::to_string(n))) << n;
    }
    EXPECT_TRUE(labels.contains("Scenario: 1, Routing Link: Outfall"));
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(labels.contains("Scenario: 2, Routing Link: Pond " + std::to_string(p))) << p;

    // Cancel is live while the runoff and the routing go, and not for the statistics after
    // them, which it would not stop.
    for (const BarWatch::Sample& s : watch.samples)
        EXPECT_TRUE(s.cancelLive) << s.label;
    int statistics = 0;
    for (std::size_t i = 0; i < watch.labels.size(); ++i) {
        const std::string& text = watch.labels[i];
        const bool stats = text.starts_with("Computing ") && text.find("Stats") != std::string::npos;
        statistics += stats ? 1 : 0;
        EXPECT_EQ(watch.cancelLiveAtLabel[i], !stats) << text;
    }
    EXPECT_GT(statistics, 0);
    EXPECT_FALSE(Cancel()->isEnabled());
}

TEST_F(RunProgressTest, CancelLeavesTheStatusesSoThatTheNextRouteRedoesOnlyWhatIsNeeded)
{
    BuildProject();
    if (HasFatalFailure())
        return;
    RouteToTheEnd();
    if (HasFatalFailure())
        return;
    const Results uninterrupted = Current();

    // Cancel while the runoff is under way (an input change made it stale): both
    // statuses stay 0.
    for (int n = 1; n <= 2; ++n)
        project.ProjectScenarios(n).SimUpdateStatus = 0;
    {
        const CancelledRun run =
            RouteAndCancel([](const BarWatch::Sample& s) { return Runoff(s) && s.value > s.minimum; }, Press::Mouse);
        ExpectCancelled(run);
        EXPECT_LT(run.atClick.value, LastYear);
        EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 0);
        EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 0);
    }
    // The next Route computes the runoff again and ends as the uninterrupted run did.
    {
        BarWatch watch(Bar(), Label(), Cancel());
        RouteToTheEnd();
        if (HasFatalFailure())
            return;
        EXPECT_GT(std::count(watch.labels.begin(), watch.labels.end(), "Computing Runoff..."), 0);
        EXPECT_GT(Scenario().Run().LastTimings().runoff, 0.0);
        ExpectSame(Current(), uninterrupted);
    }

    // Cancel while both networks are being routed, from the keyboard (Cancel has the focus
    // while a run goes): the runoff stays current, no scenario counts as routed.
    for (int n = 1; n <= 2; ++n)
        project.ProjectScenarios(n).SimUpdateStatus = 0;
    {
        const CancelledRun run = RouteAndCancel(
            [](const BarWatch::Sample& s) { return Routing(s) && s.value > s.minimum; }, Press::Keyboard);
        ExpectCancelled(run);
        EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 1);
        EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 1);
    }
    // The next Route only routes (the label never says runoff) and ends as the uninterrupted
    // run did.
    {
        BarWatch watch(Bar(), Label(), Cancel());
        RouteToTheEnd();
        if (HasFatalFailure())
            return;
        const std::vector<std::string>& labels = watch.labels;
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "Computing Runoff..."), 0);
        EXPECT_GT(std::count(labels.begin(), labels.end(), "Scenario: 1, Routing Link: Outfall"), 0);
        EXPECT_GT(std::count(labels.begin(), labels.end(), "Scenario: 2, Routing Link: Pond 3"), 0);
        EXPECT_EQ(Scenario().Run().LastTimings().runoff, 0.0);
        ExpectSame(Current(), uninterrupted);
    }
}

// With separate climates both scenarios' runoff goes at once, each from its own series: a
// cancel while it goes leaves nothing of either call behind (statuses 0), and the next Route
// ends as a run that was never cancelled.
TEST_F(RunProgressTest, CancelOfTheRunoffOfSeparateClimatesLeavesNothingOfEitherBehind)
{
    BuildProject();
    if (HasFatalFailure())
        return;
    Control<QCheckBox>("chkDualClimate")->click();
    auto* post = Control<QComboBox>("CmboClimePost");
    const int central = post->findText("Central", Qt::MatchContains);
    ASSERT_GE(central, 0);
    post->setCurrentIndex(central);
    // Five years: two windows of blocks, so that the cancel comes between them.
    const int lastYear = FirstYear + 5;
    SetPeriod(FirstYear, lastYear, 15);
    ASSERT_NE(project.Settings.DualClimate, 0);
    ASSERT_NE(project.Settings.PrecipTSTablePost, project.Settings.PrecipTSTable);
    RouteToTheEnd();
    if (HasFatalFailure())
        return;
    const Results uninterrupted = Current();

    const auto separateRunoff = [](const BarWatch::Sample& s) {
        return s.label.starts_with("Computing Runoff") && s.value > s.minimum;
    };
    for (int n = 1; n <= 2; ++n)
        project.ProjectScenarios(n).SimUpdateStatus = 0;
    const CancelledRun run = RouteAndCancel(separateRunoff, Press::Mouse);
    ExpectCancelled(run);
    // Both scenarios compute at once, so the label names neither alone.
    EXPECT_EQ(run.atClick.label, "Computing Runoff...");
    EXPECT_LT(run.atClick.value, lastYear);
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 0);
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 0);

    BarWatch watch(Bar(), Label(), Cancel());
    RouteToTheEnd();
    if (HasFatalFailure())
        return;
    for (const char* label : {"Computing Runoff Predeveloped...", "Computing Runoff Post-Developed..."})
        EXPECT_GT(std::count(watch.labels.begin(), watch.labels.end(), label), 0) << label;
    ExpectSame(Current(), uninterrupted);
}

TEST_F(RunProgressTest, WhileARunGoesItsCancelIsTheOnlyControlThatTakesInput)
{
    BuildProject();
    if (HasFatalFailure())
        return;
    QPointer<QWidget> scenarioWindow = ScenarioWidget();
    auto* statsAll = Control<QRadioButton>("OptStatsAll");
    auto* steps = Control<QComboBox>("cmboTS");
    ASSERT_TRUE(statsAll && steps);
    // File New from the keyboard, a click on the other statistics scope, the wheel over the
    // time step and closing the main window, once while the runoff goes and once while the
    // networks are routed: New would unload the window whose run is under way and empty the
    // project the run's threads read. Only scrolling and a message box take the input.
    bool triedInRunoff = false, triedInRouting = false;
    BarWatch watch(Bar(), Label(), Cancel());
    watch.onChange = [&](const BarWatch::Sample& s) {
        bool& tried = Runoff(s) ? triedInRunoff : triedInRouting;
        if (tried || s.value == s.minimum || !(Runoff(s) || Routing(s)))
            return;
        tried = true;
        QTest::keyClick(&Main(), Qt::Key_N, Qt::ControlModifier);
        QTest::mouseClick(statsAll, Qt::LeftButton);
        // The wheel over the time step scrolls the window, and leaves the step as it is.
        // The layout the status frame asked for when it was shown, as the next repaint would
        // do it: the window scrolls only with the frame in it.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QScrollBar* scroll = Control<QScrollArea>("ScenarioScroller")->verticalScrollBar();
        ASSERT_GT(scroll->maximum(), scroll->minimum());
        scroll->setValue(scroll->minimum());
        const int step = steps->currentIndex();
        QWheelEvent wheel(QPointF(10, 10), steps->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(steps, &wheel);
        EXPECT_EQ(steps->currentIndex(), step);
        EXPECT_GT(scroll->value(), scroll->minimum());
        // The window manager's close of the main window (sent as it delivers it).
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        qApp->notify(&Main(), &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_TRUE(Main().isVisible());
        // A message box the run shows is answered as always (a box left unanswered is shut
        // after a while, so that the test fails rather than waits).
        QMessageBox box(QMessageBox::Information, "Run Message", "A message of the run.", QMessageBox::Ok);
        QTimer::singleShot(0, &box, [&box] { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); });
        QTimer::singleShot(10000, &box, [&box] { box.done(0); });
        box.exec();
        EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Ok));
    };
    RouteToTheEnd();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(triedInRunoff);
    EXPECT_TRUE(triedInRouting);
    EXPECT_EQ(ScenarioWidget(), scenarioWindow.data());
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 6);
    EXPECT_EQ(project.ProjectScenarios(2).Links().Count(), 3);
    EXPECT_FALSE(statsAll->isChecked());

    // Once the run has ended, the same keys and clicks work again.
    QTest::mouseClick(statsAll, Qt::LeftButton);
    EXPECT_TRUE(statsAll->isChecked());
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 1);
}

}  // namespace
