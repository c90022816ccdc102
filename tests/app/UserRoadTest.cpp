// The user's road through the program as it starts: a new project, the networks drawn in
// both network editors, the run, the graphs, the report, Save and Open.
#include "AssembledProgram.h"

#include "model/Project.h"
#include "network/NetworkEditor.h"
#include "network/ui/NetworkWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

using namespace rainmere;

namespace {

class UserRoad : public testing_app::AssembledProgram {};

TEST_F(UserRoad, TheProgramStartsOnTheUsersScreenInAHomeOfItsOwn)
{
    ASSERT_TRUE(started.window);
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
    EXPECT_FALSE(Main().isMaximized());
    // The settings of this run are in the private home, nowhere else.
    EXPECT_EQ(store->Folder(), root / "home" / ".config" / "Rainmere");

    // Both network editors, each with an element dropped; a subbasin connected to a pond.
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    const int32_t preSub = Drop(pre, network::PaletteSubbasin, {120, 120});
    EXPECT_NE(preSub, 0);
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);
    network::ui::NetworkWindow& post = OpenSchematic(2);
    const int32_t postSub = Drop(post, network::PaletteSubbasin, {120, 100});
    const int32_t pond = Drop(post, LinkTypeStructure, {300, 260});
    Connect(post, postSub, pond);
    EXPECT_EQ(project.ProjectScenarios(2).Subbasins().Item("Sub1")->SubbasintoLink, "Lnk1");
    Screenshot("assembled_program_post_network");
    EXPECT_TRUE(prompter.Messages().empty());
}

}  // namespace
