// The compost strip, filter strip, porous pavement and trench windows offscreen: loading, units,
// the field rules, OK that writes an unchanged record back as it was, the derived values
// they show, and their pictures.

#include "editors/ui/FrmCompstrip.h"
#include "editors/ui/FrmEvenrun.h"
#include "editors/ui/FrmFilterStrip.h"
#include "editors/ui/FrmPermapave.h"
#include "editors/ui/FrmSoakditch.h"

#include "editors/EditorText.h"
#include "editors/ui/EditorDoors.h"
#include "editors/ui/EditorWindow.h"
#include "network/NetworkContext.h"
#include "platform/prompt/ScriptedPrompter.h"

#include "EditorsUiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace rainmere::editors::ui {
namespace {

using testing::App;
using testing::SaveScreenshot;

// The 11 reals and 6 integers of a filter strip, in argument order.
struct StripValues {
    std::array<float, 11> f{};
    std::array<int16_t, 7> i{};
};
StripValues Values(const FilterStrip& r)
{
    StripValues v;
    auto& f = v.f;
    auto& i = v.i;
    r.GetDeviceParameters(f[0], f[1], f[2], f[3], i[0], f[4], f[5], i[1], i[2], f[6], i[3], i[4], f[7], i[5], f[8],
                          f[9], i[6]);
    return v;
}

class FacilityEditorWindowsTest : public ::testing::Test {
protected:
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    RainmereClass& Scenario() { return project.ProjectScenarios(2); }
    Link& Current(const std::string& id)
    {
        project.Settings.CurrentScenarioNo = 2;
        project.Settings.CurrentLinkID[1] = id;
        Scenario().SimUpdateStatus = 3;
        return *Scenario().Links().Add(id);
    }
    template <class W>
    static QString Text(QWidget& w, const char* name)
    {
        return w.findChild<W*>(name)->text();
    }
    static void Click(QWidget& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }
};

TEST_F(FacilityEditorWindowsTest, CompstripShowsFeetPerDayAndWritesTheRecordBack)
{
    Current("Lnk4");
    auto record = Scenario().CompstripS().Add("Lnk4");
    project.Settings.KSatFlag = 1;
    FrmCompstrip window(project, prompter);
    window.Load();
    window.show();
    EXPECT_EQ(window.windowTitle(), "Compost Amended Vegetated Filter Strip (Compstrip) - New Compstrip Lnk4");
    EXPECT_EQ(Text<QLineEdit>(window, "TxtCompstripGeom(3)"), "2.00");
    EXPECT_EQ(Text<QLineEdit>(window, "TxtCompstripGeom(4)"), "100.");
    EXPECT_EQ(Text<QLineEdit>(window, "TxtCompstripGeom(10)"), "4.00");
    EXPECT_EQ(Text<QLabel>(window, "LblCompost(10)"), "Gravel Hydraulic Conductivity (ft/dy)");
    SaveScreenshot(window, "FrmCompstrip");

    // A depth of 0 is refused on OK too, whatever happened when its box was left.
    window.findChild<QLineEdit*>("TxtCompstripGeom(1)")->setText("0");
    Click(window, "CmdOk");
    EXPECT_NE(window.result(), QDialog::Accepted);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Invalid");
    EXPECT_EQ(prompter.Messages()[0].text,
              "The Following Input Error(s) were Found:\r\nDepth Must be Greater Than 0.\r\n\r\nPlease Re-enter");
    window.findChild<QLineEdit*>("TxtCompstripGeom(1)")->setText("1.00");
    Click(window, "CmdOk");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    float v[10];
    int16_t ppt = 0;
    record->GetDeviceParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], ppt);
    EXPECT_EQ(v[2], 1.0f);
    EXPECT_EQ(v[5], 0.1f);  // bit for bit as loaded
    EXPECT_EQ(v[7], 2.0f);
    EXPECT_EQ(record->LinkName, FixedName("New Compstrip Lnk4"));
    EXPECT_EQ(Scenario().SimUpdateStatus, 2);
}

// The compost strip, filter strip and porous pavement editors keep the number typed in a
// box (shown in the box's format) and run no field rule on OK: a stored value that breaks
// its box's rule goes back as it was, without a message.
TEST_F(FacilityEditorWindowsTest, StripsAndPavementKeepTheNumberTypedAndOkRunsNoFieldRule)
{
    // Types `text` into box `name`, leaves it for `next` and returns what the box shows.
    auto typeAndLeave = [](QWidget& w, const char* name, const char* text, const char* next) {
        auto* box = w.findChild<QLineEdit*>(name);
        box->setFocus();
        box->setText(text);
        w.findChild<QLineEdit*>(next)->setFocus();
        return box->text();
    };
    auto open = [](auto& window) {
        window.Load();
        window.show();
        QApplication::setActiveWindow(&window);
    };
    {
        Current("Lnk31");
        auto record = Scenario().CompstripS().Add("Lnk31");
        // A stored depth of 0 breaks box 1's rule.
        record->SetDeviceParameters(0.0f, 10, 1, 100, 30, 0.1f, 4, 2, 2, 30, 1);
        FrmCompstrip window(project, prompter);
        open(window);
        EXPECT_EQ(typeAndLeave(window, "TxtCompstripGeom(4)", "123.6", "TxtCompstripGeom(5)"), "124.");
        // The spreader width and the gravel conductivity take negative numbers.
        EXPECT_EQ(typeAndLeave(window, "TxtCompstripGeom(8)", "-2", "TxtCompstripGeom(9)"), "-2.0");
        EXPECT_EQ(typeAndLeave(window, "TxtCompstripGeom(10)", "-0.5", "TxtCompstripGeom(9)"), "-0.50");
        Click(window, "CmdOk");
        EXPECT_EQ(window.result(), QDialog::Accepted);
        float v[10];
        int16_t ppt = 0;
        record->GetDeviceParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], ppt);
        EXPECT_EQ(v[0], 0.0f);
        EXPECT_EQ(v[3], 123.6f);
        EXPECT_EQ(v[7], -0.5f);
        EXPECT_EQ(v[8], -2.0f);
    }
    {
        Current("Lnk32");
        auto record = Scenario().FilterStrips().Add("Lnk32");
        // A stored width of 0 breaks box 2's rule.
        record->SetDeviceParameters(100, 0, 0.35f, 20, 1, 1.0f, 100, 0, 1, 2, 0, 0, 1, 1, 0, 0, 540);
        FrmFilterStrip window(project, prompter);
        open(window);
        EXPECT_EQ(typeAndLeave(window, "TxtFilterGeom(1)", "33.333", "TxtFilterGeom(3)"), "33.3");
        Click(window, "CmdOk");
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(Values(*record).f[0], 33.333f);
        EXPECT_EQ(Values(*record).f[1], 0.0f);
    }
    EXPECT_TRUE(prompter.Messages().empty());
    {
        Current("Lnk33");
        auto record = Scenario().Permapaves().Add("Lnk33");
        // A stored length of 0 breaks box 1's rule: said once the window is up.
        record->SetDeviceParameters(0, 50, 0.005f, 10, 2, 100, 5, 2, 30, 0, 0.5f, true);
        FrmPermapave window(project, prompter);
        open(window);
        EXPECT_TRUE(QTest::qWaitFor([this] { return prompter.Messages().size() == 1; }));
        EXPECT_EQ(typeAndLeave(window, "TxtGeom(3)", "0.12345", "TxtGeom(4)"), "0.123");
        Click(window, "CmdOk");
        EXPECT_EQ(window.result(), QDialog::Accepted);
        float f[10];
        int32_t cells = 0;
        bool dams = false;
        record->GetDeviceParameters(f[0], f[1], f[2], f[3], cells, f[4], f[5], f[6], f[7], f[8], f[9], dams);
        EXPECT_EQ(f[0], 0.0f);
        EXPECT_EQ(f[2], 0.12345f);
    }
    EXPECT_EQ(prompter.Messages().size(), 1u);  // OK said nothing
}

// A porous pavement stored with values that break their boxes' rules, opened by its door
// as the network editor opens it: each box's message once the window is up, in box order;
// OK then writes the record back as it was.
TEST_F(FacilityEditorWindowsTest, PermapaveSaysWhatStoredValueBreaksItsRuleOnceItIsUp)
{
    // Records each message with whether the editor was on the screen when it came.
    struct SeeingPrompter : prompt::Prompter {
        using Prompter::Ask;
        prompt::Answer Ask(const prompt::Message& message) override
        {
            seen.emplace_back(message.text, window && window->isVisible());
            return prompt::Answer::OK;
        }
        QWidget* window = nullptr;
        std::vector<std::pair<std::string, bool>> seen;
    } seeing;
    Current("Lnk34");
    auto record = Scenario().Permapaves().Add("Lnk34");
    // Width 0 (box 2) and a negative trench slope (box 10) break their rules.
    record->SetDeviceParameters(120, 0, 0.005f, 10, 2, 100, 5, 2, 30, -0.01f, 0.5f, true);
    const Permapave before = *record;
    network::NetworkContext context(project, seeing);
    RegisterStructureEditors(context, nullptr);
    SetModalRunner([&](QDialog& dialog) {
        seeing.window = &dialog;
        EXPECT_TRUE(seeing.seen.empty());  // nothing while the window was built
        dialog.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return seeing.seen.size() == 2; }));
        dialog.findChild<QPushButton*>("CmdOk")->click();
        return dialog.result();
    });
    context.Editor(LinkTypePermapave)->Show(0, 0);
    SetModalRunner(nullptr);
    ASSERT_EQ(seeing.seen.size(), 2u);
    EXPECT_EQ(
        seeing.seen[0].first,
        "The Following Input Error(s) were Found:\r\nPavement Width Must be Greater than 0\r\n\r\nPlease Re-enter");
    EXPECT_EQ(seeing.seen[1].first,
              "The Following Input Error(s) were Found:\r\nTrench Slope must not be Negative\r\n\r\nPlease Re-enter");
    EXPECT_TRUE(seeing.seen[0].second && seeing.seen[1].second);
    float a[10], b[10];
    int32_t cellsA = 0, cellsB = 0;
    bool damsA = false, damsB = false;
    before.GetDeviceParameters(a[0], a[1], a[2], a[3], cellsA, a[4], a[5], a[6], a[7], a[8], a[9], damsA);
    record->GetDeviceParameters(b[0], b[1], b[2], b[3], cellsB, b[4], b[5], b[6], b[7], b[8], b[9], damsB);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a[i], b[i]) << i;
    EXPECT_EQ(cellsA, cellsB);
    EXPECT_EQ(damsA, damsB);
    EXPECT_EQ(Scenario().SimUpdateStatus, 2);  // accepted
}

TEST_F(FacilityEditorWindowsTest, FilterStripRateAndWaterQualityWidths)
{
    Link& link = Current("Lnk7");
    auto record = Scenario().FilterStrips().Add("Lnk7");
    // Length 100, width 30, conductivity 1 in/hr, depth 100, both factors, Mounding gradient.
    record->SetDeviceParameters(100, 30, 0.35f, 20, 1, 1.0f, 100, 0, 1, 2, 0, 0, 1, 1, 0, 0, 540);
    link.SetWQStats(40, 0, 1, 0.1f, 0.1f, 0.3f, 0);
    link.StatsComputedWQDischarge = true;
    project.Settings.P6Mo24hr = 1.0f;
    FrmFilterStrip window(project, prompter);
    window.Load();
    window.show();
    EXPECT_EQ(window.windowTitle(), "Filter Strip (Post): New Filter Strip Lnk7");
    EXPECT_EQ(Text<QLabel>(window, "lblInfiltEffective(1)"), "0.634");
    EXPECT_EQ(Text<QLabel>(window, "lblOnlineW"), "37.4 Width < Reqd Minimum");
    EXPECT_FALSE(window.findChild<QLabel*>("lblWQNotComputed")->isVisibleTo(&window));
    SaveScreenshot(window, "FrmFilterStrip");
    Click(window, "CmdOk");
    ASSERT_EQ(window.result(), QDialog::Accepted);
    const auto [f, i] = Values(*record);
    EXPECT_EQ(f[2], 0.35f);
    EXPECT_EQ(f[4], 1.0f);
    EXPECT_NEAR(f[8], 37.4f, 0.05f);  // the minimum widths last shown
    EXPECT_EQ(i[6], 540);
    EXPECT_EQ(i[5], 1);
}

TEST_F(FacilityEditorWindowsTest, FilterStripWithoutFlowsAndInFeetPerDay)
{
    Current("Lnk8");
    auto record = Scenario().FilterStrips().Add("Lnk8");
    record->SetDeviceParameters(100, 30, 0.35f, 4, 1, 1.0f, 100, 0, 1, 2, 0, 0, 1, 1, 0, 0, 540);
    project.Settings.KSatFlag = 1;
    FrmFilterStrip window(project, prompter);
    window.Load();
    window.show();
    EXPECT_EQ(Text<QLineEdit>(window, "TxtFilterGeom(5)"), "2.000");
    EXPECT_EQ(Text<QLabel>(window, "lblInfiltEffective(1)"), "0.634");
    EXPECT_TRUE(window.findChild<QLabel*>("lblWQNotComputed")->isVisibleTo(&window));
    EXPECT_EQ(Text<QLabel>(window, "lblOnlineW"), "N/A");
    SaveScreenshot(window, "FrmFilterStripNoFlows");
    Click(window, "CmdOk");
    const auto [f, i] = Values(*record);
    EXPECT_EQ(f[4], 1.0f);
    EXPECT_EQ(f[8], 0.0f);
}

TEST_F(FacilityEditorWindowsTest, PermapaveCheckDamsAndCells)
{
    Current("Lnk9");
    auto record = Scenario().Permapaves().Add("Lnk9");
    FrmPermapave window(project, prompter);
    window.Load();
    window.show();
    EXPECT_EQ(window.windowTitle(), "Porous Pavement Structure: New Por Pavemt Lnk9");
    EXPECT_TRUE(window.findChild<QCheckBox*>("chkCheckDams")->isChecked());
    EXPECT_EQ(Text<QLineEdit>(window, "TxtGeom(5)"), "2");
    EXPECT_EQ(Text<QLabel>(window, "LabelDam6"), "Trench Cell Length (ft)");
    SaveScreenshot(window, "FrmPermapave");
    window.findChild<QCheckBox*>("chkCheckDams")->click();
    EXPECT_EQ(Text<QLineEdit>(window, "TxtGeom(5)"), "1");
    EXPECT_FALSE(window.findChild<QLineEdit*>("TxtGeom(5)")->isEnabled());
    EXPECT_EQ(Text<QLabel>(window, "LabelDam6"), "Trench Length (ft)");
    SaveScreenshot(window, "FrmPermapaveNoCheckDams");
    window.findChild<QLineEdit*>("TxtStrName")->setText(" Lot C ");
    Click(window, "CmdOk");
    ASSERT_EQ(window.result(), QDialog::Accepted);
    float f[10];
    int32_t cells = 0;
    bool dams = true;
    record->GetDeviceParameters(f[0], f[1], f[2], f[3], cells, f[4], f[5], f[6], f[7], f[8], f[9], dams);
    EXPECT_EQ(cells, 2);
    EXPECT_FALSE(dams);
    EXPECT_EQ(f[2], 0.005f);
    EXPECT_EQ(record->LinkName, "Lot C");
}

TEST_F(FacilityEditorWindowsTest, PermapaveNameSelectsItsTextOnTheFocus)
{
    Current("Lnk9");
    Scenario().Permapaves().Add("Lnk9");
    FrmPermapave window(project, prompter);
    window.Load();
    testing::Activate(window);
    auto* name = window.findChild<QLineEdit*>("TxtStrName");
    window.findChild<QLineEdit*>("TxtGeom(1)")->setFocus();
    name->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(name->selectedText(), "New Por Pavemt Lnk9");
}

// The trench's own captions of the depth and rate boxes, and on the optimiser tab each
// dimension's box, caption and "solve for" option in one colour.
TEST_F(FacilityEditorWindowsTest, TrenchCaptionsAndTheOptimiserColours)
{
    Current("Lnk3");
    Scenario().InfiltTrenches().Add("Lnk3");
    FrmSoakditch window(project, prompter);
    window.Load();
    window.show();
    window.findChild<QTabWidget*>()->setCurrentIndex(2);
    struct Caption {
        const char* label;
        const char* text;
    } captions[] = {
        {"lblInfTrench(7)", "Depth to Water Table Beneath Trench (ft)"},
        {"lblInfTrenchOpt(7)", "Depth to Water Table Beneath Trench (ft)"},
        {"lblinfiltconst", "Constant Infiltration Rate (in/hr)"},
        {"lblinfiltconstOpt", "Infiltration Rate (in/hr)"},
        {"lblInfTrenchOpt(2)", "Trench Length (ft)"},
    };
    for (const Caption& c : captions) {
        auto* label = window.findChild<QLabel*>(c.label);
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->text(), c.text);
    }
    struct Colour {
        int box;
        const char* option;
        QColor colour;
    } colours[] = {{2, "OptLength", Qt::red}, {3, "OptDepth", QColor(0, 128, 0)}, {4, "OptWidth", Qt::blue}};
    for (const Colour& c : colours) {
        auto* label = window.findChild<QLabel*>(Indexed("lblInfTrenchOpt", c.box));
        auto* box = window.findChild<QLineEdit*>(Indexed("TxtOptInfTrench", c.box));
        auto* option = window.findChild<QRadioButton*>(c.option);
        ASSERT_TRUE(label && box && option) << c.box;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour) << c.box;
        EXPECT_EQ(box->palette().color(QPalette::Text), c.colour) << c.box;
        EXPECT_EQ(option->palette().color(QPalette::WindowText), c.colour) << c.option;
        // The device tab's boxes keep the ordinary colours.
        EXPECT_NE(window.findChild<QLineEdit*>(Indexed("txtInfTrench", c.box))->palette().color(QPalette::Text),
                  c.colour);
    }
    SaveScreenshot(window, "FrmSoakditchOptimiserColours");
}

TEST_F(FacilityEditorWindowsTest, TrenchRateTabsAndOptimiserCheck)
{
    for (int16_t kSat : {0, 1}) {
        const std::string id = "Lnk3" + std::to_string(kSat);
        Current(id);
        auto record = Scenario().InfiltTrenches().Add(id);
        project.Settings.KSatFlag = kSat;
        InfiltTrench before = *record;
        FrmSoakditch window(project, prompter);
        window.Load();
        window.show();
        EXPECT_EQ(window.windowTitle(), Qs("Infiltration Trench Definition (Post): New Infilt Trench " + id));
        EXPECT_EQ(Text<QLabel>(window, "lblInfiltEffective(1)"), "5.400");
        EXPECT_EQ(Text<QLineEdit>(window, "txtInfTrench(6)"), kSat == 1 ? "12.00" : "6.00");
        EXPECT_FALSE(window.findChild<QWidget*>("framTrenchGeometry")->isVisibleTo(&window));
        auto* tabs = window.findChild<QTabWidget*>();
        if (kSat == 0) {
            SaveScreenshot(window, "FrmSoakditchGeometry");
            window.findChild<QRadioButton*>("OptDitch")->click();
            EXPECT_TRUE(window.findChild<QWidget*>("framTrenchGeometry")->isVisibleTo(&window));
            tabs->setCurrentIndex(1);
            SaveScreenshot(window, "FrmSoakditchInfiltration");
            // Depth 10 ft: (10 / 78) / 12^0.05 x 0.9 x 12 / 2.
            auto* depth = window.findChild<QLineEdit*>("txtInfTrench(7)");
            depth->setText("10");
            emit static_cast<NumberBox*>(depth)->Left();
            EXPECT_EQ(Text<QLabel>(window, "lblInfiltEffective(1)"), "0.611");
            depth->setText("100.0");
            window.findChild<QRadioButton*>("OptSideslope")->click();
            tabs->setCurrentIndex(2);
            SaveScreenshot(window, "FrmSoakditchOptimiser");
            // A new record's optimiser start values solve for the width with length and depth given.
            window.findChild<QLineEdit*>("TxtOptInfTrench(2)")->setText("0");
            Click(window, "CmdOk");
            EXPECT_NE(window.result(), QDialog::Accepted);
            ASSERT_FALSE(prompter.Messages().empty());
            EXPECT_EQ(prompter.Messages().back().text,
                      "Optimization Input Length and Depth must be >0\r\n\r\nPlease Re-enter");
            window.findChild<QLineEdit*>("TxtOptInfTrench(2)")->setText("300.00");
        }
        Click(window, "CmdOk");
        ASSERT_EQ(window.result(), QDialog::Accepted) << kSat;
        const auto a = LoadTrench(before, true, 0);
        const auto b = LoadTrench(*record, true, 0);
        EXPECT_EQ(a.device.boxes, b.device.boxes) << kSat;
        EXPECT_EQ(a.optimiser.boxes, b.optimiser.boxes) << kSat;
        EXPECT_EQ(b.optimiserCode, 32);
        EXPECT_EQ(b.device.optHydGradUserMass, 1);
    }
}

TEST_F(FacilityEditorWindowsTest, PredevelopedTrenchHasNoOptimiserInputs)
{
    project.Settings.CurrentScenarioNo = 1;
    project.Settings.CurrentLinkID[0] = "Lnk2";
    project.ProjectScenarios(1).Links().Add("Lnk2");
    project.ProjectScenarios(1).InfiltTrenches().Add("Lnk2");
    FrmSoakditch window(project, prompter);
    window.Load();
    window.show();
    window.findChild<QTabWidget*>()->setCurrentIndex(2);
    EXPECT_TRUE(window.findChild<QLabel*>("LblOptimizeMessage")->isVisibleTo(&window));
    EXPECT_FALSE(window.findChild<QLabel*>("LblNotes")->isVisibleTo(&window));
    SaveScreenshot(window, "FrmSoakditchPredeveloped");
}

// Every box of both trench panels and of the channel keeps the number typed when it is
// left: the box shows it in its format, the record takes the number itself (a bed slope of
// 0.00025 is not 0.0003, 20 % more slope). The user gradient is bounded to 0..1 first.
TEST_F(FacilityEditorWindowsTest, TrenchAndChannelBoxesKeepTheNumberTyped)
{
    struct Case {
        const char* click;  // an option to select first (the box is greyed without it), or nullptr
        const char* box;
        const char* typed;
        const char* shown;
        float stored;  // in the record's units (conductivities in in/hr)
        std::function<float()> read;
    };
    // Types into `c.box`, leaves it for the Ok button and checks what the box shows.
    auto typeAndLeave = [](QWidget& w, const Case& c) {
        if (c.click)
            w.findChild<QRadioButton*>(c.click)->click();
        auto* box = w.findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr) << c.box;
        if (auto* tabs = w.findChild<QTabWidget*>())
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->widget(t)->isAncestorOf(box))
                    tabs->setCurrentIndex(t);
        box->setFocus();
        ASSERT_TRUE(box->hasFocus()) << c.box;
        box->setText(c.typed);
        w.findChild<QPushButton*>("CmdOk")->setFocus();
        EXPECT_EQ(box->text(), c.shown) << c.box;
    };
    auto open = [](auto& window) {
        window.Load();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    };
    {
        Current("Lnk41");
        auto record = Scenario().InfiltTrenches().Add("Lnk41");
        auto device = [record](int box) {
            return [record, box] { return LoadTrench(*record, true, 0).device.boxes[box]; };
        };
        auto optimiser = [record](int box) {
            return [record, box] { return LoadTrench(*record, true, 0).optimiser.boxes[box]; };
        };
        const Case cases[] = {
            {nullptr, "txtInfTrench(1)", "100.256", "100.26", 100.256f, device(1)},
            {nullptr, "txtInfTrench(2)", "300.456", "300.46", 300.456f, device(2)},
            {nullptr, "txtInfTrench(3)", "4.123", "4.12", 4.123f, device(3)},
            {nullptr, "txtInfTrench(4)", "2.5049", "2.50", 2.5049f, device(4)},
            {nullptr, "txtInfTrench(5)", "33.33", "33.3", 33.33f, device(5)},
            {nullptr, "txtInfTrench(6)", "0.125", "0.12", 0.125f, device(6)},
            {nullptr, "txtInfTrench(7)", "12.34", "12.3", 12.34f, device(7)},
            {"OptDitch", "txtInfTrench(8)", "2.345", "2.35", 2.345f, device(8)},
            {nullptr, "txtInfTrench(9)", "3.333", "3.33", 3.333f, device(9)},
            {nullptr, "txtInfTrench(10)", "0.00025", "0.000", 0.00025f, device(10)},
            {nullptr, "txtInfTrench(11)", "0.0354", "0.035", 0.0354f, device(11)},
            {"OptUserHydGrad", "txtInfTrench(13)", "0.12345", "0.123", 0.12345f, device(13)},
            {"OptConstantInfilt", "txtInfTrench(12)", "1.234", "1.23", 1.234f, device(12)},
            {nullptr, "TxtOptInfTrench(1)", "99.999", "100.00", 99.999f, optimiser(1)},
            {nullptr, "TxtOptInfTrench(2)", "250.004", "250.00", 250.004f, optimiser(2)},
            {nullptr, "TxtOptInfTrench(3)", "3.996", "4.00", 3.996f, optimiser(3)},
            {nullptr, "TxtOptInfTrench(4)", "0.004", "0.00", 0.004f, optimiser(4)},
            {nullptr, "TxtOptInfTrench(5)", "27.77", "27.8", 27.77f, optimiser(5)},
            {nullptr, "TxtOptInfTrench(6)", "0.333", "0.33", 0.333f, optimiser(6)},
            {nullptr, "TxtOptInfTrench(7)", "5.54", "5.5", 5.54f, optimiser(7)},
            {"OptDitchOpt", "TxtOptInfTrench(8)", "1.111", "1.11", 1.111f, optimiser(8)},
            {nullptr, "TxtOptInfTrench(9)", "4.444", "4.44", 4.444f, optimiser(9)},
            {nullptr, "TxtOptInfTrench(10)", "0.0125", "0.013", 0.0125f, optimiser(10)},
            {nullptr, "TxtOptInfTrench(11)", "0.0411", "0.041", 0.0411f, optimiser(11)},
            {"OptUserHydGradOPT", "TxtOptInfTrench(13)", "1.7", "1.000", 1.0f, optimiser(13)},
            {"OptConstInfiltOPT", "TxtOptInfTrench(12)", "0.0625", "0.06", 0.0625f, optimiser(12)},
        };
        FrmSoakditch window(project, prompter);
        open(window);
        for (const Case& c : cases)
            typeAndLeave(window, c);
        SaveScreenshot(window, "FrmSoakditchTyped");
        Click(window, "CmdOk");
        ASSERT_EQ(window.result(), QDialog::Accepted);
        for (const Case& c : cases)
            EXPECT_EQ(c.read(), c.stored) << c.box;
    }
    {
        // In ft/day the box keeps the number typed too; the record takes its half.
        project.Settings.KSatFlag = 1;
        Current("Lnk42");
        auto record = Scenario().InfiltTrenches().Add("Lnk42");
        const Case kSat{nullptr, "txtInfTrench(6)",
                        "0.25",  "0.25",
                        0.125f,  [record] { return LoadTrench(*record, true, 0).device.boxes[6]; }};
        const Case kSatOpt{nullptr,  "TxtOptInfTrench(6)",
                           "0.0125", "0.01",
                           0.00625f, [record] { return LoadTrench(*record, true, 0).optimiser.boxes[6]; }};
        FrmSoakditch window(project, prompter);
        open(window);
        typeAndLeave(window, kSat);
        typeAndLeave(window, kSatOpt);
        Click(window, "CmdOk");
        ASSERT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(kSat.read(), kSat.stored);
        EXPECT_EQ(kSatOpt.read(), kSatOpt.stored);
        project.Settings.KSatFlag = 0;
    }
    {
        Current("Lnk43");
        auto record = Scenario().OpenChannels().Add("Lnk43");
        auto left = [record](int i) {
            return [record, i] { return LoadChannel(*record).left[static_cast<std::size_t>(i)]; };
        };
        auto main = [record](int i) {
            return [record, i] { return LoadChannel(*record).main[static_cast<std::size_t>(i)]; };
        };
        auto right = [record](int i) {
            return [record, i] { return LoadChannel(*record).right[static_cast<std::size_t>(i)]; };
        };
        const Case cases[] = {
            {nullptr, "TxtLeft(1)", "0.555", "0.56", 0.555f, left(1)},
            {nullptr, "TxtLeft(2)", "3.004", "3.00", 3.004f, left(2)},
            {nullptr, "TxtLeft(3)", "9.876", "9.88", 9.876f, left(3)},
            {nullptr, "TxtLeft(4)", "10.333", "10.33", 10.333f, left(4)},
            {nullptr, "TxtLeft(5)", "0.0354", "0.035", 0.0354f, left(5)},
            {nullptr, "TxtMain(1)", "0.666", "0.67", 0.666f, main(1)},
            {nullptr, "TxtMain(2)", "2.999", "3.00", 2.999f, main(2)},
            {nullptr, "TxtMain(3)", "0.444", "0.44", 0.444f, main(3)},
            {nullptr, "TxtMain(4)", "3.1416", "3.14", 3.1416f, main(4)},
            {nullptr, "TxtMain(5)", "0.0236", "0.024", 0.0236f, main(5)},
            {nullptr, "TxtMain(6)", "12.345", "12.35", 12.345f, main(6)},
            {nullptr, "TxtMain(7)", "100.126", "100.13", 100.126f, main(7)},
            {nullptr, "TxtMain(8)", "0.00025", "0.0003", 0.00025f, main(8)},
            {nullptr, "TxtMain(9)", "1234.56", "1234.6", 1234.56f, main(9)},
            {nullptr, "TxtRight(1)", "0.777", "0.78", 0.777f, right(1)},
            {nullptr, "TxtRight(2)", "2.222", "2.22", 2.222f, right(2)},
            {nullptr, "TxtRight(3)", "8.888", "8.89", 8.888f, right(3)},
            {nullptr, "TxtRight(4)", "9.999", "10.00", 9.999f, right(4)},
            {nullptr, "TxtRight(5)", "0.0456", "0.046", 0.0456f, right(5)},
            {nullptr, "TxtKSat", "0.333", "0.33", 0.333f, [record] { return LoadChannel(*record).conductivity; }},
            {nullptr, "TxtWaterTableDepth", "12.34", "12.3", 12.34f,
             [record] { return LoadChannel(*record).depthWaterTable; }},
            {"OptUserHydGrad", "txtUserHydGrad", "0.12345", "0.123", 0.12345f,
             [record] { return LoadChannel(*record).userGradient; }},
            {"OptConstantInfilt", "txtConstInfiltRate", "1.234", "1.23", 1.234f,
             [record] { return LoadChannel(*record).constantRate; }},
        };
        FrmEvenrun window(project, prompter);
        open(window);
        for (const Case& c : cases)
            typeAndLeave(window, c);
        SaveScreenshot(window, "FrmEvenrunTyped");
        Click(window, "CmdOk");
        ASSERT_EQ(window.result(), QDialog::Accepted);
        for (const Case& c : cases)
            EXPECT_EQ(c.read(), c.stored) << c.box;
    }
    EXPECT_TRUE(prompter.Messages().empty());
}

}  // namespace
}  // namespace rainmere::editors::ui
