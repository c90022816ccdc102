// Copy, paste and deletion of elements.

#include "network/Elements.h"
#include "network/NetworkEditor.h"

#include "model/ElementName.h"
#include "model/Project.h"

namespace rainmere::network {

namespace {

void DeleteSeasonRecord(RainmereClass& s, const std::string& id)
{
    if (s.SeasonStats().Contains(id))
        s.SeasonStats().Delete(id);
}

}  // namespace

void NetworkEditor::Copy()
{
    Activate();
    RainmereClass& s = Scenario();
    CopyBuffer& buffer = context_.Selection.Buffer;
    buffer.Clear();
    for (const auto& node : diagram_.Nodes()) {
        if (!node->Selected)
            continue;
        if (node->IsSubbasin()) {
            for (const Subbasin& subbasin : s.Subbasins()) {
                if (subbasin.IconID == node->ID) {
                    buffer.CopyIDs.push_back(subbasin.ID());
                    buffer.CopyKinds.push_back(SelectedSubbasin);
                    break;
                }
            }
        } else {
            for (const Link& link : s.Links()) {
                if (link.IconID == node->ID) {
                    buffer.CopyIDs.push_back(link.ID());
                    buffer.CopyKinds.push_back(SelectedLink);
                    break;
                }
            }
        }
    }
    buffer.CopyScenarioNo = scenarioNo_;
    buffer.Source = context_.project.SharedScenario(scenarioNo_);
}

void NetworkEditor::Paste(bool diagramHasFocus)
{
    Activate();
    Project& project = context_.project;
    RainmereClass& s = Scenario();
    CopyBuffer& buffer = context_.Selection.Buffer;
    const int16_t c = buffer.CopyScenarioNo;
    // A buffer filled in a project that has since been replaced (New, Open) is empty.
    if (c == 1 || c == 2) {
        const std::shared_ptr<const RainmereClass> source = buffer.Source.lock();
        if (!source || source != project.SharedScenario(c))
            buffer.Clear();
    }
    if (diagramHasFocus && (c == 1 || c == 2)) {
        const RainmereClass& source = project.ProjectScenarios(c);
        const std::vector<std::string> ids = buffer.CopyIDs;
        const std::vector<int16_t> kinds = buffer.CopyKinds;
        auto noPOC = [&] {
            return project.POCLinkID[scenarioNo_].empty() && project.POCSubbasinID[scenarioNo_].empty();
        };
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::string& id = ids[i];
            if (kinds[i] == SelectedSubbasin) {
                if (!source.Subbasins().Contains(id))
                    continue;
                const std::shared_ptr<Subbasin> from = source.Subbasins().Item(id);
                const int32_t x = RoundHalfEven(from->IconSubbasinX) + 100;
                const int32_t y = RoundHalfEven(from->IconSubbasinY) + 100;
                std::shared_ptr<Subbasin> copy;
                Node* node = nullptr;
                try {
                    copy = AddSubbasinLike(s, NextSubbasinId(s), *from, CopyName(from->SubbasinName));
                    node = &diagram_.AddNode(x, y, "New Subbasin");
                } catch (const std::exception&) {
                    if (copy)
                        s.Subbasins().Delete(copy->ID());
                    continue;
                }
                node->CornerRadius = 26;
                node->BorderColor = ColourSubbasinBorder;
                node->FontName = "Verdana";
                node->Image = {ImageList::Subbasins, 1};
                node->OLEData = NodeKindSubbasin;
                copy->IconID = node->ID;
                copy->IconSubbasinX = static_cast<float>(node->X);
                copy->IconSubbasinY = static_cast<float>(node->Y);
                node->Text = copy->SubbasinName;
                if (noPOC()) {
                    CurrentSubbasinID() = copy->ID();
                    context_.Selection.SelectedObjectKind[static_cast<size_t>(scenarioNo_ - 1)] = SelectedSubbasin;
                    POC2();
                }
                s.SimUpdateStatus = 0;
            } else if (kinds[i] == SelectedLink) {
                if (!source.Links().Contains(id))
                    continue;
                const std::shared_ptr<Link> from = source.Links().Item(id);
                const int16_t t = from->LinkType;
                const int32_t x = RoundHalfEven(from->IconLinkX) + 100;
                const int32_t y = RoundHalfEven(from->IconLinkY) + 100;
                std::shared_ptr<Link> copy;
                Node* node = nullptr;
                try {
                    copy = AddLinkLike(s, NextLinkId(s, t), source, *from);
                    node = &diagram_.AddNode(x, y, "");
                } catch (const std::exception&) {
                    if (copy) {
                        DeleteFacility(s, t, copy->ID());
                        s.Links().Delete(copy->ID());
                    }
                    continue;
                }
                if (!PostDeveloped()) {
                    node->CornerRadius = 26;
                    node->BorderColor = ColourSubbasinBorder;
                }
                node->FontName = "Verdana";
                node->Image = {ImageList::Links, t + 1};
                node->ShowBorder = false;
                node->OLEData = NodeKindLink;
                copy->IconID = node->ID;
                copy->IconLinkX = static_cast<float>(node->X);
                copy->IconLinkY = static_cast<float>(node->Y);
                if (IsFacilityType(t))
                    node->Text = TrimBlanks(copy->LinkName);
                if (noPOC()) {
                    CurrentLinkID() = copy->ID();
                    context_.Selection.SelectedObjectKind[static_cast<size_t>(scenarioNo_ - 1)] = SelectedLink;
                    POC2();
                }
                LowerStatus(1);
            }
        }
    }
    LowerStatus(2);
    AreasChanged();
    diagram_.Changed();
}

void NetworkEditor::Delete()
{
    Activate();
    diagram_.DeleteSelectedNodes([this](const Node& node) { OnNodeDeleted(node); });
    DrawNetwork();
}

void NetworkEditor::OnNodeDeleted(const Node& node)
{
    if (drawingNetwork_)
        return;
    context_.Selection.Buffer.Clear();
    Project& project = context_.project;
    RainmereClass& s = Scenario();
    if (node.IsSubbasin()) {
        for (const Subbasin& subbasin : s.Subbasins()) {
            if (subbasin.IconID != node.ID)
                continue;
            const std::string id = subbasin.ID();
            if (project.POCSubbasinID[scenarioNo_] == id)
                project.POCSubbasinID[scenarioNo_].clear();
            s.Subbasins().Delete(id);
            // A later element under the same ID must not inherit its seasonal results.
            DeleteSeasonRecord(s, id);
            s.SimUpdateStatus = 0;
        }
    } else {
        std::shared_ptr<Link> deleted;
        for (const auto& link : s.Links().NewEnum()) {
            if (link->IconID == node.ID) {
                deleted = link;
                break;
            }
        }
        if (deleted) {
            const std::string id = deleted->ID();
            std::string& target = project.OptimizerLinkID;
            std::string& pocLink = project.POCLinkID[scenarioNo_];
            if (PostDeveloped() && target == id)
                target.clear();
            if (pocLink == id) {
                pocLink.clear();
                // The optimiser target takes over as the outflow point of compliance.
                if (PostDeveloped() && !target.empty() && s.Links().Contains(target)) {
                    Link& t = *s.Links().Item(target);
                    if (Node* targetNode = NodeOf(t))
                        targetNode->Image = {ImageList::POC2, t.LinkType + 1};
                    pocLink = target;
                    t.POCStatus = 2;
                    target.clear();
                }
            }
            for (Subbasin& subbasin : s.Subbasins()) {
                if (subbasin.SubbasintoLink == id)
                    subbasin.SubbasintoLink.clear();
            }
            for (Link& link : s.Links())
                ClearDownstream(link, id);
            s.Links().Delete(id);
            DeleteFacility(s, deleted->LinkType, id);
            DeleteSeasonRecord(s, id);
            LowerStatus(2);
        }
    }
    AreasChanged();
}

}  // namespace rainmere::network
