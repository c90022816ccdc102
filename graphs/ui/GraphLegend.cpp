#include "graphs/ui/GraphLegend.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace rainmere::graphs {

namespace {

constexpr double SampleWidth = 24;  // the sample of a curve
constexpr double SampleGap = 5;     // between the sample and the name
constexpr double EntryGap = 18;     // between entries of a row
constexpr double RowGap = 2;

}  // namespace

QColor ScenarioColour(std::int16_t scenarioNo)
{
    return scenarioNo == 1 ? QColor(0x1b, 0x8a, 0x2f) : QColor(0xc8, 0x1e, 0x1e);
}

GraphLegend::GraphLegend(QGraphicsItem* parent) : QGraphicsItem(parent) {}

void GraphLegend::SetEntries(std::vector<Entry> entries)
{
    entries_ = std::move(entries);
    places_.assign(entries_.size(), Place{});
}

double GraphLegend::Arrange(double width)
{
    prepareGeometryChange();
    width_ = std::max(width, SampleWidth + SampleGap + 10);
    const QFontMetricsF metrics(font_);
    const double rowHeight = std::max(metrics.height(), 10.0);
    // Rows of whole entries, each row as wide as its entries.
    struct Row {
        std::size_t first = 0, last = 0;  // [first, last)
        double width = 0;
    };
    std::vector<Row> rows;
    const double textRoom = width_ - SampleWidth - SampleGap;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Place& p = places_[i];
        p.shown = metrics.horizontalAdvance(entries_[i].text) <= textRoom
                      ? entries_[i].text
                      : metrics.elidedText(entries_[i].text, Qt::ElideRight, textRoom);
        const double entryWidth = SampleWidth + SampleGap + metrics.horizontalAdvance(p.shown);
        p.entry.setWidth(entryWidth);
        if (rows.empty() || rows.back().width + EntryGap + entryWidth > width_)
            rows.push_back({i, i, -EntryGap});
        rows.back().last = i + 1;
        rows.back().width += EntryGap + entryWidth;
    }
    double y = 0;
    for (const Row& row : rows) {
        double x = (width_ - row.width) / 2;
        for (std::size_t i = row.first; i < row.last; ++i) {
            Place& p = places_[i];
            p.entry = QRectF(x, y, p.entry.width(), rowHeight);
            p.text = QRectF(x + SampleWidth + SampleGap, y, p.entry.width() - SampleWidth - SampleGap, rowHeight);
            x += p.entry.width() + EntryGap;
        }
        y += rowHeight + RowGap;
    }
    height_ = rows.empty() ? 0 : y - RowGap;
    update();
    return height_;
}

void GraphLegend::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(font_);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const Place& p = places_[i];
        const double mid = p.entry.center().y();
        if (e.sample == Sample::Point) {
            painter->setPen(QPen(e.colour.darker(130), 1));
            painter->setBrush(e.colour);
            painter->drawEllipse(QPointF(p.entry.left() + SampleWidth / 2, mid), 3.5, 3.5);
        } else {
            QPen pen(e.colour, 2);
            pen.setStyle(e.sample == Sample::Dashed ? Qt::DashLine : Qt::SolidLine);
            painter->setPen(pen);
            painter->drawLine(QPointF(p.entry.left(), mid), QPointF(p.entry.left() + SampleWidth, mid));
        }
        painter->setPen(Qt::black);
        painter->drawText(p.text, Qt::AlignLeft | Qt::AlignVCenter, p.shown);
    }
}

}  // namespace rainmere::graphs
