#pragma once
// The network diagram on screen: a QGraphicsScene that mirrors the editor's Diagram
// (one item per node, arrows that follow their nodes) and the view in which the user
// selects, moves and drops nodes, opens the context menu, double-clicks, deletes with
// the keyboard and zooms. Every decision goes to the window's NetworkEditor.

#include "network/NetworkEditor.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <unordered_map>

namespace rainmere::network::ui {

class NodeItem;
class ArrowItem;

// The drag data of a palette image: the element kind it creates.
inline constexpr const char* PaletteMimeType = "application/x-rainmere-palette";

class DiagramScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit DiagramScene(NetworkEditor& editor, QObject* parent = nullptr);
    ~DiagramScene() override;

    // Brings the items in line with the editor's diagram.
    void Sync();
    NodeItem* Item(int32_t nodeId) const;
    int32_t NodeAt(const QPointF& scenePos) const;  // 0: none
    // The part of the scene a picture of the diagram shows (scene units, the screen's
    // pixels): every item with a margin, at least 200 x 100.
    QRectF DrawingRect() const;
    // The picture of the diagram, optionally with the scenario label centred behind it.
    QImage Render(const QPixmap* wallpaper = nullptr);
    void RenderTo(QPainter& painter, const QRectF& target, const QPixmap* wallpaper);
    // Arrows follow a node that is being moved.
    void NodeMoving(int32_t nodeId);

private:
    void SelectionChanged();

    NetworkEditor& editor_;
    std::unordered_map<int32_t, NodeItem*> items_;
    std::vector<ArrowItem*> arrows_;
    uint64_t arrowRevision_ = ~0ull;
    bool syncing_ = false;
};

class DiagramView : public QGraphicsView {
    Q_OBJECT
public:
    DiagramView(NetworkEditor& editor, DiagramScene& scene, QWidget* parent = nullptr);
    void ZoomBy(double factor);

signals:
    // A right-button release without modifiers: the menu opens at the global position.
    void ContextMenuWanted(const QPoint& globalPos);
    void EditWanted();
    void DeleteWanted();
    void Released();  // any mouse release (the window closes the picker)

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    NetworkEditor& editor_;
    DiagramScene& scene_;
};

}  // namespace rainmere::network::ui
