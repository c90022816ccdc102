// Downstream connections: the picker's entries and applying its choice.

#include "network/NetworkEditor.h"

#include "network/Elements.h"

#include "model/Project.h"

namespace rainmere::network {

void NetworkEditor::LinkConnection(int16_t slot)
{
    Activate();
    context_.Selection.ConnectRequester = this;
    connectionSlot_ = slot;
}

std::vector<PickerEntry> NetworkEditor::PickerEntries() const
{
    std::vector<PickerEntry> entries;
    const bool linkSelected = SelectedKind() != SelectedSubbasin;
    for (const Link& link : Scenario().Links()) {
        if (linkSelected && link.ID() == CurrentLinkID())
            continue;
        entries.push_back({link.LinkName, link.IconID});
    }
    entries.push_back({"<None>", NoNode});
    return entries;
}

void NetworkEditor::PickerChoice(int32_t itemData)
{
    context_.Selection.ConnectToIconID = itemData;
    NetworkEditor* requester = context_.Selection.ConnectRequester ? context_.Selection.ConnectRequester : this;
    requester->DrawDownstreamConnection();
    ReportOutOfDate();
}

void NetworkEditor::DrawDownstreamConnection()
{
    Activate();
    RainmereClass& s = Scenario();
    const int32_t to = context_.Selection.ConnectToIconID;
    std::string chosen;
    if (to != NoNode) {
        for (const Link& link : s.Links()) {
            if (link.IconID == to)
                chosen = link.ID();
        }
    }

    // The selected element is the one the selection names; a selection that names no
    // element of the scenario changes nothing.
    if (SelectedKind() != SelectedSubbasin) {
        const std::string selected = CurrentLinkID();
        if (s.Links().Contains(selected)) {
            if (!chosen.empty()) {
                // The chosen link no longer drains straight back into the selected one.
                ClearDownstream(*s.Links().Item(chosen), selected);
            }
            Link& link = *s.Links().Item(selected);
            DownstreamArray entries{};
            link.GetDownstreamConnections(entries);
            if (connectionSlot_ >= 1 && connectionSlot_ <= MaxDownstreamLinks)
                entries[static_cast<size_t>(connectionSlot_ - 1)] = chosen;
            if (link.NoDownstreamLinks >= 0 && link.NoDownstreamLinks <= MaxDownstreamLinks)
                link.SetDownstreamConnections(entries);
        }
    } else if (s.Subbasins().Contains(CurrentSubbasinID())) {
        s.Subbasins().Item(CurrentSubbasinID())->SubbasintoLink = chosen;
    }

    DrawArrows();
    LowerStatus(2);
    ReportOutOfDate();
    diagram_.Changed();
}

}  // namespace rainmere::network
