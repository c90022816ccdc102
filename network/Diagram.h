#pragma once
// The network diagram without a window: the nodes (one per subbasin and link) and the
// arrows between them, with the members the editor sets on them. The Qt view mirrors
// it item by item; the editor's rules work on it alone, so they run headless.
//
// Node numbers stay in 1..32767, the range the selection state carries. A new node
// takes the number it asks for when that one is free (so that a full redraw gives
// every element its old number back), otherwise the smallest free number.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rainmere::network {

// Windows colour values (red in the low byte, blue in the high byte).
inline constexpr uint32_t ColourYellow = 0x00FFFF;
inline constexpr uint32_t ColourCyan = 0xFFFF00;
inline constexpr uint32_t ColourWhite = 0xFFFFFF;
inline constexpr uint32_t ColourBlue = 0xFF0000;
inline constexpr uint32_t ColourRed = 0x0000FF;
inline constexpr uint32_t ColourSubbasinBorder = 10;  // nearly black
inline constexpr uint32_t ColourNodeDefault = 0xC00000;

// Arrow styles.
inline constexpr int SpecialEffect2D = 101;
inline constexpr int LinkTypeCurve = 103;
inline constexpr int LineStyleSolid = 201;
inline constexpr int LineStylePrimary = 0;  // a link's primary outlet
inline constexpr int LineStyleDashDot = 205;

inline constexpr int32_t MaxNodeNumber = 32767;
inline constexpr int32_t NoNode = -99;

// The image lists of a window; images are numbered from 1.
enum class ImageList { Subbasins, Links, POC1, POC2, OPTPOC };

struct Picture {
    ImageList List = ImageList::Links;
    int Index = 1;
    bool operator==(const Picture&) const = default;
};

inline const char* const NodeKindSubbasin = "Subbasin";
inline const char* const NodeKindLink = "Link";

struct Node {
    int32_t ID = 0;
    int32_t X = 0, Y = 0;  // diagram units
    std::string Text;
    Picture Image;
    std::string OLEData;  // "Subbasin" or "Link"
    bool Selected = false;
    // The control's defaults where the editor sets nothing.
    bool ShowBorder = true;
    bool Transparent = true;
    uint32_t BackColor = ColourNodeDefault;
    uint32_t BorderColor = ColourWhite;
    int CornerRadius = 0;
    std::string FontName = "MS Sans Serif";
    uint64_t Revision = 0;  // raised by Diagram::Touch; the view redraws a node whose revision moved

    bool IsSubbasin() const { return OLEData == NodeKindSubbasin; }
};

struct Arrow {
    int32_t From = 0, To = 0;  // node numbers
    bool Selected = false;
    uint32_t LinkColor = ColourRed;
    int LinkType = 0;
    int LineStyle = LineStyleSolid;
    int SpecialEffect = 0;
};

class Diagram {
public:
    Diagram();

    // Adds a node at (x, y); the number is `preferredId` when that is free and in range.
    // Throws OutOfRange when all 32,767 numbers are taken.
    Node& AddNode(int32_t x, int32_t y, const std::string& text, int32_t preferredId = 0);
    Node* GetNodeByID(int32_t id);
    const Node* GetNodeByID(int32_t id) const;
    // In the order of adding.
    const std::vector<std::unique_ptr<Node>>& Nodes() const { return nodes_; }
    int32_t NodeCount() const { return static_cast<int32_t>(nodes_.size()); }

    // Deletes every selected node, reporting each one after it has left the diagram,
    // and every arrow that touched it.
    void DeleteSelectedNodes(const std::function<void(const Node&)>& onNodeDeleted);
    void DeleteAllNodes();

    Arrow& AddArrow(int32_t fromId, int32_t toId);
    const std::vector<Arrow>& Arrows() const { return arrows_; }
    void DeleteAllArrows();

    // Selects exactly this node (none for 0).
    void SelectOnly(int32_t id);

    // Marks a node changed for the view.
    void Touch(Node& node) { node.Revision = ++revision_; }
    // Raised count of structural changes (nodes added or removed, arrows rebuilt).
    uint64_t StructureRevision() const { return structure_; }

    // The view's hook: called by Changed() once a command has finished.
    std::function<void()> OnChanged;
    void Changed()
    {
        if (OnChanged)
            OnChanged();
    }

private:
    int32_t FreeNumber(int32_t preferred) const;

    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<Arrow> arrows_;
    std::vector<bool> taken_;  // taken_[n]: node number n in use
    uint64_t revision_ = 0;
    uint64_t structure_ = 0;
};

// To the nearest whole number, a half going to the even neighbour, within the 32-bit range.
int32_t RoundHalfEven(double value);

}  // namespace rainmere::network
