#pragma once
// The rules of one network editor window (scenario 1 predeveloped, scenario 2
// post-developed): the full redraw of its diagram from the model, the palette drop,
// selection and the context menu, downstream connections with the picker, the
// point-of-compliance and optimiser commands, copy and paste, deletion, the Edit and
// statistics commands, and the imports. The window forwards its events here and shows
// the diagram and the answers; nothing here needs a window.
//
// Every command works on the window's own scenario and makes it the current scenario
// first, so a command can never reach into the other window's scenario.

#include "network/Diagram.h"
#include "network/NetworkContext.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rainmere {
class Link;
class RainmereClass;
class Subbasin;
}  // namespace rainmere

namespace rainmere::network {

// One entry of the palette, top to bottom: the element kind it creates
// (PaletteSubbasin or a link type 0..10) and its caption.
inline constexpr int16_t PaletteSubbasin = -1;
struct PaletteEntry {
    int16_t Kind;
    const char* Caption;
};
extern const PaletteEntry Palette[12];

// One item of the context menu as the last right-button release left it.
struct MenuItem {
    std::string Name;  // mnuLinkConnection1 ...
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
};

// One entry of the downstream picker: the link's name and its node number (-99 for
// "<None>").
struct PickerEntry {
    std::string Text;
    int32_t ItemData = NoNode;
};

class NetworkEditor {
public:
    NetworkEditor(NetworkContext& context, int16_t scenarioNo);
    NetworkEditor(const NetworkEditor&) = delete;
    NetworkEditor& operator=(const NetworkEditor&) = delete;
    ~NetworkEditor();

    int16_t ScenarioNo() const { return scenarioNo_; }
    bool PostDeveloped() const { return scenarioNo_ == 2; }
    Diagram& WebView1() { return diagram_; }
    const Diagram& WebView1() const { return diagram_; }
    RainmereClass& Scenario() const;
    NetworkContext& Context() const { return context_; }

    // ---- Window ------------------------------------------------------------------
    // "Scenario n : name".
    std::string Caption() const;
    // The window's load: makes the scenario current and draws it.
    void Load();
    // Activation, a press on the diagram: the scenario becomes the current one.
    void Activate();

    // ---- Diagram drawing ---------------------------------------------------------
    // Empties the diagram and builds every node and arrow of the scenario again.
    void DrawNetwork();
    bool DrawingNetwork() const { return drawingNetwork_; }

    // ---- Palette -----------------------------------------------------------------
    // A palette entry (PaletteSubbasin or a link type) dropped at (x, y) in diagram
    // units. Returns the new node's number, or 0 when nothing was made.
    int32_t Drop(int16_t kind, double x, double y);

    // ---- Selection and the context menu --------------------------------------------
    // A right-button press on the node `hitNodeId` (0: empty diagram area).
    void RightPress(int32_t hitNodeId);
    // The diagram's selection changed to include `nodeId` (the view forwards every node
    // it selects; the Selected flags are already set on the diagram).
    void OnNodeSelection(int32_t nodeId);
    // A mouse release: records the selected node; returns true when the context menu
    // should open (right button, no modifier key), whose items MenuItems() then gives.
    bool OnMouseUp(bool rightButton, bool modifierHeld);
    const std::vector<MenuItem>& MenuItems() const { return menu_; }
    const MenuItem* Menu(const std::string& name) const;
    // The node moved to its new X, Y; the position goes to that node's own element.
    void OnNodeMoved(int32_t nodeId);
    // A double click on a node opens its editor.
    void OnNodeDoubleClick(int32_t nodeId, int32_t leftPos, int32_t topPos);

    // ---- Downstream connections ------------------------------------------------------
    // "Link Connection Primary..." (slot 1) and "Link Connection 2..." (slot 2): this
    // window asks; the picker then offers PickerEntries().
    void LinkConnection(int16_t slot);
    std::vector<PickerEntry> PickerEntries() const;
    // The user picked an entry of the picker opened by this window.
    void PickerChoice(int32_t itemData);
    // Applies ConnectToIconID to the selected element and rebuilds the arrows.
    void DrawDownstreamConnection();
    int16_t ConnectionSlot() const { return connectionSlot_; }

    // ---- Point of compliance and optimiser target -----------------------------------
    void POC1();      // "Set Point of Compliance at Inflow"
    void POC2();      // "Set Point of Compliance at Outflow"
    void Optimize();  // "Use Optimizer to Size this Structure (Toggle On/Off)", post-developed only

    // ---- Copy, paste and delete --------------------------------------------------------
    void Copy();
    // Pastes the copy buffer; with `diagramHasFocus` false nothing is made, but the run
    // status, report flag and area totals are still treated.
    void Paste(bool diagramHasFocus = true);
    // Deletes the selected nodes with their elements, then redraws.
    void Delete();
    // The diagram reports a deleted node.
    void OnNodeDeleted(const Node& node);

    // ---- Element editors and statistics ------------------------------------------------
    // Whether "Edit..." can open an editor for the selection (one is registered).
    bool CanEdit() const;
    // Opens the selected element's editor at (leftPos, topPos) twips, then shows the
    // stored name on its node.
    void Edit(int32_t leftPos, int32_t topPos);
    void SubStats();
    void LinkStatsInflow();
    void LinkStatsOutflow();
    void LinkWSELStats();
    void LinkWQStats();

    // ---- For the rules' helpers ------------------------------------------------------
    int16_t SelectedKind() const;
    std::string& CurrentLinkID() const;
    std::string& CurrentSubbasinID() const;
    Node* NodeOf(const Subbasin& subbasin);
    Node* NodeOf(const Link& link);
    // Marks the results out of date and recomputes the area totals.
    void AreasChanged();
    void ReportOutOfDate();
    void LowerStatus(int32_t atMost);

private:
    void BuildMenu();
    void DrawArrows();
    void LinkStatistics(int16_t series, const char* question);
    bool ConfirmStatistics(int32_t needed, const char* question);
    void RefreshAfterStatistics(bool exportLists);

    NetworkContext& context_;
    const int16_t scenarioNo_;
    Diagram diagram_;
    bool drawingNetwork_ = false;
    int16_t connectionSlot_ = 1;
    std::vector<MenuItem> menu_;
};

// Node looks: the members of each row of the looks table, set in their order.
void PlainLinkLook(Node& node, int16_t linkType);
void InflowLook(Node& node, int16_t linkType);
void OutflowLook(Node& node, int16_t linkType);
void PlainSubbasinLook(Node& node);
void POCSubbasinLook(Node& node);
void TargetOutflowLook(Node& node, int16_t linkType);

}  // namespace rainmere::network
