#include "editors/UserRatingTableEditor.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/TableChecks.h"

namespace rainmere::editors {

std::string UserRatingTableEditor::Load()
{
    const auto record = CurrentRecord(project_, &RainmereClass::UserRatingTables);
    for (Column* c : {&UserDepth, &UserArea, &UserVolume, &UserQ, &UserInfiltQ})
        c->fill(0.0f);
    record->GetRatingTable(UserRows, UserDepthInit, UserDepth, UserArea, UserVolume, UserQ, UserInfiltQ);
    return TrimBlanks(record->LinkName);
}

bool UserRatingTableEditor::Ok(std::string_view nameText)
{
    if (UserRows < 3) {
        prompter_.Show(RatingTableMessage(0), "Invalid Elevation Volume Table", prompt::Icon::Critical);
        return false;
    }
    const int16_t code = ValidateRatingTable(UserRows, UserDepth, UserArea, UserVolume, UserQ, UserInfiltQ);
    if (code != 0) {
        prompter_.Show(RatingTableMessage(code), "Invalid Rating Table", prompt::Icon::Critical);
        return false;
    }
    const auto record = CurrentRecord(project_, &RainmereClass::UserRatingTables);
    record->LinkName = TrimBlanks(nameText);
    record->SetRatingTable(UserRows, UserDepthInit, UserDepth, UserArea, UserVolume, UserQ, UserInfiltQ);
    AcceptEdit(project_);
    return true;
}

}  // namespace rainmere::editors
