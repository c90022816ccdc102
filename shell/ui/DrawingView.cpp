#include "shell/ui/DrawingView.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rainmere::shell::ui {

namespace {

QPointF Unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

// A pattern is drawn clipped to its outline, so that it never spills over the edge.
template <class F>
void Clipped(QPainter& p, const QPolygonF& outline, F&& draw)
{
    p.save();
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    p.setClipPath(path, Qt::IntersectClip);
    draw(outline.boundingRect());
    p.restore();
}

}  // namespace

void Sketch::Line(QPointF a, QPointF b, const QColor& color, double width, Qt::PenStyle style)
{
    p_.setPen(QPen(color, width, style, Qt::RoundCap, Qt::RoundJoin));
    p_.drawLine(a, b);
}

void Sketch::Polyline(const QPolygonF& points, const QColor& color, double width)
{
    p_.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
    p_.drawPolyline(points);
}

void Sketch::Shape(const QPolygonF& outline, const QColor& fill, const QColor& edge, double width)
{
    p_.setPen(width > 0 ? QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p_.setBrush(fill);
    p_.drawPolygon(outline);
}

void Sketch::Soil(const QPolygonF& outline)
{
    Shape(outline, ink::Soil, ink::Soil, 0);
    Clipped(p_, outline, [this](const QRectF& r) {
        // The earth hatch: short strokes at 45 degrees in staggered rows.
        p_.setPen(QPen(ink::SoilHatch, 0.9));
        int row = 0;
        for (double y = r.top() + 6; y < r.bottom() + 6; y += 9, ++row)
            for (double x = r.left() + (row % 2 ? 4 : 9); x < r.right() + 6; x += 11)
                p_.drawLine(QPointF(x, y), QPointF(x + 4, y - 4));
    });
}

void Sketch::Gravel(const QPolygonF& outline)
{
    Shape(outline, ink::Gravel, ink::Line, 0);
    Clipped(p_, outline, [this](const QRectF& r) {
        // Rounded stones of a few sizes in a loose staggered pack.
        p_.setPen(QPen(ink::Stone, 0.9));
        p_.setBrush(Qt::NoBrush);
        int row = 0;
        for (double y = r.top() + 4; y < r.bottom() + 4; y += 7, ++row)
            for (double x = r.left() + (row % 2 ? 2 : 6); x < r.right() + 4; x += 8) {
                const double rx = 2.4 + ((static_cast<int>(x) + row) % 3) * 0.5;
                p_.drawEllipse(QPointF(x, y), rx, rx * 0.8);
            }
    });
    p_.setPen(QPen(ink::Line, 1.2));
    p_.setBrush(Qt::NoBrush);
    p_.drawPolygon(outline);
}

void Sketch::Biosoil(const QPolygonF& outline)
{
    Shape(outline, ink::Biosoil, ink::Biosoil, 0);
    Clipped(p_, outline, [this](const QRectF& r) {
        // Organic matter: dark specks.
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(110, 78, 45));
        int row = 0;
        for (double y = r.top() + 3; y < r.bottom() + 3; y += 5, ++row)
            for (double x = r.left() + (row % 2 ? 1.5 : 4); x < r.right() + 3; x += 6)
                p_.drawEllipse(QPointF(x, y), 0.9, 0.9);
    });
    p_.setPen(QPen(ink::Line, 1.2));
    p_.setBrush(Qt::NoBrush);
    p_.drawPolygon(outline);
}

void Sketch::Water(const QPolygonF& outline)
{
    Shape(outline, ink::WaterFill, ink::WaterFill, 0);
    // The surface: the topmost edge of the outline in the water line colour, and two
    // short ripple strokes below it.
    const QRectF r = outline.boundingRect();
    p_.setPen(QPen(ink::Water, 1.4));
    double left = r.right(), right = r.left();
    for (const QPointF& q : outline)
        if (std::abs(q.y() - r.top()) < 0.5) {
            left = std::min(left, q.x());
            right = std::max(right, q.x());
        }
    if (right > left) {
        p_.drawLine(QPointF(left, r.top()), QPointF(right, r.top()));
        const double span = right - left;
        p_.setPen(QPen(ink::Water, 1));
        for (double f : {0.3, 0.62})
            p_.drawLine(QPointF(left + span * f, r.top() + 4),
                        QPointF(left + span * f + std::min(14.0, span * 0.15), r.top() + 4));
    }
}

void Sketch::Grass(QPointF a, QPointF b, double spacing)
{
    p_.setPen(QPen(ink::Grass, 1.1, Qt::SolidLine, Qt::RoundCap));
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    const int tufts = std::max(1, static_cast<int>(length / spacing));
    for (int i = 0; i <= tufts; ++i) {
        const QPointF base = a + d * (static_cast<double>(i) / tufts);
        p_.drawLine(base, base + QPointF(-2.5, -5));
        p_.drawLine(base, base + QPointF(0, -6.5));
        p_.drawLine(base, base + QPointF(2.5, -5));
    }
}

void Sketch::Text(QPointF at, const QString& text, Qt::Alignment align, double size, const QColor& color, bool bold,
                  bool boxed)
{
    texts_.push_back(text);
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    smallest_ = smallest_ > 0 ? std::min(smallest_, static_cast<double>(pixels)) : pixels;
    QFont font = p_.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    p_.setFont(font);
    const QFontMetricsF m(font);
    const QStringList lines = text.split('\n');
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, m.horizontalAdvance(line));
    const double height = m.height() * lines.size();
    double x = at.x() - width / 2;
    if (align & Qt::AlignLeft)
        x = at.x();
    else if (align & Qt::AlignRight)
        x = at.x() - width;
    double y = at.y() - height / 2;
    if (align & Qt::AlignTop)
        y = at.y();
    else if (align & Qt::AlignBottom)
        y = at.y() - height;
    const QRectF box(x, y, width, height);
    if (boxed) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(255, 255, 255, 225));
        p_.drawRoundedRect(box.adjusted(-2, 0, 2, 0), 2, 2);
    }
    p_.setPen(color);
    const Qt::Alignment inside = (align & Qt::AlignRight)  ? Qt::AlignRight
                                 : (align & Qt::AlignLeft) ? Qt::AlignLeft
                                                           : Qt::AlignHCenter;
    p_.drawText(box, static_cast<int>(inside | Qt::AlignVCenter), text);
}

void Sketch::ArrowHead(QPointF tip, QPointF from, const QColor& color, double length)
{
    const QPointF d = Unit(tip - from);
    const QPointF n(-d.y(), d.x());
    const QPointF base = tip - d * length;
    p_.setPen(Qt::NoPen);
    p_.setBrush(color);
    p_.drawPolygon(QPolygonF({tip, base + n * (length * 0.38), base - n * (length * 0.38)}));
}

void Sketch::Dimension(QPointF a, QPointF b, const QString& label, double offset, const QColor& color, double size)
{
    const QPointF d = Unit(b - a);
    const QPointF n(d.y(), -d.x());  // above a left-to-right line, right of a downward one
    const double side = offset >= 0 ? 1 : -1;
    const QPointF a1 = a + n * offset, b1 = b + n * offset;
    p_.setPen(QPen(color, 0.9));
    for (QPointF e : {a, b})
        p_.drawLine(e + n * (2 * side), e + n * (offset + 4 * side));
    p_.setPen(QPen(color, 1.1));
    p_.drawLine(a1, b1);
    const double head = std::min(7.0, std::hypot(b1.x() - a1.x(), b1.y() - a1.y()) / 2.5);
    ArrowHead(a1, b1, color, head);
    ArrowHead(b1, a1, color, head);
    const QPointF mid = (a1 + b1) / 2;
    const QPointF out = n * side;
    if (std::abs(d.x()) >= std::abs(d.y()))
        Text(mid + out * 2, label, Qt::AlignHCenter | (out.y() < 0 ? Qt::AlignBottom : Qt::AlignTop), size, color,
             false, true);
    else
        Text(mid + out * 4, label, Qt::AlignVCenter | (out.x() > 0 ? Qt::AlignLeft : Qt::AlignRight), size, color,
             false, true);
}

void Sketch::Arrow(QPointF from, QPointF to, const QColor& color, double width)
{
    const QPointF d = Unit(to - from);
    Line(from, to - d * 4, color, width);
    ArrowHead(to, from, color, 4 + width * 2.5);
}

void Sketch::SlopeMark(QPointF corner, double run, double rise, const QString& horizontal, const QString& vertical,
                       const QColor& color, double size)
{
    const QPointF end(corner.x() + run, corner.y());
    const QPointF top(corner.x() + run, corner.y() + rise);
    p_.setPen(QPen(color, 0.9));
    p_.drawLine(corner, end);
    p_.drawLine(end, top);
    Text(QPointF((corner.x() + end.x()) / 2, corner.y() + (rise > 0 ? -1.5 : 1.5)), horizontal,
         Qt::AlignHCenter | (rise > 0 ? Qt::AlignBottom : Qt::AlignTop), size, color);
    Text(QPointF(end.x() + (run > 0 ? 2.5 : -2.5), (end.y() + top.y()) / 2), vertical,
         Qt::AlignVCenter | (run > 0 ? Qt::AlignLeft : Qt::AlignRight), size, color);
}

void Sketch::LevelMark(QPointF at, const QString& label, Qt::Alignment align, double size)
{
    p_.setPen(QPen(ink::Water, 1));
    p_.setBrush(Qt::white);
    p_.drawPolygon(QPolygonF({at, at + QPointF(-5, -8), at + QPointF(5, -8)}));
    p_.drawLine(at + QPointF(-4, 3), at + QPointF(4, 3));
    p_.drawLine(at + QPointF(-2, 5.5), at + QPointF(2, 5.5));
    if (!label.isEmpty()) {
        const bool right = !(align & Qt::AlignLeft);
        Text(at + QPointF(right ? 8 : -8, -5), label, Qt::AlignVCenter | (right ? Qt::AlignLeft : Qt::AlignRight), size,
             ink::Line, false, true);
    }
}

void Sketch::Rain(QPointF topLeft, double width, int drops)
{
    p_.setPen(QPen(ink::Water, 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < drops; ++i) {
        const double x = topLeft.x() + width * (i + 0.5) / drops;
        const double y = topLeft.y() + (i % 2) * 6;
        p_.drawLine(QPointF(x, y), QPointF(x - 2.5, y + 7));
    }
}

void Sketch::Evaporation(QPointF base, int waves)
{
    for (int i = 0; i < waves; ++i) {
        const double x = base.x() + i * 8;
        QPainterPath wave(QPointF(x, base.y()));
        wave.cubicTo(QPointF(x - 3, base.y() - 4), QPointF(x + 3, base.y() - 8), QPointF(x, base.y() - 13));
        p_.setPen(QPen(ink::Water, 1.1));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(wave);
        ArrowHead(QPointF(x, base.y() - 16), QPointF(x, base.y() - 10), ink::Water, 4);
    }
}

DrawingView::DrawingView(QSizeF frame, Painting paint, QWidget* parent)
    : QFrame(parent), frame_(frame), paint_(std::move(paint))
{
    setFrameShape(QFrame::Box);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void DrawingView::SetNaturalScale(double scale)
{
    natural_ = scale;
    updateGeometry();
}

void DrawingView::SetPainting(QSizeF frame, Painting paint)
{
    frame_ = frame;
    paint_ = std::move(paint);
    updateGeometry();
    update();
}

QSize DrawingView::sizeHint() const
{
    const int border = 2 * frameWidth();
    return QSize(static_cast<int>(std::ceil(frame_.width() * natural_)) + border,
                 static_cast<int>(std::ceil(frame_.height() * natural_)) + border);
}

QSize DrawingView::minimumSizeHint() const
{
    // Below nine tenths of its natural size the smallest labels stop being easy to read.
    const QSize natural = sizeHint();
    return QSize(natural.width() * 9 / 10, natural.height() * 9 / 10);
}

double DrawingView::Scale() const
{
    const QRect r = contentsRect();
    return std::max(0.0, std::min(r.width() / frame_.width(), r.height() / frame_.height()));
}

std::vector<QString> DrawingView::Texts() const
{
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter p(&scratch);
    Sketch sketch(p);
    paint_(sketch);
    return sketch.Texts();
}

double DrawingView::SmallestTextPixels() const
{
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter p(&scratch);
    Sketch sketch(p);
    paint_(sketch);
    return sketch.SmallestTextSize() * Scale();
}

QImage DrawingView::Render(double scale) const
{
    QImage image(static_cast<int>(std::ceil(frame_.width() * scale)),
                 static_cast<int>(std::ceil(frame_.height() * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    p.setFont(font());
    Sketch sketch(p);
    paint_(sketch);
    return image;
}

void DrawingView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect r = contentsRect();
    QPainter p(this);
    p.fillRect(r, Qt::white);
    const double scale = Scale();
    if (scale <= 0)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(r);
    p.translate(r.left() + (r.width() - frame_.width() * scale) / 2,
                r.top() + (r.height() - frame_.height() * scale) / 2);
    p.scale(scale, scale);
    Sketch sketch(p);
    paint_(sketch);
}

}  // namespace rainmere::shell::ui
