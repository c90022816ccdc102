#include "editors/SplitterEditor.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/TableChecks.h"

namespace rainmere::editors {

void SplitterEditor::Load()
{
    const auto record = CurrentRecord(project_, &RainmereClass::Flowforks);
    NameField = FixedName(record->LinkName);
    Splt_Inflow.fill(0.0f);
    Splt_Outflow1.fill(0.0f);
    Splt_Outflow2.fill(0.0f);
    record->GetDeviceParameters(SpltRows, Splt_Inflow, Splt_Outflow1, Splt_Outflow2);
}

void SplitterEditor::NameChanged(std::string_view text)
{
    NameField = FixedName(text);
}

std::string SplitterEditor::BoxName() const
{
    return TrimBlanks(NameField);
}

std::string SplitterEditor::Caption() const
{
    return "Splitter Input - " + TrimBlanks(NameField);
}

bool SplitterEditor::Ok()
{
    const int16_t code = ValidateSplitterTable(SpltRows, Splt_Inflow, Splt_Outflow1, Splt_Outflow2);
    if (code >= 1 && code <= 4) {
        prompter_.Show(SplitterMessage(code), "Invalid Splitter Table", prompt::Icon::Critical);
        return false;
    }
    if (code == SplitterAdjusted)
        prompter_.Show(SplitterMessage(code), "Warning", prompt::Icon::Exclamation);
    const auto record = CurrentRecord(project_, &RainmereClass::Flowforks);
    record->SetDeviceParameters(SpltRows, Splt_Inflow, Splt_Outflow1, Splt_Outflow2);
    record->LinkName = NameField;
    AcceptEdit(project_);
    return true;
}

}  // namespace rainmere::editors
