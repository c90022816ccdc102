#include "editors/ui/FrmFilterStrip.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/Infiltration.h"
#include "editors/ui/Drawings.h"
#include "editors/ui/InfiltrationPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

FrmFilterStrip::FrmFilterStrip(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : FacilityWindow(project, prompter, parent)
{
    setObjectName("frmFilterStrip");
    setWindowTitle("Filter Strip");
    auto* layout = new QVBoxLayout(Body());
    name_ = AddName(*layout);
    name_->setText("New Filter Strip");
    pptEvap_ = new QCheckBox("Include Precipitation and Evaporation", this);
    pptEvap_->setObjectName("chkPPTEvap");
    layout->addWidget(pptEvap_);
    // The picture stands beside the boxes it explains, so the window stays low enough
    // for a 800-pixel screen.
    auto* body = new QHBoxLayout;
    auto* inputs = new QVBoxLayout;
    body->addLayout(inputs, 1);
    body->addWidget(NewDrawing(Drawing::FilterStrip, "Picture1", this), 0, Qt::AlignTop);
    layout->addLayout(body);

    auto* geometry = new QGridLayout;
    const struct {
        int box;
        const char* caption;
        const char* format;
    } rows[] = {{1, "Length (ft)", "0.0"},
                {2, "Width (ft)", "0.00"},
                {3, "Slope (z)", "0.00"},
                {4, "Mannings n Roughness", "0.000"}};
    int row = 0;
    for (const auto& r : rows) {
        const int i = r.box;
        boxes_[i] = AddBox(*geometry, row++, "TxtFilterGeom", i, r.caption, r.format,
                           [i](float v) { return FilterStripRule(i, v); });
    }
    inputs->addLayout(geometry);

    auto* wq = new QGroupBox("Water Quality Treatment Design", this);
    wq->setObjectName("framWQDesign");
    auto* wqGrid = new QGridLayout(wq);
    boxes_[8] = new NumberBox(wq);
    boxes_[8]->setObjectName("TxtFilterGeom(8)");
    boxes_[8]->SetFormat("0");
    boxes_[8]->setFixedWidth(90);
    boxes_[8]->SetClamp([](float v) { return FilterStripCorrection(8, v); });
    wqGrid->addWidget(new QLabel("Residence Time (Seconds)", wq), 0, 0);
    wqGrid->addWidget(boxes_[8], 0, 1);
    wqGrid->addWidget(new QLabel("On-Line Minimum Width to Meet Water Quality Requirements (ft):", wq), 1, 0);
    online_ = new QLabel("N/A", wq);
    online_->setObjectName("lblOnlineW");
    wqGrid->addWidget(online_, 1, 1);
    wqGrid->addWidget(new QLabel("Off-Line Minimum Width to Meet Water Quality Requirements (ft):", wq), 2, 0);
    offline_ = new QLabel("N/A", wq);
    offline_->setObjectName("lblOfflineW");
    wqGrid->addWidget(offline_, 2, 1);
    notComputed_ = new QLabel("      Water Quality Treatment Flow                       Not Computed", wq);
    notComputed_->setObjectName("lblWQNotComputed");
    parmErr_ = new QLabel(wq);
    parmErr_->setObjectName("lblWQParmErr");
    for (QLabel* l : {notComputed_, parmErr_}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }
    wqGrid->addWidget(notComputed_, 3, 0, 1, 2);
    wqGrid->addWidget(parmErr_, 4, 0, 1, 2);
    inputs->addWidget(wq);

    InfiltrationNames names;
    names.conductivity = "TxtFilterGeom(5)";
    names.depth = "TxtFilterGeom(6)";
    names.userGradient = "TxtFilterGeom(7)";
    names.constantRate = "txtConstInfiltRate";
    names.conductivityFormat = "0.000";
    names.depthFormat = "0.00";
    panel_ = new InfiltrationPanel(names, this);
    panel_->depth->SetRule([](float v) { return FilterStripRule(6, v); });
    panel_->conductivity->SetRule([](float v) { return FilterStripRule(5, v); });
    boxes_[5] = panel_->conductivity;
    boxes_[6] = panel_->depth;
    boxes_[7] = panel_->userGradient;
    for (int i : {5, 6})
        connect(boxes_[i], &NumberBox::RuleFailed, this,
                [this, i](const QString& m) { ShowInvalid(boxes_[i], m.toStdString()); });
    inputs->addWidget(panel_);
    AddButtons(*layout, [this] { Ok(); });
    // The boxes write their working values, the numbers typed, when they are left.
    for (int i = 1; i <= 7; ++i)
        boxes_[i]->KeepTypedNumber(true);
    panel_->constantRate->KeepTypedNumber(true);

    for (int i = 1; i <= 8; ++i)
        connect(boxes_[i], &NumberBox::Left, this, [this] {
            UpdateEffectiveInfiltration();
            UpdateWQMinWidths();
        });
    connect(panel_, &InfiltrationPanel::Changed, this, [this] { UpdateEffectiveInfiltration(); });
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        working_.name = text.toStdString();
        SetCaption();
    });
}

void FrmFilterStrip::SetCaption()
{
    const bool pre = project_.Settings.CurrentScenarioNo == 1;
    setWindowTitle(Qs((pre ? "Filter Strip (Pre): " : "Filter Strip (Post): ") + working_.name));
}

void FrmFilterStrip::Load()
{
    Place();
    const int16_t kSat = project_.Settings.KSatFlag;
    working_ = LoadFilterStrip(*CurrentRecord(project_, &RainmereClass::FilterStrips), kSat);
    const std::string& id = CurrentLinkID(project_);
    auto& links = CurrentScenario(project_).Links();
    flows_ = links.Contains(id) ? TreatmentFlowsOf(*links.Item(id)) : std::nullopt;
    panel_->SetConductivityCaption(ConductivityCaption(kSat));
    const std::string name = working_.name;
    name_->setText(Qs(TrimTrailingBlanks(name)));
    working_.name = name;
    for (int i = 1; i <= 8; ++i)
        boxes_[i]->SetValue(working_.boxes[i]);
    panel_->constantRate->SetValue(working_.constantRate);
    pptEvap_->setChecked(working_.pptEvap == 1);
    panel_->Load({working_.infiltOption, working_.optHydGradUser, working_.optHydGradUserMass, working_.bioFoul,
                  working_.maintenance});
    SetCaption();
    UpdateEffectiveInfiltration();
    UpdateWQMinWidths();
}

void FrmFilterStrip::ReadBoxes()
{
    for (int i = 1; i <= 8; ++i)
        working_.boxes[i] = boxes_[i]->Value();
}

void FrmFilterStrip::UpdateEffectiveInfiltration()
{
    const auto c = panel_->Choices();
    InfiltrationRateInput in;
    in.length = boxes_[1]->Value();
    in.width = boxes_[2]->Value();
    in.conductivity = boxes_[5]->Value();
    in.depthWaterTable = boxes_[6]->Value();
    in.userGradient = std::min(boxes_[7]->Value(), 1.0f);
    in.userGradientSelected = c.optHydGradUser == 1;
    in.lowBioFouling = c.bioFoul == 0;
    in.averageMaintenance = c.maintenance == 1;
    in.includeFactors = c.optHydGradUserMass == 1;
    in.kSatFlag = project_.Settings.KSatFlag;
    panel_->SetRate(EffectiveInfiltrationRate(in));
}

void FrmFilterStrip::UpdateWQMinWidths()
{
    MinimumWidthInput in;
    in.length = boxes_[1]->Value();
    in.slopeZ = boxes_[3]->Value();
    in.roughness = boxes_[4]->Value();
    in.residenceTime = boxes_[8]->Value();
    in.p6Mo24hr = project_.Settings.P6Mo24hr;
    const auto out = editors::UpdateWQMinWidths(flows_, in, boxes_[2]->Value());
    notComputed_->setVisible(out.notComputed);
    parmErr_->setVisible(!out.problem.empty());
    parmErr_->setText(Qs(out.problem));
    if (out.online && out.offline) {
        working_.widthOnline = *out.online;
        working_.widthOffline = *out.offline;
        online_->setText(Qs(out.onlineCaption));
        offline_->setText(Qs(out.offlineCaption));
    }
}

void FrmFilterStrip::Ok()
{
    // OK runs no field rule: each ran when its box was left (a box still holding the text
    // its rule refused is refused again).
    if (!AllBoxesHold(PendingBoxes({boxes_[1], boxes_[2], boxes_[3], boxes_[4], boxes_[5], boxes_[6]})))
        return;
    ReadBoxes();
    working_.constantRate = panel_->constantRate->Value();
    working_.pptEvap = pptEvap_->isChecked() ? 1 : 0;
    const auto c = panel_->Choices();
    working_.infiltOption = c.infiltOption;
    working_.optHydGradUser = c.optHydGradUser;
    working_.optHydGradUserMass = c.optHydGradUserMass;
    working_.bioFoul = c.bioFoul;
    working_.maintenance = c.maintenance;
    SaveFilterStrip(working_, *CurrentRecord(project_, &RainmereClass::FilterStrips), project_.Settings.KSatFlag);
    Accept(true);
}

}  // namespace rainmere::editors::ui
