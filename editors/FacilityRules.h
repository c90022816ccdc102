#pragma once
// What the facility editors' rule tables share: OK finds the first box of a working copy
// whose value breaks its box's rule, so a value refused when its box was left never
// reaches the record.

#include "editors/EditorText.h"
#include "platform/prompt/Prompter.h"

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

// OK's first step in the cell editors: the first broken box n in first..last is refused
// with its rule's message under "Invalid" and left in refusedBox (0 while every box
// passes); true when every box passes.
template <class Values, class Rule>
bool BoxesPass(int first, int last, const Values& values, Rule rule, prompt::Prompter& prompter, int& refusedBox)
{
    refusedBox = 0;
    const auto broken = FirstBrokenBox(first, last, values, rule);
    if (!broken)
        return true;
    refusedBox = broken->first;
    prompter.Show(ShortInvalidText(broken->second), "Invalid", prompt::Icon::Critical);
    return false;
}

}  // namespace rainmere::editors
