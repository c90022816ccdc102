#include "editors/ui/FrmCompstrip.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/ui/Drawings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

namespace {
const char* const Captions[11] = {"",
                                  "Compstrip Depth d (ft)",
                                  "Compstrip Porosity (% by Volume)",
                                  "Compstrip Hydraulic Conductivity (in/hr)",
                                  "Compstrip Length (ft)",
                                  "Compstrip Width (ft)",
                                  "Underlying Soil Infiltration Rate (in/hr)",
                                  "Compstrip Slope Z",
                                  "Gravel Spreader Width w1 (ft)",
                                  "Gravel Porosity (% by volume)",
                                  "Gravel Hydraulic Conductivity (in/hr)"};
}  // namespace

FrmCompstrip::FrmCompstrip(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : FacilityWindow(project, prompter, parent)
{
    setObjectName("frmCompstrip");
    setWindowTitle("Compost Amended Vegetated Filter Strip (Compstrip) - New Compstrip");
    auto* layout = new QVBoxLayout(Body());
    layout->addWidget(NewDrawing(Drawing::Compstrip, "Picture1", this));
    name_ = AddName(*layout);
    auto* grid = new QGridLayout;
    for (int i = 1; i <= 10; ++i)
        boxes_[i] = AddBox(
            *grid, i, "TxtCompstripGeom", i, Captions[i], CompstripFormat(i),
            [i](float v) { return CompstripRule(i, v); }, &labels_[i]);
    for (int i = 1; i <= 10; ++i) {
        labels_[i]->setObjectName(Indexed("LblCompost", i));
        boxes_[i]->KeepTypedNumber(true);  // a box's working value is the number typed
    }
    layout->addLayout(grid);
    pptEvap_ = new QCheckBox("Include Precipitation and Evaporation on Compstrip", this);
    pptEvap_->setObjectName("chkPPTEvap");
    layout->addWidget(pptEvap_);
    AddButtons(*layout, [this] { Ok(); });
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        working_.name = FixedName(text.toStdString());
        SetCaption();
    });
}

void FrmCompstrip::SetCaption()
{
    setWindowTitle(Qs("Compost Amended Vegetated Filter Strip (Compstrip) - " + TrimTrailingBlanks(working_.name)));
}

void FrmCompstrip::Load()
{
    Place();
    const int16_t kSat = project_.Settings.KSatFlag;
    working_ = LoadCompstrip(*CurrentRecord(project_, &RainmereClass::CompstripS), kSat);
    labels_[3]->setText(kSat == 1 ? "Compstrip Hydraulic Conductivity (ft/dy)"
                                  : "Compstrip Hydraulic Conductivity (in/hr)");
    labels_[10]->setText(kSat == 1 ? "Gravel Hydraulic Conductivity (ft/dy)" : "Gravel Hydraulic Conductivity (in/hr)");
    const std::string name = working_.name;
    name_->setText(Qs(TrimTrailingBlanks(name)));
    working_.name = FixedName(name);
    for (int i = 1; i <= 10; ++i)
        boxes_[i]->SetValue(working_.boxes[i]);
    pptEvap_->setChecked(working_.pptEvap == 1);
    SetCaption();
}

void FrmCompstrip::Ok()
{
    // OK runs no field rule: each ran when its box was left (a box still holding the text
    // its rule refused is refused again).
    if (!AllBoxesHold(PendingBoxes({boxes_.begin() + 1, boxes_.end()})))
        return;
    for (int i = 1; i <= 10; ++i)
        working_.boxes[i] = boxes_[i]->Value();
    working_.pptEvap = pptEvap_->isChecked() ? 1 : 0;
    SaveCompstrip(working_, *CurrentRecord(project_, &RainmereClass::CompstripS), project_.Settings.KSatFlag);
    Accept(true);
}

}  // namespace rainmere::editors::ui
