// The full redraw, palette drops, selection with the context menu, node moves and the
// downstream picker.

#include "NetworkFixture.h"

#include <map>

namespace rainmere::network::testing {
namespace {

using DrawingDropMenu = NetworkFixture;

TEST_F(DrawingDropMenu, EveryPaletteEntryMakesItsElementRecordAndNode)
{
    struct Row {
        int16_t kind;
        std::string name;  // of element, record and node
        int16_t outlets;
    };
    const Row rows[] = {
        {PaletteSubbasin, "Subbasin 1", 1},
        {LinkTypeCopy, "New Copy Lnk1", 1},
        {LinkTypeStructure, "New Structure Lnk2", 1},
        {LinkTypeOpenChannel, "New Channel Lnk3", 1},
        {LinkTypeInfiltTrench, "New Infilt Trench Lnk4", 1},
        {LinkTypeUserRatingTable, "New User Rating Lnk5", 1},
        {LinkTypeFlowfork, "New Splitter Lnk6", 2},
        {LinkTypeCompstrip, "New Compstrip Lnk7", 1},
        {LinkTypeFilterStrip, "New Filter Strip Lnk8", 1},
        {LinkTypeBioRetention, "New Bio Lnk9", 1},
        {LinkTypePermapave, "New Por Pavemt Lnk10", 1},
        {LinkTypeBioRetentionVAD, "New Vad Bio Lnk11", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int32_t nodeId = post.Drop(row.kind, 100, 50);
        ASSERT_NE(nodeId, 0);
        const Node& node = *post.WebView1().GetNodeByID(nodeId);
        EXPECT_EQ(node.Text, row.name);
        EXPECT_EQ(node.FontName, "Verdana");
        if (row.kind == PaletteSubbasin) {
            const Subbasin& b = B(post, "Sub1");
            EXPECT_EQ(b.IconID, nodeId);
            EXPECT_EQ(node.OLEData, "Subbasin");
            EXPECT_EQ(node.CornerRadius, 26);
            EXPECT_EQ(node.BorderColor, ColourSubbasinBorder);
            continue;
        }
        const std::string id = "Lnk" + row.name.substr(row.name.rfind("Lnk") + 3);
        const Link& link = L(post, id);
        EXPECT_EQ(link.LinkName, row.name);
        EXPECT_EQ(FacilityLinkName(S(2), row.kind, id), row.name);
        EXPECT_EQ(link.LinkType, row.kind);
        EXPECT_EQ(link.NoDownstreamLinks, row.outlets);
        EXPECT_EQ(link.IconID, nodeId);
        EXPECT_EQ(node.OLEData, "Link");
        EXPECT_EQ(node.Image, (Picture{ImageList::Links, row.kind + 1}));
        EXPECT_FALSE(node.ShowBorder);
        EXPECT_EQ(link.POCStatus, 0);
    }
    // The first drop, into a scenario without a point of compliance, became it.
    EXPECT_EQ(project.POCSubbasinID[2], "Sub1");
    EXPECT_EQ(B(post, "Sub1").POCStatus, 2);
    const Node& first = NodeOfSubbasin(post, "Sub1");
    EXPECT_EQ(first.Image, (Picture{ImageList::Subbasins, 2}));
    EXPECT_FALSE(first.Transparent);
    EXPECT_EQ(first.BackColor, ColourYellow);
    EXPECT_TRUE(project.POCLinkID[2].empty());
}

TEST_F(DrawingDropMenu, FirstLinkDroppedIsTheOutflowPointOfCompliance)
{
    const std::string id = DropLink(pre, LinkTypeFlowfork);
    EXPECT_EQ(project.POCLinkID[1], id);
    EXPECT_EQ(L(pre, id).POCStatus, 2);
    const Node& node = NodeOfLink(pre, id);
    EXPECT_EQ(node.Image, (Picture{ImageList::POC2, 6}));
    EXPECT_TRUE(node.ShowBorder);
    EXPECT_EQ(node.BackColor, ColourYellow);
    // A subbasin dropped next is no point of compliance; the other scenario has none yet.
    const std::string sub = DropSubbasin(pre);
    EXPECT_EQ(B(pre, sub).POCStatus, 0);
    EXPECT_TRUE(project.POCSubbasinID[1].empty());
    EXPECT_TRUE(project.POCLinkID[2].empty());
}

TEST_F(DrawingDropMenu, NewIdsTakeTheSmallestFreeNumberPastForeignIdsAndStrayRecords)
{
    S(2).Links().Add("Lnk1");
    S(2).Links().Add("Lnk3");
    EXPECT_EQ(DropLink(post, LinkTypeStructure), "Lnk2");
    EXPECT_EQ(L(post, "Lnk2").LinkName, "New Structure Lnk2");
    EXPECT_EQ(S(2).Structures().Item("Lnk2")->LinkName, "New Structure Lnk2");
    EXPECT_EQ(NodeOfLink(post, "Lnk2").Text, "New Structure Lnk2");

    // An ID without a number does not stop the numbering; a stray record of the new
    // link's type under a free number is passed over, not overwritten.
    S(2).Links().Add("LnkWest");
    S(2).Subbasins().Add("SubNorth");
    S(2).Structures().Add("Lnk4");
    EXPECT_EQ(DropLink(post, LinkTypeStructure), "Lnk5");
    EXPECT_EQ(DropLink(post, LinkTypeOpenChannel), "Lnk4");
    EXPECT_EQ(DropSubbasin(post), "Sub1");
    EXPECT_EQ(B(post, "Sub1").SubbasinName, "Subbasin 1");
}

TEST_F(DrawingDropMenu, ADropThatCannotAddItsNodeLeavesNoElement)
{
    Diagram& diagram = pre.WebView1();
    for (int32_t id = 1; id <= MaxNodeNumber; ++id)
        diagram.AddNode(0, 0, "", id);
    EXPECT_EQ(pre.Drop(LinkTypeStructure, 5, 5), 0);
    EXPECT_EQ(pre.Drop(PaletteSubbasin, 5, 5), 0);
    EXPECT_EQ(S(1).Links().Count(), 0);
    EXPECT_EQ(S(1).Structures().Count(), 0);
    EXPECT_EQ(S(1).Subbasins().Count(), 0);
    EXPECT_TRUE(project.POCLinkID[1].empty());
    EXPECT_EQ(diagram.NodeCount(), MaxNodeNumber);
}

TEST_F(DrawingDropMenu, DropsLowerTheRunStatusAsTheirKindSays)
{
    struct Row {
        int16_t kind;
        int32_t before, after;
    };
    for (const Row& row : {Row{PaletteSubbasin, 3, 3}, Row{LinkTypeStructure, 3, 2}, Row{LinkTypeCopy, 1, 1},
                           Row{PaletteSubbasin, 0, 0}, Row{LinkTypeFlowfork, 2, 2}}) {
        S(1).SimUpdateStatus = row.before;
        project.Settings.ReportUptoDate = VbTrue;
        pre.Drop(row.kind, 0, 0);
        EXPECT_EQ(S(1).SimUpdateStatus, row.after) << row.kind;
        EXPECT_EQ(project.Settings.ReportUptoDate, VbFalse);
    }
}

TEST_F(DrawingDropMenu, DropPositionKeepsItsFractionAndTheNodeRoundsHalfToEven)
{
    const std::string a = DropLink(post, LinkTypeCopy, 12.5, 13.5);
    EXPECT_EQ(L(post, a).IconLinkX, 12.5f);
    EXPECT_EQ(NodeOfLink(post, a).X, 12);
    EXPECT_EQ(NodeOfLink(post, a).Y, 14);
    // The drop goes into the receiving window's scenario, whichever scenario was current.
    project.Settings.CurrentScenarioNo = 1;
    DropSubbasin(post);
    EXPECT_EQ(S(2).Subbasins().Count(), 1);
    EXPECT_EQ(S(1).Subbasins().Count(), 0);
}

TEST_F(DrawingDropMenu, NewSubbasinCarriesTheDefaultRunoffComponents)
{
    project.Settings.DefaultROComponents.Perlnd[0] = {1, 0, 1};
    project.Settings.DefaultROComponents.Implnd[0] = 1;
    const std::string id = DropSubbasin(pre);
    std::vector<PerlndComponentRow> perv(MaxPerlnds);
    std::vector<float> imp(MaxImplnds), pervArea(MaxPerlnds), impArea(MaxImplnds);
    B(pre, id).GetPerlndComponents(perv);
    B(pre, id).GetImplndComponents(imp);
    B(pre, id).GetArea(pervArea, impArea);
    EXPECT_EQ(perv[0], (PerlndComponentRow{1, 0, 1}));
    EXPECT_EQ(imp[0], 1.0f);
    EXPECT_EQ(B(pre, id).AreaTot(), 0.0f);
}

TEST_F(DrawingDropMenu, FullRedrawGivesEveryElementItsLookAndTrimmedName)
{
    RainmereClass& s = S(2);
    auto sub = s.Subbasins().Add("Sub1");
    sub->SubbasinName = "  North field  ";
    sub->IconSubbasinX = 10.5f;
    sub->IconSubbasinY = 11.5f;
    auto addLink = [&](const std::string& id, int16_t type) {
        auto link = s.Links().Add(id);
        link->LinkType = type;
        link->NoDownstreamLinks = 1;
        link->LinkName = "Name " + id;
        return link;
    };
    auto pond = addLink("Lnk1", LinkTypeStructure);
    auto trench = addLink("Lnk2", LinkTypeInfiltTrench);
    auto channel = addLink("Lnk3", LinkTypeOpenChannel);
    auto copy = addLink("Lnk4", LinkTypeCopy);
    sub->SubbasintoLink = "Lnk1";
    pond->SetDownstreamConnections({"Lnk2", "", "", ""});
    trench->SetDownstreamConnections({"Lnk9", "", "", ""});  // names no link: no arrow
    channel->NoDownstreamLinks = 2;
    channel->SetDownstreamConnections({"Lnk4", "Lnk1", "", ""});
    project.OptimizerLinkID = "Lnk1";
    project.POCLinkID[2] = "Lnk1";
    pond->POCStatus = 2;

    post.Load();
    const Node& subNode = NodeOfSubbasin(post, "Sub1");
    EXPECT_EQ(subNode.Text, "North field");
    EXPECT_EQ(subNode.X, 10);
    EXPECT_EQ(subNode.Y, 12);
    EXPECT_EQ(subNode.Image, (Picture{ImageList::Subbasins, 1}));
    EXPECT_EQ(NodeOfLink(post, "Lnk1").Image, (Picture{ImageList::OPTPOC, 2}));
    EXPECT_EQ(NodeOfLink(post, "Lnk1").BackColor, ColourCyan);
    EXPECT_FALSE(NodeOfLink(post, "Lnk3").ShowBorder);
    EXPECT_EQ(NodeOfLink(post, "Lnk3").Image, (Picture{ImageList::Links, 3}));

    // Arrows: subbasin (control default style), primary outlets (0), further ones dash-dot.
    std::map<std::pair<int32_t, int32_t>, int> styles;
    for (const Arrow& arrow : post.WebView1().Arrows()) {
        EXPECT_EQ(arrow.LinkColor, ColourBlue);
        styles[{arrow.From, arrow.To}] = arrow.LineStyle;
    }
    auto id = [&](const char* link) { return L(post, link).IconID; };
    EXPECT_EQ(styles.size(), 4u);
    EXPECT_EQ((styles[{sub->IconID, id("Lnk1")}]), LineStyleSolid);
    EXPECT_EQ((styles[{id("Lnk1"), id("Lnk2")}]), LineStylePrimary);
    EXPECT_EQ((styles[{id("Lnk3"), id("Lnk4")}]), LineStylePrimary);
    EXPECT_EQ((styles[{id("Lnk3"), id("Lnk1")}]), LineStyleDashDot);

    // The trench as target with the point of compliance at its outlet's inflow; the
    // predeveloped window marks no target and leaves a plain link's border as it is.
    project.OptimizerLinkID = "Lnk2";
    post.DrawNetwork();
    EXPECT_EQ(NodeOfLink(post, "Lnk2").Image, (Picture{ImageList::OPTPOC, 3}));
    EXPECT_EQ(NodeOfLink(post, "Lnk1").Image, (Picture{ImageList::POC2, 2}));
    pond->POCStatus = 1;
    post.DrawNetwork();
    EXPECT_EQ(NodeOfLink(post, "Lnk1").Image, (Picture{ImageList::POC1, 2}));

    auto preLink = S(1).Links().Add("Lnk2");
    preLink->LinkType = LinkTypeInfiltTrench;
    pre.Load();
    EXPECT_EQ(NodeOfLink(pre, "Lnk2").Image, (Picture{ImageList::Links, 4}));
    EXPECT_TRUE(NodeOfLink(pre, "Lnk2").ShowBorder);
}

TEST_F(DrawingDropMenu, RedrawKeepsNodeNumbersAndAnEmptyScenarioDrawsNothing)
{
    pre.Load();
    EXPECT_EQ(pre.WebView1().NodeCount(), 0);
    for (int i = 0; i < 5; ++i)
        DropLink(pre, LinkTypeCopy, i * 10, 0);
    std::vector<int32_t> before;
    for (const Link& link : S(1).Links())
        before.push_back(link.IconID);
    for (int i = 0; i < 100; ++i)
        pre.DrawNetwork();
    std::vector<int32_t> after;
    for (const Link& link : S(1).Links())
        after.push_back(link.IconID);
    EXPECT_EQ(before, after);
    EXPECT_LE(*std::max_element(after.begin(), after.end()), 5);
}

TEST_F(DrawingDropMenu, ContextMenuOffersWhatTheSelectionAllows)
{
    struct Quiet : ElementEditor {
        void Show(int32_t, int32_t) override {}
    };
    context.RegisterEditor(LinkTypeStructure, std::make_shared<Quiet>());
    const std::string sub = DropSubbasin(post);
    const std::string pond = DropLink(post, LinkTypeStructure);
    const std::string split = DropLink(post, LinkTypeFlowfork);
    const std::string trench = DropLink(pre, LinkTypeInfiltTrench);

    // Items: 'S' shown, 'd' visible and disabled, '-' hidden; columns in menu order:
    // Conn1 Conn2 Edit Copy Paste Delete SubStats POC1 POC2 Optimize In Out WQ WSEL.
    // Without editors and statistics their items are disabled.
    struct Row {
        const char* what;
        NetworkEditor* editor;
        std::string id;  // empty: a press on empty diagram area with nothing selected
        bool link;
        const char* items;
    };
    const Row rows[] = {
        {"nothing", &post, "", false, "d-ddSd--------"},
        {"subbasin", &post, sub, false, "S-dSSSd-S-----"},
        {"structure", &post, pond, true, "S-SSSS-SSSdddd"},
        {"splitter", &post, split, true, "SSdSSS-SS-dddd"},
        {"predeveloped trench", &pre, trench, true, "S-dSSS-SS-dddd"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.id.empty()) {
            row.editor->WebView1().SelectOnly(0);
            row.editor->RightPress(0);
            ASSERT_TRUE(row.editor->OnMouseUp(true, false));
        } else if (row.link) {
            RightClickLink(*row.editor, row.id);
        } else {
            RightClickSubbasin(*row.editor, row.id);
        }
        const std::vector<MenuItem>& items = row.editor->MenuItems();
        ASSERT_EQ(items.size(), 14u);
        std::string got;
        for (const MenuItem& item : items)
            got += !item.Visible ? '-' : item.Enabled ? 'S' : 'd';
        EXPECT_EQ(got, row.items);
    }
    EXPECT_EQ(post.Menu("mnuSubStats")->Caption, "Statistics");
    EXPECT_EQ(pre.Menu("mnuSubStats")->Caption, "Statistics...");
    EXPECT_EQ(pre.Menu("mnuLinkWSELStats")->Caption, "Link Water Surface Elevation Stats...");
    EXPECT_EQ(post.Menu("mnuOptimize")->Caption, "Use Optimizer to Size this Structure (Toggle On/Off)");
    // A release with a modifier key opens no menu but still records the selection.
    EXPECT_FALSE(post.OnMouseUp(true, true));
    EXPECT_FALSE(post.OnMouseUp(false, false));
    EXPECT_EQ(context.Selection.ConnectFromIconID, L(post, split).IconID);
}

TEST_F(DrawingDropMenu, MovedNodesStoreTheirPositionOnTheirOwnElements)
{
    const std::string a = DropLink(post, LinkTypeCopy, 0, 0);
    const std::string b = DropSubbasin(post, 50, 50);
    RightClickLink(post, a);  // the selection names a
    Node& na = NodeOfLink(post, a);
    Node& nb = NodeOfSubbasin(post, b);
    na.X = 30;
    na.Y = 40;
    nb.X = 70;
    nb.Y = 80;
    post.OnNodeMoved(na.ID);
    post.OnNodeMoved(nb.ID);
    EXPECT_EQ(L(post, a).IconLinkX, 30.0f);
    EXPECT_EQ(L(post, a).IconLinkY, 40.0f);
    EXPECT_EQ(B(post, b).IconSubbasinX, 70.0f);
    EXPECT_EQ(B(post, b).IconSubbasinY, 80.0f);
}

TEST_F(DrawingDropMenu, PickerOffersTheOtherLinksAndAChoiceRemovesTheLinkBack)
{
    pre.Load();
    EXPECT_EQ(pre.PickerEntries().size(), 1u);  // "<None>" alone
    const std::string a = DropLink(pre, LinkTypeStructure);
    const std::string b = DropLink(pre, LinkTypeFlowfork);
    const std::string c = DropLink(pre, LinkTypeCopy);
    const std::string sub = DropSubbasin(pre);

    RightClickLink(pre, b);
    Connect(pre, 1, a);
    EXPECT_EQ(Downstream(pre, b, 1), a);
    RightClickLink(pre, a);
    const std::vector<PickerEntry> entries = pre.PickerEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Text, L(pre, b).LinkName);
    EXPECT_EQ(entries[0].ItemData, L(pre, b).IconID);
    EXPECT_EQ(entries[2].Text, "<None>");
    EXPECT_EQ(entries[2].ItemData, NoNode);

    // a -> b clears b -> a: two links never drain straight into each other.
    S(1).SimUpdateStatus = 3;
    project.Settings.ReportUptoDate = VbTrue;
    Connect(pre, 1, b);
    EXPECT_EQ(Downstream(pre, a, 1), b);
    EXPECT_EQ(Downstream(pre, b, 1), "");
    EXPECT_EQ(S(1).SimUpdateStatus, 2);
    EXPECT_EQ(project.Settings.ReportUptoDate, VbFalse);

    // The splitter's second outlet, then "<None>" on it leaves the first.
    RightClickLink(pre, b);
    Connect(pre, 1, c);
    Connect(pre, 2, c);
    EXPECT_EQ(pre.WebView1().Arrows().size(), 2u);  // a->b and one b->c
    Connect(pre, 2, "");
    EXPECT_EQ(Downstream(pre, b, 1), c);
    EXPECT_EQ(Downstream(pre, b, 2), "");

    // A subbasin is offered every link.
    RightClickSubbasin(pre, sub);
    EXPECT_EQ(pre.PickerEntries().size(), 4u);
    Connect(pre, 1, c);
    EXPECT_EQ(B(pre, sub).SubbasintoLink, c);
    // The nodes keep their numbers through a choice.
    EXPECT_EQ(NodeOfLink(pre, c).ID, L(pre, c).IconID);
}

}  // namespace
}  // namespace rainmere::network::testing
