// The subbasin import of a network editor as the program assembles it: the open dialog's
// filter, what the import writes on the scenario window's tools status label while it works
// (cleared when it ends), and names cut to the 60 characters an element name keeps.
#include "AssembledProgram.h"

#include "model/Project.h"
#include "network/Elements.h"
#include "network/NetworkContext.h"
#include "network/ui/NetworkWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace rainmere;

namespace {

class NetworkImport : public testing_app::AssembledProgram {};

// The program's own host of the network editors, watched: after each status the import
// writes, what the tools status label then shows and whether its frame is shown.
struct WatchedHost : network::NetworkHost {
    WatchedHost(network::NetworkHost& host, QLabel& label, QWidget& frame) : real(host), label(label), frame(frame) {}
    void ShowImportStatus(const std::string& text) override
    {
        real.ShowImportStatus(text);
        seen.emplace_back(label.text().toStdString(), !frame.isHidden());
        if (!text.empty() && !pictured && text.rfind("Importing", 0) == 0 && picture) {
            pictured = true;
            picture();
        }
    }
    void AreaTotalsChanged() override { real.AreaTotalsChanged(); }
    void SetPreDevList(int16_t graphType) override { real.SetPreDevList(graphType); }
    void SetPostDevList(int16_t graphType) override { real.SetPostDevList(graphType); }
    void LoadcmboEXTRANObject() override { real.LoadcmboEXTRANObject(); }
    void LoadcmboExtranSubLinkDates() override { real.LoadcmboExtranSubLinkDates(); }

    network::NetworkHost& real;
    QLabel& label;
    QWidget& frame;
    std::vector<std::pair<std::string, bool>> seen;
    std::function<void()> picture;  // taken once, at the first element
    bool pictured = false;
};

TEST_F(NetworkImport, SubbasinFileStatusOnTheToolsLabelAndNamesCutToSixty)
{
    network::ui::NetworkWindow& post = OpenSchematic(2);
    Scenario().ShowTab(4);  // Tools
    QApplication::processEvents();
    auto* label = Control<QLabel>("LblStatusTools");
    auto* frame = Control<QGroupBox>("FramStatusTools");
    ASSERT_TRUE(label && frame);
    EXPECT_TRUE(frame->isHidden());

    // A file of two subbasins on the project's first pervious land type, the first with a
    // name of 70 characters.
    const std::string landType = network::TrimBlanks(project.Settings.PerlndParms.PerlndName[0]);
    ASSERT_FALSE(landType.empty());
    const std::string longName = "North field of the upper creek basin, below the county road, west part";
    ASSERT_EQ(longName.size(), 70u);
    const fs::path file = documents / "Creek subbasins.csv";
    std::ofstream(file, std::ios::binary) << "Name,\"" << landType << "\"\r\n\"" << longName << "\",2.5\r\nEast,1\r\n";

    network::NetworkContext& context = post.Editor().Context();
    ASSERT_NE(context.Host, nullptr);
    network::NetworkHost* programHost = context.Host;
    WatchedHost watched(*programHost, *label, *frame);
    watched.picture = [this] { Screenshot(*ScenarioWidget(), "import_tools_status"); };
    context.Host = &watched;

    QString filter;
    post.importChoice = [](QWidget*) { return std::optional<network::ui::ImportChoice>(network::ui::ImportChoice{}); };
    post.cdlSubbasinImport = [&](QWidget*, const QString&, const QString& f) {
        filter = f;
        return QString::fromStdString(file.string());
    };
    post.findChild<QPushButton*>("cmdImportSubbasins")->click();
    QApplication::processEvents();
    context.Host = programHost;

    EXPECT_EQ(filter.toStdString(), "CSV (Comma Delimited) (*.csv)");
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Reading Creek subbasins.csv ...", true},
        {"Importing Subbasin North field of the upper ...", true},
        {"Importing Subbasin East ...", true},
        {"Drawing the Network ...", true},
        {"", false},
    };
    EXPECT_EQ(watched.seen, expected);
    EXPECT_TRUE(watched.pictured);
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_TRUE(frame->isHidden());

    RainmereClass& s = project.ProjectScenarios(2);
    ASSERT_EQ(s.Subbasins().Count(), 2);
    EXPECT_EQ(s.Subbasins().Item("Sub1")->SubbasinName, longName.substr(0, 60));
    EXPECT_EQ(s.Subbasins().Item("Sub2")->SubbasinName, "East");
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Import Subbasins");
    EXPECT_EQ(prompter.Messages()[0].text, "2 subbasins imported.\r\nLine 2: the name is cut to 60 characters.");
    Screenshot(post, "import_network_post");
}

}  // namespace
