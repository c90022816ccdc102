// The wait window of the link series expansion and the view the expansion asks: drawn
// before the expansion and gone after it, unless the water-quality or the wetland window
// is loaded.
#include "StatsFixture.h"
#include "UiTestSupport.h"

#include "statistics/ui/FrmTSExpandWait.h"
#include "statistics/ui/FrmWQInput.h"
#include "statistics/ui/FrmWetlandHydroperiod.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <functional>

using namespace rainmere;
using namespace rainmere::statistics;
using rainmere::testing_ui::App;
using rainmere::testing_ui::SaveScreenshot;

namespace {

QWidget* WaitWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmTSExpandWait")
            return w;
    return nullptr;
}

// Counts the paint events of the wait window and its children, whenever it is made.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(object)->window();
            if (window->objectName() == "frmTSExpandWait")
                ++paints;
        }
        return false;
    }
    int paints = 0;
};

// Runs `during` when a message is shown: the expansion's failure message comes while it
// is still under way, before the wait window is unloaded.
class WatchingPrompter : public prompt::ScriptedPrompter {
public:
    using prompt::ScriptedPrompter::Ask;
    prompt::Answer Ask(const prompt::Message& message) override
    {
        if (during)
            during();
        return ScriptedPrompter::Ask(message);
    }
    std::function<void()> during;
};

TEST(ExpansionWait, TheWaitWindowIsPaintedDuringTheExpansionAndGoneAfter)
{
    App app;
    statstest::StatsProject p("expansionwait", 2001, 1);
    p.project.ProjectScenarios(2).Links().Add("Pond7");
    WatchingPrompter prompter;
    PaintCounter counter;
    ui::WindowExpansionView view;
    EXPECT_FALSE(view.AnalysisWindowLoaded());
    bool seen = false;
    prompter.during = [&] {
        QWidget* wait = WaitWindow();
        ASSERT_NE(wait, nullptr);
        seen = true;
        EXPECT_TRUE(wait->isVisible());
        EXPECT_GT(counter.paints, 0) << "painted before the expansion went on";
        EXPECT_EQ(wait->size(), QSize(315, 81)) << "4725 by 1215 twips";
        EXPECT_TRUE(wait->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(wait->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "kept out of the task bar";
        EXPECT_EQ(wait->parentWidget(), nullptr);
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            EXPECT_LE((wait->frameGeometry().center() - s->geometry().center()).manhattanLength(), 2);
        }
        auto* label = wait->findChild<QLabel*>("Label1");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "Decompressing Time Series...");
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75);
        EXPECT_NE(wait->findChild<QFrame*>("Frame1"), nullptr);
        SaveScreenshot(*wait, "frmTSExpandWait");
    };
    // "Pond7" is no file name the expansion makes, so it fails and says so.
    simulation::ExpandLinkSeries(p.project, prompter, view, simulation::RunoffRunValues{}, 2, "Pond7");
    EXPECT_TRUE(seen);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Error Expanding File");
    EXPECT_EQ(WaitWindow(), nullptr) << "unloaded after the expansion";

    // Shown and unloaded again for the next link.
    view.ShowWaitWindow();
    EXPECT_NE(WaitWindow(), nullptr);
    view.UnloadWaitWindow();
    view.UnloadWaitWindow();
    EXPECT_EQ(WaitWindow(), nullptr);
}

TEST(ExpansionWait, NoWaitWindowWhileTheWaterQualityOrWetlandWindowIsLoaded)
{
    App app;
    statstest::StatsProject p("expansionwaitloaded", 2001, 1);
    p.project.ProjectScenarios(2).Links().Add("Pond7");
    p.project.Settings.CurrentScenarioNo = 2;
    p.project.Settings.CurrentLinkID[1] = "Pond7";  // the link the water-quality window shows
    WatchingPrompter prompter;
    ui::WindowExpansionView view;
    int during = 0;
    prompter.during = [&] {
        ++during;
        EXPECT_EQ(WaitWindow(), nullptr);
    };
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "water quality" : "wetland");
        {
            std::unique_ptr<QWidget> window;
            if (kind == 0)
                window = std::make_unique<ui::FrmWQInput>(p.context);
            else
                window = std::make_unique<ui::FrmWetlandHydroperiod>(p.context);
            // Loaded counts, shown or not.
            EXPECT_TRUE(view.AnalysisWindowLoaded());
            window->show();
            EXPECT_TRUE(view.AnalysisWindowLoaded());
            simulation::ExpandLinkSeries(p.project, prompter, view, simulation::RunoffRunValues{}, 2, "Pond7");
        }
        EXPECT_FALSE(view.AnalysisWindowLoaded()) << "closed";
    }
    EXPECT_EQ(during, 2);
    // Another window of the program does not stop the wait window.
    QWidget other;
    other.setObjectName("frmReport");
    other.show();
    EXPECT_FALSE(view.AnalysisWindowLoaded());
}

}  // namespace
