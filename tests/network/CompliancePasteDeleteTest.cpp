// The point-of-compliance and optimiser commands, copy and paste, and the deletion
// cascade.

#include "NetworkFixture.h"

#include <algorithm>

namespace rainmere::network::testing {
namespace {

// Post-developed: target structure T (Lnk1) draining into D (Lnk2), a trench L (Lnk3),
// a channel P (Lnk4) and a subbasin S (Sub1).
class Marks : public NetworkFixture {
protected:
    void SetUp() override
    {
        DropLink(post, LinkTypeStructure);
        DropLink(post, LinkTypeCopy);
        DropLink(post, LinkTypeInfiltTrench);
        DropLink(post, LinkTypeOpenChannel);
        DropSubbasin(post);
        RightClickLink(post, "Lnk1");
        Connect(post, 1, "Lnk2");
    }

    void Run(const std::string& command, const std::string& on)
    {
        if (on.starts_with("Sub"))
            RightClickSubbasin(post, on);
        else
            RightClickLink(post, on);
        if (command == "in")
            post.POC1();
        else if (command == "out")
            post.POC2();
        else
            post.Optimize();
    }

    // "T=<target> P=<link>:<status> S=<subbasin>", every other element checked unmarked.
    std::string State()
    {
        std::string state = "T=" + project.OptimizerLinkID + " P=" + project.POCLinkID[2];
        if (!project.POCLinkID[2].empty())
            state += ":" + std::to_string(L(post, project.POCLinkID[2]).POCStatus);
        state += " S=" + project.POCSubbasinID[2];
        for (const Link& link : S(2).Links()) {
            if (link.ID() != project.POCLinkID[2])
                EXPECT_EQ(link.POCStatus, 0) << link.ID() << " in " << state;
        }
        for (const Subbasin& b : S(2).Subbasins())
            EXPECT_EQ(b.POCStatus, b.ID() == project.POCSubbasinID[2] ? 2 : 0) << state;
        return state;
    }
};

TEST_F(Marks, CommandsMoveTheMarksBetweenTheirStates)
{
    struct Row {
        std::vector<std::pair<std::string, std::string>> setup;  // commands that make the state before
        std::string command, on, after;
    };
    const std::vector<std::pair<std::string, std::string>> linkP = {{"out", "Lnk4"}};
    const std::vector<std::pair<std::string, std::string>> target = {{"opt", "Lnk1"}};
    const std::vector<std::pair<std::string, std::string>> targetD = {{"opt", "Lnk1"}, {"in", "Lnk2"}};
    const Row rows[] = {
        {linkP, "in", "Lnk3", "T= P=Lnk3:1 S="},
        {linkP, "out", "Lnk3", "T= P=Lnk3:2 S="},
        {linkP, "out", "Sub1", "T= P= S=Sub1"},
        {linkP, "opt", "Lnk3", "T=Lnk3 P=Lnk3:2 S="},
        {{{"out", "Sub1"}}, "opt", "Lnk1", "T=Lnk1 P=Lnk1:2 S="},
        {target, "in", "Lnk2", "T=Lnk1 P=Lnk2:1 S="},
        {target, "in", "Lnk3", "T= P=Lnk3:1 S="},
        {target, "out", "Lnk1", "T= P=Lnk1:2 S="},
        {target, "out", "Sub1", "T= P= S=Sub1"},
        {target, "opt", "Lnk1", "T= P=Lnk1:2 S="},
        {target, "opt", "Lnk3", "T=Lnk3 P=Lnk3:2 S="},
        {targetD, "in", "Lnk2", "T=Lnk1 P=Lnk2:1 S="},
        {targetD, "in", "Lnk4", "T= P=Lnk4:1 S="},
        {targetD, "out", "Lnk2", "T= P=Lnk2:2 S="},
        {targetD, "opt", "Lnk1", "T= P=Lnk2:1 S="},
        {targetD, "opt", "Lnk3", "T=Lnk3 P=Lnk3:2 S="},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command + " on " + row.on + " after " + row.setup.back().first + " " +
                     row.setup.back().second);
        project.OptimizerLinkID.clear();
        Run("out", "Lnk4");
        for (const auto& [command, on] : row.setup)
            Run(command, on);
        Run(row.command, row.on);
        EXPECT_EQ(State(), row.after);
    }
}

TEST_F(Marks, NodesShowTheMarks)
{
    Run("opt", "Lnk1");
    EXPECT_EQ(NodeOfLink(post, "Lnk1").Image, (Picture{ImageList::OPTPOC, 2}));
    EXPECT_EQ(NodeOfLink(post, "Lnk1").BackColor, ColourCyan);
    EXPECT_EQ(NodeOfLink(post, "Lnk4").Image, (Picture{ImageList::Links, 3}));  // no longer marked
    Run("in", "Lnk2");
    EXPECT_EQ(NodeOfLink(post, "Lnk1").Image, (Picture{ImageList::OPTPOC, 1}));
    EXPECT_EQ(NodeOfLink(post, "Lnk1").BackColor, ColourCyan);
    EXPECT_EQ(NodeOfLink(post, "Lnk2").Image, (Picture{ImageList::POC1, 1}));
    Run("opt", "Lnk1");
    EXPECT_EQ(NodeOfLink(post, "Lnk1").Image, (Picture{ImageList::Links, 2}));
    EXPECT_TRUE(NodeOfLink(post, "Lnk1").Transparent);
    Run("opt", "Lnk3");  // the trench as target, outflow point of compliance
    EXPECT_EQ(NodeOfLink(post, "Lnk3").Image, (Picture{ImageList::OPTPOC, 4}));
    Run("opt", "Lnk3");  // off again: an ordinary outflow point of compliance
    EXPECT_EQ(NodeOfLink(post, "Lnk3").Image, (Picture{ImageList::POC2, 4}));
    EXPECT_EQ(NodeOfLink(post, "Lnk3").BackColor, ColourYellow);
    Run("out", "Sub1");
    EXPECT_EQ(NodeOfSubbasin(post, "Sub1").Image, (Picture{ImageList::Subbasins, 2}));
    EXPECT_EQ(NodeOfLink(post, "Lnk3").Image, (Picture{ImageList::Links, 4}));
    // The marks survive a full redraw unchanged.
    post.DrawNetwork();
    EXPECT_EQ(NodeOfSubbasin(post, "Sub1").Image, (Picture{ImageList::Subbasins, 2}));
}

TEST_F(Marks, CommandsLowerTheRunStatus)
{
    for (const char* command : {"in", "out", "opt"}) {
        S(2).SimUpdateStatus = 3;
        project.Settings.ReportUptoDate = VbTrue;
        Run(command, "Lnk3");
        EXPECT_EQ(S(2).SimUpdateStatus, std::string(command) == "opt" ? 2 : 1) << command;
        EXPECT_EQ(project.Settings.ReportUptoDate, VbFalse);
        S(2).SimUpdateStatus = 0;
        Run(command, "Lnk1");
        EXPECT_EQ(S(2).SimUpdateStatus, 0);
    }
}

TEST_F(NetworkFixture, PredevelopedCommandsNeverTouchTheOptimiserTarget)
{
    const std::string a = DropLink(pre, LinkTypeStructure);
    const std::string b = DropLink(pre, LinkTypeStructure);
    project.OptimizerLinkID = b;
    RightClickLink(pre, b);
    pre.POC1();
    pre.Optimize();
    RightClickLink(pre, a);
    pre.POC2();
    EXPECT_EQ(project.OptimizerLinkID, b);
    EXPECT_EQ(project.POCLinkID[1], a);
}

using CopyPaste = NetworkFixture;

TEST_F(CopyPaste, PasteMakesNamedUnconnectedCopiesBesideTheSources)
{
    const std::string s1 = DropSubbasin(post, 10, 20);
    const std::string s2 = DropSubbasin(post, 30, 40);
    const std::string pond = DropLink(post, LinkTypeStructure, 50, 60);
    std::vector<float> perv(MaxPerlnds, 0.0f), imp(MaxImplnds, 0.0f);
    perv[0] = 4.5f;
    B(post, s2).SetArea(perv, imp);
    B(post, s1).SubbasintoLink = pond;
    S(2).Structures().Item(pond)->LinkName = "West pond";
    S(2).SimUpdateStatus = 3;
    for (const auto& node : post.WebView1().Nodes())
        node->Selected = true;
    post.Copy();
    post.Paste();
    ASSERT_EQ(S(2).Subbasins().Count(), 4);
    ASSERT_EQ(S(2).Links().Count(), 2);
    EXPECT_EQ(B(post, "Sub3").SubbasinName, "Copy of Subbasin 1");
    EXPECT_EQ(B(post, "Sub3").SubbasintoLink, "");
    EXPECT_EQ(B(post, "Sub4").AreaTot(), 4.5f);
    EXPECT_EQ(L(post, "Lnk2").LinkName, "Copy of West pond");
    EXPECT_EQ(S(2).Structures().Item("Lnk2")->LinkName, "Copy of West pond");
    EXPECT_EQ(NodeOfLink(post, "Lnk2").Text, "Copy of West pond");
    EXPECT_EQ(NodeOfLink(post, "Lnk2").X, 150);
    EXPECT_EQ(NodeOfLink(post, "Lnk2").Y, 160);
    EXPECT_EQ(B(post, "Sub4").IconSubbasinX, 130.0f);
    EXPECT_EQ(L(post, "Lnk2").POCStatus, 0);
    EXPECT_EQ(post.WebView1().Arrows().size(), 0u);
    EXPECT_EQ(S(2).SimUpdateStatus, 0);

    // Again: on top of the first copies, with further IDs.
    post.Paste();
    EXPECT_EQ(L(post, "Lnk3").LinkName, "Copy of West pond");
    EXPECT_EQ(NodeOfLink(post, "Lnk3").X, 150);
}

// Copies of copies: each paste puts "Copy of " in front, and the name keeps the 60
// characters an element name has, however many generations (names padded to 60 by the
// editors, a letter of two bytes at the cut): subbasins, links and their records alike.
TEST_F(CopyPaste, CopiesOfCopiesKeepSixtyCharacters)
{
    const std::string sub = DropSubbasin(post);
    const std::string pond = DropLink(post, LinkTypeStructure);
    const std::string cell = DropLink(post, LinkTypeBioRetention);
    const std::string padded =
        "Pond \xC3\xA9t\xC3\xA9" + std::string(52, ' ');  // 60 characters, as the editor saves it
    B(post, sub).SubbasinName = "Basin";
    S(2).Structures().Item(pond)->LinkName = L(post, pond).LinkName = padded;
    S(2).Bioretentions().Item(cell)->LinkName = L(post, cell).LinkName = padded;
    auto characters = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    for (int generation = 1; generation <= 30; ++generation) {
        // The copies made last are copied again.
        const auto& nodes = post.WebView1().Nodes();
        for (std::size_t i = 0; i < nodes.size(); ++i)
            nodes[i]->Selected = i + 3 >= nodes.size();
        post.Copy();
        post.Paste();
    }
    ASSERT_EQ(S(2).Subbasins().Count(), 31);
    ASSERT_EQ(S(2).Links().Count(), 62);
    for (const Subbasin& b : S(2).Subbasins()) {
        EXPECT_LE(characters(b.SubbasinName), 60) << b.ID();
        if (b.ID() != sub) {
            EXPECT_EQ(NodeOfSubbasin(post, b.ID()).Text, b.SubbasinName);
        }
    }
    for (const Link& link : S(2).Links()) {
        EXPECT_LE(characters(link.LinkName), 60) << link.ID();
        const std::string record = link.LinkType == LinkTypeStructure ? S(2).Structures().Item(link.ID())->LinkName
                                                                      : S(2).Bioretentions().Item(link.ID())->LinkName;
        EXPECT_EQ(record, link.LinkName) << link.ID();
    }
    // The first copies cut the padding; from the eighth generation on the name is all
    // "Copy of " and stays whole characters.
    EXPECT_EQ(L(post, "Lnk3").LinkName, "Copy of " + padded.substr(0, padded.size() - 8));
    EXPECT_EQ(B(post, "Sub31").SubbasinName,
              std::string("Copy of Copy of Copy of Copy of Copy of Copy of Copy of Copy"));
}

TEST_F(CopyPaste, AcrossScenariosTheFirstCopyBecomesTheTargetsPointOfCompliance)
{
    const std::string split = DropLink(pre, LinkTypeFlowfork, 5, 5);
    const std::string sub = DropSubbasin(pre, 7, 7);
    pre.WebView1().SelectOnly(0);
    NodeOfSubbasin(pre, sub).Selected = true;
    NodeOfLink(pre, split).Selected = true;
    pre.Copy();
    EXPECT_EQ(context.Selection.Buffer.CopyScenarioNo, 1);
    // The current scenario is the predeveloped one (the source window was used last);
    // the copies and the mark still go into the window where Paste is chosen.
    project.Settings.CurrentScenarioNo = 1;
    S(2).SimUpdateStatus = 3;
    post.Paste();
    EXPECT_EQ(project.POCLinkID[2], "Lnk1");  // the splitter, first in diagram order
    EXPECT_EQ(L(post, "Lnk1").POCStatus, 2);
    EXPECT_EQ(L(post, "Lnk1").NoDownstreamLinks, 2);
    EXPECT_EQ(Downstream(post, "Lnk1", 1), "");
    EXPECT_EQ(NodeOfLink(post, "Lnk1").Image, (Picture{ImageList::POC2, 6}));
    EXPECT_EQ(B(post, "Sub1").POCStatus, 0);
    EXPECT_EQ(project.POCLinkID[1], split);
    EXPECT_EQ(S(1).Links().Count(), 1);
    EXPECT_EQ(S(2).SimUpdateStatus, 0);
}

TEST_F(CopyPaste, StatusAfterPasteAndWhatEmptiesTheBuffer)
{
    const std::string pond = DropLink(pre, LinkTypeStructure);
    NodeOfLink(pre, pond).Selected = true;
    pre.Copy();
    S(1).SimUpdateStatus = 3;
    pre.Paste();
    EXPECT_EQ(S(1).SimUpdateStatus, 1);  // a link alone
    S(1).SimUpdateStatus = 3;
    pre.Paste(false);  // focus elsewhere: nothing made
    EXPECT_EQ(S(1).Links().Count(), 2);
    EXPECT_EQ(S(1).SimUpdateStatus, 2);

    // A deletion in either window empties it.
    const std::string other = DropLink(post, LinkTypeCopy);
    post.WebView1().SelectOnly(NodeOfLink(post, other).ID);
    post.Delete();
    EXPECT_EQ(context.Selection.Buffer.CopyCount(), 0);
    S(1).SimUpdateStatus = 3;
    pre.Paste();
    EXPECT_EQ(S(1).Links().Count(), 2);
    EXPECT_EQ(S(1).SimUpdateStatus, 2);

    // So does a new or opened project: the buffer's scenario is gone.
    pre.WebView1().SelectOnly(NodeOfLink(pre, pond).ID);
    pre.Copy();
    project.ReplaceScenario(1);
    pre.Load();
    pre.Paste();
    EXPECT_EQ(S(1).Links().Count(), 0);
    EXPECT_EQ(context.Selection.Buffer.CopyCount(), 0);
}

using Deletion = NetworkFixture;

TEST_F(Deletion, DeletingALinkClearsEveryReferenceItsRecordAndSeasonRecord)
{
    const std::string sub = DropSubbasin(post);
    const std::string pond = DropLink(post, LinkTypeStructure);
    const std::string split = DropLink(post, LinkTypeFlowfork);
    RightClickSubbasin(post, sub);
    Connect(post, 1, pond);
    RightClickLink(post, split);
    Connect(post, 1, pond);
    Connect(post, 2, pond);
    S(2).SeasonStats().Add(pond);
    S(2).SimUpdateStatus = 3;
    RightClickLink(post, pond);
    post.Delete();
    EXPECT_FALSE(S(2).Links().Contains(pond));
    EXPECT_FALSE(S(2).Structures().Contains(pond));
    EXPECT_FALSE(S(2).SeasonStats().Contains(pond));
    EXPECT_EQ(B(post, sub).SubbasintoLink, "");
    EXPECT_EQ(Downstream(post, split, 1), "");
    EXPECT_EQ(Downstream(post, split, 2), "");
    EXPECT_EQ(L(post, split).NoDownstreamLinks, 2);
    EXPECT_EQ(S(2).SimUpdateStatus, 2);
    EXPECT_EQ(post.WebView1().NodeCount(), 2);
    EXPECT_EQ(post.WebView1().Arrows().size(), 0u);
    // A new structure takes the freed ID and inherits nothing.
    EXPECT_EQ(DropLink(post, LinkTypeStructure), pond);
    EXPECT_FALSE(S(2).SeasonStats().Contains(pond));
}

TEST_F(Deletion, DeletingTheMarkedElementsClearsOrHandsOverTheMarks)
{
    // The point-of-compliance subbasin: none left, status 0 whatever it was.
    const std::string sub = DropSubbasin(post);
    const std::string pond = DropLink(post, LinkTypeStructure);
    const std::string trench = DropLink(post, LinkTypeInfiltTrench);
    const std::string outlet = DropLink(post, LinkTypeCopy);
    S(2).SimUpdateStatus = 2;
    RightClickSubbasin(post, sub);
    post.Delete();
    EXPECT_TRUE(project.POCSubbasinID[2].empty());
    EXPECT_EQ(S(2).SimUpdateStatus, 0);

    // The point of compliance at the target's outlet: the target takes it over.
    RightClickLink(post, trench);
    Connect(post, 1, outlet);
    post.Optimize();
    RightClickLink(post, outlet);
    post.POC1();
    post.Delete();
    EXPECT_EQ(project.POCLinkID[2], trench);
    EXPECT_EQ(L(post, trench).POCStatus, 2);
    EXPECT_TRUE(project.OptimizerLinkID.empty());
    EXPECT_EQ(NodeOfLink(post, trench).Image, (Picture{ImageList::POC2, 4}));

    // The target that is the point of compliance: both cleared, no handover.
    RightClickLink(post, pond);
    post.Optimize();
    post.Delete();
    EXPECT_TRUE(project.POCLinkID[2].empty());
    EXPECT_TRUE(project.OptimizerLinkID.empty());
}

TEST_F(Deletion, PredevelopedDeletionLeavesTheTargetAndSeveralNodesGoInTurn)
{
    project.OptimizerLinkID = "Lnk1";
    const std::string a = DropLink(pre, LinkTypeStructure);
    const std::string sub = DropSubbasin(pre);
    const std::string b = DropLink(pre, LinkTypeCopy);
    S(1).SimUpdateStatus = 3;
    NodeOfLink(pre, a).Selected = true;
    NodeOfSubbasin(pre, sub).Selected = true;
    NodeOfLink(pre, b).Selected = true;
    pre.Delete();
    EXPECT_EQ(project.OptimizerLinkID, "Lnk1");
    EXPECT_EQ(S(1).Links().Count(), 0);
    EXPECT_EQ(S(1).Subbasins().Count(), 0);
    EXPECT_EQ(S(1).SimUpdateStatus, 0);  // the subbasin's 0 is not raised by a later link
    EXPECT_EQ(pre.WebView1().NodeCount(), 0);
    // A full redraw removes no element and keeps the report flag.
    DropLink(pre, LinkTypeCopy);
    project.Settings.ReportUptoDate = VbTrue;
    pre.DrawNetwork();
    EXPECT_EQ(S(1).Links().Count(), 1);
    EXPECT_EQ(project.Settings.ReportUptoDate, VbTrue);
}

}  // namespace
}  // namespace rainmere::network::testing
