// The commands that reach other windows and procedures: Edit opens the element's
// editor, the statistics commands compute statistics of one element, and the
// water-quality command opens its window.

#include "network/Elements.h"
#include "network/NetworkEditor.h"

#include "model/Project.h"
#include "platform/prompt/Prompter.h"

namespace rainmere::network {

namespace {

constexpr const char* kStatisticsTitle = "Compute Statistics";
constexpr const char* kRunoffFirst = "Runoff Must Be Computed before Statistics can be Analyzed";

}  // namespace

bool NetworkEditor::CanEdit() const
{
    const RainmereClass& s = Scenario();
    if (SelectedKind() == SelectedSubbasin)
        return s.Subbasins().Contains(CurrentSubbasinID()) && context_.Editor(EditorSubbasin) != nullptr;
    if (SelectedKind() != SelectedLink || !s.Links().Contains(CurrentLinkID()))
        return false;
    const int16_t t = s.Links().Item(CurrentLinkID())->LinkType;
    return IsFacilityType(t) && context_.Editor(t) != nullptr;
}

void NetworkEditor::Edit(int32_t leftPos, int32_t topPos)
{
    Activate();
    if (!CanEdit())
        return;
    RainmereClass& s = Scenario();
    if (SelectedKind() == SelectedSubbasin) {
        const std::shared_ptr<Subbasin> subbasin = s.Subbasins().Item(CurrentSubbasinID());
        const int32_t nodeId = subbasin->IconID;
        context_.Selection.ConnectFromIconID = nodeId;
        context_.Editor(EditorSubbasin)->Show(leftPos, topPos);
        if (Node* node = diagram_.GetNodeByID(nodeId))
            node->Text = TrimBlanks(subbasin->SubbasinName);
    } else {
        const std::shared_ptr<Link> link = s.Links().Item(CurrentLinkID());
        const int32_t nodeId = link->IconID;
        const int16_t t = link->LinkType;
        context_.Selection.ConnectFromIconID = nodeId;
        context_.Editor(t)->Show(leftPos, topPos);
        if (HasFacility(s, t, link->ID())) {
            const std::string name = FacilityLinkName(s, t, link->ID());
            if (Node* node = diagram_.GetNodeByID(nodeId))
                node->Text = TrimBlanks(name);
            link->LinkName = name;
        }
    }
    diagram_.Changed();
}

bool NetworkEditor::ConfirmStatistics(int32_t needed, const char* question)
{
    prompt::Prompter& prompter = context_.prompter;
    if (Scenario().SimUpdateStatus < needed) {
        prompter.Show(kRunoffFirst, kStatisticsTitle);
        return false;
    }
    return prompter.Ask(question, kStatisticsTitle, prompt::Buttons::YesNo, prompt::Icon::None) == prompt::Answer::Yes;
}

void NetworkEditor::RefreshAfterStatistics(bool exportLists)
{
    NetworkHost* host = context_.Host;
    if (!host)
        return;
    if (PostDeveloped())
        host->SetPostDevList(1);
    else
        host->SetPreDevList(1);
    if (exportLists) {
        host->LoadcmboEXTRANObject();
        host->LoadcmboExtranSubLinkDates();
    }
}

void NetworkEditor::SubStats()
{
    Activate();
    ElementStatistics* statistics = context_.Statistics;
    if (!statistics || !ConfirmStatistics(1, "Compute Peak Discharge and Duration Statistics for Selected Subbasin?"))
        return;
    const std::string id = CurrentSubbasinID();
    int16_t flag = 0;
    statistics->SubbasinFloodStats(scenarioNo_, id, 2, flag);
    if (flag > 0)
        return;
    if (PostDeveloped())
        statistics->SubbasinDurStatsPost(id, 2, flag);
    else
        statistics->SubbasinDurStatsPre(id, 2, flag);
    if (flag > 0)
        return;
    RefreshAfterStatistics(true);
}

void NetworkEditor::LinkStatistics(int16_t series, const char* question)
{
    Activate();
    ElementStatistics* statistics = context_.Statistics;
    if (!statistics || !ConfirmStatistics(3, question))
        return;
    const std::string id = CurrentLinkID();
    int16_t flag = 0;
    statistics->LinkFloodStats(scenarioNo_, id, series, flag);
    if (flag > 0)
        return;
    if (PostDeveloped())
        statistics->LinkDurStatsPost(id, series, flag);
    else
        statistics->LinkDurStatsPre(id, series, flag);
    if (flag > 0)
        return;
    RefreshAfterStatistics(true);
}

void NetworkEditor::LinkStatsInflow()
{
    LinkStatistics(1, "Compute Peak Discharge and Duration Statistics for Selected Link Inflow?");
}

void NetworkEditor::LinkStatsOutflow()
{
    LinkStatistics(2, "Compute Peak Discharge and Duration Statistics for Selected Link Outflow?");
}

void NetworkEditor::LinkWSELStats()
{
    Activate();
    ElementStatistics* statistics = context_.Statistics;
    if (!statistics || !statistics->HasWaterLevelStatistics() ||
        !ConfirmStatistics(3, "Compute Water Surface Elevation for Selected Link?"))
        return;
    int16_t flag = 0;
    statistics->LinkWSELStats(scenarioNo_, CurrentLinkID(), 7, flag);
    if (flag > 0)
        return;
    RefreshAfterStatistics(false);
}

void NetworkEditor::LinkWQStats()
{
    Activate();
    if (ElementEditor* window = context_.Editor(EditorWaterQuality))
        window->Show(0, 0);
}

}  // namespace rainmere::network
