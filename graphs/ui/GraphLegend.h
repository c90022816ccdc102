#pragma once
// The legend of a graph, drawn in the chart below its axes: one entry per curve, a sample
// of the curve (a line, a dashed line or a point) in the curve's colour and the curve's
// name, laid out in as many rows as the chart's width needs, so that every name is shown
// whole (the charting kit's own legend keeps one row and cuts the names short). Only a
// name wider than the whole chart is shortened.

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

#include <cstdint>
#include <vector>

namespace rainmere::graphs {

// The colour of a scenario's curves, lines and points alike, on every graph: green for
// the predeveloped and red for the post-developed scenario, as their network editors.
QColor ScenarioColour(std::int16_t scenarioNo);

class GraphLegend : public QGraphicsItem {
public:
    enum class Sample { Line, Dashed, Point };
    struct Entry {
        QString text;
        QColor colour;
        Sample sample = Sample::Line;
    };

    explicit GraphLegend(QGraphicsItem* parent = nullptr);

    void SetEntries(std::vector<Entry> entries);
    const std::vector<Entry>& Entries() const { return entries_; }

    // Lays the entries out in rows of at most `width` pixels, centred; returns the height.
    double Arrange(double width);
    // Where entry i and its text lie, in the legend's coordinates, after Arrange.
    QRectF EntryRect(std::size_t i) const { return places_[i].entry; }
    QRectF TextRect(std::size_t i) const { return places_[i].text; }
    // The text drawn for entry i: its name, shortened only where the name alone is wider
    // than the legend.
    QString ShownText(std::size_t i) const { return places_[i].shown; }

    QRectF boundingRect() const override { return {0, 0, width_, height_}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    struct Place {
        QRectF entry, text;
        QString shown;
    };
    std::vector<Entry> entries_;
    std::vector<Place> places_;
    QFont font_;
    double width_ = 0, height_ = 0;
};

}  // namespace rainmere::graphs
