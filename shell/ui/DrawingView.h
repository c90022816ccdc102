#pragma once
// Labelled drawings of our own (sections, plans, guidance charts), painted with QPainter.
//
// A drawing is written once in a fixed frame of logical units (1 unit = 1 pixel at scale
// 1) and `DrawingView` scales it to the widget with its aspect kept, so it
// stays sharp at any size and screen scale. `Sketch` is the one pen every drawing uses:
// outlines, the material patterns (soil, rock fill, water, grass), dimension lines,
// slope marks, arrows and labels. It keeps every label it writes, so that a test can
// read what a drawing says and how large its smallest label comes out on screen.

#include <QColor>
#include <QFrame>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QImage;
class QPainter;

namespace rainmere::shell::ui {

// The palette of all drawings.
namespace ink {
inline const QColor Line{32, 40, 48};       // outlines and labels
inline const QColor Dimension{64, 72, 84};  // dimension lines
inline const QColor Water{60, 125, 195};    // water surfaces, flow and infiltration arrows
inline const QColor WaterFill{190, 220, 243};
inline const QColor Soil{227, 207, 166};  // native ground
inline const QColor SoilHatch{176, 146, 98};
inline const QColor Biosoil{160, 120, 78};  // engineered soil, compost
inline const QColor Gravel{214, 214, 206};  // rock fill
inline const QColor Stone{128, 128, 120};
inline const QColor Pavement{150, 154, 160};
inline const QColor Concrete{196, 200, 205};
inline const QColor Grass{70, 145, 55};
}  // namespace ink

class Sketch {
public:
    explicit Sketch(QPainter& painter) : p_(painter) {}
    QPainter& Painter() { return p_; }

    void Line(QPointF a, QPointF b, const QColor& color = ink::Line, double width = 1.5,
              Qt::PenStyle style = Qt::SolidLine);
    void Polyline(const QPolygonF& points, const QColor& color = ink::Line, double width = 1.5);
    // A closed outline filled with a colour.
    void Shape(const QPolygonF& outline, const QColor& fill, const QColor& edge = ink::Line, double width = 1.2);
    // Materials, each a filled outline with its pattern.
    void Soil(const QPolygonF& outline);
    void Gravel(const QPolygonF& outline);
    void Biosoil(const QPolygonF& outline);
    void Water(const QPolygonF& outline);
    // Grass tufts standing on the line from a to b.
    void Grass(QPointF a, QPointF b, double spacing = 9);

    // A label: `align` says on which side of `at` the text stands (Qt::AlignLeft: it
    // starts at `at`; AlignBottom: it stands above `at`); lines break at '\n'.
    // `boxed` puts a white ground behind it, for a label over a pattern.
    void Text(QPointF at, const QString& text, Qt::Alignment align = Qt::AlignCenter, double size = 11,
              const QColor& color = ink::Line, bool bold = false, bool boxed = false);
    // A dimension between a and b, drawn `offset` units off the line a -> b (positive:
    // above a left-to-right dimension, right of a top-to-bottom one), with extension
    // lines and arrowheads; the label stands outside the line, centred on it.
    void Dimension(QPointF a, QPointF b, const QString& label, double offset, const QColor& color = ink::Dimension,
                   double size = 11);
    void Arrow(QPointF from, QPointF to, const QColor& color = ink::Line, double width = 1.5);
    // A slope triangle on a sloped line: from `corner` a run of `run` units along x
    // marked `horizontal` and a rise of `rise` units along y marked `vertical`.
    void SlopeMark(QPointF corner, double run, double rise, const QString& horizontal,
                   const QString& vertical = QStringLiteral("1"), const QColor& color = ink::Line, double size = 10);
    // The water-level mark (an inverted triangle on the surface line at `at`) with its label.
    void LevelMark(QPointF at, const QString& label, Qt::Alignment align = Qt::AlignRight, double size = 10);
    // Rain drops over a band, evaporation waves rising from a line.
    void Rain(QPointF topLeft, double width, int drops = 6);
    void Evaporation(QPointF base, int waves = 3);

    const std::vector<QString>& Texts() const { return texts_; }
    double SmallestTextSize() const { return smallest_; }

private:
    void ArrowHead(QPointF tip, QPointF from, const QColor& color, double length = 7);
    QPainter& p_;
    std::vector<QString> texts_;
    double smallest_ = 0;
};

class DrawingView : public QFrame {
    Q_OBJECT
public:
    using Painting = std::function<void(Sketch&)>;
    // `frame`: the drawing's logical size; `paint` draws into it.
    DrawingView(QSizeF frame, Painting paint, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What the drawing says, in the order it writes it.
    std::vector<QString> Texts() const;
    // The height in screen pixels of the drawing's smallest label at the widget's size.
    double SmallestTextPixels() const;
    // The drawing alone on white, `scale` pixels per logical unit.
    QImage Render(double scale) const;
    QSizeF Frame() const { return frame_; }
    // The size the view asks for: its frame times `scale` (1 unless set), so that its
    // labels come out at the size of the window's own text.
    void SetNaturalScale(double scale);
    // Shows another drawing in the same place.
    void SetPainting(QSizeF frame, Painting paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double Scale() const;
    QSizeF frame_;
    Painting paint_;
    double natural_ = 1;
};

}  // namespace rainmere::shell::ui
