// The pictures of the element editors: each is a drawing (not a text), placed where its
// window puts it, shown when the window says, readable at the window's size, and
// labelled with the words and symbols of the boxes it explains.

#include "editors/ui/Drawings.h"
#include "editors/ui/FrmBioRetention.h"
#include "editors/ui/FrmCompstrip.h"
#include "editors/ui/FrmEvenrun.h"
#include "editors/ui/FrmFilterStrip.h"
#include "editors/ui/FrmPermapave.h"
#include "editors/ui/FrmSoakditch.h"
#include "editors/ui/FrmStructures.h"

#include "platform/prompt/ScriptedPrompter.h"
#include "shell/ui/DrawingView.h"

#include "EditorsUiTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace rainmere::editors::ui {
namespace {

using shell::ui::DrawingView;
using testing::App;
using testing::SaveScreenshot;

// Every label of the drawing, with its line breaks read as blanks.
QStringList Labels(const DrawingView& view)
{
    QStringList labels;
    for (const QString& t : view.Texts())
        labels << QString(t).replace('\n', ' ');
    return labels;
}

// The share of the drawing's pixels that are not white paper.
double Inked(const QImage& image)
{
    qsizetype inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    return static_cast<double>(inked) / (static_cast<double>(image.width()) * image.height());
}

bool HasColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

class EditorDrawingsTest : public ::testing::Test {
protected:
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;

    RainmereClass& Current(const std::string& id)
    {
        project.Settings.CurrentScenarioNo = 2;
        project.Settings.CurrentLinkID[1] = id;
        RainmereClass& s = project.ProjectScenarios(2);
        s.Links().Add(id);
        return s;
    }

    // The drawing `name` of the shown window: a drawing view, not a text label, visible,
    // with labels that a reader can make out at the window's size.
    DrawingView* Placed(QWidget& window, const char* name, const std::string& shot)
    {
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(window.findChild<QLabel*>(name), nullptr) << name << " is a text label";
        auto* view = window.findChild<DrawingView*>(name);
        EXPECT_NE(view, nullptr) << name;
        if (!view)
            return nullptr;
        EXPECT_TRUE(view->isVisible()) << name;
        EXPECT_GE(view->SmallestTextPixels(), 9.5) << name << " squeezed below a readable size";
        const QImage picture = view->Render(2);
        EXPECT_GT(Inked(picture), 0.15) << name << " is nearly empty";
        SaveScreenshot(window, shot);
        picture.save(QString::fromStdString((testing_ui::ArtifactFolder() / (shot + "-drawing@2x.png")).string()));
        return view;
    }

    static void ExpectLabels(const DrawingView& view, const QStringList& expected)
    {
        const QStringList labels = Labels(view);
        for (const QString& e : expected)
            EXPECT_TRUE(labels.contains(e)) << view.objectName().toStdString() << " lacks \"" << e.toStdString()
                                            << "\"; it says: " << labels.join(" | ").toStdString();
    }
};

TEST_F(EditorDrawingsTest, TrenchShowsThePictureOfItsType)
{
    Current("Lnk30").InfiltTrenches().Add("Lnk30");
    FrmSoakditch window(project, prompter);
    window.Load();
    DrawingView* side = Placed(window, "PicInfiltTrenchSideslope", "FrmSoakditch-PictureSideslope");
    ASSERT_NE(side, nullptr);
    auto* standard = window.findChild<DrawingView*>("PicInfiltTrenchStandard");
    ASSERT_NE(standard, nullptr);
    EXPECT_FALSE(standard->isVisible());
    const QStringList trench = {"Trench Width",
                                "Trench Depth",
                                "Trench Length",
                                "Rock Fill (Porosity %)",
                                "Infiltration",
                                "Depth to Water Table",
                                "Trench Bottom Elev at Downstream End"};
    ExpectLabels(*side, trench + QStringList{"Embankment Sideslope", "Runoff"});

    window.findChild<QRadioButton*>("OptDitch")->click();
    EXPECT_FALSE(side->isVisible());
    DrawingView* ditch = Placed(window, "PicInfiltTrenchStandard", "FrmSoakditch-PictureDitch");
    ASSERT_NE(ditch, nullptr);
    ExpectLabels(*ditch, trench + QStringList{"Sideslope Left Z:1", "Sideslope Right Z:1", "Mannings n",
                                              "S = Ditch Bedslope (ft/ft)"});
    window.findChild<QRadioButton*>("OptSideslope")->click();
    EXPECT_TRUE(side->isVisible());
    EXPECT_FALSE(ditch->isVisible());
}

// A trench stored beneath a ditch opens with the ditch picture.
TEST_F(EditorDrawingsTest, AStoredDitchTrenchOpensWithTheDitchPicture)
{
    auto trench = Current("Lnk31").InfiltTrenches().Add("Lnk31");
    int16_t code, bio, maintenance, option, userGradient, mass;
    float f[14];
    trench->GetDeviceParameters(code, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], bio,
                                maintenance, f[11], option, userGradient, f[12], mass);
    trench->SetDeviceParameters(41, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], bio, maintenance,
                                f[11], option, userGradient, f[12], mass);
    FrmSoakditch window(project, prompter);
    window.Load();
    ASSERT_NE(Placed(window, "PicInfiltTrenchStandard", "FrmSoakditch-StoredDitch"), nullptr);
    EXPECT_FALSE(window.findChild<DrawingView*>("PicInfiltTrenchSideslope")->isVisible());
}

TEST_F(EditorDrawingsTest, OpenChannelDefinitionsSketchInTheCaptionColours)
{
    Current("Lnk3").OpenChannels().Add("Lnk3");
    FrmEvenrun window(project, prompter);
    window.Load();
    window.show();
    auto* sketch = window.findChild<DrawingView*>("PicDefinitions");
    ASSERT_NE(sketch, nullptr);
    EXPECT_FALSE(sketch->isVisible());  // the graph is shown first
    window.findChild<QRadioButton*>("OptViewDataDefinitions")->click();
    ASSERT_NE(Placed(window, "PicDefinitions", "FrmEvenrun-Definitions"), nullptr);
    ExpectLabels(*sketch, {"Left Overbank", "Main Channel", "Right Overbank", "Upper W", "Middle W", "Lower W",
                           "Base W", "Z", "1", "Base Elevation", "Side Slopes (Z:1) between 0.2 and 1000"});
    // The segments wear the colours of their boxes' captions: upper blue, middle green,
    // lower red.
    const QImage image = sketch->Render(1);
    EXPECT_TRUE(HasColour(image, qRgb(0, 0, 255)));
    EXPECT_TRUE(HasColour(image, qRgb(0, 128, 0)));
    EXPECT_TRUE(HasColour(image, qRgb(255, 0, 0)));
    window.findChild<QRadioButton*>("OptGraphData")->click();
    EXPECT_FALSE(sketch->isVisible());
}

TEST_F(EditorDrawingsTest, StripPicturesAcrossTheTopOfTheirWindows)
{
    {
        Current("Lnk7").FilterStrips().Add("Lnk7");
        FrmFilterStrip window(project, prompter);
        window.Load();
        DrawingView* view = Placed(window, "Picture1", "FrmFilterStrip-Picture");
        ASSERT_NE(view, nullptr);
        ExpectLabels(*view, {"Runoff Area", "Length L", "Width w", "z", "1", "Infiltration", "Flow Path",
                             "Precipitation and Evaporation (optional)"});
    }
    {
        Current("Lnk4").CompstripS().Add("Lnk4");
        FrmCompstrip window(project, prompter);
        window.Load();
        DrawingView* view = Placed(window, "Picture1", "FrmCompstrip-Picture");
        ASSERT_NE(view, nullptr);
        ExpectLabels(*view, {"d", "w1", "Z", "1", "Compstrip Width", "Compstrip Length", "Gravel Spreader",
                             "Compost-Amended Strip", "Infiltration to Underlying Soil",
                             "Precipitation and Evaporation (optional)"});
    }
}

TEST_F(EditorDrawingsTest, PondAndBioretentionSectionsBesideTheirGeometry)
{
    const QStringList basin = {"Plan", "Section", "L", "W", "Z1", "Z2", "Z3", "Z4"};
    {
        RainmereClass& s = Current("Lnk7");
        s.Structures().Add("Lnk7");
        FrmStructures window(project, prompter);
        window.Load();
        DrawingView* view = Placed(window, "ImgPond", "FrmStructures-ImgPond");
        ASSERT_NE(view, nullptr);
        ExpectLabels(*view, basin + QStringList{"Max Pond Elevation", "Riser Crest", "Outlet",
                                                "Pond Floor (Bottom of Live Storage)"});
        // It stands to the right of the geometry inputs.
        const QWidget* box = window.findChild<QWidget*>("TxtPondGeom(6)");
        ASSERT_NE(box, nullptr);
        EXPECT_GT(view->mapTo(&window, QPoint(0, 0)).x(), box->mapTo(&window, QPoint(box->width(), 0)).x());
    }
    {
        Current("Lnk5").Bioretentions().Add("Lnk5");
        FrmBioRetention window(project, prompter);
        window.Load();
        DrawingView* view = Placed(window, "ImgBio", "frmBioRetention-ImgBio");
        ASSERT_NE(view, nullptr);
        ExpectLabels(*view, basin + QStringList{"Max Elevation of Bioretention Soil", "Floor Elevation",
                                                "Soil Thickness", "Bioretention Soil", "Native Soil", "Overflow Riser",
                                                "Underdrain (optional)"});
    }
}

TEST_F(EditorDrawingsTest, PorousPavementSchematicFollowsTheCheckDams)
{
    Current("Lnk9").Permapaves().Add("Lnk9");
    FrmPermapave window(project, prompter);
    window.Load();
    DrawingView* view = Placed(window, "PorousSchematic", "FrmPermapave-Schematic");
    ASSERT_NE(view, nullptr);
    ExpectLabels(*view, {"Porous Pavement", "Check Dam", "Trench Cell Length", "Trench Cell Depth",
                         "Gravel (Porosity %)", "Infiltration"});
    window.findChild<QCheckBox*>("chkCheckDams")->click();
    ASSERT_NE(Placed(window, "PorousSchematic", "FrmPermapave-SchematicNoDams"), nullptr);
    EXPECT_FALSE(Labels(*view).contains("Check Dam"));
    ExpectLabels(*view, {"Trench Length", "Trench Depth"});
}

}  // namespace
}  // namespace rainmere::editors::ui
