#pragma once
// The rules of the user rating table editor (link type 4): OK with the rating table's
// checks. The initial depth is not shown; it goes from the load to the save unchanged.
// The window (editors/ui/FrmUserRatingTable) hands the table back before Ok.

#include "model/ModelTypes.h"
#include "model/Project.h"
#include "platform/prompt/Prompter.h"

#include <array>
#include <string>
#include <string_view>

namespace rainmere::editors {

class UserRatingTableEditor {
public:
    using Column = std::array<float, RatingTableRows>;

    UserRatingTableEditor(Project& project, prompt::Prompter& prompter) : project_(project), prompter_(prompter) {}

    // The record of the current link into the working copy; returns the name for the box
    // (without leading and trailing blanks).
    std::string Load();
    // OK with the name box's text: refused with its message (false, nothing stored), or
    // stored with the name trimmed (true).
    bool Ok(std::string_view nameText);

    int16_t UserRows = 0;
    float UserDepthInit = 0.0f;
    Column UserDepth{}, UserArea{}, UserVolume{}, UserQ{}, UserInfiltQ{};

private:
    Project& project_;
    prompt::Prompter& prompter_;
};

}  // namespace rainmere::editors
