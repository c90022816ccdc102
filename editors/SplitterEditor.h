#pragma once
// The rules of the flow splitter editor (link type 5): the name with the caption, and OK
// with the splitter table's checks and corrections (editors/TableChecks). The window
// (editors/ui/FrmSplitter) shows the working table in its table control and hands the
// table back before Ok.

#include "model/ModelTypes.h"
#include "model/Project.h"
#include "platform/prompt/Prompter.h"

#include <array>
#include <string>
#include <string_view>

namespace rainmere::editors {

class SplitterEditor {
public:
    using Column = std::array<float, SplitterRows>;

    SplitterEditor(Project& project, prompt::Prompter& prompter) : project_(project), prompter_(prompter) {}

    // The record of the current link into the working copy.
    void Load();
    // The name box changed: the 60-character name field follows it.
    void NameChanged(std::string_view text);
    // The box's text after it is left, and the window caption.
    std::string BoxName() const;
    std::string Caption() const;

    // OK on the working table: refused with its message (false, nothing stored), or
    // stored after the adjustment warning where the outflows were balanced (true).
    bool Ok();

    std::string NameField;
    int32_t SpltRows = 0;
    Column Splt_Inflow{}, Splt_Outflow1{}, Splt_Outflow2{};

private:
    Project& project_;
    prompt::Prompter& prompter_;
};

}  // namespace rainmere::editors
