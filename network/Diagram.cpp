#include "network/Diagram.h"

#include "model/ModelErrors.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <utility>

namespace rainmere::network {

int32_t RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    const double r = std::nearbyint(value);
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

Diagram::Diagram() : taken_(MaxNodeNumber + 1, false) {}

int32_t Diagram::FreeNumber(int32_t preferred) const
{
    if (preferred >= 1 && preferred <= MaxNodeNumber && !taken_[static_cast<size_t>(preferred)])
        return preferred;
    for (int32_t n = 1; n <= MaxNodeNumber; ++n) {
        if (!taken_[static_cast<size_t>(n)])
            return n;
    }
    throw OutOfRange("The diagram holds 32767 nodes; no node number is free");
}

Node& Diagram::AddNode(int32_t x, int32_t y, const std::string& text, int32_t preferredId)
{
    const int32_t id = FreeNumber(preferredId);
    auto node = std::make_unique<Node>();
    node->ID = id;
    node->X = x;
    node->Y = y;
    node->Text = text;
    taken_[static_cast<size_t>(id)] = true;
    nodes_.push_back(std::move(node));
    ++structure_;
    Touch(*nodes_.back());
    return *nodes_.back();
}

Node* Diagram::GetNodeByID(int32_t id)
{
    return const_cast<Node*>(std::as_const(*this).GetNodeByID(id));
}

const Node* Diagram::GetNodeByID(int32_t id) const
{
    if (id < 1 || id > MaxNodeNumber || !taken_[static_cast<size_t>(id)])
        return nullptr;
    for (const auto& node : nodes_) {
        if (node->ID == id)
            return node.get();
    }
    return nullptr;
}

void Diagram::DeleteSelectedNodes(const std::function<void(const Node&)>& onNodeDeleted)
{
    std::vector<std::unique_ptr<Node>> removed;
    std::vector<std::unique_ptr<Node>> kept;
    for (auto& node : nodes_)
        (node->Selected ? removed : kept).push_back(std::move(node));
    if (removed.empty()) {
        nodes_ = std::move(kept);
        return;
    }
    nodes_ = std::move(kept);
    std::erase_if(arrows_, [&](const Arrow& a) {
        return std::any_of(removed.begin(), removed.end(),
                           [&](const auto& n) { return a.From == n->ID || a.To == n->ID; });
    });
    ++structure_;
    for (const auto& node : removed) {
        taken_[static_cast<size_t>(node->ID)] = false;
        if (onNodeDeleted)
            onNodeDeleted(*node);
    }
}

void Diagram::DeleteAllNodes()
{
    for (const auto& node : nodes_)
        taken_[static_cast<size_t>(node->ID)] = false;
    nodes_.clear();
    arrows_.clear();
    ++structure_;
}

Arrow& Diagram::AddArrow(int32_t fromId, int32_t toId)
{
    Arrow arrow;
    arrow.From = fromId;
    arrow.To = toId;
    arrows_.push_back(arrow);
    ++structure_;
    return arrows_.back();
}

void Diagram::DeleteAllArrows()
{
    arrows_.clear();
    ++structure_;
}

void Diagram::SelectOnly(int32_t id)
{
    for (auto& node : nodes_) {
        const bool selected = node->ID == id;
        if (node->Selected != selected) {
            node->Selected = selected;
            Touch(*node);
        }
    }
}

}  // namespace rainmere::network
