#include "routing/LinkOrder.h"

#include "routing/LinkFiles.h"

#include "model/Project.h"
#include "platform/prompt/Prompter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rainmere::routing {

namespace {

const char* const NoOutletText = "Cannot Locate Watershed Outlet Link.  Check for Looping Network Configuration";

struct Node {
    Link* link;
    DownstreamArray downstream;
    std::vector<Node*> next;  // entries 1 .. NoDownstreamLinks that name a link (nullptr for an empty entry)
};

}  // namespace

void OrderLinks(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag)
{
    flag = 0;
    RainmereClass& scenario = context.project.ProjectScenarios(scenarioNo);
    const std::vector<std::shared_ptr<Link>> links = scenario.Links().NewEnum();
    if (links.empty())
        return;

    std::string detail;
    std::vector<Node> nodes;
    nodes.reserve(links.size());
    for (const auto& link : links) {
        Node node{link.get(), DownstreamInUse(*link), {}};
        nodes.push_back(std::move(node));
    }
    std::unordered_map<std::string, Node*> byId;
    for (Node& node : nodes)
        byId.emplace(node.link->ID(), &node);

    for (Node& node : nodes)
        node.link->LinkOrder = -1;

    // Outlets and splitters.
    int outlets = 0;
    for (Node& node : nodes) {
        if (node.downstream[0].empty()) {
            ++outlets;
            node.link->LinkOrder = 1;
        }
        if (node.link->LinkType == LinkTypeFlowfork && node.downstream[1].empty()) {
            detail =
                "Second outlet of a flow splitter must be connected to another Link.\r\nLink: " + node.link->LinkName;
            flag = 1;
            break;
        }
    }
    // Downstream entries in use; an ID that names no link of the scenario cannot be ordered.
    if (flag == 0) {
        for (Node& node : nodes) {
            const int used = std::clamp<int>(node.link->NoDownstreamLinks, 0, MaxDownstreamLinks);
            for (int j = 0; j < used && flag == 0; ++j) {
                const std::string& id = node.downstream[j];
                if (id.empty()) {
                    node.next.push_back(nullptr);
                    continue;
                }
                const auto found = byId.find(id);
                if (found == byId.end()) {
                    detail = "Link: " + node.link->LinkName + "\r\nDrains to a Link that does not exist: " + id;
                    flag = 1;
                    break;
                }
                node.next.push_back(found->second);
            }
            if (flag != 0)
                break;
        }
    }
    if (flag == 0 && outlets == 0) {
        detail = NoOutletText;
        flag = 1;
    }

    if (flag == 0) {
        // Passes: a link is ordered once every link it drains into is ordered. An empty entry
        // counts as a link of order -1, as the empty ID finds none.
        int largest = 1;
        long passes = 0;
        const long passLimit = 10L * static_cast<long>(nodes.size());
        bool unordered = true;
        while (unordered) {
            unordered = false;
            if (++passes > passLimit) {
                detail = NoOutletText;
                flag = 1;
                break;
            }
            for (Node& node : nodes) {
                if (node.link->LinkOrder >= 0)
                    continue;
                unordered = true;
                int highest = -1;
                bool ready = true;
                for (const Node* down : node.next) {
                    const int order = down != nullptr ? down->link->LinkOrder : -1;
                    if (order < 1) {
                        ready = false;
                        break;
                    }
                    highest = std::max(highest, order);
                }
                if (!ready)
                    continue;
                node.link->LinkOrder = static_cast<std::int16_t>(highest + 1);
                largest = std::max(largest, highest + 1);
            }
        }
        if (flag == 0) {
            for (Node& node : nodes)
                node.link->LinkOrder = static_cast<std::int16_t>(largest + 1 - node.link->LinkOrder);
            scenario.MaxStreamOrderNo = static_cast<std::int16_t>(largest);

            // A link that counts as an outlet (its entry 1 is empty) while a later entry leads
            // back into the network drains into a link of lower order.
            detail = scenario.ScenarioName + "\r\nThe following Links were Found to flow to Upstream Links:\r\n";
            for (Node& node : nodes) {
                for (const Node* down : node.next) {
                    if (down != nullptr && down->link->LinkOrder < node.link->LinkOrder) {
                        flag = 1;
                        detail += down->link->LinkName + "\r\n";
                    }
                }
            }
            scenario.StreamOrderStart = 1;
            int maximum = static_cast<int>(nodes.size());
            for (const auto& subbasin : scenario.Subbasins())
                if (!subbasin.SubbasintoLink.empty())
                    ++maximum;
            context.bar.Show(0, maximum, 0);
        }
    }

    if (flag == 1) {
        context.prompter.Show("Scenario: " + scenario.ScenarioName + "\r\n" + detail, "Network Layout Error",
                              prompt::Icon::Critical);
    }
}

}  // namespace rainmere::routing
