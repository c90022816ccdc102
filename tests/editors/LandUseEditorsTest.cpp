// The rules of the land-use, runoff-component and HSPF parameter dialogs on a project
// in memory: what OK stores and marks, what Cancel leaves, and the parameters reloaded
// behind an open HSPF dialog.

#include "editors/LandUseEditors.h"

#include "model/Project.h"
#include "model/Subbasin.h"
#include "model/Subbasins.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace rainmere::editors {
namespace {

class LandUseEditorsTest : public ::testing::Test {
protected:
    LandUseEditorsTest()
    {
        for (int i = 0; i < 11; ++i)
            project.Settings.PerlndParms.PerlndName[i] = "Type " + std::to_string(i + 1);
        project.Settings.ImplndParms.ImplndName[0] = "Impervious";
        RainmereClass& post = project.ProjectScenarios(2);
        sub = post.Subbasins().Add("Sub1");
        sub->SubbasinName = "Basin A";
        std::array<float, MaxPerlnds> perv{};
        perv[0] = 1.25f;
        std::array<float, MaxImplnds> imp{2.0f};
        sub->SetArea(perv, imp);
        std::array<PerlndComponentRow, MaxPerlnds> comps{};
        comps.fill({1.0f, 1.0f, 1.0f});
        comps[1] = {0.5f, 1.0f, 0.0f};
        sub->SetPerlndComponents(comps);
        std::array<float, MaxImplnds> impComps{1.0f};
        sub->SetImplndComponents(impComps);
        sub->StatsComputedOutflow1 = true;
        post.SimUpdateStatus = 3;
        project.ProjectScenarios(1).SimUpdateStatus = 3;
        project.Settings.ReportUptoDate = VbTrue;
        project.Settings.CurrentScenarioNo = 2;
        project.Settings.CurrentSubbasinID[1] = "Sub1";
    }
    Project project;
    std::shared_ptr<Subbasin> sub;
};

TEST_F(LandUseEditorsTest, OkWithoutEditsStillMarksTheScenarioForANewRun)
{
    SubbasinAreaEditor editor(project);
    editor.Load();
    EXPECT_EQ(editor.Caption(), "Subbasin Land Use - Basin A");
    EXPECT_EQ(editor.Grid().TotalText(), "3.2500");
    editor.cmdOK_Click();
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 0);
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);
    EXPECT_EQ(project.Settings.ReportUptoDate, VbFalse);
    EXPECT_FALSE(sub->StatsComputedOutflow1);
    EXPECT_EQ(sub->AreaTot(), 3.25f);
    EXPECT_EQ(project.PrePostAreas[2].SubbasinArea, 3.25f);
    // The fractional switch nobody clicked keeps its value.
    std::array<PerlndComponentRow, MaxPerlnds> comps{};
    sub->GetPerlndComponents(comps);
    EXPECT_EQ(comps[1], (PerlndComponentRow{0.5f, 1.0f, 0.0f}));
}

TEST_F(LandUseEditorsTest, OkStoresTheTypedAreaTheNameAndTheSwitches)
{
    SubbasinAreaEditor editor(project);
    editor.Load();
    editor.TxtSubName_Change("  " + std::string(70, 'N'));
    EXPECT_EQ(editor.TxtSubName().size(), 60u);
    // The runoff-component dialog edits the working arrays; its OK keeps them.
    {
        RunoffComponentsEditor components(project, editor.Work());
        components.Load();
        EXPECT_EQ(components.Caption(), "Subbasin Perlnd Components - Basin A");
        components.Grid().Click(1, 2);
        components.cmdOK_Click();
    }
    editor.Grid().SetCurrent(3, 1);
    editor.Grid().TypeCharacter("4");  // still open when OK is pressed
    editor.cmdOK_Click();
    EXPECT_EQ(sub->SubbasinName, "  " + std::string(58, 'N'));  // as typed, cut at 60
    std::array<float, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    sub->GetArea(perv, imp);
    EXPECT_EQ(perv[2], 4.0f);
    EXPECT_EQ(sub->AreaTot(), 7.25f);
    std::array<PerlndComponentRow, MaxPerlnds> comps{};
    sub->GetPerlndComponents(comps);
    EXPECT_EQ(comps[0], (PerlndComponentRow{1.0f, 0.0f, 1.0f}));
}

TEST_F(LandUseEditorsTest, SwitchesAcceptedInTheComponentDialogReachTheSubbasinOnlyThroughOk)
{
    {
        SubbasinAreaEditor editor(project);
        editor.Load();
        RunoffComponentsEditor components(project, editor.Work());
        components.Load();
        components.Grid().Click(1, 1);
        components.cmdOK_Click();
        // The land-use dialog is cancelled: its rules object goes without OK.
    }
    std::array<PerlndComponentRow, MaxPerlnds> comps{};
    sub->GetPerlndComponents(comps);
    EXPECT_EQ(comps[0], (PerlndComponentRow{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
    EXPECT_EQ(project.Settings.ReportUptoDate, VbTrue);
    EXPECT_TRUE(sub->StatsComputedOutflow1);
}

class HSPFParmsEditorTest : public LandUseEditorsTest {
protected:
    HSPFParmsEditorTest()
    {
        ProjectSettings& s = project.Settings;
        for (int i = 0; i < 11; ++i) {
            s.PerlndDefaults.LZSN[i] = 4.5f;
            s.PerlndDefaults.INFILT[i] = 0.0624f;
            s.PerlndDefaults.LZETP[i] = 0.7f + 0.01f * i;
        }
        s.ImplndDefaults.RETSC[0] = 0.1f;
        static_cast<PerlndValues&>(s.PerlndParms) = s.PerlndDefaults;
        static_cast<ImplndValues&>(s.ImplndParms) = s.ImplndDefaults;
        s.PerlndParms.UZSN[3] = 0.12345f;  // off its default, more decimals than shown
        s.ScaleEvap = 0.7512f;
        s.FlagHSPFDefault = VbTrue;
    }
};

TEST_F(HSPFParmsEditorTest, OpenAndOkKeepsEveryParameterBitForBit)
{
    const PerlndParameterSet before = project.Settings.PerlndParms;
    const ImplndParameterSet beforeImp = project.Settings.ImplndParms;
    HSPFParmsEditor editor(project);
    editor.Load();
    EXPECT_EQ(editor.TxtScaleEvap(), "0.75");
    editor.TxtScaleEvap_LostFocus();
    ASSERT_TRUE(editor.cmdOK_Click());
    const ProjectSettings& s = project.Settings;
    EXPECT_EQ(std::memcmp(static_cast<const PerlndValues*>(&s.PerlndParms), static_cast<const PerlndValues*>(&before),
                          sizeof(PerlndValues)),
              0);
    EXPECT_EQ(std::memcmp(static_cast<const ImplndValues*>(&s.ImplndParms),
                          static_cast<const ImplndValues*>(&beforeImp), sizeof(ImplndValues)),
              0);
    EXPECT_EQ(std::bit_cast<uint32_t>(s.ScaleEvap), std::bit_cast<uint32_t>(0.7512f));
    EXPECT_EQ(s.FlagHSPFDefault, VbFalse);  // UZSN of type 4 is off its default
    EXPECT_EQ(s.ReportUptoDate, VbFalse);
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 0);
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 0);
}

TEST_F(HSPFParmsEditorTest, TheFlagFollowsTheValuesAndTheBoxItsNumber)
{
    HSPFParmsEditor editor(project);
    editor.Load();
    EXPECT_TRUE(editor.Grid().Red(4, 13));
    editor.Grid().SetCurrent(4, 13);
    editor.cmdDefault_Click();
    editor.SetTxtScaleEvap("letters");
    editor.TxtScaleEvap_LostFocus();
    EXPECT_EQ(editor.TxtScaleEvap(), "0.75");
    editor.SetTxtScaleEvap("1.2345");
    editor.TxtScaleEvap_LostFocus();
    EXPECT_EQ(editor.TxtScaleEvap(), "1.23");
    ASSERT_TRUE(editor.cmdOK_Click());
    EXPECT_EQ(project.Settings.FlagHSPFDefault, VbTrue);
    EXPECT_EQ(project.Settings.PerlndParms.UZSN[3], 0.0f);
    EXPECT_EQ(project.Settings.ScaleEvap, 1.23f);  // as the box shows it
}

// A typed parameter is kept at the grid's three decimals: 4.5004 shows 4.500, which is
// the default of 4.5, and 4.500 is what OK stores.
TEST_F(HSPFParmsEditorTest, ATypedParameterIsKeptAsItsCellShowsIt)
{
    HSPFParmsEditor editor(project);
    editor.Load();
    editor.Grid().SetCurrent(1, 1);
    editor.Grid().TypeCharacter("4");
    editor.Grid().SetEditorText("4.5004");
    editor.Grid().TakeEdit();
    EXPECT_EQ(editor.Grid().Text(1, 1), "4.500");
    EXPECT_FALSE(editor.Grid().Red(1, 1));
    ASSERT_TRUE(editor.cmdOK_Click());
    EXPECT_EQ(project.Settings.PerlndParms.LZSN[0], 4.5f);
}

TEST_F(HSPFParmsEditorTest, ParametersReloadedBehindTheWindowAreNotOverwritten)
{
    HSPFParmsEditor editor(project);
    editor.Load();
    editor.Grid().SetCurrent(1, 1);
    editor.Grid().TypeCharacter("9");
    editor.Grid().TakeEdit();
    // Another parameter region is selected while the window is open.
    project.Settings.PerlndParms.LZSN[0] = 6.0f;
    project.Settings.PerlndDefaults.LZSN[0] = 6.0f;
    EXPECT_FALSE(editor.StillCurrent());
    EXPECT_FALSE(editor.cmdOK_Click());
    EXPECT_EQ(project.Settings.PerlndParms.LZSN[0], 6.0f);
    EXPECT_EQ(project.Settings.ReportUptoDate, VbTrue);
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);
    // The window now shows what is current, and its OK stores again.
    EXPECT_EQ(editor.Grid().Text(1, 1), "6.000");
    EXPECT_TRUE(editor.cmdOK_Click());
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 0);
}

}  // namespace
}  // namespace rainmere::editors
