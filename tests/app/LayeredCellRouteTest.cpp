// A layered bioretention cell as a user builds and routes it in the program: dropped in the
// post-developed network editor, its soils chosen in its editor (sand, sand and loamy sand
// over a native soil of 0.5 in/hr), Route on the scenario window. Every layer passes more
// than the native soil, so the subsurface table keeps all 101 depths, and the run routes the
// cell through LIB/BioRetention without a message.
#include "AssembledProgram.h"

#include "model/Project.h"
#include "network/NetworkEditor.h"
#include "network/ui/NetworkWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

using namespace rainmere;

namespace {

class LayeredCellRoute : public testing_app::AssembledProgram {
protected:
    // Land of a subbasin (acres): forest before, lawn and roof after.
    static void SetLand(Subbasin& sub, bool developed)
    {
        std::array<float, MaxPerlnds> perv{};
        std::array<float, MaxImplnds> imp{};
        perv[developed ? 2 : 0] = developed ? 0.25f : 0.5f;
        imp[0] = developed ? 0.25f : 0.0f;
        sub.SetArea(perv, imp);
        std::array<PerlndComponentRow, MaxPerlnds> components;
        components.fill(PerlndComponentRow{1, 1, 0});
        std::array<float, MaxImplnds> impComponents;
        impComponents.fill(1.0f);
        sub.SetPerlndComponents(components);
        sub.SetImplndComponents(impComponents);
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
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    const int32_t preSub = Drop(pre, network::PaletteSubbasin, {120, 120});
    ASSERT_NE(preSub, 0);
    MenuCommand(pre, preSub, "mnuPOC2");
    ASSERT_EQ(project.POCSubbasinID[1], "Sub1");
    SetLand(*project.ProjectScenarios(1).Subbasins().Item("Sub1"), false);

    network::ui::NetworkWindow& post = OpenSchematic(2);
    const int32_t postSub = Drop(post, network::PaletteSubbasin, {120, 100});
    const int32_t cellNode = Drop(post, LinkTypeBioRetentionVAD, {300, 260});
    ASSERT_NE(cellNode, 0);
    Connect(post, postSub, cellNode);
    SetLand(*project.ProjectScenarios(2).Subbasins().Item("Sub1"), true);
    MenuCommand(post, cellNode, "mnuPOC2");
    ASSERT_EQ(project.POCLinkID[2], "Lnk1");

    EXPECT_TRUE(OpenEditor(post, cellNode, [&](QDialog& d) {
        ASSERT_EQ(d.objectName(), "frmBioRetentionVAD");
        ChooseSoil(d, 1, "Sand (Carsel-Parrish)");
        ChooseSoil(d, 2, "Sand (Carsel-Parrish)");
        ChooseSoil(d, 3, "Loamy Sand (Carsel-Parrish)");
        TypeAndLeave(d.findChild<QLineEdit*>("txtNativeInfilt"), "0.50");
        Screenshot(d, "layered_cell_route_editor");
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

    // Six water years at hourly steps.
    auto* start = Control<QLineEdit>("TxtStart");
    auto* end = Control<QLineEdit>("TxtEnd");
    ASSERT_TRUE(start && end);
    start->setText("1948");
    emit start->editingFinished();
    end->setText("1954");
    emit end->editingFinished();
    auto* steps = Control<QComboBox>("cmboTS");
    ASSERT_TRUE(steps);
    ASSERT_GE(steps->findData(60), 0);
    steps->setCurrentIndex(steps->findData(60));

    Route();
    for (const auto& m : prompter.Messages())
        ADD_FAILURE() << "message during the run: " << m.title << ": " << m.text;
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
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

}  // namespace
