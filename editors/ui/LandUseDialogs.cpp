#include "editors/ui/LandUseDialogs.h"

#include "network/Twips.h"
#include "platform/prompt/Prompter.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

namespace {
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent, int widthTwips, int heightTwips)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setMinimumSize(Px(widthTwips), Px(heightTwips));
    return b;
}

QFont SansSerif(double points, bool bold)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

bool Within(const QWidget* w, const QWidget* ancestor)
{
    for (; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}
// These dialogs bind no key to Escape (their Cancel buttons answer only a click), so that
// Escape never throws away what was typed.
bool IsEscape(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier;
}

}  // namespace

// ---- FrmSubbasinArea ---------------------------------------------------------------------

FrmSubbasinArea::FrmSubbasinArea(Project& project, QWidget* parent)
    : QDialog(parent), project_(project), editor_(project), TxtSubName_(new QLineEdit(QStringLiteral("Text1"), this)),
      SubArea1_(new SubArea(editor_.Grid(), this)),
      chkHideZeroInput_(new QCheckBox(QStringLiteral("HIde Rows with Zero Area"), this))
{
    setObjectName(QStringLiteral("frmSubbasinArea"));
    setWindowTitle(QStringLiteral("Subbasin Land Use -"));
    setSizeGripEnabled(true);
    resize(Px(7710), Px(4875) + 40);
    TxtSubName_->setObjectName(QStringLiteral("TxtSubName"));
    TxtSubName_->setMaxLength(SubbasinNameLength);
    SubArea1_->setObjectName(QStringLiteral("SubArea1"));
    chkHideZeroInput_->setObjectName(QStringLiteral("chkHideZeroInput"));
    QPushButton* ok = Button(QStringLiteral("cmdOK"), QStringLiteral("Ok"), this, 870, 555);
    QPushButton* cancel = Button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this, 870, 555);

    auto* menu = new QMenuBar(this);
    QMenu* edit = menu->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* copy =
        edit->addAction(QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), this, [this] { EditCopy(); });
    copy->setObjectName(QStringLiteral("mnuEditCopy"));
    QAction* paste =
        edit->addAction(QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), this, [this] { EditPaste(); });
    paste->setObjectName(QStringLiteral("mnuEditPaste"));
    QAction* components = menu->addAction(QStringLiteral("Runoff Components"));
    components->setObjectName(QStringLiteral("mnuComponents"));
    connect(components, &QAction::triggered, this, [this] { ShowComponents(); });
    // The shortcuts work wherever the focus is in the dialog.
    addAction(copy);
    addAction(paste);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* side = new QVBoxLayout;
    side->addLayout(buttons);
    side->addSpacing(Px(600));
    side->addWidget(chkHideZeroInput_);
    side->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(TxtSubName_);
    left->addWidget(SubArea1_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(left, 1);
    layout->addLayout(side);

    connect(TxtSubName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        editor_.TxtSubName_Change(text.toStdString());
        setWindowTitle(Q(editor_.Caption()));
    });
    connect(chkHideZeroInput_, &QCheckBox::clicked, this, [this] {
        SubArea1_->View().TakeEdit();
        editor_.chkHideZeroInput_Click(chkHideZeroInput_->checkState() != Qt::Unchecked);
        SubArea1_->Refresh();
    });
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

FrmSubbasinArea::~FrmSubbasinArea()
{
    delete SubArea1_;
}

void FrmSubbasinArea::Load()
{
    editor_.Load();
    TxtSubName_->setText(Q(editor_.TxtSubName()));
    setWindowTitle(Q(editor_.Caption()));
    SubArea1_->Refresh();
    move(network::fTwipsToPixels(LeftPos, logicalDpiX()), network::fTwipsToPixels(TopPos, logicalDpiY()));
}

void FrmSubbasinArea::EditCopy()
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    if (focusWidget() == TxtSubName_) {
        clipboard->setText(TxtSubName_->selectedText());
        return;
    }
    SubArea1_->View().TakeEdit();
    clipboard->setText(Q(editor_.CopyData()));
}

void FrmSubbasinArea::EditPaste()
{
    QWidget* focus = focusWidget();
    if (focus == TxtSubName_) {
        TxtSubName_->paste();
        return;
    }
    if (!Within(focus, SubArea1_))
        return;
    SubArea1_->View().TakeEdit();
    editor_.PasteData(QApplication::clipboard()->text().toStdString());
    SubArea1_->Refresh();
}

void FrmSubbasinArea::ShowComponents()
{
    FrmSubbasinPerlndComponents dialog(project_, editor_.Work(), this);
    dialog.Load();
    if (RunComponents)
        RunComponents(dialog);
    else
        dialog.exec();
}

void FrmSubbasinArea::Ok()
{
    SubArea1_->View().TakeEdit();
    editor_.cmdOK_Click();
    if (AreaTotalsChanged)
        AreaTotalsChanged();
    accept();
}

// ---- FrmSubbasinPerlndComponents ---------------------------------------------------------

FrmSubbasinPerlndComponents::FrmSubbasinPerlndComponents(Project& project, ComponentsWork& work, QWidget* parent)
    : QDialog(parent), editor_(project, work), PerlndComponents1_(new PerlndComponents(editor_.Grid(), this))
{
    setObjectName(QStringLiteral("frmSubbasinPerlndComponents"));
    setWindowTitle(QStringLiteral("Perlnd Runoff Components for Subbasin - "));
    setSizeGripEnabled(true);
    resize(Px(9570), Px(6510));
    PerlndComponents1_->setObjectName(QStringLiteral("PerlndComponents1"));
    auto* label = new QLabel(QStringLiteral("Check to Include Runoff Components"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(SansSerif(9.75, true));
    QPushButton* ok = Button(QStringLiteral("cmdOK"), QStringLiteral("Ok"), this, 870, 555);
    QPushButton* cancel = Button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this, 870, 555);

    auto* left = new QVBoxLayout;
    left->addWidget(label, 0, Qt::AlignHCenter);
    left->addWidget(PerlndComponents1_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* side = new QVBoxLayout;
    side->addSpacing(Px(960) - Px(240));
    side->addLayout(buttons);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(side);

    connect(ok, &QPushButton::clicked, this, [this] {
        editor_.cmdOK_Click();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmSubbasinArea::keyPressEvent(QKeyEvent* e)
{
    if (!IsEscape(e))
        QDialog::keyPressEvent(e);
}

void FrmSubbasinPerlndComponents::keyPressEvent(QKeyEvent* e)
{
    if (!IsEscape(e))
        QDialog::keyPressEvent(e);
}

FrmSubbasinPerlndComponents::~FrmSubbasinPerlndComponents()
{
    delete PerlndComponents1_;
}

void FrmSubbasinPerlndComponents::Load()
{
    editor_.Load();
    setWindowTitle(Q(editor_.Caption()));
    PerlndComponents1_->Refresh();
}

// ---- FrmHSPFParms ------------------------------------------------------------------------

FrmHSPFParms::FrmHSPFParms(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window), prompter_(prompter), editor_(project),
      TxtScaleEvap_(new QLineEdit(QStringLiteral("0.75"), this)), HSPFParms1_(new HSPFParms(editor_.Grid(), this))
{
    setObjectName(QStringLiteral("FrmHSPFParms"));
    setWindowTitle(QStringLiteral("HSPF Runoff Parameters"));
    resize(Px(12735), Px(9480));
    const QFont bold = SansSerif(8.25, true);
    QPushButton* ok = Button(QStringLiteral("cmdOK"), QStringLiteral("OK"), this, 840, 375);
    QPushButton* cancel = Button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this, 840, 375);
    QPushButton* reset = Button(QStringLiteral("cmdDefault"), QStringLiteral("Default"), this, 840, 375);
    reset->setToolTip(QStringLiteral("Reset Value at Cursor to Default"));
    for (QPushButton* b : {ok, cancel, reset})
        b->setFont(bold);
    auto* label = new QLabel(QStringLiteral("Evaporation Scale Factor"), this);
    label->setObjectName(QStringLiteral("LblScaleEvap"));
    label->setFont(bold);
    TxtScaleEvap_->setObjectName(QStringLiteral("TxtScaleEvap"));
    TxtScaleEvap_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtScaleEvap_->setMaxLength(9);
    TxtScaleEvap_->setFixedWidth(Px(675));
    TxtScaleEvap_->setToolTip(QStringLiteral("Converts Pan to Potential Evapotranspiration (Usually 0.75)"));
    HSPFParms1_->setObjectName(QStringLiteral("HSPFParms1"));

    auto* top = new QHBoxLayout;
    top->addWidget(ok);
    top->addWidget(cancel);
    top->addWidget(reset);
    top->addSpacing(Px(1260));
    top->addWidget(label);
    top->addWidget(TxtScaleEvap_);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(HSPFParms1_, 1);

    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(reset, &QPushButton::clicked, this, [this] {
        editor_.cmdDefault_Click();
        HSPFParms1_->Refresh();
    });
    connect(TxtScaleEvap_, &QLineEdit::editingFinished, this, [this] {
        editor_.SetTxtScaleEvap(TxtScaleEvap_->text().toStdString());
        editor_.TxtScaleEvap_LostFocus();
        TxtScaleEvap_->setText(Q(editor_.TxtScaleEvap()));
    });
}

FrmHSPFParms::~FrmHSPFParms()
{
    // Destroyed while shown (a new document unloads it), the window hides only once its
    // rules are gone; the scale box losing the focus then must not reach them.
    QObject::disconnect(TxtScaleEvap_, nullptr, this, nullptr);
    delete HSPFParms1_;
}

void FrmHSPFParms::Load()
{
    editor_.Load();
    TxtScaleEvap_->setText(Q(editor_.TxtScaleEvap()));
    HSPFParms1_->Refresh();
    // The window's place (-60, 600 twips), kept on the screen.
    QPoint at(Px(-60), Px(600));
    if (const QScreen* screen = QApplication::primaryScreen())
        at = QPoint(std::max(at.x(), screen->availableGeometry().left()),
                    std::max(at.y(), screen->availableGeometry().top()));
    move(at);
}

void FrmHSPFParms::Ok()
{
    HSPFParms1_->View().TakeEdit();
    editor_.SetTxtScaleEvap(TxtScaleEvap_->text().toStdString());
    if (!editor_.cmdOK_Click()) {
        TxtScaleEvap_->setText(Q(editor_.TxtScaleEvap()));
        HSPFParms1_->Refresh();
        prompter_.Show("The HSPF parameters were loaded again (a parameter region was selected) while this window "
                       "was open.\r\nYour changes were not stored; the window now shows the parameters in use.",
                       "Warning", prompt::Icon::Exclamation);
        return;
    }
    close();
}

}  // namespace rainmere::editors::ui
