#include "shell/ui/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <map>

namespace rainmere::shell::ui {

namespace {

const QColor Outline(43, 58, 74);
const QColor Paper(255, 255, 255);
const QColor Accent(52, 116, 196);
const QColor AccentLight(205, 224, 246);
const QColor Folder(240, 196, 96);
const QColor FolderDark(222, 164, 58);
const QColor Metal(168, 178, 190);
const QColor Leaf(96, 168, 78);
const QColor Warm(224, 122, 57);

QPen Stroke(const QColor& c = Outline, double w = 1.5)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Fill(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& edge = Outline, double w = 1.5)
{
    p.setPen(Stroke(edge, w));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath Poly(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath Rounded(QRectF r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A sheet of paper with a folded corner and `lines` lines of text.
void Sheet(QPainter& p, QRectF r, int lines, const QColor& lineColor = Accent)
{
    const double fold = 4;
    Fill(p,
         Poly({r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold}, r.bottomRight(), r.bottomLeft()}),
         Paper);
    p.setPen(Stroke(Outline, 1));
    p.drawPolyline(
        QPolygonF({{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}}));
    p.setPen(Stroke(lineColor, 1.2));
    for (int i = 0; i < lines; ++i) {
        const double y = r.top() + 6 + i * 3;
        if (y > r.bottom() - 2)
            break;
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - (i % 2 ? 4.5 : 2.5), y));
    }
}

void Open(QPainter& p)
{
    Fill(p, Poly({{2.5, 5.5}, {9, 5.5}, {11, 7.5}, {19.5, 7.5}, {19.5, 19.5}, {2.5, 19.5}}), Folder);
    Fill(p, Poly({{2.5, 19.5}, {6, 11}, {22.5, 11}, {19.5, 19.5}}), FolderDark);
}

void Save(QPainter& p)
{
    Fill(p, Poly({{3.5, 3.5}, {17.5, 3.5}, {20.5, 6.5}, {20.5, 20.5}, {3.5, 20.5}}), Accent);
    Fill(p, Rounded(QRectF(7, 3.5, 9, 6), 0.5), AccentLight, Outline, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawRect(QRectF(12.5, 4.8, 2, 3.5));
    Fill(p, Rounded(QRectF(6.5, 12.5, 11, 8), 0.5), Paper, Outline, 1.2);
    p.setPen(Stroke(Metal, 1));
    p.drawLine(QPointF(8.5, 15.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(8.5, 18), QPointF(15.5, 18));
}

void Print(QPainter& p)
{
    Fill(p, Poly({{7, 10}, {7, 3.5}, {17, 3.5}, {17, 10}}), Paper, Outline, 1.3);
    Fill(p, Rounded(QRectF(2.5, 9.5, 19, 8), 2), Metal);
    p.setPen(Qt::NoPen);
    p.setBrush(Leaf);
    p.drawEllipse(QPointF(18, 12.5), 1.1, 1.1);
    Sheet(p, QRectF(6.5, 14.5, 11, 7), 2);
}

void Cut(QPainter& p)
{
    p.setPen(Stroke(Outline, 1.7));
    p.drawLine(QPointF(9.2, 15.5), QPointF(16, 3.5));
    p.drawLine(QPointF(14.8, 15.5), QPointF(8, 3.5));
    p.setPen(Stroke(Accent, 2));
    p.setBrush(Paper);
    p.drawEllipse(QPointF(7.5, 18), 3.2, 3.2);
    p.drawEllipse(QPointF(16.5, 18), 3.2, 3.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawEllipse(QPointF(12, 11), 1.2, 1.2);
}

void Copy(QPainter& p)
{
    Sheet(p, QRectF(3.5, 2.5, 11, 14), 3);
    Sheet(p, QRectF(9.5, 7.5, 11, 14), 4);
}

void Paste(QPainter& p)
{
    Fill(p, Rounded(QRectF(3.5, 4.5, 13, 16.5), 1.5), QColor(196, 150, 92));
    Fill(p, Rounded(QRectF(7, 2.5, 6, 4), 1), Metal, Outline, 1.2);
    Sheet(p, QRectF(10, 9, 10.5, 13), 3);
}

// A curved arrow turning back over itself, pointing left (undo) or right (redo).
void Turn(QPainter& p, bool left)
{
    p.save();
    if (!left) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    QPainterPath curve(QPointF(19.5, 18.5));
    curve.cubicTo(QPointF(20.5, 10.5), QPointF(15, 7.5), QPointF(8.5, 8.5));
    p.setPen(Stroke(Accent, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    Fill(p, Poly({{3, 8.8}, {9.5, 3.8}, {9.5, 13.8}}), Accent, Accent, 1);
    p.restore();
}

// Two catchments, one natural and one built up, draining to one pond: the scenarios
// and their networks.
void Scenarios(QPainter& p)
{
    Fill(p, Poly({{2.5, 4}, {7, 2.5}, {10.5, 4.5}, {10, 9.5}, {5, 10.5}, {2.5, 8}}), Leaf);
    Fill(p, Poly({{13.5, 4.5}, {17.5, 2.5}, {21.5, 4}, {21.5, 9}, {17, 10.5}, {13.5, 8.5}}), Metal);
    p.setPen(Stroke(Outline, 1.3));
    p.drawLine(QPointF(7, 11), QPointF(10.5, 15));
    p.drawLine(QPointF(17, 11), QPointF(13.5, 15));
    Fill(p, Poly({{10.8, 16.5}, {8.8, 13.8}, {12.3, 14.6}}), Outline, Outline, 0.8);
    Fill(p, Poly({{13.2, 16.5}, {15.2, 13.8}, {11.7, 14.6}}), Outline, Outline, 0.8);
    Fill(p, Poly({{5.5, 16.5}, {18.5, 16.5}, {16, 21.5}, {8, 21.5}}), AccentLight);
    p.setPen(Stroke(Accent, 1.2));
    p.drawLine(QPointF(7.5, 18.5), QPointF(16.5, 18.5));
}

// Rain from a cloud onto the ground, and the run mark.
void ComputeRunoff(QPainter& p)
{
    QPainterPath cloud;
    cloud.addEllipse(QPointF(9, 8), 4.5, 4);
    cloud.addEllipse(QPointF(15, 7), 5, 4.5);
    cloud.addRoundedRect(QRectF(3.5, 7.5, 17, 5), 2.5, 2.5);
    cloud.setFillRule(Qt::WindingFill);  // the union of the lobes, not their overlaps cut out
    cloud = cloud.simplified();
    Fill(p, cloud, QColor(236, 241, 247), Outline, 1.2);
    p.setPen(Stroke(Accent, 1.7));
    for (double x : {6.0, 9.5, 13.0})
        p.drawLine(QPointF(x, 15), QPointF(x - 1.2, 19.5));
    Fill(p, Poly({{16, 14}, {22, 17.5}, {16, 21}}), Leaf, Outline, 1.1);
}

void Tools(QPainter& p)
{
    p.save();
    p.translate(12, 12);
    p.rotate(45);
    QPainterPath head;
    head.addEllipse(QPointF(0, -6), 5.2, 5.2);
    QPainterPath notch;
    notch.addRect(QRectF(-1.9, -12.5, 3.8, 6.5));
    QPainterPath wrench = head.subtracted(notch);
    wrench.addRoundedRect(QRectF(-1.9, -2, 3.8, 13.5), 1.9, 1.9);
    wrench.setFillRule(Qt::WindingFill);
    wrench = wrench.simplified();
    Fill(p, wrench, Metal);
    p.restore();
}

void Graphs(QPainter& p)
{
    Fill(p, Rounded(QRectF(2.5, 2.5, 19, 19), 1.5), Paper, Outline, 1.2);
    p.setPen(Stroke(Outline, 1.3));
    p.drawPolyline(QPolygonF({{5.5, 5}, {5.5, 18.5}, {19.5, 18.5}}));
    QPainterPath post(QPointF(6.5, 16.5));
    post.cubicTo(QPointF(10, 15.5), QPointF(13, 11), QPointF(19, 6));
    p.setPen(Stroke(Accent, 1.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(post);
    QPainterPath pre(QPointF(6.5, 17.5));
    pre.cubicTo(QPointF(11, 17), QPointF(14, 14.5), QPointF(19, 11));
    p.setPen(Stroke(Warm, 1.6));
    p.drawPath(pre);
}

void ViewReport(QPainter& p)
{
    Sheet(p, QRectF(3.5, 2.5, 13, 18), 5);
    p.setPen(Stroke(Outline, 2.6));
    p.drawLine(QPointF(17.5, 17.5), QPointF(21.5, 21.5));
    p.setPen(Stroke(Outline, 1.5));
    p.setBrush(QColor(AccentLight.red(), AccentLight.green(), AccentLight.blue(), 220));
    p.drawEllipse(QPointF(15, 15), 4, 4);
}

const std::map<QString, std::function<void(QPainter&)>>& Pictures()
{
    static const std::map<QString, std::function<void(QPainter&)>> pictures = {
        {"Open", Open},
        {"Save", Save},
        {"Print", Print},
        {"Cut", Cut},
        {"Copy", Copy},
        {"Paste", Paste},
        {"Undo", [](QPainter& p) { Turn(p, true); }},
        {"Redo", [](QPainter& p) { Turn(p, false); }},
        {"SubbasinAreas", Scenarios},
        {"ComputeRunoff", ComputeRunoff},
        {"Tools", Tools},
        {"Graphs", Graphs},
        {"ViewReport", ViewReport},
    };
    return pictures;
}

}  // namespace

std::vector<int> ToolbarIconSizes()
{
    return {16, 24, 32, 36, 48};
}

void PaintToolbarIcon(QPainter& p, const QString& key, double size)
{
    const auto it = Pictures().find(key);
    if (it == Pictures().end())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24, size / 24);
    it->second(p);
    p.restore();
}

QIcon ToolbarIcon(const QString& key)
{
    if (Pictures().find(key) == Pictures().end())
        return QIcon();
    QIcon icon;
    for (int size : ToolbarIconSizes()) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        PaintToolbarIcon(p, key, size);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace rainmere::shell::ui
