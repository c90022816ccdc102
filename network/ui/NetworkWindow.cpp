#include "network/ui/NetworkWindow.h"

#include "network/Twips.h"
#include "network/ui/DiagramView.h"
#include "network/ui/NetworkIcons.h"
#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace rainmere::network::ui {

namespace {

constexpr int TwipsPerPixel = 15;  // at 96 dots per inch

// The index of each palette caption (LblLegend), in palette order.
constexpr int kLegendIndex[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 7, 11, 8};
// The captions that take two lines ("Vuriraz Bioretention", "Porous Pavement"); the
// others take one.
constexpr bool kWrapped[] = {false, false, false, false, false, false, false, false, false, false, true, true};

// The width the palette captions need in `font`: every one-line caption on its line,
// every word of a wrapped one whole; at least the 1050 twips of the design.
int CaptionWidth(const QFont& font)
{
    const QFontMetrics metrics(font);
    int width = 1050 / TwipsPerPixel;
    for (size_t i = 0; i < std::size(Palette); ++i) {
        const QString caption = Palette[i].Caption;
        if (!kWrapped[i]) {
            width = std::max(width, metrics.horizontalAdvance(caption));
            continue;
        }
        for (const QString& word : caption.split(' ', Qt::SkipEmptyParts))
            width = std::max(width, metrics.horizontalAdvance(word));
    }
    return width + 2;
}

// A Windows colour value as the window's background.
void SetBackground(QWidget& widget, uint32_t colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, WindowsColour(colour));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

PaletteImage::PaletteImage(int16_t kind, QWidget* parent) : QLabel(parent), kind_(kind)
{
    setObjectName(kind == PaletteSubbasin ? QString("ImgSubbasin") : QString("ImgLink(%1)").arg(kind));
    setPixmap(
        NetworkIcon(kind == PaletteSubbasin ? Picture{ImageList::Subbasins, 1} : Picture{ImageList::Links, kind + 1})
            .scaled(26, 26, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    setFixedSize(26, 26);
    setCursor(Qt::OpenHandCursor);
}

QMimeData* PaletteImage::DragData() const
{
    auto* data = new QMimeData;
    data->setData(PaletteMimeType, QByteArray::number(kind_));
    return data;
}

void PaletteImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(DragData());
    drag->setPixmap(pixmap());
    drag->setHotSpot(QPoint(13, 13));
    drag->exec(Qt::CopyAction);
}

NetworkWindow::NetworkWindow(NetworkContext& context, int16_t scenarioNo, QWidget* parent)
    : QWidget(parent), context_(context), editor_(context, scenarioNo)
{
    const bool post = editor_.PostDeveloped();
    setObjectName(post ? "frmZunNetworkPost" : "frmZunNetworkPre");
    setWindowTitle(post ? "Post Developed Scenario" : "Predeveloped Scenario");
    SetBackground(*this, post ? ColourRed : 0xC000);
    resize(post ? QSize(9840 / TwipsPerPixel, 7635 / TwipsPerPixel)
                : QSize(9945 / TwipsPerPixel, 7680 / TwipsPerPixel));

    auto* label = new QLabel("Drag Icons to Window            Right Click Icons to Edit", this);
    label->setObjectName("Label1");
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setWordWrap(true);
    label->setFixedWidth((post ? 2625 : 2760) / TwipsPerPixel);
    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFixedHeight(510 / TwipsPerPixel);
        b->setMinimumWidth(std::max(915 / TwipsPerPixel, b->sizeHint().width()));
        return b;
    };
    QPushButton* import = button("cmdImportSubbasins", "Import...");
    QPushButton* copy = button("cmdCopyClipboard", "Copy Image");
    QPushButton* print = button("cmdPrint", "Print...");
    connect(import, &QPushButton::clicked, this, &NetworkWindow::ImportSubbasins);
    connect(copy, &QPushButton::clicked, this, &NetworkWindow::CopyImage);
    connect(print, &QPushButton::clicked, this, &NetworkWindow::PrintSchematic);

    auto* frame = new QGroupBox("Objects", this);
    frame->setObjectName("Frame1");
    frame->setFont(bold);
    SetBackground(*frame, ColourWhite);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(3, 6, 3, 3);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(7);
    QFont plain = font();
    plain.setBold(false);
    plain.setPixelSize(11);
    // The frame is as wide as the captions need in the font at hand (the design's 1590
    // twips cut "Bioretention" in a wider font than the design's).
    const int captionWidth = CaptionWidth(plain);
    for (size_t i = 0; i < std::size(Palette); ++i) {
        auto* image = new PaletteImage(Palette[i].Kind, frame);
        auto* caption = new QLabel(Palette[i].Caption, frame);
        caption->setObjectName(QString("LblLegend(%1)").arg(kLegendIndex[i]));
        caption->setFont(plain);
        caption->setWordWrap(kWrapped[i]);
        caption->setMinimumWidth(captionWidth);
        grid->addWidget(image, static_cast<int>(i), 0);
        grid->addWidget(caption, static_cast<int>(i), 1);
    }
    grid->setRowStretch(static_cast<int>(std::size(Palette)), 1);
    frame->setFixedWidth(std::max(1590 / TwipsPerPixel, frame->minimumSizeHint().width()));

    scene_ = new DiagramScene(editor_, this);
    view_ = new DiagramView(editor_, *scene_, this);
    connect(view_, &DiagramView::ContextMenuWanted, this, &NetworkWindow::ShowContextMenu);
    connect(view_, &DiagramView::EditWanted, this, &NetworkWindow::Edit);
    connect(view_, &DiagramView::DeleteWanted, this, [this] { editor_.Delete(); });
    connect(view_, &DiagramView::Released, this, &NetworkWindow::ClosePicker);

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addSpacing(20);
    top->addWidget(import);
    top->addSpacing(60);
    top->addWidget(copy);
    top->addWidget(print);
    top->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(frame);
    body->addWidget(view_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    BuildMenu();
}

NetworkWindow::~NetworkWindow()
{
    // The view and the scene go before the editor they forward to.
    delete view_;
    delete scene_;
}

void NetworkWindow::BuildMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName("mnuRightClick");
    auto command = [this](const std::string& name) -> std::function<void()> {
        NetworkEditor& e = editor_;
        if (name == "mnuLinkConnection1")
            return [this] { OpenPicker(1); };
        if (name == "mnuLinkConnection2")
            return [this] { OpenPicker(2); };
        if (name == "mnuEditSubLink")
            return [this] { Edit(); };
        if (name == "mnuCopy")
            return [&e] { e.Copy(); };
        if (name == "mnuPaste")
            return [this] { editor_.Paste(true); };
        if (name == "mnuDelete")
            return [&e] { e.Delete(); };
        if (name == "mnuSubStats")
            return [&e] { e.SubStats(); };
        if (name == "mnuPOC1")
            return [&e] { e.POC1(); };
        if (name == "mnuPOC2")
            return [&e] { e.POC2(); };
        if (name == "mnuOptimize")
            return [&e] { e.Optimize(); };
        if (name == "mnuLinkStatsInflow")
            return [&e] { e.LinkStatsInflow(); };
        if (name == "mnuLinkStatsOutflow")
            return [&e] { e.LinkStatsOutflow(); };
        if (name == "mnuLinkWQStats")
            return [&e] { e.LinkWQStats(); };
        return [&e] { e.LinkWSELStats(); };
    };
    for (const MenuItem& item : editor_.MenuItems()) {
        QAction* action = menu_->addAction(QString::fromStdString(item.Caption));
        action->setObjectName(QString::fromStdString(item.Name));
        connect(action, &QAction::triggered, this, command(item.Name));
    }
}

void NetworkWindow::ShowContextMenu(const QPoint& globalPos)
{
    pickerPosition_ = globalPos + QPoint(fTwipsToPixels(500, logicalDpiX()), 0);
    for (QAction* action : menu_->actions()) {
        if (const MenuItem* item = editor_.Menu(action->objectName().toStdString())) {
            action->setVisible(item->Visible);
            action->setEnabled(item->Enabled);
        }
    }
    menu_->popup(globalPos);
}

void NetworkWindow::Load()
{
    loaded_ = true;
    editor_.Load();
    setWindowTitle(QString::fromStdString(editor_.Caption()));
}

void NetworkWindow::DrawNetwork()
{
    editor_.DrawNetwork();
}

void NetworkWindow::showEvent(QShowEvent* event)
{
    if (!loaded_)
        Load();
    // The window opens where its opener asked, also when it was loaded hidden before
    // (by Print Report); once shown, it stays where the user puts it.
    if (!placed_ && isWindow())
        placement::PlaceInWorkArea(
            *this, QPoint(fTwipsToPixels(LeftPos1, logicalDpiX()), fTwipsToPixels(TopPos1, logicalDpiY())));
    placed_ = true;
    QWidget::showEvent(event);
}

void NetworkWindow::closeEvent(QCloseEvent* event)
{
    ClosePicker();
    event->accept();
    emit Closed();
}

void NetworkWindow::mousePressEvent(QMouseEvent* event)
{
    ClosePicker();
    QWidget::mousePressEvent(event);
}

void NetworkWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        editor_.Activate();
    QWidget::changeEvent(event);
}

void NetworkWindow::OpenPicker(int16_t slot)
{
    editor_.LinkConnection(slot);
    ClosePicker();
    picker_ = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint);
    picker_->setObjectName("frmConnect");
    picker_->setWindowTitle("Downstream Object");
    picker_->setAttribute(Qt::WA_DeleteOnClose);
    picker_->setFixedSize(2445 / TwipsPerPixel, 375 / TwipsPerPixel);
    auto* list = new QComboBox(picker_);
    list->setObjectName("CmboDownstream");
    list->setGeometry(0, 45 / TwipsPerPixel, 2415 / TwipsPerPixel, 315 / TwipsPerPixel);
    for (const PickerEntry& entry : editor_.PickerEntries())
        list->addItem(QString::fromStdString(entry.Text), entry.ItemData);
    list->setCurrentIndex(-1);
    connect(list, &QComboBox::currentIndexChanged, picker_, [this, list](int index) {
        if (index < 0)
            return;
        const int32_t data = list->itemData(index).toInt();
        picker_->hide();
        editor_.PickerChoice(data);
    });
    picker_->move(pickerPosition_);
    picker_->show();
}

QComboBox* NetworkWindow::Picker() const
{
    return picker_ ? picker_->findChild<QComboBox*>("CmboDownstream") : nullptr;
}

void NetworkWindow::ClosePicker()
{
    if (picker_)
        picker_->close();
    picker_ = nullptr;
}

void NetworkWindow::Edit()
{
    const QPoint corner = isWindow() ? frameGeometry().topLeft() : mapToGlobal(QPoint(0, 0));
    editor_.Edit(fPixelsToTwips(corner.x(), logicalDpiX(), context_.prompter),
                 fPixelsToTwips(corner.y(), logicalDpiY(), context_.prompter));
}

void NetworkWindow::CopyImage()
{
    QApplication::clipboard()->setImage(scene_->Render(nullptr));
}

void NetworkWindow::PrintPage(QPaintDevice& page)
{
    const QPixmap label = PrePostLabel(editor_.PostDeveloped() ? 2 : 1);
    const QRectF drawing = scene_->DrawingRect();
    QPainter painter(&page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The viewport is the printable area in device pixels, whatever the printer's resolution:
    // the drawing is scaled to it, never to a multiple of its size in pixels.
    const QRectF area = painter.viewport();
    const double scale = std::min(area.width() / drawing.width(), area.height() / drawing.height());
    painter.translate(area.left() + (area.width() - drawing.width() * scale) / 2.0, area.top());
    painter.scale(scale, scale);
    scene_->RenderTo(painter, QRectF(QPointF(0, 0), drawing.size()), &label);
}

void NetworkWindow::PrintSchematic()
{
    QPrinter printer(QPrinter::HighResolution);
    // A wide network goes across a landscape page, a tall one down a portrait page; the
    // preview lets the user turn it.
    const QRectF drawing = scene_->DrawingRect();
    printer.setPageOrientation(drawing.width() > drawing.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!PrintToPdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintToPdf);
        PrintPage(printer);
    } else {
        QPrintPreviewDialog preview(&printer, this);
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintPage(*p); });
        preview.exec();
    }
    scene_->update();
}

}  // namespace rainmere::network::ui
