#include "editors/ui/FrmPermapave.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/ui/Drawings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

namespace {
// Boxes in the order they stand on the window, top to bottom.
constexpr int Places[11] = {1, 2, 3, 4, 10, 11, 9, 5, 6, 7, 8};
const char* const Captions[12] = {"",
                                  "Porous Pavement Length (ft)",
                                  "Porous Pavement Width (ft)",
                                  "Porous Pavement Slope (ft/ft)",
                                  "Pavement Infiltration Rate (in/hr)",
                                  "Number of Cells Along total Trench length",
                                  "Trench Cell Length (ft)",
                                  "Trench Cell Width (ft)",
                                  "Trench Cell Depth (ft)",
                                  "Gravel Porosity (Percent)",
                                  "Trench Slope (ft/ft)",
                                  "Native Soil Infiltration Rate (in/hr)"};
}  // namespace

FrmPermapave::FrmPermapave(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : FacilityWindow(project, prompter, parent)
{
    setObjectName("frmPermapave");
    auto* layout = new QVBoxLayout(Body());
    name_ = AddName(*layout);
    SelectAllOnFocus(*name_);
    schematic_ = NewDrawing(Drawing::PorousWithCheckDams, "PorousSchematic", this);
    layout->addWidget(schematic_);
    checkDams_ = new QCheckBox("Include Check Dams", this);
    checkDams_->setObjectName("chkCheckDams");
    layout->addWidget(checkDams_);
    auto* grid = new QGridLayout;
    int row = 0;
    for (int i : Places)
        boxes_[i] = AddBox(
            *grid, row++, "TxtGeom", i, Captions[i], PermapaveFormat(i), [i](float v) { return PermapaveRule(i, v); },
            &labels_[i]);
    for (int i = 5; i <= 8; ++i)
        labels_[i]->setObjectName(Indexed("LabelDam", i).remove('(').remove(')'));
    for (int i : Places)
        boxes_[i]->KeepTypedNumber(true);  // a box's working value is the number typed
    layout->addLayout(grid);
    AddButtons(*layout, [this] { Ok(); });
    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& text) { setWindowTitle("Porous Pavement Structure: " + text); });
    connect(checkDams_, &QCheckBox::clicked, this, [this] { CheckDamsClicked(); });
}

void FrmPermapave::Load()
{
    Place();
    working_ = LoadPermapave(*CurrentRecord(project_, &RainmereClass::Permapaves));
    brokenAtLoad_ = BrokenPermapaveRules(working_);
    name_->setText(Qs(TrimTrailingBlanks(working_.name)));
    setWindowTitle("Porous Pavement Structure: " + name_->text());
    for (int i = 1; i <= 11; ++i)
        boxes_[i]->SetValue(working_.boxes[i]);
    checkDams_->setChecked(working_.checkDams);
    CheckDamsClicked();
}

void FrmPermapave::showEvent(QShowEvent* event)
{
    FacilityWindow::showEvent(event);
    // A stored value that breaks its box's rule is said when the window has come up, not
    // while it is still being built unseen; the focus stays where the window puts it, and
    // OK writes such a value back as it is unless the user changes it.
    if (!brokenAtLoad_.empty())
        QTimer::singleShot(0, this, [this] { TellBrokenRules(); });
}

void FrmPermapave::TellBrokenRules()
{
    const auto broken = std::move(brokenAtLoad_);
    brokenAtLoad_.clear();
    for (const auto& rule : broken)
        prompter_.Show(LongInvalidText(rule.second), "Invalid", prompt::Icon::Critical);
}

void FrmPermapave::CheckDamsClicked()
{
    const bool on = checkDams_->isChecked();
    if (!on)
        working_.boxes[5] = boxes_[5]->Value();
    SwitchCheckDams(working_, on);
    labels_[5]->setEnabled(on);
    boxes_[5]->setEnabled(on);
    if (on) {
        boxes_[5]->SetValue(working_.boxes[5]);
    } else {
        boxes_[5]->setText("1");
    }
    const Drawing picture = on ? Drawing::PorousWithCheckDams : Drawing::PorousWithoutCheckDams;
    schematic_->SetPainting(FrameOf(picture), PaintingOf(picture));
    labels_[6]->setText(on ? "Trench Cell Length (ft)" : "Trench Length (ft)");
    labels_[7]->setText(on ? "Trench Cell Width (ft)" : "Trench Width (ft)");
    labels_[8]->setText(on ? "Trench Cell Depth (ft)" : "Trench Depth (ft)");
}

void FrmPermapave::Ok()
{
    std::vector<NumberBox*> checked;
    for (int i = 1; i <= 11; ++i)
        if (i != 5 || checkDams_->isChecked())
            checked.push_back(boxes_[i]);
    // OK runs no field rule: each ran when its box was left (a box still holding the text
    // its rule refused is refused again).
    if (!AllBoxesHold(PendingBoxes(checked)))
        return;
    for (int i = 1; i <= 11; ++i)
        if (i != 5 || checkDams_->isChecked())
            working_.boxes[i] = boxes_[i]->Value();
    working_.checkDams = checkDams_->isChecked();
    working_.name = name_->text().toStdString();
    SavePermapave(working_, *CurrentRecord(project_, &RainmereClass::Permapaves));
    Accept(true);
}

}  // namespace rainmere::editors::ui
