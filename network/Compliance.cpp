// The point of compliance and the optimiser target: the three commands that move the
// marks and the node looks that show them.

#include "network/NetworkEditor.h"

#include "model/Project.h"

namespace rainmere::network {

namespace {

std::shared_ptr<Link> FindLink(const RainmereClass& s, const std::string& id)
{
    return !id.empty() && s.Links().Contains(id) ? s.Links().Item(id) : nullptr;
}

std::shared_ptr<Subbasin> FindSubbasin(const RainmereClass& s, const std::string& id)
{
    return !id.empty() && s.Subbasins().Contains(id) ? s.Subbasins().Item(id) : nullptr;
}

// The link is no point of compliance and looks plain.
void UnmarkLink(NetworkEditor& editor, Link& link)
{
    link.POCStatus = 0;
    if (Node* node = editor.NodeOf(link))
        PlainLinkLook(*node, link.LinkType);
}

// The scenario's point-of-compliance subbasin, if any, is one no longer.
void UnmarkSubbasin(NetworkEditor& editor, std::string& pocSubbasin)
{
    if (pocSubbasin.empty())
        return;
    if (const std::shared_ptr<Subbasin> q = FindSubbasin(editor.Scenario(), pocSubbasin)) {
        q->POCStatus = 0;
        if (Node* node = editor.NodeOf(*q))
            PlainSubbasinLook(*node);
    }
    pocSubbasin.clear();
}

}  // namespace

// The marks name elements of the scenario and nodes of this diagram; where a stored ID
// names neither (a damaged file), the mark is cleared and no node is touched.
void NetworkEditor::POC1()
{
    Activate();
    Project& project = context_.project;
    RainmereClass& s = Scenario();
    const std::shared_ptr<Link> selected = FindLink(s, CurrentLinkID());
    if (!selected)
        return;

    std::string& pocLink = project.POCLinkID[scenarioNo_];
    if (!pocLink.empty()) {
        const std::shared_ptr<Link> p = FindLink(s, pocLink);
        const std::shared_ptr<Link> target = PostDeveloped() ? FindLink(s, project.OptimizerLinkID) : nullptr;
        if (target) {
            DownstreamArray entries{};
            target->GetDownstreamConnections(entries);
            if (CurrentLinkID() != entries[0]) {
                if (Node* node = NodeOf(*target))
                    PlainLinkLook(*node, target->LinkType);
                project.OptimizerLinkID.clear();
                if (p)
                    UnmarkLink(*this, *p);
            } else {
                // The target stays, with the point of compliance at the inflow of its outlet.
                if (Node* node = NodeOf(*target)) {
                    if (target->LinkType == LinkTypeStructure)
                        node->Image = {ImageList::OPTPOC, 1};
                    else if (target->LinkType == LinkTypeInfiltTrench)
                        node->Image = {ImageList::OPTPOC, 3};
                }
                target->POCStatus = 0;
            }
        } else if (p) {
            UnmarkLink(*this, *p);
        }
    }
    std::string& pocSubbasin = project.POCSubbasinID[scenarioNo_];
    UnmarkSubbasin(*this, pocSubbasin);
    selected->POCStatus = 1;
    pocLink = CurrentLinkID();
    if (Node* node = NodeOf(*selected))
        InflowLook(*node, selected->LinkType);
    LowerStatus(1);
    ReportOutOfDate();
    diagram_.Changed();
}

void NetworkEditor::POC2()
{
    Activate();
    Project& project = context_.project;
    RainmereClass& s = Scenario();
    const bool linkSelected = SelectedKind() != SelectedSubbasin;
    const std::shared_ptr<Link> selectedLink = linkSelected ? FindLink(s, CurrentLinkID()) : nullptr;
    const std::shared_ptr<Subbasin> selectedSubbasin = linkSelected ? nullptr : FindSubbasin(s, CurrentSubbasinID());
    if (!selectedLink && !selectedSubbasin)
        return;

    if (PostDeveloped() && !project.OptimizerLinkID.empty()) {
        if (const std::shared_ptr<Link> target = FindLink(s, project.OptimizerLinkID)) {
            if (Node* node = NodeOf(*target))
                PlainLinkLook(*node, target->LinkType);
        }
        project.OptimizerLinkID.clear();
    }
    std::string& pocLink = project.POCLinkID[scenarioNo_];
    if (!pocLink.empty()) {
        if (const std::shared_ptr<Link> p = FindLink(s, pocLink))
            UnmarkLink(*this, *p);
        pocLink.clear();
    }
    std::string& pocSubbasin = project.POCSubbasinID[scenarioNo_];
    UnmarkSubbasin(*this, pocSubbasin);
    if (selectedLink) {
        selectedLink->POCStatus = 2;
        pocLink = selectedLink->ID();
        if (Node* node = NodeOf(*selectedLink))
            OutflowLook(*node, selectedLink->LinkType);
    } else {
        selectedSubbasin->POCStatus = 2;
        pocSubbasin = selectedSubbasin->ID();
        if (Node* node = NodeOf(*selectedSubbasin))
            POCSubbasinLook(*node);
    }
    LowerStatus(1);
    ReportOutOfDate();
    diagram_.Changed();
}

void NetworkEditor::Optimize()
{
    if (!PostDeveloped())
        return;
    Activate();
    Project& project = context_.project;
    RainmereClass& s = Scenario();
    const std::shared_ptr<Link> selected = FindLink(s, CurrentLinkID());
    if (!selected)
        return;
    std::string& target = project.OptimizerLinkID;
    std::string& pocLink = project.POCLinkID[scenarioNo_];
    if (target != selected->ID()) {
        if (const std::shared_ptr<Link> old = FindLink(s, target))
            UnmarkLink(*this, *old);
        if (const std::shared_ptr<Link> p = FindLink(s, pocLink))
            UnmarkLink(*this, *p);
        target = selected->ID();
        pocLink = selected->ID();
        selected->POCStatus = 2;
        if (selected->LinkType == LinkTypeStructure || selected->LinkType == LinkTypeInfiltTrench) {
            if (Node* node = NodeOf(*selected))
                TargetOutflowLook(*node, selected->LinkType);
        }
        UnmarkSubbasin(*this, project.POCSubbasinID[scenarioNo_]);
    } else {
        if (Node* node = NodeOf(*selected)) {
            if (selected->POCStatus == 2)
                OutflowLook(*node, selected->LinkType);
            else
                PlainLinkLook(*node, selected->LinkType);
        }
        target.clear();
    }
    LowerStatus(2);
    ReportOutOfDate();
    diagram_.Changed();
}

}  // namespace rainmere::network
