#pragma once
// What the facility editors' rule tables share: OK finds the first box of a working copy
// whose value breaks its box's rule, so a value refused when its box was left never
// reaches the record.

#include <optional>
#include <string>
#include <utility>

namespace rainmere::editors {

// The first box n in first..last whose value values[n] breaks rule(n, value), and the message.
template <class Values, class Rule>
std::optional<std::pair<int, std::string>> FirstBrokenBox(int first, int last, const Values& values, Rule rule)
{
    for (int box = first; box <= last; ++box)
        if (auto message = rule(box, values[box]))
            return std::make_pair(box, *message);
    return std::nullopt;
}

}  // namespace rainmere::editors
