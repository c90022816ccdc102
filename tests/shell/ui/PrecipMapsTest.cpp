// The precipitation maps and the grid lookup: the rules headless, the viewers offscreen.
#include "shell/PrecipMaps.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MapViewer.h"

#include "UiTestSupport.h"

#include "shell/StartUp.h"

#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace rainmere;
using namespace rainmere::shell;

namespace {

// A Gridload of the test: answers the value and code it is given.
float fakeValue = 0;
std::int32_t fakeCode = 0;
void FakeGridload(const std::int32_t*, const float*, const float*, float* value, std::int32_t* code)
{
    *value = fakeValue;
    *code = fakeCode;
}

TEST(ClimateMaps, WindowsBySourceAndStationRegion)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(ClimateMapWindows(true, 1), (V{"FrmPPTRegionExtended", "frmPPTRegionexted2"}));
    EXPECT_EQ(ClimateMapWindows(false, 1), (V{"frmAshcombe1", "frmAshcombe2", "frmAshcombe3", "frmAshcombe4"}));
    EXPECT_EQ(ClimateMapWindows(false, 2), (V{"frmElton1", "frmElton2"}));
    EXPECT_EQ(ClimateMapWindows(false, 0), (V{"FrmPPTRegion"}));
    EXPECT_EQ(MapCaption("FrmPPTRegionExtended"),
              " Mean Annual Precipitation for Selecting Extended Time Series Region");
    EXPECT_EQ(MapCaption("frmAshcombe4"), "Ashcombe County, Central");
    EXPECT_FALSE(ClosesRegionsWindow("FrmPPTRegion"));
    EXPECT_TRUE(ClosesRegionsWindow("frmElton2"));
}

TEST(ClimateMaps, EveryViewerHasItsPicture)
{
    testing_ui::App app;
    std::vector<std::string> all = ClimateMapWindows(true, 0);
    for (std::int16_t kind : {0, 1, 2})
        for (const std::string& w : ClimateMapWindows(false, kind))
            all.push_back(w);
    EXPECT_EQ(all.size(), 9u);
    for (const std::string& w : all) {
        EXPECT_FALSE(MapCaption(w).empty()) << w;
        const QPixmap pm(QString::fromStdString((libbind::ProgramFolder() / "maps" / (w + ".png")).string()));
        EXPECT_FALSE(pm.isNull()) << w;
        EXPECT_GT(pm.width(), 200) << w;
    }
}

TEST(GridLookup, SuccessSetsTheSettingsAndTheShownTexts)
{
    prompt::ScriptedPrompter prompter;
    ProjectSettings s;
    s.Region25yr24hr = 4.0f;
    s.Gridload2524UpToDate = VbFalse;
    fakeValue = 2.0f;
    fakeCode = 0;
    GridLookupShown shown = LookupGridPrecip(s, prompter, 1, FakeGridload);
    EXPECT_TRUE(shown.changed);
    EXPECT_EQ(shown.LblPPTCalc, "2.00 ");
    EXPECT_EQ(shown.TxtSite25yr24hr, "2.00");
    EXPECT_EQ(shown.LblPPTScaleFact, "0.500 ");
    EXPECT_FLOAT_EQ(s.Gridload2524, 2.0f);
    EXPECT_EQ(s.Gridload2524UpToDate, VbTrue);
    EXPECT_FLOAT_EQ(s.Site25yr24hr, 2.0f);
    EXPECT_FLOAT_EQ(s.PrecipScaleFactor, 0.5f);  // no lower bound here

    fakeValue = 37.66f;
    s.GridloadMAPUpToDate = VbFalse;
    shown = LookupGridPrecip(s, prompter, 0, FakeGridload);
    EXPECT_EQ(shown.LblPPTCalc, "37.7 ");
    EXPECT_FLOAT_EQ(s.GridloadMAP, 37.66f);
    EXPECT_EQ(s.GridloadMAPUpToDate, VbTrue);
    EXPECT_FLOAT_EQ(s.Site25yr24hr, 2.0f);

    // A station value of 0 leaves the factor as it was instead of making it infinite.
    s.Region25yr24hr = 0;
    fakeValue = 3.0f;
    LookupGridPrecip(s, prompter, 1, FakeGridload);
    EXPECT_FLOAT_EQ(s.PrecipScaleFactor, 0.5f);
    EXPECT_FLOAT_EQ(s.Site25yr24hr, 3.0f);
    EXPECT_TRUE(prompter.Messages().empty());
}

TEST(GridLookup, FailureCodesAreReportedAndChangeNothing)
{
    struct Case {
        std::int32_t option, code;
        const char* title;
        const char* text;
        prompt::Icon icon;
    };
    for (const Case& c :
         {Case{1, 252, "Interpolate 25-yr, 24-hr Precipitation", "Latitude or Longitude out of Bounds",
               prompt::Icon::Critical},
          Case{0, 253, "Interpolate Mean Annual Precipitation", "No Data Available for Grid Cell",
               prompt::Icon::Critical},
          Case{1, 251, "Interpolate 25-yr, 24-hr Precipitation", "Invalid Option Number", prompt::Icon::Critical},
          Case{0, 300, "Interpolate Mean Annual Precipitation", "", prompt::Icon::None}}) {
        prompt::ScriptedPrompter prompter;
        ProjectSettings s;
        fakeValue = 9.0f;
        fakeCode = c.code;
        const GridLookupShown shown = LookupGridPrecip(s, prompter, c.option, FakeGridload);
        EXPECT_FALSE(shown.changed);
        ASSERT_EQ(prompter.Messages().size(), 1u);
        EXPECT_EQ(prompter.Messages()[0].title, c.title);
        EXPECT_EQ(prompter.Messages()[0].text, c.text);
        EXPECT_EQ(prompter.Messages()[0].icon, c.icon);
        EXPECT_FLOAT_EQ(s.Gridload2524, 3.31f);
        EXPECT_FLOAT_EQ(s.GridloadMAP, 37.7f);
        EXPECT_FLOAT_EQ(s.Site25yr24hr, 0.0f);
    }
}

TEST(GridLookup, TheButtonLooksUpTheShippedGridThroughLib)
{
    prompt::ScriptedPrompter prompter;
    ProjectSettings s;
    s.TimeseriesExtended = 0;  // station series: the 25-year, 24-hour value
    s.Region25yr24hr = 5.0f;
    GridLookupShown shown = CmdGridload_Click(s, prompter, "40.70", " 91.35");
    ASSERT_TRUE(shown.changed);
    EXPECT_FLOAT_EQ(s.GridloadLat, 40.70f);
    EXPECT_GT(s.Site25yr24hr, 4.0f);
    EXPECT_LT(s.Site25yr24hr, 7.0f);
    EXPECT_FLOAT_EQ(s.PrecipScaleFactor, s.Site25yr24hr / 5.0f);

    // Outside the grid, and a box without a number: out of bounds, nothing changed.
    const float site = s.Site25yr24hr;
    EXPECT_FALSE(CmdGridload_Click(s, prompter, "47.6", "122.3").changed);
    EXPECT_FALSE(CmdGridload_Click(s, prompter, "north", "91").changed);
    EXPECT_EQ(prompter.Titles(), (std::vector<std::string>(2, "Interpolate 25-yr, 24-hr Precipitation")));
    EXPECT_EQ(prompter.Messages()[1].text, "Latitude or Longitude out of Bounds");
    EXPECT_FLOAT_EQ(s.Site25yr24hr, site);
    EXPECT_FLOAT_EQ(s.GridloadLat, 47.6f);  // the location is the typed one, as the boxes show
}

class MapViewerTest : public ::testing::Test {
protected:
    MapViewerTest() : store_(std::filesystem::path(testing::TempDir()) / "maps_settings")
    {
        EXPECT_TRUE(StartProgram(project_.Settings, store_, libbind::ProgramFolder(), prompter_));
        main_ = std::make_unique<ui::MainWindow>(project_, store_, prompter_, seams_);
        main_->Load();
        main_->show();
    }
    static QWidget* Window(const char* name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }

    testing_ui::App app_;
    settings::SettingsStore store_;
    prompt::ScriptedPrompter prompter_;
    testing_ui::ScriptedSeams seams_;
    Project project_;
    std::unique_ptr<ui::MainWindow> main_;
};

TEST_F(MapViewerTest, AshcombeOpensFourViewersWithTheCentralMapOnTop)
{
    ui::OpenClimateMaps(*main_, false, 1);
    QApplication::processEvents();
    for (const char* w : {"frmAshcombe1", "frmAshcombe2", "frmAshcombe3", "frmAshcombe4"})
        ASSERT_NE(Window(w), nullptr) << w;
    EXPECT_EQ(QApplication::activeWindow(), Window("frmAshcombe4"));
    EXPECT_EQ(Window("frmAshcombe4")->windowTitle(), "Ashcombe County, Central");
    EXPECT_EQ(Window("frmAshcombe4")->size(), QSize(7000 / 15, 7000 / 15));

    // The map is larger than the viewport: both scroll bars; a window large enough for
    // the map: none.
    auto* viewer = static_cast<ui::MapViewer*>(ui::OpenMapViewer(*main_, "FrmPPTRegion"));
    ASSERT_FALSE(viewer->Map()->pixmap().isNull());
    QApplication::processEvents();
    EXPECT_TRUE(viewer->Viewport()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(viewer->Viewport()->verticalScrollBar()->isVisible());
    EXPECT_EQ(viewer->Viewport()->horizontalScrollBar()->objectName(), "HScroll1");
    viewer->Viewport()->horizontalScrollBar()->setValue(60);
    EXPECT_EQ(viewer->Map()->pos().x(), -60);
    testing_ui::SaveScreenshot(*viewer, "MapViewer_Region");
    testing_ui::SaveScreenshot(*Window("frmAshcombe4"), "MapViewer_Ashcombe4");
    viewer->resize(viewer->Map()->size() + QSize(4, 4));
    QApplication::processEvents();
    EXPECT_FALSE(viewer->Viewport()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(viewer->Viewport()->verticalScrollBar()->isVisible());

    // Opening again brings a window back at its size; a new document closes them all.
    ui::OpenMapViewer(*main_, "FrmPPTRegion");
    EXPECT_EQ(viewer->size(), QSize(7000 / 15, 7000 / 15));
    main_->NewDocument();
    QApplication::processEvents();
    EXPECT_EQ(Window("frmAshcombe1"), nullptr);
}

TEST_F(MapViewerTest, ExtendedMapOpensTheRegionsWindowAndClosesIt)
{
    ui::OpenClimateMaps(*main_, true, 0);
    QApplication::processEvents();
    QWidget* map = Window("FrmPPTRegionExtended");
    QWidget* regions = Window("frmPPTRegionexted2");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(regions, nullptr);
    EXPECT_EQ(regions->windowTitle(), "Extended Timeseries Regions");
    EXPECT_EQ(regions->size(), QSize(3825 / 15, 5610 / 15));
    testing_ui::SaveScreenshot(*map, "MapViewer_Extended");
    testing_ui::SaveScreenshot(*regions, "MapViewer_Regions");
    map->close();
    QApplication::processEvents();
    EXPECT_EQ(Window("frmPPTRegionexted2"), nullptr);

    // A program folder without the pictures: the viewer says which file is missing.
    ui::MapViewer bare("frmElton1", "/nonexistent/");
    EXPECT_EQ(bare.windowTitle(), "Elton County, North");
    EXPECT_NE(bare.Map()->text().indexOf("/nonexistent/maps/frmElton1.png was not found"), -1);

    // The regional map leaves the regions window open.
    ui::OpenClimateMaps(*main_, true, 0);
    ui::OpenClimateMaps(*main_, false, 0);
    Window("FrmPPTRegion")->close();
    EXPECT_NE(Window("frmPPTRegionexted2"), nullptr);
}

}  // namespace
