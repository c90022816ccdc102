// A layered bioretention cell as a user builds and routes it in the program: dropped in the
// post-developed network editor, its soils chosen in its editor (sand, sand and loamy sand
// over a native soil of 0.5 in/hr), Route on the scenario window. Every layer passes more
// than the native soil, so the subsurface table keeps all 101 depths, and the run routes the
// cell through LIB/BioRetention without a message; with its underdrain ticked, the
// underdrain's row and flows in the table are the ones the editor's offset gives.
#include "AssembledProgram.h"

#include "model/Project.h"
#include "network/NetworkEditor.h"
#include "network/ui/NetworkWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace rainmere;

namespace {

class LayeredCellRoute : public testing_app::AssembledProgram {
protected:
    // Forest before; lawn and roof after draining into a layered cell, its outflow the point
    // of compliance; in the cell's editor sand, sand and loamy sand over a native soil of
    // 0.50 in/hr, then `more`, then "Ok".
    void BuildSandyCell(const std::string& picture, const std::function<void(QDialog&)>& more)
    {
        network::ui::NetworkWindow& pre = OpenSchematic(1);
        const int32_t preSub = Drop(pre, network::PaletteSubbasin, {120, 120});
        ASSERT_NE(preSub, 0);
        MenuCommand(pre, preSub, "mnuPOC2");
        ASSERT_EQ(project.POCSubbasinID[1], "Sub1");
        SetLandInCode(*project.ProjectScenarios(1).Subbasins().Item("Sub1"), 0, 0.5f, 0.0f);

        network::ui::NetworkWindow& post = OpenSchematic(2);
        const int32_t postSub = Drop(post, network::PaletteSubbasin, {120, 100});
        const int32_t cellNode = Drop(post, LinkTypeBioRetentionVAD, {300, 260});
        ASSERT_NE(cellNode, 0);
        Connect(post, postSub, cellNode);
        SetLandInCode(*project.ProjectScenarios(2).Subbasins().Item("Sub1"), 2, 0.25f, 0.25f);
        MenuCommand(post, cellNode, "mnuPOC2");
        ASSERT_EQ(project.POCLinkID[2], "Lnk1");

        EXPECT_TRUE(OpenEditor(post, cellNode, [&](QDialog& d) {
            ASSERT_EQ(d.objectName(), "frmBioRetentionVAD");
            ChooseSoil(d, 1, "Sand (Carsel-Parrish)");
            ChooseSoil(d, 2, "Sand (Carsel-Parrish)");
            ChooseSoil(d, 3, "Loamy Sand (Carsel-Parrish)");
            TypeAndLeave(d.findChild<QLineEdit*>("txtNativeInfilt"), "0.50");
            more(d);
            Screenshot(d, picture);
            d.findChild<QPushButton*>("CmdOk")->click();
        }));
        const BioRetentionVAD& cell = *project.ProjectScenarios(2).BioretentionVADs().Item("Lnk1");
        ASSERT_FLOAT_EQ(cell.NativeInfiltRate, 0.5f);
        std::vector<bool> defaults;
        std::vector<int16_t> idx;
        std::vector<std::string> names;
        std::vector<float> moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph;
        cell.GetSoilParms(defaults, idx, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
        ASSERT_EQ(names, (std::vector<std::string>{"Sand (Carsel-Parrish)", "Sand (Carsel-Parrish)",
                                                   "Loamy Sand (Carsel-Parrish)"}));
    }
    // Six water years at hourly steps, then Route; no message may come up.
    void RouteSixYears()
    {
        SetHourlyPeriod(1948, 1954);

        Route();
        for (const auto& m : prompter.Messages())
            ADD_FAILURE() << "message during the run: " << m.title << ": " << m.text;
        EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
    }
    // The user picks the library soil whose name starts with `soil` for layer `layer`.
    static void ChooseSoil(QDialog& editor, int layer, const QString& soil)
    {
        auto* list = editor.findChild<QComboBox*>(QString("CmboLayer(%1)").arg(layer));
        ASSERT_NE(list, nullptr) << layer;
        const int index = list->findText(soil, Qt::MatchContains);
        ASSERT_GE(index, 0) << soil.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
};

TEST_F(LayeredCellRoute, ASandyCellOverASlowNativeSoilIsRoutedWithItsHundredAndOneSoilRows)
{
    ASSERT_NO_FATAL_FAILURE(BuildSandyCell("layered_cell_route_editor", [](QDialog&) {}));
    const BioRetentionVAD& cell = *project.ProjectScenarios(2).BioretentionVADs().Item("Lnk1");
    ASSERT_NO_FATAL_FAILURE(RouteSixYears());
    EXPECT_EQ(cell.NoRowsSubsurf, 101);
    const Link& link = *project.ProjectScenarios(2).Links().Item("Lnk1");
    ASSERT_TRUE(link.StatsComputedInfilt);
    float inflow = 0.0f, withPrecipitation = 0.0f, infiltrated = 0.0f, outflow = 0.0f, underdrain = 0.0f, ratio = 0.0f;
    link.GetInfiltStats(inflow, withPrecipitation, infiltrated, outflow, underdrain, ratio);
    EXPECT_GT(withPrecipitation, 0.0f);
    EXPECT_GT(infiltrated, 0.0f);
    EXPECT_LE(infiltrated + outflow, withPrecipitation);
    Screenshot("layered_cell_route_after_route");
}

// The same cell with "Include Underdrain" ticked and its offset, pipe and orifice left at 6 in.
// Layers of 0.25, 1.5 and 1.5 ft: 3.25 - 0.5 ft is first reached by layer 3, so the underdrain
// lies 0.5 ft below that layer's top, at 2.25 ft (not 0.5 ft above the bottom, 2.75 ft). The
// rows lie every 0.0325 ft from 1.75 ft on, so row 71 (2.2375 ft) is moved onto it; row 72
// (2.27 ft) drains through the 0.5 ft orifice (Ao = 0.19635 sq ft) under 0.02 ft:
// sqrt(0.02 x 64.328) x 0.61 x 0.19635 = 0.135855 cfs, and the last row under 2.75 ft:
// sqrt(2.75 x 64.328) x 0.61 x 0.19635 = 1.593042 cfs.
TEST_F(LayeredCellRoute, AnUnderdrainTickedInTheEditorDrainsFromItsRowBelowTheTopOfItsLayer)
{
    ASSERT_NO_FATAL_FAILURE(BuildSandyCell("layered_cell_route_underdrain_editor", [](QDialog& d) {
        d.findChild<QTabWidget*>()->setCurrentIndex(1);
        auto* box = d.findChild<QCheckBox*>("chkUnderdrain");
        ASSERT_NE(box, nullptr);
        box->click();
        ASSERT_TRUE(d.findChild<QLineEdit*>("txtUnderdrainEl")->isEnabled());
    }));
    const BioRetentionVAD& cell = *project.ProjectScenarios(2).BioretentionVADs().Item("Lnk1");
    bool on = false;
    float offset = 0.0f, dia = 0.0f, orifice = 0.0f;
    cell.GetUnderdrain(on, offset, dia, orifice);
    ASSERT_TRUE(on);
    ASSERT_FLOAT_EQ(offset, 6.0f);
    ASSERT_FLOAT_EQ(std::min(dia, orifice), 6.0f);
    ASSERT_NO_FATAL_FAILURE(RouteSixYears());

    int16_t rows = 0;
    std::vector<float> depth, area, volume, q1, q2, q3;
    cell.GetRatingTableSubsurface(rows, depth, area, volume, q1, q2, q3);
    ASSERT_EQ(rows, 101);
    EXPECT_NEAR(depth[69], 2.205, 1e-5);
    EXPECT_NEAR(depth[70], 2.25, 1e-6);
    EXPECT_NEAR(depth[71], 2.27, 1e-5);
    for (std::size_t r = 0; r <= 70; ++r)
        EXPECT_EQ(q2[r], 0.0f) << "row " << r + 1;
    EXPECT_NEAR(q2[71], 0.135855, 2e-4);
    EXPECT_NEAR(q2[100], 1.593042, 2e-6);

    const Link& link = *project.ProjectScenarios(2).Links().Item("Lnk1");
    ASSERT_TRUE(link.StatsComputedInfilt);
    float inflow = 0.0f, withPrecipitation = 0.0f, infiltrated = 0.0f, outflow = 0.0f, underdrain = 0.0f, ratio = 0.0f;
    link.GetInfiltStats(inflow, withPrecipitation, infiltrated, outflow, underdrain, ratio);
    // The underdrain's water leaves with the outflow.
    EXPECT_GT(underdrain, 0.0f);
    EXPECT_LE(underdrain, outflow);
    EXPECT_LE(infiltrated + outflow, withPrecipitation);
}

}  // namespace
