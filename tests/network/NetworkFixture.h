#pragma once
// Both editors of one project on the scripted prompter, and small builders of
// networks for the tests.

#include "network/Elements.h"
#include "network/NetworkEditor.h"

#include "model/Project.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <string>

namespace rainmere::network::testing {

class NetworkFixture : public ::testing::Test {
protected:
    Project project;
    prompt::ScriptedPrompter prompter;
    NetworkContext context{project, prompter};
    NetworkEditor pre{context, 1};
    NetworkEditor post{context, 2};

    RainmereClass& S(int n) { return project.ProjectScenarios(static_cast<int16_t>(n)); }

    // Drops at (x, y) and returns the element ID of the new node.
    std::string DropLink(NetworkEditor& editor, int16_t type, double x = 10, double y = 20)
    {
        const int32_t node = editor.Drop(type, x, y);
        for (const Link& link : editor.Scenario().Links())
            if (link.IconID == node)
                return link.ID();
        return {};
    }
    std::string DropSubbasin(NetworkEditor& editor, double x = 10, double y = 20)
    {
        const int32_t node = editor.Drop(PaletteSubbasin, x, y);
        for (const Subbasin& subbasin : editor.Scenario().Subbasins())
            if (subbasin.IconID == node)
                return subbasin.ID();
        return {};
    }
    Link& L(NetworkEditor& editor, const std::string& id) { return *editor.Scenario().Links().Item(id); }
    Subbasin& B(NetworkEditor& editor, const std::string& id) { return *editor.Scenario().Subbasins().Item(id); }
    Node& NodeOfLink(NetworkEditor& editor, const std::string& id) { return *editor.NodeOf(L(editor, id)); }
    Node& NodeOfSubbasin(NetworkEditor& editor, const std::string& id) { return *editor.NodeOf(B(editor, id)); }

    // A right-button press and release on the element's node, as the user opens the menu.
    void RightClick(NetworkEditor& editor, int32_t nodeId)
    {
        editor.RightPress(nodeId);
        editor.OnMouseUp(true, false);
    }
    void RightClickLink(NetworkEditor& editor, const std::string& id) { RightClick(editor, L(editor, id).IconID); }
    void RightClickSubbasin(NetworkEditor& editor, const std::string& id) { RightClick(editor, B(editor, id).IconID); }
    void Connect(NetworkEditor& editor, int16_t slot, const std::string& toLinkId)
    {
        editor.LinkConnection(slot);
        editor.PickerChoice(toLinkId.empty() ? NoNode : L(editor, toLinkId).IconID);
    }
    std::string Downstream(NetworkEditor& editor, const std::string& id, int entry)
    {
        DownstreamArray entries{};
        L(editor, id).GetDownstreamConnections(entries);
        return entries[static_cast<size_t>(entry - 1)];
    }
};

}  // namespace rainmere::network::testing
