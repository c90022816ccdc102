// The options dialog: its rules headless (OptionsSettings) and the window offscreen.
#include "shell/OptionsSettings.h"
#include "shell/ProgramOptions.h"
#include "shell/ui/OptionsDialog.h"

#include "OptionsFixture.h"
#include "UiTestSupport.h"

#include "shell/RecentFiles.h"

#include "model/Project.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace rainmere;
using namespace rainmere::shell;

namespace {

class OptionsTest : public ::testing::Test {
protected:
    OptionsTest()
        : folder_(testing_ui::OptionsProgramFolder(project_,
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          store_(folder_ / "settings")
    {
        fs::remove(UserOptionsPath());
    }
    ~OptionsTest() override { fs::remove(UserOptionsPath()); }

    Project project_;
    fs::path folder_;
    settings::SettingsStore store_;
    prompt::ScriptedPrompter prompter_;
};

TEST(OptionsFormats, MinimumsShowTwoDecimalsAndOnlyNumbersCount)
{
    EXPECT_EQ(FormatMinimum(0.5f), "0.50");
    EXPECT_EQ(FormatMinimum(0.25f), "0.25");
    EXPECT_EQ(FormatMinimum(12.0f), "12.00");
    double v = 0;
    EXPECT_TRUE(ParseNumber(" .5 ", v));
    EXPECT_DOUBLE_EQ(v, 0.5);
    EXPECT_TRUE(ParseNumber("1e-1", v));
    for (const char* bad : {"", "  ", "abc", "0.5in", "inf", "nan", "0x10", "1,5"})
        EXPECT_FALSE(ParseNumber(bad, v)) << bad;
}

TEST_F(OptionsTest, LoadShowsTheOptionsAndFallsBackToTheProgramFolder)
{
    project_.Settings.DataDir = (folder_ / "gone").string() + "/";
    project_.Settings.StrOrificeCircMinDia = 0.5f;
    project_.Settings.StrOrificeSlotMinL = 0.3f;
    project_.Settings.KSatFlag = 1;
    project_.Settings.VurirazLIDDefault = VbFalse;
    project_.Settings.LP3Enabled = VbTrue;
    OptionsSettings o(project_, store_, prompter_);
    o.Load();
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].title, "Error");
    EXPECT_EQ(prompter_.Messages()[0].text, "Drive or Device Not Available.\n\rDefaulting to Program Directory");
    EXPECT_EQ(o.Folder, project_.Settings.ProgramFolder);
    EXPECT_EQ(project_.Settings.DataDir, project_.Settings.ProgramFolder);
    EXPECT_EQ(o.txtMinParm[0], "0.50");
    EXPECT_EQ(o.txtMinParm[1], "0.30");
    EXPECT_EQ(o.KSatUnit, 1);
    EXPECT_FALSE(o.OptVurirazLIDDefault);
    EXPECT_TRUE(o.OptLP3Enable);

    // Leaving a box: a number is formatted, anything else shows the stored value.
    o.txtMinParm_LostFocus(0, "abc");
    EXPECT_EQ(o.txtMinParm[0], "0.50");
    // Beyond single precision is no number the region database keeps.
    o.txtMinParm_LostFocus(0, "1e39");
    EXPECT_EQ(o.txtMinParm[0], "0.50");
    o.txtMinParm_LostFocus(1, " .75");
    EXPECT_EQ(o.txtMinParm[1], "0.75");
    EXPECT_FLOAT_EQ(project_.Settings.StrOrificeSlotMinL, 0.3f);  // only Apply changes it
    o.Optinhr_Click(true);
    EXPECT_EQ(o.KSatUnit, 0);
    o.Optftday_Click(true);
    EXPECT_EQ(o.KSatUnit, 1);
}

TEST_F(OptionsTest, ApplyWritesTheRegionDatabaseWhenItIsWritable)
{
    project_.Settings.ReportUptoDate = VbTrue;
    OptionsSettings o(project_, store_, prompter_);
    o.Load();
    o.dirDefaultDataDir_Change("/");  // a root folder keeps its single separator
    o.chkMinStructureWarn = false;
    o.txtMinParm = {"0.75", "0.40"};
    o.Optftday_Click(true);
    o.OptVurirazLIDDefault = false;
    o.OptLP3Enable = false;
    o.RegionWritable = [](const Project&) { return true; };
    EXPECT_EQ(o.Apply(), OptionsStore::RegionDatabase);
    EXPECT_EQ(project_.Settings.DataDir, "/");
    EXPECT_EQ(store_.GetSetting(AppTitle, "Startup", "DataDir"), "/");
    const testing_ui::StoredOptions stored = testing_ui::ReadStoredOptions(folder_ / "ZunRegions.mdb");
    EXPECT_EQ(stored.strSizeCheck, 0);
    EXPECT_FLOAT_EQ(stored.circ, 0.75f);
    EXPECT_FLOAT_EQ(stored.slot, 0.4f);
    EXPECT_EQ(stored.kSat, 1);
    EXPECT_EQ(project_.Settings.KSatFlag, 1);
    EXPECT_EQ(project_.Settings.ReportUptoDate, VbFalse);
    EXPECT_EQ(project_.Settings.VurirazLIDDefault, VbFalse);
    EXPECT_EQ(project_.Settings.LP3Enabled, VbFalse);
    EXPECT_FALSE(fs::exists(UserOptionsPath()));
    EXPECT_TRUE(prompter_.Messages().empty());

    // Apply with nothing changed still clears the report's up-to-date flag.
    project_.Settings.ReportUptoDate = VbTrue;
    o.Apply();
    EXPECT_EQ(project_.Settings.ReportUptoDate, VbFalse);
}

// The minimums show two decimals: applied untouched they keep every bit, typed they are
// kept as shown.
TEST_F(OptionsTest, ApplyKeepsAnUntouchedMinimumAndATypedOneAsShown)
{
    project_.Settings.StrOrificeCircMinDia = 0.6251f;
    project_.Settings.StrOrificeSlotMinL = 0.3125f;
    OptionsSettings o(project_, store_, prompter_);
    o.Load();
    EXPECT_EQ(o.txtMinParm[0], "0.63");
    o.txtMinParm_LostFocus(1, "0.4567");
    EXPECT_EQ(o.txtMinParm[1], "0.46");
    o.RegionWritable = [](const Project&) { return true; };
    o.Apply();
    const testing_ui::StoredOptions stored = testing_ui::ReadStoredOptions(folder_ / "ZunRegions.mdb");
    EXPECT_EQ(stored.circ, 0.6251f);
    EXPECT_EQ(stored.slot, 0.46f);
}

TEST_F(OptionsTest, ReadOnlyProgramFolderKeepsThePerUserCopyThatIsReadFirst)
{
    OptionsSettings o(project_, store_, prompter_);
    o.Load();
    o.txtMinParm = {"1.25", "0.60"};
    o.Optftday_Click(true);
    o.RegionWritable = [](const Project&) { return false; };
    EXPECT_EQ(o.Apply(), OptionsStore::UserCopy);
    // The region database is as it was; the copy holds the values.
    const testing_ui::StoredOptions region = testing_ui::ReadStoredOptions(folder_ / "ZunRegions.mdb");
    EXPECT_FLOAT_EQ(region.circ, 0.5f);
    EXPECT_EQ(region.kSat, 0);
    ASSERT_TRUE(fs::exists(UserOptionsPath()));
    const testing_ui::StoredOptions copy = testing_ui::ReadStoredOptions(UserOptionsPath());
    EXPECT_FLOAT_EQ(copy.circ, 1.25f);
    EXPECT_FLOAT_EQ(copy.slot, 0.6f);
    EXPECT_EQ(copy.kSat, 1);

    // The next start reads the copy before the region database.
    Project next;
    next.Settings.ProgramFolder = project_.Settings.ProgramFolder;
    LoadProgramOptions(next);
    EXPECT_FLOAT_EQ(next.Settings.StrOrificeCircMinDia, 1.25f);
    EXPECT_EQ(next.Settings.KSatFlag, 1);
    EXPECT_EQ(next.Settings.DualClimateEnable, VbTrue);  // not in the copy: from the file

    // Once the file can be written again, Apply writes it and the copy goes.
    o.RegionWritable = [](const Project&) { return true; };
    EXPECT_EQ(o.Apply(), OptionsStore::RegionDatabase);
    EXPECT_FALSE(fs::exists(UserOptionsPath()));
    EXPECT_FLOAT_EQ(testing_ui::ReadStoredOptions(folder_ / "ZunRegions.mdb").circ, 1.25f);
}

TEST_F(OptionsTest, DialogShowsTheOptionsAndAppliesThem)
{
    testing_ui::App app;
    project_.Settings.LP3Enabled = VbFalse;
    ui::OptionsDialog dialog(project_, store_, prompter_);
    dialog.Logic().RegionWritable = [](const Project&) { return true; };
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Options");
    EXPECT_EQ(dialog.size(), QSize(497, 289));
    auto* tabs = dialog.findChild<QTabWidget*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    std::vector<std::string> captions;
    captions.reserve(static_cast<std::size_t>(tabs->count()));
    for (int i = 0; i < tabs->count(); ++i)
        captions.push_back(tabs->tabText(i).toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"Directory", "Structures ", "Units", "LID Duration", "Log Pearson"}));
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("OptLP3Disable")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("Optinhr")->isChecked());
    testing_ui::SaveScreenshot(dialog, "OptionsDialog");

    tabs->setCurrentIndex(1);
    auto* circ = dialog.findChild<QLineEdit*>("txtMinParm0");
    ASSERT_NE(circ, nullptr);
    EXPECT_EQ(circ->text(), "0.50");
    circ->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(circ->selectedText(), "0.50");  // the box selects its text on the focus
    circ->setText("letters");
    dialog.findChild<QLineEdit*>("txtMinParm1")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(circ->text(), "0.50");
    testing_ui::SaveScreenshot(dialog, "OptionsDialog_Structures");

    tabs->setCurrentIndex(2);
    dialog.findChild<QRadioButton*>("Optftday")->click();
    dialog.findChild<QRadioButton*>("OptLP3Enable")->setChecked(true);
    dialog.findChild<QPushButton*>("cmdApply")->click();
    EXPECT_EQ(testing_ui::ReadStoredOptions(folder_ / "ZunRegions.mdb").kSat, 1);
    EXPECT_EQ(project_.Settings.LP3Enabled, VbTrue);
    // Cancel after Apply keeps what was applied.
    dialog.findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(project_.Settings.KSatFlag, 1);
}

}  // namespace
