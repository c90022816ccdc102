// Results as the program as it starts shows and prints them, on a screen of 1280 x 800:
// after a run of a forest before and a pond after development, the four graphs of the
// scenario window's graph panel (the water-level frequency of the pond drawn from its
// water-level statistics; one colour per scenario on every graph, lines and points alike;
// legends whose names are whole), the report's water-level table (levels the record is too
// short for printed as "**"), the flow-duration graph saved as a JPEG picture through the
// save dialog, and the palette of both network editors (every caption whole).
#include "AssembledProgram.h"

#include "../network/ui/PaletteCaptions.h"

#include "graphs/GraphData.h"
#include "graphs/ui/GraphLegend.h"
#include "graphs/ui/Graphs.h"
#include "model/Project.h"
#include "network/NetworkEditor.h"
#include "network/ui/NetworkWindow.h"
#include "report/ui/FrmReport.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QValueAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <QFile>
#include <QImage>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

using namespace rainmere;
namespace fs = std::filesystem;

namespace {

// The file's first bytes: FF D8 FF begins every JPEG file.
bool StartsAsJpeg(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char b[3] = {};
    in.read(reinterpret_cast<char*>(b), 3);
    return in && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// How many pixels of `image` are within `near` (per channel) of `colour`.
int PixelsNear(const QImage& image, const QColor& colour, int near)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) <= near && std::abs(c.green() - colour.green()) <= near &&
                 std::abs(c.blue() - colour.blue()) <= near;
        }
    return n;
}

// The mean difference of two pictures of one size, per channel (0..255).
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    return sum / (3.0 * a.width() * a.height());
}

class ResultsShown : public testing_app::AssembledProgram {
protected:
    // A pond 40 ft long, twice as long as wide, 3:1 sides, floor at 100 ft, a riser crest
    // at 104 ft and one 2-inch orifice.
    static void SetPond(Structure& st)
    {
        const SideSlopeArray slopes{0.0f, 3.0f, 3.0f, 3.0f, 3.0f};
        DeviceTypeArray types{3, 9};
        SandFilterArray sand{};
        DeviceParameterArray parameters{};
        parameters[0] = {100.0f, 2.0f / 12.0f, 0.0f, 0.0f, 0.0f};
        RiserParameterArray riser{104.0f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f};
        st.SetDeviceParameters(2, types, sand, parameters, riser, 104.0f, 1);
        st.SetPondGeometry(40.0f, 20.0f, 2.0f, 5.0f, slopes, 100.0f, 105.0f);
    }

    // Both networks drawn in their editors (a forest subbasin before; a developed subbasin
    // into a pond after, the pond's outflow the point of compliance), six water years at
    // hourly steps, Route; with allStatistics, the statistics of every subbasin and link.
    void RoutedProject(bool allStatistics = false)
    {
        network::ui::NetworkWindow& pre = OpenSchematic(1);
        const int32_t preSub = Drop(pre, network::PaletteSubbasin, {120, 120});
        ASSERT_NE(preSub, 0);
        MenuCommand(pre, preSub, "mnuPOC2");
        SetLandInCode(*project.ProjectScenarios(1).Subbasins().Item("Sub1"), 0, 10.0f, 0.0f);
        network::ui::NetworkWindow& post = OpenSchematic(2);
        const int32_t postSub = Drop(post, network::PaletteSubbasin, {120, 100});
        const int32_t pondNode = Drop(post, LinkTypeStructure, {300, 260});
        Connect(post, postSub, pondNode);
        SetLandInCode(*project.ProjectScenarios(2).Subbasins().Item("Sub1"), 2, 4.0f, 6.0f);
        SetPond(*project.ProjectScenarios(2).Structures().Item("Lnk1"));
        MenuCommand(post, pondNode, "mnuPOC2");
        ASSERT_EQ(project.POCLinkID[2], "Lnk1");

        SetHourlyPeriod(1948, 1954);
        if (allStatistics)
            Control<QRadioButton>("OptStatsAll")->click();
        Route();
        ASSERT_TRUE(prompter.Messages().empty())
            << prompter.Messages().front().title << ": " << prompter.Messages().front().text;
        ASSERT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
        pre.close();
        post.close();
        QApplication::processEvents();
    }

    // The graph panel on the scenario window's "Graphs" tab.
    graphs::Graphs& Panel()
    {
        Scenario().ShowTab(3);
        QApplication::processEvents();
        return *Scenario().Graphs1();
    }

    // The user's choice of a graph type and the "Draw Graph" button.
    void Choose(graphs::Graphs& panel, const char* type)
    {
        for (QRadioButton* option : panel.findChildren<QRadioButton*>())
            if (option->text() == type)
                option->click();
        QApplication::processEvents();
    }
    void Draw(graphs::Graphs& panel, const std::string& title)
    {
        panel.findChild<QPushButton*>("CmdGraphDraw")->click();
        QApplication::processEvents();
        EXPECT_EQ(panel.Drawn().title, title);
        EXPECT_FALSE(panel.Drawn().curves.empty()) << panel.Drawn().message;
    }

    // The scenario (1 or 2) a drawn series belongs to by its name, 0 for the compliance lines.
    int ScenarioOf(const QString& name) const
    {
        const ProjectSettings& s = project.Settings;
        for (int n = 1; n <= 2; ++n) {
            const auto& names = n == 1 ? std::array{s.LegendPreFrq, s.LegendPreDur, std::string()}
                                       : std::array{s.LegendPostFrq, s.LegendPostDur, std::string()};
            for (const std::string& own : names)
                if (!own.empty() &&
                    (name == QString::fromStdString(own) || name.startsWith(QString::fromStdString(own + " "))))
                    return n;
            if (name.startsWith(QString::fromStdString(project.ProjectScenarios(n).ScenarioName + " ")))
                return n;
        }
        return 0;
    }

    // The colour a series is drawn in: a line's pen, a scatter's points.
    static QColor ColourOf(QAbstractSeries* series)
    {
        if (auto* scatter = qobject_cast<QScatterSeries*>(series))
            return scatter->color();
        return static_cast<QXYSeries*>(series)->pen().color();
    }

    // Every graph drawn: the scenarios' colours it uses, checked against those of the
    // graphs before; a legend with every curve's name whole inside the chart.
    void ExpectColoursAndLegend(graphs::Graphs& panel, std::map<int, QColor>& colours)
    {
        QChart* chart = panel.Chart()->chart();
        ASSERT_FALSE(chart->series().isEmpty()) << chart->title().toStdString();
        for (QAbstractSeries* series : chart->series()) {
            const int n = ScenarioOf(series->name());
            SCOPED_TRACE(series->name().toStdString());
            if (n == 0)
                continue;
            const QColor c = ColourOf(series);
            if (colours.count(n))
                EXPECT_EQ(c, colours[n]) << "scenario " << n;
            else
                colours[n] = c;
        }
        if (colours.count(1) && colours.count(2))
            EXPECT_NE(colours[1], colours[2]);

        graphs::GraphLegend* legend = nullptr;
        for (QGraphicsItem* item : chart->childItems())
            if (auto* l = dynamic_cast<graphs::GraphLegend*>(item))
                legend = l;
        ASSERT_NE(legend, nullptr);
        ASSERT_EQ(legend->Entries().size(), static_cast<std::size_t>(chart->series().size()));
        const QRectF inside = chart->rect();
        for (std::size_t i = 0; i < legend->Entries().size(); ++i) {
            const QString name = chart->series()[static_cast<qsizetype>(i)]->name();
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(legend->Entries()[i].text, name);
            EXPECT_EQ(legend->ShownText(i), name);  // whole, not cut short
            EXPECT_EQ(legend->Entries()[i].colour, ColourOf(chart->series()[static_cast<qsizetype>(i)]));
            const QRectF at = legend->mapRectToItem(chart, legend->EntryRect(i));
            EXPECT_TRUE(inside.contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
            // Below the plot and its axis labels, not over them.
            EXPECT_GT(at.top(), chart->plotArea().bottom());
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(at.intersects(legend->mapRectToItem(chart, legend->EntryRect(j)))) << j;
        }
    }
};

TEST_F(ResultsShown, FourGraphsInOneColourPerScenarioWithWholeLegends)
{
    RoutedProject();
    if (HasFatalFailure())
        return;
    graphs::Graphs& panel = Panel();
    std::map<int, QColor> colours;

    // The run leaves the flow duration at the points of compliance on the panel.
    Choose(panel, "Flow Duration");
    Draw(panel, project.Settings.TitleDur);
    ExpectColoursAndLegend(panel, colours);
    Screenshot("results_graph_flow_duration");
    Screenshot(panel, "results_graph_flow_duration_panel");

    Choose(panel, "Flood Frequency");
    Draw(panel, project.Settings.TitleFrq);
    ExpectColoursAndLegend(panel, colours);
    Screenshot("results_graph_flood_frequency");
    Screenshot(panel, "results_graph_flood_frequency_panel");

    // The pond's water-level frequency: its ranked annual maximum levels at their return
    // periods and its level quantiles, as its water-level statistics hold them, on a level
    // axis that reaches from the lowest of them to the highest.
    Link& pond = *project.ProjectScenarios(2).Links().Item("Lnk1");
    ASSERT_TRUE(pond.StatsComputedWSEL);
    std::int32_t count = 0;
    std::array<float, MaxWLRows> wl{}, ranked{}, position{};
    std::array<std::int32_t, MaxWLRows> year{}, month{}, day{};
    pond.GetWLFrqStats(count, wl, year, month, day, ranked, position);
    ASSERT_EQ(count, 6);
    Choose(panel, "WSEL Frequency");
    Draw(panel, "Water Surface Elevation Frequency Plot");
    EXPECT_EQ(panel.DevelopedList()->currentText().toStdString(), "Lnk WSEL: " + pond.LinkName);
    ExpectColoursAndLegend(panel, colours);
    QChart* chart = panel.Chart()->chart();
    QScatterSeries* maxima = nullptr;
    QLineSeries* levels = nullptr;
    for (QAbstractSeries* s : chart->series()) {
        if (auto* scatter = qobject_cast<QScatterSeries*>(s))
            maxima = scatter;
        else if (auto* line = qobject_cast<QLineSeries*>(s))
            levels = line;
    }
    ASSERT_NE(maxima, nullptr);
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(maxima->count(), count);
    for (std::int32_t i = 0; i < count; ++i)
        EXPECT_FLOAT_EQ(static_cast<float>(maxima->at(i).y()), ranked[static_cast<std::size_t>(i)]);
    // Six maxima: the 1.05- to 25-year levels that their plotting positions reach, no
    // 50- or 100-year level.
    QuantileArray q{};
    float highest = 0;
    pond.GetWLQuantileStats(q, highest);
    EXPECT_EQ(q[8], LevelNotComputed);
    EXPECT_EQ(q[9], LevelNotComputed);
    EXPECT_EQ(levels->count(), static_cast<int>(std::count_if(q.begin(), q.end(), [](float v) {
                  return v != LevelNotComputed && v != 99999.0f;
              })));
    EXPECT_GE(levels->count(), 1);
    auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
    ASSERT_NE(y, nullptr);
    EXPECT_LE(y->min(), ranked[0]);
    EXPECT_GE(y->max(), highest);
    EXPECT_GT(y->min(), 50.0);  // levels near the pond floor at 100 ft, not an axis from 0 ft
    Screenshot("results_graph_wsel_frequency");
    Screenshot(panel, "results_graph_wsel_frequency_panel");

    // The second water year, typed into the panel's hydrograph window.
    Choose(panel, "Hydrographs");
    const QList<QLineEdit*> boxes = panel.findChildren<QLineEdit*>();
    ASSERT_EQ(boxes.size(), 2);
    TypeAndLeave(boxes[0], "10/01/1949");
    TypeAndLeave(boxes[1], "10/01/1950");
    Draw(panel, "Hydrograph");
    ExpectColoursAndLegend(panel, colours);
    Screenshot("results_graph_hydrographs");
    Screenshot(panel, "results_graph_hydrographs_panel");
    EXPECT_EQ(colours.size(), 2u);
    EXPECT_TRUE(prompter.Messages().empty())
        << prompter.Messages().front().title << ": " << prompter.Messages().front().text;
}

// Mended: a change of the graph type selected the list's remembered position (the pond's
// inflow in the flood frequency, the subbasin in the hydrographs) in place of the pond's
// outflow that the run left selected, and drew that series under the scenario's legend.
TEST_F(ResultsShown, EveryGraphTypeKeepsThePondsOutflowSelected)
{
    RoutedProject(true);
    if (HasFatalFailure())
        return;
    graphs::Graphs& panel = Panel();
    const Link& pond = *project.ProjectScenarios(2).Links().Item("Lnk1");
    const std::string forest = "Sub: " + project.ProjectScenarios(1).Subbasins().Item("Sub1")->SubbasinName;
    const std::string outflow = "Lnk Outflow: " + pond.LinkName;
    ASSERT_EQ(panel.DevelopedList()->currentText().toStdString(), outflow) << "as the run leaves it";
    QuantileArray outflowQ{}, inflowQ{};
    float highest = 0;
    pond.GetFloodPeakValues(2, outflowQ, highest);
    pond.GetFloodPeakValues(1, inflowQ, highest);
    ASSERT_NE(outflowQ[1], inflowQ[1]) << "the pond changes the 2-year flow";
    ASSERT_TRUE(pond.StatsComputedInflow) << "the flow lists offer the pond's inflow too";

    struct Step {
        const char* type;
        std::string pre, post;
    };
    for (const Step& step :
         {Step{"Flood Frequency", forest, outflow}, Step{"WSEL Frequency", "", "Lnk WSEL: " + pond.LinkName},
          Step{"Hydrographs", forest, outflow}, Step{"Flow Duration", forest, outflow},
          Step{"Flood Frequency", forest, outflow}}) {
        SCOPED_TRACE(step.type);
        Choose(panel, step.type);
        EXPECT_EQ(panel.PredevelopedList()->currentText().toStdString(), step.pre);
        EXPECT_EQ(panel.DevelopedList()->currentText().toStdString(), step.post);
    }
    // The flood frequency drawn is the pond's outflow: its 2-year flow first.
    panel.findChild<QPushButton*>("CmdGraphDraw")->click();
    QApplication::processEvents();
    const graphs::Curve* post = nullptr;
    for (const graphs::Curve& c : panel.Drawn().curves)
        if (c.scenario == 2 && !c.markers)
            post = &c;
    ASSERT_NE(post, nullptr);
    ASSERT_FALSE(post->points.empty());
    EXPECT_FLOAT_EQ(static_cast<float>(post->points.front().y), outflowQ[1]);
    Screenshot(panel, "results_graph_type_keeps_the_location");
}

// "Save Graph as JPEG...": a panel that shows no graph says so and asks for no file; after a
// Route the flow-duration graph left on the panel is saved through the save dialog, which
// opens in the project's folder with the filter "JPEG Files (*.jpg)". A name without ".jpg"
// gets it before the program looks for the file; an existing file is replaced only after
// the user says Yes (No chooses again); a file that cannot be written is reported.
TEST_F(ResultsShown, TheFlowDurationGraphIsSavedAsAJpegPictureOfThePanel)
{
    {
        graphs::Graphs& panel = Panel();
        auto* save = panel.findChild<QPushButton*>("CmdGraphSaveImage");
        ASSERT_NE(save, nullptr);
        save->click();
        ASSERT_EQ(prompter.Messages().size(), 1u);
        EXPECT_EQ(prompter.Messages()[0].title, "Save Graph");
        EXPECT_EQ(prompter.Messages()[0].text, "No graph has been drawn yet.\r\nDraw the graph, then save it.");
        EXPECT_TRUE(seams.saveStarts.empty());
        prompter.Clear();
    }

    RoutedProject();
    if (HasFatalFailure())
        return;
    // The project saved in a folder of its own.
    const std::string folder = (documents / "Creek").string() + "/";
    fs::create_directories(folder);
    seams.saveAnswers.push_back(folder + "Creek.rnm");
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    Main().FileSaveAs();
    ASSERT_TRUE(fs::exists(folder + "Creek.rnm"));
    seams.saveStarts.clear();
    prompter.Clear();

    graphs::Graphs& panel = Panel();
    ASSERT_EQ(panel.Drawn().title, project.Settings.TitleDur);
    ASSERT_FALSE(panel.Drawn().curves.empty());
    auto* save = panel.findChild<QPushButton*>("CmdGraphSaveImage");
    ASSERT_NE(save, nullptr);
    Screenshot(panel, "results_graph_save_jpeg_panel");
    const QImage shown = panel.Chart()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // "Duration" names the existing "Duration.jpg": No keeps it and the dialog comes again.
    {
        std::ofstream(folder + "Duration.jpg", std::ios::binary) << "an older picture";
    }
    seams.saveAnswers.push_back(folder + "Duration");
    seams.saveAnswers.push_back(folder + "Pond outflow.JPG");
    prompter.Expect("Confirm Save As", prompt::Answer::No, folder + "Duration.jpg already exists.");
    save->click();
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_EQ(fs::file_size(folder + "Duration.jpg"), std::string("an older picture").size());
    const fs::path saved = folder + "Pond outflow.JPG";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_FALSE(fs::exists(folder + "Pond outflow.JPG.jpg"));
    EXPECT_TRUE(StartsAsJpeg(saved));
    const QImage picture = QImage(QString::fromStdString(saved.string()), "JPG").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), panel.Chart()->size());
    ASSERT_EQ(picture.size(), shown.size());
    // The graph as shown, not a blank page: both scenarios' curves are in it, and it differs
    // from the screen by no more than the compression.
    EXPECT_LT(MeanDifference(picture, shown), 4.0);
    for (const std::int16_t n : {1, 2})
        EXPECT_GT(PixelsNear(picture, graphs::ScenarioColour(n), 40), 100) << "scenario " << n;
    EXPECT_LT(PixelsNear(picture, picture.pixelColor(0, 0), 8), picture.width() * picture.height() * 98 / 100);
    QFile::remove(QString::fromStdString((testing_ui::ArtifactFolder() / "results_graph_saved.jpg").string()));
    QFile::copy(QString::fromStdString(saved.string()),
                QString::fromStdString((testing_ui::ArtifactFolder() / "results_graph_saved.jpg").string()));

    // Yes replaces it.
    seams.saveAnswers.push_back(folder + "Duration");
    prompter.Expect("Confirm Save As", prompt::Answer::Yes, "Duration.jpg");
    save->click();
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_TRUE(StartsAsJpeg(folder + "Duration.jpg"));
    EXPECT_GT(fs::file_size(folder + "Duration.jpg"), 5000u);

    // A folder that does not exist: the message, no file.
    seams.saveAnswers.push_back(folder + "Gone/Graph");
    save->click();
    ASSERT_EQ(prompter.Messages().size(), 3u);
    EXPECT_EQ(prompter.Messages()[2].title, "Export Error");
    EXPECT_EQ(prompter.Messages()[2].text, "The file " + folder + "Gone/Graph.jpg cannot be written.");
    EXPECT_FALSE(fs::exists(folder + "Gone"));

    // Every dialog opened in the project's folder with the JPEG filter and no name preset.
    ASSERT_EQ(seams.saveStarts.size(), 4u);
    for (const std::string& start : seams.saveStarts)
        EXPECT_EQ(start, folder + "|");
    ASSERT_GE(seams.saveFilters.size(), 4u);
    for (std::size_t i = seams.saveFilters.size() - 4; i < seams.saveFilters.size(); ++i)
        EXPECT_EQ(seams.saveFilters[i], "JPEG Files (*.jpg)");
}

TEST_F(ResultsShown, TheReportPrintsLevelsTheRecordIsTooShortForAsMissing)
{
    RoutedProject();
    if (HasFatalFailure())
        return;
    seams.saveAnswers.push_back((documents / "Results.rnm").string());
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    Main().FileSaveAs();
    ASSERT_EQ(project.Settings.ProjectFilePath, (documents / "Results.rnm").string());
    Main().ViewReport();
    QApplication::processEvents();
    report::ui::FrmReport* report = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* r = dynamic_cast<report::ui::FrmReport*>(w))
            report = r;
    ASSERT_NE(report, nullptr);
    const QString text = report->TxtReport()->toPlainText();
    const qsizetype table = text.indexOf("WSEL Frequency Data(ft)");
    ASSERT_GE(table, 0) << text.toStdString();
    const QString levels = text.mid(table, text.indexOf("\n\n", table) - table);
    EXPECT_TRUE(levels.contains("     50-Year\t**")) << levels.toStdString();
    EXPECT_TRUE(levels.contains("   100-Year\t**")) << levels.toStdString();
    EXPECT_FALSE(text.contains("E+03")) << levels.toStdString();
    EXPECT_TRUE(levels.contains("** Record too Short to Compute Peak Discharge for These Recurrence Intervals"));
    // The picture shows the table: the end of the report first, then back to the table's end
    // and its heading, so that the table stands in view.
    QTextCursor cursor = report->TxtReport()->textCursor();
    cursor.movePosition(QTextCursor::End);
    report->TxtReport()->setTextCursor(cursor);
    report->TxtReport()->ensureCursorVisible();
    cursor.setPosition(static_cast<int>(table));
    report->TxtReport()->setTextCursor(cursor);
    report->TxtReport()->ensureCursorVisible();
    QApplication::processEvents();
    Screenshot(*report, "results_report_wsel_table");
}

TEST_F(ResultsShown, BothPalettesShowEveryCaptionWhole)
{
    for (int n = 1; n <= 2; ++n) {
        network::ui::NetworkWindow& window = OpenSchematic(n);
        testing_ui::ExpectPaletteCaptionsWhole(window);
        Screenshot(window, n == 1 ? "results_palette_pre" : "results_palette_post");
    }
    Screenshot("results_palettes");
}

}  // namespace
