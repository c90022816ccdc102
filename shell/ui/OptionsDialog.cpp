#include "shell/ui/OptionsDialog.h"
#include "platform/ui/TextBoxFocus.h"
#include "shell/ui/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace rainmere::shell::ui {

namespace {

// Tells when a box loses the focus.
class FocusLost : public QObject {
public:
    FocusLost(QLineEdit* box, std::function<void()> lost) : QObject(box), lost_(std::move(lost))
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            lost_();
        return false;
    }

private:
    std::function<void()> lost_;
};

QWidget* Page(QTabWidget* tabs, const char* caption)
{
    auto* page = new QWidget(tabs);
    tabs->addTab(page, caption);
    return page;
}

}  // namespace

OptionsDialog::OptionsDialog(Project& project, settings::SettingsStore& store, prompt::Prompter& prompter,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      logic_(project, store, prompter)
{
    setObjectName("frmOptions");
    setWindowTitle("Options");
    setFixedSize(7455 / TwipsPerPixel, 4335 / TwipsPerPixel);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");

    // 0 Directory.
    QWidget* dir = Page(tabs_, "Directory");
    drive_ = new QComboBox(dir);
    drive_->setObjectName("DriveDefault");
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath()))
            roots << v.rootPath();
    drive_->addItems(roots);
    folderModel_ = new QFileSystemModel(this);
    folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folderModel_->setRootPath(QDir::rootPath());
    folders_ = new QTreeView(dir);
    folders_->setObjectName("dirDefaultDataDir");
    folders_->setModel(folderModel_);
    for (int c = 1; c < folderModel_->columnCount(); ++c)
        folders_->hideColumn(c);
    folders_->header()->hide();
    auto* dirLayout = new QVBoxLayout(dir);
    dirLayout->addWidget(drive_);
    dirLayout->addWidget(folders_, 1);

    // 1 Structures.
    QWidget* str = Page(tabs_, "Structures ");
    warn_ = new QCheckBox("Enable Minimum Structure Size Warning", str);
    warn_->setObjectName("chkMinStructureWarn");
    auto* strLayout = new QVBoxLayout(str);
    strLayout->addWidget(warn_);
    auto* note = new QLabel("Program Will Warn if Structure Sizes are Smaller than Minimums Listed Below", str);
    note->setWordWrap(true);
    strLayout->addWidget(note);
    const char* captions[] = {"Circular Orifice Minimum Diameter (inches)",
                              "Rectangular Orifice Minimum Length (inches)"};
    for (int i = 0; i < 2; ++i) {
        auto* row = new QHBoxLayout;
        auto* box = new QLineEdit(str);
        box->setObjectName(QString("txtMinParm%1").arg(i));
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(70);
        minParm_[static_cast<std::size_t>(i)] = box;
        row->addWidget(box);
        row->addWidget(new QLabel(captions[i], str), 1);
        strLayout->addLayout(row);
        widgets::SelectAllOnFocus(*box);
        new FocusLost(box, [this, i, box] {
            logic_.txtMinParm_LostFocus(i, box->text().toStdString());
            box->setText(QString::fromStdString(logic_.txtMinParm[static_cast<std::size_t>(i)]));
        });
    }
    strLayout->addStretch();

    auto radioPage = [this](const char* caption, const char* frame, const char* nameA, const char* textA,
                            const char* nameB, const char* textB, QRadioButton*& a, QRadioButton*& b) {
        QWidget* page = Page(tabs_, caption);
        auto* group = new QGroupBox(frame, page);
        a = new QRadioButton(textA, group);
        a->setObjectName(nameA);
        b = new QRadioButton(textB, group);
        b->setObjectName(nameB);
        a->setChecked(true);
        auto* g = new QVBoxLayout(group);
        g->addWidget(a);
        g->addWidget(b);
        auto* l = new QVBoxLayout(page);
        l->addWidget(group);
        l->addStretch();
    };
    radioPage("Units", "Specify Saturated Hydraulic Conductivity Units", "Optinhr", "Inches per Hour", "Optftday",
              "Feet per Day", inhr_, ftday_);
    radioPage("LID Duration", "LID Duration Matching Criteria", "OptVurirazLIDDefault",
              "Vuriraz Default 8% of the 2-year to 50% of the 2-Year", "OptKeluPastureLID",
              "Kelu Pasture Duration Standard Match (10% to 1% Exceedance)", vuriraz_, kelu_);
    radioPage("Log Pearson", "Enable Peak Flow-Frequency Calculation using Log Pearson 3, Bulletin 17B", "OptLP3Enable",
              "Enable", "OptLP3Disable", "Disable", lp3On_, lp3Off_);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdCancel");
    auto* apply = new QPushButton("Apply", this);
    apply->setObjectName("cmdApply");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);  // Escape as well
    connect(apply, &QPushButton::clicked, this, [this] { Apply(); });
    connect(ftday_, &QRadioButton::clicked, this, [this] { logic_.Optftday_Click(ftday_->isChecked()); });
    connect(inhr_, &QRadioButton::clicked, this, [this] { logic_.Optinhr_Click(inhr_->isChecked()); });
    connect(drive_, &QComboBox::activated, this, [this] {
        logic_.DriveDefault_Change(drive_->currentText().toStdString());
        ShowFolder();
    });
    connect(folders_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        logic_.dirDefaultDataDir_Change(folderModel_->filePath(index).toStdString());
    });

    logic_.Load();
    ShowLogic();
}

void OptionsDialog::ShowFolder()
{
    const QString folder = QString::fromStdString(logic_.Folder);
    const int d = drive_->findText(QString::fromStdString(logic_.Drive));
    if (d >= 0)
        drive_->setCurrentIndex(d);
    const QModelIndex index = folderModel_->index(folder);
    if (index.isValid()) {
        folders_->setCurrentIndex(index);
        folders_->expand(index);
        folders_->scrollTo(index);
    }
}

void OptionsDialog::ShowLogic()
{
    ShowFolder();
    warn_->setChecked(logic_.chkMinStructureWarn);
    for (std::size_t i = 0; i < 2; ++i)
        minParm_[i]->setText(QString::fromStdString(logic_.txtMinParm[i]));
    (logic_.KSatUnit == 1 ? ftday_ : inhr_)->setChecked(true);
    (logic_.OptVurirazLIDDefault ? vuriraz_ : kelu_)->setChecked(true);
    (logic_.OptLP3Enable ? lp3On_ : lp3Off_)->setChecked(true);
}

OptionsStore OptionsDialog::Apply()
{
    logic_.chkMinStructureWarn = warn_->isChecked();
    for (std::size_t i = 0; i < 2; ++i)
        logic_.txtMinParm[i] = minParm_[i]->text().toStdString();
    logic_.OptVurirazLIDDefault = vuriraz_->isChecked();
    logic_.OptLP3Enable = lp3On_->isChecked();
    return logic_.Apply();
}

}  // namespace rainmere::shell::ui
