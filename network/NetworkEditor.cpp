#include "network/NetworkEditor.h"

#include "network/Elements.h"

#include "model/Project.h"
#include "shell/AreaSummary.h"

#include <algorithm>

namespace rainmere::network {

const PaletteEntry Palette[12] = {
    {PaletteSubbasin, "Subbasin"},
    {LinkTypeCopy, "Copy"},
    {LinkTypeStructure, "Structure"},
    {LinkTypeOpenChannel, "Open Channel"},
    {LinkTypeInfiltTrench, "Infilt Trench"},
    {LinkTypeUserRatingTable, "User Rating"},
    {LinkTypeFlowfork, "Splitter"},
    {LinkTypeCompstrip, "Compstrip"},
    {LinkTypeFilterStrip, "Filter Strip"},
    {LinkTypeBioRetention, "Bioretention"},
    {LinkTypeBioRetentionVAD, "Vuriraz Bioretention"},
    {LinkTypePermapave, "Porous Pavement"},
};

namespace {

const char* const FontVerdana = "Verdana";

// The context menu's items in order, with the post-developed and predeveloped captions.
struct MenuRow {
    const char* Name;
    const char* PostCaption;
    const char* PreCaption;
};
constexpr MenuRow kMenuRows[] = {
    {"mnuLinkConnection1", "Link Connection Primary...", "Link Connection Primary..."},
    {"mnuLinkConnection2", "Link Connection 2...", "Link Connection 2..."},
    {"mnuEditSubLink", "Edit...", "Edit..."},
    {"mnuCopy", "Copy", "Copy"},
    {"mnuPaste", "Paste", "Paste"},
    {"mnuDelete", "Delete", "Delete"},
    {"mnuSubStats", "Statistics", "Statistics..."},
    {"mnuPOC1", "Set Point of Compliance at Inflow", "Set Point of Compliance at Inflow"},
    {"mnuPOC2", "Set Point of Compliance at Outflow", "Set Point of Compliance at Outflow"},
    {"mnuOptimize", "Use Optimizer to Size this Structure (Toggle On/Off)", "Use Optimizer To Size this Structure"},
    {"mnuLinkStatsInflow", "Link Inflow Statistics", "Link Inflow Statistics..."},
    {"mnuLinkStatsOutflow", "Link Outflow Statistics", "Link Outflow Statistics..."},
    {"mnuLinkWQStats", "Link WQ Statistics", "Link WQ Statistics..."},
    {"mnuLinkWSELStats", "Link Water Surface Elevation Stats", "Link Water Surface Elevation Stats..."},
};

}  // namespace

void PlainLinkLook(Node& node, int16_t linkType)
{
    node.Image = {ImageList::Links, linkType + 1};
    node.Transparent = true;
    node.BackColor = ColourWhite;
    node.ShowBorder = false;
}

void InflowLook(Node& node, int16_t linkType)
{
    node.Image = {ImageList::POC1, linkType + 1};
    node.Transparent = false;
    node.BackColor = ColourYellow;
    node.ShowBorder = true;
}

void OutflowLook(Node& node, int16_t linkType)
{
    node.Image = {ImageList::POC2, linkType + 1};
    node.Transparent = false;
    node.BackColor = ColourYellow;
    node.ShowBorder = true;
}

void PlainSubbasinLook(Node& node)
{
    node.Image = {ImageList::Subbasins, 1};
    node.Transparent = true;
    node.BackColor = ColourWhite;
}

void POCSubbasinLook(Node& node)
{
    node.Image = {ImageList::Subbasins, 2};
    node.Transparent = false;
    node.BackColor = ColourYellow;
}

void TargetOutflowLook(Node& node, int16_t linkType)
{
    node.Image = {ImageList::OPTPOC, linkType == LinkTypeInfiltTrench ? 4 : 2};
    node.Transparent = false;
    node.BackColor = ColourCyan;
    node.ShowBorder = true;
}

NetworkEditor::NetworkEditor(NetworkContext& context, int16_t scenarioNo) : context_(context), scenarioNo_(scenarioNo)
{
    for (const MenuRow& row : kMenuRows)
        menu_.push_back({row.Name, PostDeveloped() ? row.PostCaption : row.PreCaption, true, true});
}

NetworkEditor::~NetworkEditor()
{
    if (context_.Selection.ConnectRequester == this)
        context_.Selection.ConnectRequester = nullptr;
}

RainmereClass& NetworkEditor::Scenario() const
{
    return context_.project.ProjectScenarios(scenarioNo_);
}

std::string NetworkEditor::Caption() const
{
    return "Scenario " + std::to_string(scenarioNo_) + " : " + Scenario().ScenarioName;
}

void NetworkEditor::Load()
{
    Activate();
    drawingNetwork_ = false;
    DrawNetwork();
}

void NetworkEditor::Activate()
{
    context_.project.Settings.CurrentScenarioNo = scenarioNo_;
}

int16_t NetworkEditor::SelectedKind() const
{
    return context_.Selection.SelectedObjectKind[static_cast<size_t>(scenarioNo_ - 1)];
}

std::string& NetworkEditor::CurrentLinkID() const
{
    return context_.project.Settings.CurrentLinkID[static_cast<size_t>(scenarioNo_ - 1)];
}

std::string& NetworkEditor::CurrentSubbasinID() const
{
    return context_.project.Settings.CurrentSubbasinID[static_cast<size_t>(scenarioNo_ - 1)];
}

Node* NetworkEditor::NodeOf(const Subbasin& subbasin)
{
    return diagram_.GetNodeByID(subbasin.IconID);
}

Node* NetworkEditor::NodeOf(const Link& link)
{
    return diagram_.GetNodeByID(link.IconID);
}

void NetworkEditor::ReportOutOfDate()
{
    context_.project.Settings.ReportUptoDate = VbFalse;
}

void NetworkEditor::AreasChanged()
{
    ReportOutOfDate();
    shell::PrePostAreaCompute(context_.project);
    if (context_.Host)
        context_.Host->AreaTotalsChanged();
}

void NetworkEditor::LowerStatus(int32_t atMost)
{
    RainmereClass& s = Scenario();
    if (s.SimUpdateStatus > atMost)
        s.SimUpdateStatus = atMost;
}

void NetworkEditor::DrawNetwork()
{
    Activate();
    Project& project = context_.project;
    RainmereClass& s = Scenario();
    const std::string& pocSubbasin = project.POCSubbasinID[scenarioNo_];
    const std::string& pocLink = project.POCLinkID[scenarioNo_];

    drawingNetwork_ = true;
    diagram_.DeleteAllNodes();
    for (Subbasin& subbasin : s.Subbasins()) {
        Node& node = diagram_.AddNode(RoundHalfEven(subbasin.IconSubbasinX), RoundHalfEven(subbasin.IconSubbasinY),
                                      TrimBlanks(subbasin.SubbasinName), subbasin.IconID);
        node.CornerRadius = 26;
        node.BorderColor = ColourSubbasinBorder;
        node.FontName = FontVerdana;
        if (subbasin.ID() == pocSubbasin) {
            node.BackColor = ColourYellow;
            node.Transparent = false;
            node.Image = {ImageList::Subbasins, 2};
        } else {
            node.Image = {ImageList::Subbasins, 1};
        }
        node.OLEData = NodeKindSubbasin;
        subbasin.IconID = node.ID;
    }
    for (Link& link : s.Links()) {
        const int16_t t = link.LinkType;
        Node& node = diagram_.AddNode(RoundHalfEven(link.IconLinkX), RoundHalfEven(link.IconLinkY),
                                      TrimBlanks(link.LinkName), link.IconID);
        if (link.ID() == pocLink) {
            node.Transparent = false;
            node.BackColor = ColourYellow;
            node.ShowBorder = true;
            node.Image = {link.POCStatus == 1 ? ImageList::POC1 : ImageList::POC2, t + 1};
        } else {
            if (PostDeveloped())
                node.ShowBorder = false;
            node.Image = {ImageList::Links, t + 1};
        }
        if (PostDeveloped() && link.ID() == project.OptimizerLinkID) {
            node.Transparent = false;
            node.BackColor = ColourCyan;
            node.ShowBorder = true;
            const bool poc = link.ID() == pocLink;
            if (t == LinkTypeStructure)
                node.Image = {ImageList::OPTPOC, poc ? 2 : 1};
            else if (t == LinkTypeInfiltTrench)
                node.Image = {ImageList::OPTPOC, poc ? 4 : 3};
        }
        node.FontName = FontVerdana;
        node.OLEData = NodeKindLink;
        link.IconID = node.ID;
    }
    DrawArrows();
    drawingNetwork_ = false;
    diagram_.Changed();
}

void NetworkEditor::DrawArrows()
{
    // A connection that names no link of the scenario (a file can hold one) draws no
    // arrow; so does a second entry of a link that repeats an earlier one.
    RainmereClass& s = Scenario();
    diagram_.DeleteAllArrows();
    auto nodeOfLink = [&](const std::string& id) -> int32_t {
        if (id.empty() || !s.Links().Contains(id))
            return 0;
        const Node* node = NodeOf(*s.Links().Item(id));
        return node ? node->ID : 0;
    };
    for (const Subbasin& subbasin : s.Subbasins()) {
        const Node* from = diagram_.GetNodeByID(subbasin.IconID);
        const int32_t to = nodeOfLink(subbasin.SubbasintoLink);
        if (!from || to == 0)
            continue;
        Arrow& arrow = diagram_.AddArrow(from->ID, to);
        arrow.SpecialEffect = SpecialEffect2D;
        arrow.LinkType = LinkTypeCurve;
        arrow.LinkColor = ColourBlue;
    }
    for (const Link& link : s.Links()) {
        const Node* from = diagram_.GetNodeByID(link.IconID);
        if (!from)
            continue;
        DownstreamArray entries{};
        link.GetDownstreamConnections(entries);
        const int n = std::clamp<int>(link.NoDownstreamLinks, 0, MaxDownstreamLinks);
        for (int i = 0; i < n; ++i) {
            const int32_t to = nodeOfLink(entries[static_cast<size_t>(i)]);
            if (to == 0 ||
                std::find(entries.begin(), entries.begin() + i, entries[static_cast<size_t>(i)]) != entries.begin() + i)
                continue;
            Arrow& arrow = diagram_.AddArrow(from->ID, to);
            arrow.SpecialEffect = SpecialEffect2D;
            arrow.LinkColor = ColourBlue;
            arrow.LinkType = LinkTypeCurve;
            arrow.LineStyle = i == 0 ? LineStylePrimary : LineStyleDashDot;
        }
    }
}

int32_t NetworkEditor::Drop(int16_t kind, double x, double y)
{
    Activate();
    Project& project = context_.project;
    RainmereClass& s = Scenario();
    const bool becomesPOC = project.POCLinkID[scenarioNo_].empty() && project.POCSubbasinID[scenarioNo_].empty();
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const int32_t nx = RoundHalfEven(fx);
    const int32_t ny = RoundHalfEven(fy);

    // The element is made first and its node only once it exists, so that a refused
    // element leaves no node behind, and a node that cannot be added takes its element back.
    if (kind == PaletteSubbasin) {
        std::shared_ptr<Subbasin> subbasin;
        Node* node = nullptr;
        try {
            subbasin = NewSubbasin(s, project.Settings.DefaultROComponents);
            node = &diagram_.AddNode(nx, ny, subbasin->SubbasinName);
        } catch (const std::exception&) {
            if (subbasin)
                s.Subbasins().Delete(subbasin->ID());
            return 0;
        }
        node->CornerRadius = 26;
        node->BorderColor = ColourSubbasinBorder;
        node->FontName = FontVerdana;
        node->Image = {ImageList::Subbasins, 1};
        node->OLEData = NodeKindSubbasin;
        subbasin->IconID = node->ID;
        subbasin->IconSubbasinX = fx;
        subbasin->IconSubbasinY = fy;
        if (becomesPOC) {
            node->Image = {ImageList::Subbasins, 2};
            project.POCSubbasinID[scenarioNo_] = subbasin->ID();
            node->Transparent = false;
            node->BackColor = ColourYellow;
            subbasin->POCStatus = 2;
        }
        AreasChanged();
        diagram_.Changed();
        return node->ID;
    }
    if (!IsFacilityType(kind))
        return 0;

    std::shared_ptr<Link> link;
    Node* node = nullptr;
    try {
        link = NewLink(s, kind);
        node = &diagram_.AddNode(nx, ny, link->LinkName);
    } catch (const std::exception&) {
        if (link) {
            DeleteFacility(s, kind, link->ID());
            s.Links().Delete(link->ID());
        }
        return 0;
    }
    node->Image = {ImageList::Links, kind + 1};
    node->ShowBorder = false;
    if (becomesPOC) {
        OutflowLook(*node, kind);
        project.POCLinkID[scenarioNo_] = link->ID();
        link->POCStatus = 2;
    }
    node->FontName = FontVerdana;
    node->OLEData = NodeKindLink;
    link->IconID = node->ID;
    link->IconLinkX = fx;
    link->IconLinkY = fy;
    LowerStatus(2);
    AreasChanged();
    diagram_.Changed();
    return node->ID;
}

void NetworkEditor::RightPress(int32_t hitNodeId)
{
    Activate();
    const Node* hit = diagram_.GetNodeByID(hitNodeId);
    if (!hit)
        return;
    diagram_.SelectOnly(0);
    RainmereClass& s = Scenario();
    auto& kind = context_.Selection.SelectedObjectKind[static_cast<size_t>(scenarioNo_ - 1)];
    if (hit->IsSubbasin()) {
        for (const Subbasin& subbasin : s.Subbasins()) {
            if (subbasin.IconID == hit->ID) {
                kind = SelectedSubbasin;
                CurrentSubbasinID() = subbasin.ID();
            }
        }
    } else {
        for (const Link& link : s.Links()) {
            if (link.IconID == hit->ID) {
                kind = SelectedLink;
                CurrentLinkID() = link.ID();
            }
        }
    }
    diagram_.SelectOnly(hit->ID);
    diagram_.Changed();
}

void NetworkEditor::OnNodeSelection(int32_t nodeId)
{
    Activate();
    const Node* node = diagram_.GetNodeByID(nodeId);
    if (!node)
        return;
    RainmereClass& s = Scenario();
    auto& kind = context_.Selection.SelectedObjectKind[static_cast<size_t>(scenarioNo_ - 1)];
    if (node->IsSubbasin()) {
        for (const Subbasin& subbasin : s.Subbasins()) {
            if (subbasin.IconID == nodeId) {
                kind = SelectedSubbasin;
                CurrentSubbasinID() = subbasin.ID();
                return;
            }
        }
    } else {
        for (const Link& link : s.Links()) {
            if (link.IconID == nodeId) {
                kind = SelectedLink;
                CurrentLinkID() = link.ID();
                return;
            }
        }
    }
}

bool NetworkEditor::OnMouseUp(bool rightButton, bool modifierHeld)
{
    int32_t& from = context_.Selection.ConnectFromIconID;
    from = NoNode;
    for (const auto& node : diagram_.Nodes()) {
        if (node->Selected)
            from = node->ID;
    }
    if (!rightButton || modifierHeld)
        return false;
    BuildMenu();
    return true;
}

const MenuItem* NetworkEditor::Menu(const std::string& name) const
{
    for (const MenuItem& item : menu_) {
        if (item.Name == name)
            return &item;
    }
    return nullptr;
}

void NetworkEditor::BuildMenu()
{
    enum Column { None, SubbasinColumn, LinkColumn };
    Column column = None;
    int16_t linkType = -1;
    if (context_.Selection.ConnectFromIconID != NoNode) {
        if (SelectedKind() != SelectedSubbasin) {
            column = LinkColumn;
            // A selection that names a link no longer there offers the link items
            // without the type-bound ones.
            if (Scenario().Links().Contains(CurrentLinkID()))
                linkType = Scenario().Links().Item(CurrentLinkID())->LinkType;
        } else {
            column = SubbasinColumn;
        }
    }
    const bool any = column != None;
    const bool link = column == LinkColumn;
    const bool subbasin = column == SubbasinColumn;
    const bool statistics = context_.Statistics != nullptr;
    auto set = [&](const char* name, bool visible, bool enabled) {
        for (MenuItem& item : menu_) {
            if (item.Name == name) {
                item.Visible = visible;
                item.Enabled = visible && enabled;
            }
        }
    };
    set("mnuLinkConnection1", true, any);
    set("mnuLinkConnection2", link && linkType == LinkTypeFlowfork, true);
    set("mnuEditSubLink", true, any && CanEdit());
    set("mnuCopy", true, any);
    set("mnuPaste", true, true);
    set("mnuDelete", true, any);
    set("mnuSubStats", subbasin, statistics);
    set("mnuPOC1", link, true);
    set("mnuPOC2", any, true);
    set("mnuOptimize", link && PostDeveloped() && (linkType == LinkTypeStructure || linkType == LinkTypeInfiltTrench),
        true);
    set("mnuLinkStatsInflow", link, statistics);
    set("mnuLinkStatsOutflow", link, statistics);
    set("mnuLinkWQStats", link, context_.Editor(EditorWaterQuality) != nullptr);
    set("mnuLinkWSELStats", link, statistics && context_.Statistics->HasWaterLevelStatistics());
}

void NetworkEditor::OnNodeMoved(int32_t nodeId)
{
    // The position goes to the element of the node that moved, also when several nodes
    // moved together.
    const Node* node = diagram_.GetNodeByID(nodeId);
    if (!node)
        return;
    RainmereClass& s = Scenario();
    if (node->IsSubbasin()) {
        for (Subbasin& subbasin : s.Subbasins()) {
            if (subbasin.IconID == nodeId) {
                subbasin.IconSubbasinX = static_cast<float>(node->X);
                subbasin.IconSubbasinY = static_cast<float>(node->Y);
                return;
            }
        }
    } else {
        for (Link& link : s.Links()) {
            if (link.IconID == nodeId) {
                link.IconLinkX = static_cast<float>(node->X);
                link.IconLinkY = static_cast<float>(node->Y);
                return;
            }
        }
    }
}

void NetworkEditor::OnNodeDoubleClick(int32_t nodeId, int32_t leftPos, int32_t topPos)
{
    OnNodeSelection(nodeId);
    Edit(leftPos, topPos);
}

}  // namespace rainmere::network
