#pragma once
// The rules of the copy link dialog (link type 0): its only input is the name, kept as
// a 60-character field; leading blanks stay, trailing ones never show.

#include "model/Project.h"

#include <string>
#include <string_view>

namespace rainmere::editors {

class CopyLinkEditor {
public:
    explicit CopyLinkEditor(Project& project) : project_(project) {}

    // The record's name into the name field; returns the text for the name box.
    std::string Load();
    void NameChanged(std::string_view text);
    std::string Caption() const;
    // Stores the name field and lowers the statuses; there is no rule to refuse it.
    void Ok();

    std::string NameField;

private:
    Project& project_;
};

}  // namespace rainmere::editors
