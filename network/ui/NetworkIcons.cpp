#include "network/ui/NetworkIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace rainmere::network::ui {

namespace {

// The symbol of an element kind inside a 32 x 32 square: -1 subbasin, 0..10 link types.
void DrawSymbol(QPainter& p, int kind)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(40, 40, 40), 1.2);
    p.setPen(outline);
    switch (kind) {
    case -1: {  // catchment: a field with a drainage line
        QPolygonF field({{3, 10}, {14, 3}, {29, 7}, {28, 24}, {16, 29}, {4, 23}});
        p.setBrush(QColor(120, 190, 90));
        p.drawPolygon(field);
        p.setPen(QPen(QColor(30, 90, 200), 2));
        p.drawLine(QPointF(9, 10), QPointF(16, 18));
        p.drawLine(QPointF(24, 10), QPointF(16, 18));
        p.drawLine(QPointF(16, 18), QPointF(16, 28));
        break;
    }
    case 0:  // copy: two parallel arrows
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(4, 8, 24, 16));
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(8, 13), QPointF(22, 13));
        p.drawLine(QPointF(8, 19), QPointF(22, 19));
        p.drawLine(QPointF(22, 13), QPointF(18, 10));
        p.drawLine(QPointF(22, 19), QPointF(18, 22));
        break;
    case 1: {  // structure: a pond in section with its riser
        QPolygonF pond({{2, 8}, {30, 8}, {24, 26}, {8, 26}});
        p.setBrush(QColor(200, 170, 120));
        p.drawPolygon(pond);
        p.setBrush(QColor(60, 120, 220));
        p.drawPolygon(QPolygonF({{5, 14}, {27, 14}, {24, 24}, {8, 24}}));
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(QRectF(22, 4, 4, 20));
        break;
    }
    case 2: {  // open channel: a trapezoid cut with water
        p.setBrush(QColor(150, 110, 70));
        p.drawRect(QRectF(2, 6, 28, 20));
        p.setBrush(QColor(80, 150, 230));
        p.drawPolygon(QPolygonF({{6, 8}, {26, 8}, {20, 22}, {12, 22}}));
        break;
    }
    case 3:  // infiltration trench: gravel in a box
        p.setBrush(QColor(150, 110, 70));
        p.drawRect(QRectF(3, 4, 26, 24));
        p.setBrush(QColor(210, 210, 200));
        for (int y = 8; y < 26; y += 5)
            for (int x = 6 + (y / 5 % 2) * 2; x < 27; x += 5)
                p.drawEllipse(QPointF(x, y), 1.8, 1.8);
        break;
    case 4:  // user rating table: a small table
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 4, 24, 24));
        for (int y = 10; y < 28; y += 6)
            p.drawLine(QPointF(4, y), QPointF(28, y));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        p.setBrush(QColor(60, 120, 220));
        p.drawRect(QRectF(4, 4, 24, 6));
        break;
    case 5:  // flow splitter: one pipe in, two out
        p.setPen(QPen(QColor(30, 90, 200), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 16), QPointF(15, 16));
        p.drawLine(QPointF(15, 16), QPointF(28, 6));
        p.drawLine(QPointF(15, 16), QPointF(28, 26));
        p.setPen(outline);
        p.setBrush(QColor(90, 90, 90));
        p.drawEllipse(QPointF(15, 16), 4, 4);
        break;
    case 6:  // compost-amended strip: brown strip with gravel edge
        p.setBrush(QColor(110, 70, 40));
        p.drawRect(QRectF(2, 10, 28, 12));
        p.setBrush(QColor(200, 200, 190));
        p.drawRect(QRectF(2, 22, 28, 5));
        break;
    case 7:  // filter strip: grass blades on a slope
        p.setBrush(QColor(130, 200, 100));
        p.drawPolygon(QPolygonF({{2, 26}, {30, 18}, {30, 28}, {2, 28}}));
        p.setPen(QPen(QColor(30, 120, 30), 1.5));
        for (int x = 5; x < 30; x += 5)
            p.drawLine(QPointF(x, 26 - x * 8.0 / 28), QPointF(x + 1, 18 - x * 8.0 / 28));
        break;
    case 8:  // bioretention: a planted basin
        p.setBrush(QColor(160, 120, 80));
        p.drawPolygon(QPolygonF({{2, 14}, {30, 14}, {25, 28}, {7, 28}}));
        p.setPen(QPen(QColor(30, 130, 30), 2));
        p.drawLine(QPointF(12, 14), QPointF(10, 5));
        p.drawLine(QPointF(16, 14), QPointF(16, 3));
        p.drawLine(QPointF(20, 14), QPointF(22, 5));
        break;
    case 9:  // porous pavement: pavers with joints
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(QRectF(2, 6, 28, 20));
        p.setBrush(QColor(230, 230, 230));
        for (int y = 9; y < 24; y += 5)
            for (int x = 5; x < 28; x += 6)
                p.drawRect(QRectF(x, y, 4, 3));
        break;
    case 10:  // layered bioretention: the layers in section under plants
        p.setBrush(QColor(110, 80, 50));
        p.drawRect(QRectF(3, 12, 26, 6));
        p.setBrush(QColor(190, 150, 100));
        p.drawRect(QRectF(3, 18, 26, 5));
        p.setBrush(QColor(200, 200, 190));
        p.drawRect(QRectF(3, 23, 26, 5));
        p.setPen(QPen(QColor(30, 130, 30), 2));
        p.drawLine(QPointF(10, 12), QPointF(8, 4));
        p.drawLine(QPointF(16, 12), QPointF(16, 3));
        p.drawLine(QPointF(22, 12), QPointF(24, 4));
        break;
    default:
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4, 4, 24, 24));
        break;
    }
}

// A red arrow at the left (into the element) or the right (out of it).
void DrawFlowMark(QPainter& p, bool inflow)
{
    p.setPen(QPen(Qt::red, 2.5, Qt::SolidLine, Qt::RoundCap));
    const qreal x = inflow ? 1 : 23;
    p.drawLine(QPointF(x, 29), QPointF(x + 8, 29));
    p.drawLine(QPointF(x + 8, 29), QPointF(x + 5, 26));
    p.drawLine(QPointF(x + 8, 29), QPointF(x + 5, 32));
}

// "OPT" in a small box at the top left.
void DrawTargetMark(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 200, 200));
    p.drawRect(QRectF(0, 0, 17, 9));
    QFont font("Sans Serif");
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, 17, 9), Qt::AlignCenter, "OPT");
}

}  // namespace

QColor WindowsColour(uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QPixmap NetworkIcon(const Picture& picture)
{
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const int i = picture.Index;
    switch (picture.List) {
    case ImageList::Subbasins:
        DrawSymbol(p, i == 1 || i == 2 ? -1 : 99);
        if (i == 2)
            DrawFlowMark(p, false);
        break;
    case ImageList::Links:
        DrawSymbol(p, i >= 1 && i <= 11 ? i - 1 : 99);
        break;
    case ImageList::POC1:
    case ImageList::POC2:
        DrawSymbol(p, i >= 1 && i <= 11 ? i - 1 : 99);
        DrawFlowMark(p, picture.List == ImageList::POC1);
        break;
    case ImageList::OPTPOC: {
        // 1 structure, 2 structure at its outflow, 3 trench, 4 trench at its outflow.
        DrawSymbol(p, i <= 2 ? 1 : 3);
        DrawTargetMark(p);
        if (i == 2 || i == 4)
            DrawFlowMark(p, false);
        break;
    }
    }
    return pixmap;
}

QPixmap PrePostLabel(int index)
{
    const bool pre = index == 1;
    QPixmap pixmap(pre ? 216 : 237, pre ? 28 : 33);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    QFont font("Sans Serif");
    font.setBold(true);
    font.setPixelSize(pre ? 24 : 28);
    p.setFont(font);
    p.setPen(QColor(200, 200, 200));
    p.drawText(pixmap.rect(), Qt::AlignCenter, pre ? "Predeveloped" : "Postdeveloped");
    return pixmap;
}

}  // namespace rainmere::network::ui
