#include "editors/ui/EditorDoors.h"

#include "editors/ui/FrmBioRetention.h"
#include "editors/ui/FrmBioRetentionVAD.h"
#include "editors/ui/FrmCompstrip.h"
#include "editors/ui/FrmCopy.h"
#include "editors/ui/FrmEvenrun.h"
#include "editors/ui/FrmFilterStrip.h"
#include "editors/ui/FrmPermapave.h"
#include "editors/ui/FrmSoakditch.h"
#include "editors/ui/FrmSplitter.h"
#include "editors/ui/FrmStructures.h"
#include "editors/ui/FrmUserRatingTable.h"
#include "network/NetworkContext.h"
#include "platform/ui/WindowPlacement.h"

#include <QPointer>

#include <memory>

namespace rainmere::editors::ui {

namespace {

template <class Window>
class Door : public network::ElementEditor {
public:
    Door(Project& project, prompt::Prompter& prompter, QWidget* parent)
        : project_(project), prompter_(prompter), parent_(parent)
    {}
    void Show(int32_t leftPos, int32_t topPos) override
    {
        // The controls are built afresh at every opening.
        const placement::DialogOpener opener(parent_.data());
        Window window(project_, prompter_, opener.Parent());
        window.LeftPos = leftPos;
        window.TopPos = topPos;
        window.Load();
        RunModal(window);
    }

private:
    Project& project_;
    prompt::Prompter& prompter_;
    QPointer<QWidget> parent_;
};

template <class Window>
void Register(network::NetworkContext& context, int kind, QWidget* parent)
{
    context.RegisterEditor(kind, std::make_shared<Door<Window>>(context.project, context.prompter, parent));
}

}  // namespace

void RegisterStructureEditors(network::NetworkContext& context, QWidget* parent)
{
    Register<FrmCopy>(context, LinkTypeCopy, parent);
    Register<FrmStructures>(context, LinkTypeStructure, parent);
    Register<FrmUserRatingTable>(context, LinkTypeUserRatingTable, parent);
    Register<FrmSplitter>(context, LinkTypeFlowfork, parent);
    Register<FrmCompstrip>(context, LinkTypeCompstrip, parent);
    Register<FrmFilterStrip>(context, LinkTypeFilterStrip, parent);
    Register<FrmPermapave>(context, LinkTypePermapave, parent);
    Register<FrmSoakditch>(context, LinkTypeInfiltTrench, parent);
    Register<FrmEvenrun>(context, LinkTypeOpenChannel, parent);
    Register<FrmBioRetentionVAD>(context, LinkTypeBioRetentionVAD, parent);
    Register<FrmBioRetention>(context, LinkTypeBioRetention, parent);
}

}  // namespace rainmere::editors::ui
