// The network editor on a 200-element network: the full redraw of the model into the
// diagram, the scene brought in line with it and painted, and one step of dragging a
// node (its arrows follow, the view repaints).
//
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bin/NetworkBench

#include "network/Elements.h"
#include "network/ui/DiagramView.h"
#include "network/ui/NetworkWindow.h"

#include "model/Project.h"
#include "platform/prompt/Prompter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsItem>
#include <QPixmap>

#include <cstdlib>
#include <memory>

namespace {

using namespace rainmere;
using namespace rainmere::network;

struct Quiet : prompt::Prompter {
    using prompt::Prompter::Ask;
    prompt::Answer Ask(const prompt::Message&) override { return prompt::Answer::OK; }
};

QApplication& App()
{
    static int argc = 1;
    static char name[] = "NetworkBench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

// 40 subbasins draining into 160 links of every type, each link into the next of its
// column, laid out on a grid.
struct Network {
    Project project;
    Quiet prompter;
    NetworkContext context{project, prompter};
    Network()
    {
        RainmereClass& s = project.ProjectScenarios(2);
        for (int i = 0; i < 160; ++i) {
            auto link = NewLink(s, static_cast<int16_t>(i % 11));
            const int row = i / 16;  // sixteen to a row
            link->IconLinkX = static_cast<float>(40 + (i % 16) * 90);
            link->IconLinkY = static_cast<float>(120 + row * 80);
        }
        for (int i = 0; i < 160; ++i) {
            if (i + 16 < 160)
                s.Links().Item(i + 1)->SetDownstreamConnections({"Lnk" + std::to_string(i + 17), "", "", ""});
        }
        for (int i = 0; i < 40; ++i) {
            auto sub = NewSubbasin(s, project.Settings.DefaultROComponents);
            const int row = i / 20;  // twenty to a row
            sub->IconSubbasinX = static_cast<float>(40 + (i % 20) * 70);
            sub->IconSubbasinY = static_cast<float>(20 + row * 40);
            sub->SubbasintoLink = "Lnk" + std::to_string(i % 16 + 1);
        }
        project.POCLinkID[2] = "Lnk160";
    }
};

// The post-developed window over the network, at a usual screen size.
std::unique_ptr<ui::NetworkWindow> Window(Network& network)
{
    App();
    auto window = std::make_unique<ui::NetworkWindow>(network.context, 2);
    window->resize(1280, 800);
    return window;
}

void BM_DrawNetwork200(benchmark::State& state)
{
    Network network;
    NetworkEditor editor(network.context, 2);
    for (auto _ : state) {
        editor.DrawNetwork();
        benchmark::DoNotOptimize(editor.WebView1().NodeCount());
    }
}
BENCHMARK(BM_DrawNetwork200)->Unit(benchmark::kMillisecond);

// What the user waits for when the window opens or after a Delete: the redraw, the
// scene, and the first paint of the view.
void BM_DrawSyncPaint200(benchmark::State& state)
{
    Network network;
    auto window = Window(network);
    window->show();
    for (auto _ : state) {
        window->DrawNetwork();
        QPixmap picture = window->View().viewport()->grab();
        benchmark::DoNotOptimize(picture.width());
    }
}
BENCHMARK(BM_DrawSyncPaint200)->Unit(benchmark::kMillisecond);

// Opening the window: every item made afresh, icons drawn, first paint.
void BM_OpenWindow200(benchmark::State& state)
{
    Network network;
    for (auto _ : state) {
        auto window = Window(network);
        window->Load();
        QPixmap picture = window->View().viewport()->grab();
        benchmark::DoNotOptimize(picture.width());
    }
}
BENCHMARK(BM_OpenWindow200)->Unit(benchmark::kMillisecond);

// One mouse-move step of dragging a node that has arrows: move, arrows follow, repaint.
void BM_DragStep200(benchmark::State& state)
{
    Network network;
    auto window = Window(network);
    window->show();
    const int32_t id = network.project.ProjectScenarios(2).Links().Item("Lnk20")->IconID;
    QGraphicsItem* item = nullptr;
    for (QGraphicsItem* i : window->Scene().items())
        if (i->flags() & QGraphicsItem::ItemIsMovable && window->Scene().NodeAt(i->scenePos() + QPointF(16, 16)) == id)
            item = i;
    int k = 0;
    for (auto _ : state) {
        item->setPos(item->pos() + QPointF((k++ % 2) ? 3 : -3, 1));
        QPixmap picture = window->View().viewport()->grab();
        benchmark::DoNotOptimize(picture.width());
    }
}
BENCHMARK(BM_DragStep200)->Unit(benchmark::kMillisecond);

}  // namespace
