#pragma once
// The library failures of one pass over links, each reported once with the link it
// happened at: the pass goes on past a failed link and shows them all in one message at
// its end, so that a failure in the middle of an all-links pass is never hidden behind a
// later link's success.

#include "platform/prompt/Prompter.h"

#include <string>
#include <vector>

namespace rainmere::statistics {

class PassFailures {
public:
    void Add(const std::string& linkName, const std::string& linkId, const std::string& text)
    {
        lines_.push_back("Link " + linkId + " (" + linkName + "): " + text);
    }
    bool Empty() const { return lines_.empty(); }
    // One critical message under the title, one line per failed link; nothing when none.
    void Show(prompt::Prompter& prompter, const std::string& title) const
    {
        if (lines_.empty())
            return;
        std::string text;
        for (const std::string& line : lines_)
            text += (text.empty() ? "" : "\r\n") + line;
        prompter.Show(text, title, prompt::Icon::Critical);
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace rainmere::statistics
