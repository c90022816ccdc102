#include "editors/ui/LandUseDoors.h"

#include "editors/ui/LandUseDialogs.h"
#include "network/NetworkContext.h"
#include "platform/ui/WindowPlacement.h"

namespace rainmere::editors::ui {

namespace {
class SubbasinLandUseEditor : public network::ElementEditor {
public:
    SubbasinLandUseEditor(network::NetworkContext& context, QWidget* parent) : context_(context), parent_(parent) {}

    void Show(int32_t leftPos, int32_t topPos) override
    {
        const placement::DialogOpener opener(parent_.data());
        FrmSubbasinArea dialog(context_.project, opener.Parent());
        dialog.LeftPos = leftPos;
        dialog.TopPos = topPos;
        dialog.AreaTotalsChanged = [this] {
            if (context_.Host)
                context_.Host->AreaTotalsChanged();
        };
        dialog.Load();
        dialog.exec();
    }

private:
    network::NetworkContext& context_;
    QPointer<QWidget> parent_;
};
}  // namespace

void RegisterLandUseEditor(network::NetworkContext& context, QWidget* parent)
{
    context.RegisterEditor(network::EditorSubbasin, std::make_shared<SubbasinLandUseEditor>(context, parent));
}

HSPFParmsDoor::HSPFParmsDoor(Project& project, prompt::Prompter& prompter, std::function<void(QWidget*)> adopt)
    : project_(project), prompter_(prompter), adopt_(std::move(adopt))
{}

FrmHSPFParms* HSPFParmsDoor::Open()
{
    if (!window_) {
        window_ = new FrmHSPFParms(project_, prompter_);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        if (adopt_)
            adopt_(window_);
        window_->Load();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

}  // namespace rainmere::editors::ui
