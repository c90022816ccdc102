#include "network/ui/DiagramView.h"

#include "network/ui/NetworkIcons.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <QtMath>

namespace rainmere::network::ui {

namespace {

QFont NodeFont(const std::string& name)
{
    QFont font(QString::fromStdString(name));
    font.setPixelSize(11);
    return font;
}

}  // namespace

// A node's name under its icon. It keeps its size at every zoom, so that the names stay
// readable in a zoomed-out overview; its origin is the middle of its top edge.
class NodeLabel : public QGraphicsItem {
public:
    explicit NodeLabel(QGraphicsItem* parent) : QGraphicsItem(parent)
    {
        setFlag(ItemIgnoresTransformations);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void Set(const QString& text, const QFont& font)
    {
        if (text == text_ && font == font_)
            return;
        prepareGeometryChange();
        text_ = text;
        font_ = font;
        width_ = QFontMetrics(font_).horizontalAdvance(text_) + 2;
    }
    QRectF boundingRect() const override { return QRectF(-width_ / 2.0, 0, width_, 14); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setFont(font_);
        p->setPen(QColor(255, 0, 0));  // the diagram's node text colour
        p->drawText(boundingRect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
    QFont font_;
    int width_ = 0;
};

class NodeItem : public QGraphicsItem {
public:
    NodeItem(DiagramScene& scene, int32_t id) : scene_(scene), id_(id), label_(new NodeLabel(this))
    {
        setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
        label_->setPos(IconSize / 2.0, IconSize + 3);
    }
    int32_t Id() const { return id_; }

    void Show(const Node& node)
    {
        if (!(node.Image == picture_) || pixmap_.isNull()) {
            picture_ = node.Image;
            pixmap_ = NetworkIcon(picture_);
        }
        const QPointF pos(node.X, node.Y);
        if (this->pos() != pos)
            setPos(pos);
        const bool changed = node.Transparent != transparent_ || node.BackColor != back_ ||
                             node.ShowBorder != border_ || node.BorderColor != borderColour_ ||
                             node.CornerRadius != radius_;
        transparent_ = node.Transparent;
        back_ = node.BackColor;
        border_ = node.ShowBorder;
        borderColour_ = node.BorderColor;
        radius_ = node.CornerRadius;
        label_->Set(QString::fromStdString(node.Text), NodeFont(node.FontName));
        if (isSelected() != node.Selected)
            setSelected(node.Selected);
        if (changed)
            update();
    }

    QRectF boundingRect() const override { return QRectF(-4, -4, IconSize + 8, IconSize + 8); }
    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRect(QRectF(-3, -3, IconSize + 6, IconSize + 20));
        return path;
    }
    QPointF Centre() const { return pos() + QPointF(IconSize / 2.0, IconSize / 2.0); }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF box(-3, -3, IconSize + 6, IconSize + 6);
        const qreal radius = radius_ > 0 ? radius_ / 4.0 : 0.0;
        p->setPen(border_ ? QPen(WindowsColour(borderColour_ == ColourWhite && !transparent_ ? 0 : borderColour_), 1)
                          : Qt::NoPen);
        p->setBrush(transparent_ ? Qt::NoBrush : QBrush(WindowsColour(back_)));
        if (border_ || !transparent_)
            p->drawRoundedRect(box, radius, radius);
        p->drawPixmap(0, 0, pixmap_);
        if (isSelected()) {
            p->setPen(QPen(QColor(0, 0, 255), 2, Qt::DotLine));
            p->setBrush(Qt::NoBrush);
            p->drawRect(box.adjusted(-1, -1, 1, 1));
        }
    }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemPositionHasChanged)
            scene_.NodeMoving(id_);
        return QGraphicsItem::itemChange(change, value);
    }

private:
    DiagramScene& scene_;
    int32_t id_;
    NodeLabel* label_;
    Picture picture_{ImageList::Links, -1};
    QPixmap pixmap_;
    bool transparent_ = true;
    uint32_t back_ = 0;
    bool border_ = false;
    uint32_t borderColour_ = 0;
    int radius_ = 0;
};

// A curved arrow from the upstream node to the downstream one, its head at the edge of
// the downstream node's icon.
class ArrowItem : public QGraphicsPathItem {
public:
    ArrowItem(const Arrow& arrow, NodeItem* from, NodeItem* to) : from_(from), to_(to)
    {
        QPen pen(WindowsColour(arrow.LinkColor));
        pen.setWidthF(arrow.LineStyle == LineStylePrimary ? 2.0 : 1.2);
        if (arrow.LineStyle == LineStyleDashDot)
            pen.setStyle(Qt::DashDotLine);
        setPen(pen);
        setBrush(Qt::NoBrush);
        setZValue(-1);
        setAcceptedMouseButtons(Qt::NoButton);
        Adjust();
    }
    bool Touches(int32_t id) const { return from_->Id() == id || to_->Id() == id; }
    void Adjust()
    {
        const QPointF a = from_->Centre();
        const QPointF b = to_->Centre();
        QPainterPath path(a);
        const QPointF d = b - a;
        const qreal length = std::hypot(d.x(), d.y());
        if (length < 1.0) {
            setPath(path);
            return;
        }
        // A gentle bend to one side, as the curved arrows of the diagram.
        const QPointF normal(-d.y() / length, d.x() / length);
        const QPointF control = (a + b) / 2 + normal * std::min(30.0, length / 6);
        // The head sits where the curve enters the downstream icon.
        const qreal back = (IconSize / 2.0 + 4) / length;
        const qreal t = std::clamp(1.0 - back, 0.5, 1.0);
        const QPointF end = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * control + t * t * b;
        path.quadTo(control, end);
        const QPointF dir = end - control;
        const qreal dl = std::hypot(dir.x(), dir.y());
        if (dl > 0.0) {
            const QPointF u = dir / dl;
            const QPointF n(-u.y(), u.x());
            path.moveTo(end);
            path.lineTo(end - u * 9 + n * 4);
            path.moveTo(end);
            path.lineTo(end - u * 9 - n * 4);
        }
        setPath(path);
    }

private:
    NodeItem* from_;
    NodeItem* to_;
};

DiagramScene::DiagramScene(NetworkEditor& editor, QObject* parent) : QGraphicsScene(parent), editor_(editor)
{
    setBackgroundBrush(Qt::white);
    setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(this, &QGraphicsScene::selectionChanged, this, &DiagramScene::SelectionChanged);
    editor_.WebView1().OnChanged = [this] { Sync(); };
}

DiagramScene::~DiagramScene()
{
    // Removing the items raises selection changes that must not reach the editor.
    disconnect(this, nullptr, this, nullptr);
    syncing_ = true;
    editor_.WebView1().OnChanged = nullptr;
    clear();
}

NodeItem* DiagramScene::Item(int32_t nodeId) const
{
    auto it = items_.find(nodeId);
    return it == items_.end() ? nullptr : it->second;
}

void DiagramScene::Sync()
{
    syncing_ = true;
    const Diagram& diagram = editor_.WebView1();
    std::unordered_map<int32_t, NodeItem*> kept;
    for (const auto& node : diagram.Nodes()) {
        NodeItem* item = Item(node->ID);
        if (item) {
            items_.erase(node->ID);
        } else {
            item = new NodeItem(*this, node->ID);
            addItem(item);
        }
        item->Show(*node);
        kept.emplace(node->ID, item);
    }
    if (!items_.empty() || diagram.StructureRevision() != arrowRevision_) {
        for (ArrowItem* arrow : arrows_)
            delete arrow;
        arrows_.clear();
    }
    for (auto& [id, item] : items_)
        delete item;
    items_ = std::move(kept);
    if (arrows_.empty()) {
        for (const Arrow& arrow : diagram.Arrows()) {
            NodeItem* from = Item(arrow.From);
            NodeItem* to = Item(arrow.To);
            if (!from || !to)
                continue;
            auto* item = new ArrowItem(arrow, from, to);
            addItem(item);
            arrows_.push_back(item);
        }
        arrowRevision_ = diagram.StructureRevision();
    }
    // Room around the network, so that nodes can be dropped and moved beyond it.
    setSceneRect(itemsBoundingRect().adjusted(-200, -200, 400, 400).united(QRectF(0, 0, 600, 400)));
    syncing_ = false;
}

void DiagramScene::NodeMoving(int32_t nodeId)
{
    if (syncing_)
        return;
    for (ArrowItem* arrow : arrows_) {
        if (arrow->Touches(nodeId))
            arrow->Adjust();
    }
}

int32_t DiagramScene::NodeAt(const QPointF& scenePos) const
{
    for (QGraphicsItem* item : items(scenePos)) {
        for (QGraphicsItem* i = item; i; i = i->parentItem()) {
            if (auto* node = dynamic_cast<NodeItem*>(i))
                return node->Id();
        }
    }
    return 0;
}

void DiagramScene::SelectionChanged()
{
    if (syncing_)
        return;
    Diagram& diagram = editor_.WebView1();
    for (const auto& node : diagram.Nodes()) {
        NodeItem* item = Item(node->ID);
        const bool selected = item && item->isSelected();
        const bool newly = selected && !node->Selected;
        node->Selected = selected;
        if (newly)
            editor_.OnNodeSelection(node->ID);
    }
}

QRectF DiagramScene::DrawingRect() const
{
    QRectF drawing = itemsBoundingRect().adjusted(-20, -20, 20, 20);
    const QPointF centre = drawing.center();
    drawing.setSize(drawing.size().expandedTo(QSizeF(200, 100)));
    drawing.moveCenter(centre);
    return drawing;
}

void DiagramScene::RenderTo(QPainter& painter, const QRectF& target, const QPixmap* wallpaper)
{
    const QRectF source = DrawingRect();
    painter.fillRect(target, Qt::white);
    if (wallpaper) {
        const QPointF corner = target.center() - QPointF(wallpaper->width() / 2.0, wallpaper->height() / 2.0);
        painter.drawPixmap(corner, *wallpaper);
    }
    const QList<QGraphicsItem*> selected = selectedItems();
    syncing_ = true;
    for (QGraphicsItem* item : selected)
        item->setSelected(false);
    // On screen the names keep their size at every zoom; in a picture they scale with the
    // drawing, or a page of a fine printer would show them a few device pixels high.
    std::vector<QGraphicsItem*> labels;
    for (QGraphicsItem* item : items()) {
        if (dynamic_cast<NodeLabel*>(item)) {
            item->setFlag(QGraphicsItem::ItemIgnoresTransformations, false);
            labels.push_back(item);
        }
    }
    const QBrush background = backgroundBrush();
    setBackgroundBrush(Qt::NoBrush);
    render(&painter, target, source);
    setBackgroundBrush(background);
    for (QGraphicsItem* label : labels)
        label->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    for (QGraphicsItem* item : selected)
        item->setSelected(true);
    syncing_ = false;
}

QImage DiagramScene::Render(const QPixmap* wallpaper)
{
    QImage image(DrawingRect().size().toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    RenderTo(painter, QRectF(QPointF(0, 0), image.size()), wallpaper);
    return image;
}

DiagramView::DiagramView(NetworkEditor& editor, DiagramScene& scene, QWidget* parent)
    : QGraphicsView(&scene, parent), editor_(editor), scene_(scene)
{
    setObjectName("WebView1");
    setAcceptDrops(true);
    setDragMode(QGraphicsView::RubberBandDrag);
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
}

void DiagramView::ZoomBy(double factor)
{
    const double current = transform().m11();
    const double next = std::clamp(current * factor, 0.2, 5.0);
    scale(next / current, next / current);
}

void DiagramView::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    editor_.Activate();
    if (event->button() == Qt::RightButton) {
        // A right press selects the node under it; on empty area the selection stays.
        editor_.RightPress(scene_.NodeAt(mapToScene(event->position().toPoint())));
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void DiagramView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        QGraphicsView::mouseReleaseEvent(event);
    // Nodes the user moved store their new place on their own elements.
    Diagram& diagram = editor_.WebView1();
    for (const auto& node : diagram.Nodes()) {
        NodeItem* item = scene_.Item(node->ID);
        if (!item)
            continue;
        const int32_t x = RoundHalfEven(item->pos().x());
        const int32_t y = RoundHalfEven(item->pos().y());
        if (x != node->X || y != node->Y) {
            node->X = x;
            node->Y = y;
            editor_.OnNodeMoved(node->ID);
        }
    }
    emit Released();
    const bool modifiers = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    if (editor_.OnMouseUp(event->button() == Qt::RightButton, modifiers))
        emit ContextMenuWanted(event->globalPosition().toPoint());
}

void DiagramView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int32_t node = scene_.NodeAt(mapToScene(event->position().toPoint()));
    if (event->button() == Qt::LeftButton && node != 0) {
        editor_.OnNodeSelection(node);
        emit EditWanted();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void DiagramView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        emit DeleteWanted();
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
            ZoomBy(1.25);
            return;
        }
        if (event->key() == Qt::Key_Minus) {
            ZoomBy(0.8);
            return;
        }
    }
    QGraphicsView::keyPressEvent(event);
}

void DiagramView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        ZoomBy(event->angleDelta().y() > 0 ? 1.15 : 1.0 / 1.15);
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void DiagramView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(PaletteMimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DiagramView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(PaletteMimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DiagramView::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(PaletteMimeType)) {
        event->ignore();
        return;
    }
    bool ok = false;
    const int kind = QString::fromLatin1(event->mimeData()->data(PaletteMimeType)).toInt(&ok);
    if (!ok) {
        event->ignore();
        return;
    }
    // The icon's centre lands under the pointer.
    const QPointF at = mapToScene(event->position().toPoint()) - QPointF(IconSize / 2.0, IconSize / 2.0);
    editor_.Drop(static_cast<int16_t>(kind), at.x(), at.y());
    event->acceptProposedAction();
}

}  // namespace rainmere::network::ui
