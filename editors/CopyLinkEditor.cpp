#include "editors/CopyLinkEditor.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"

namespace rainmere::editors {

std::string CopyLinkEditor::Load()
{
    NameField = FixedName(CurrentRecord(project_, &RainmereClass::Copys)->LinkName);
    return TrimTrailingBlanks(NameField);
}

void CopyLinkEditor::NameChanged(std::string_view text)
{
    NameField = FixedName(text);
}

std::string CopyLinkEditor::Caption() const
{
    return "Copy Link - " + TrimTrailingBlanks(NameField);
}

void CopyLinkEditor::Ok()
{
    CurrentRecord(project_, &RainmereClass::Copys)->LinkName = NameField;
    AcceptEdit(project_);
}

}  // namespace rainmere::editors
