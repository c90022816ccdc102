#pragma once
// How the land-segment dialogs open from other windows:
//  - the network editor's "Edit..." on a subbasin opens the subbasin land-use dialog
//    through the editor registered here;
//  - the scenario window's HSPF parameter button calls HSPFParmsDoor::Open.

#include "editors/ui/LandUseDialogs.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace rainmere {
class Project;
}
namespace rainmere::prompt {
class Prompter;
}
namespace rainmere::network {
struct NetworkContext;
}

namespace rainmere::editors::ui {

// Registers the subbasin land-use dialog as the network editors' subbasin editor; it
// opens modally over `parent` and, after OK, has the context's host show the area
// totals.
void RegisterLandUseEditor(network::NetworkContext& context, QWidget* parent);

// The HSPF parameter dialog, one at a time: Open loads and shows it when it is not
// open, and otherwise brings it to the front without loading it again.
class HSPFParmsDoor {
public:
    // `adopt` receives every new window (the main window closes it with the project);
    // without one the window deletes itself when closed.
    HSPFParmsDoor(Project& project, prompt::Prompter& prompter, std::function<void(QWidget*)> adopt = {});
    FrmHSPFParms* Open();
    FrmHSPFParms* Window() const { return window_.data(); }

private:
    Project& project_;
    prompt::Prompter& prompter_;
    std::function<void(QWidget*)> adopt_;
    QPointer<FrmHSPFParms> window_;
};

}  // namespace rainmere::editors::ui
