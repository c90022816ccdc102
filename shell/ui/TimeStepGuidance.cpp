#include "shell/ui/TimeStepGuidance.h"

#include <QPainter>

namespace rainmere::shell::ui {

namespace {

const QColor Yes(40, 140, 60);
const QColor No(200, 50, 45);
const QColor Bar(120, 150, 190);

void Tick(Sketch& s, QPointF c)
{
    s.Polyline(QPolygonF({c + QPointF(-5, 0), c + QPointF(-1.5, 4), c + QPointF(5.5, -5)}), Yes, 2.4);
}

void Cross(Sketch& s, QPointF c)
{
    s.Line(c + QPointF(-4, -4), c + QPointF(4, 4), No, 2.2);
    s.Line(c + QPointF(-4, 4), c + QPointF(4, -4), No, 2.2);
}

}  // namespace

void PaintTimeStepGuidance(Sketch& s)
{
    const char* const steps[] = {"5 Min", "10 Min", "15 Min", "30 Min", "1 Hour"};
    const int minutes[] = {5, 10, 15, 30, 60};
    const double left = 112, column = 55;
    auto x = [&](int i) { return left + column * (i + 0.5); };
    const double headY = 4, runBase = 84, optY = 100, wqY = 122, chooseY = 150;

    for (int i = 0; i < 5; ++i)
        s.Text(QPointF(x(i), headY), steps[i], Qt::AlignHCenter | Qt::AlignTop, 10.5, ink::Line, true);
    // Rows and their separators.
    s.Text(QPointF(4, 52), "Relative Run Time", Qt::AlignLeft | Qt::AlignVCenter, 10);
    s.Text(QPointF(4, optY), "Optimizer", Qt::AlignLeft | Qt::AlignVCenter, 10);
    s.Text(QPointF(4, wqY), "Water Quality\nDesign Flow", Qt::AlignLeft | Qt::AlignVCenter, 10);
    for (double y : {20.0, 90.0, 110.0, 136.0})
        s.Line(QPointF(4, y), QPointF(left + 5 * column, y), QColor(200, 204, 210), 0.8);

    // The run time grows with the number of steps: 60 / minutes times an hourly run.
    for (int i = 0; i < 5; ++i) {
        const double factor = 60.0 / minutes[i];
        const double height = 48 * factor / 12;
        s.Shape(QPolygonF({{x(i) - 12, runBase},
                           {x(i) + 12, runBase},
                           {x(i) + 12, runBase - height},
                           {x(i) - 12, runBase - height}}),
                Bar, ink::Line, 0.8);
        s.Text(QPointF(x(i), runBase - height - 1), QString("%1x").arg(factor), Qt::AlignHCenter | Qt::AlignBottom,
               9.5);
    }
    for (int i = 0; i < 5; ++i) {
        (minutes[i] > 10 ? Tick : Cross)(s, QPointF(x(i), optY));
        if (minutes[i] == 15 || minutes[i] == 60)
            Tick(s, QPointF(x(i), wqY));
        else
            s.Line(QPointF(x(i) - 4, wqY), QPointF(x(i) + 4, wqY), QColor(150, 150, 150), 1.6);
    }

    // Finer steps for small, quickly responding facilities; coarser for large storage.
    s.Arrow(QPointF(x(2), chooseY), QPointF(x(0) - 14, chooseY), ink::Dimension, 1.4);
    s.Arrow(QPointF(x(2), chooseY), QPointF(x(4) + 14, chooseY), ink::Dimension, 1.4);
    s.Text(QPointF(x(0) - 16, chooseY + 6), "Finer: small sites,\nfast-responding facilities",
           Qt::AlignLeft | Qt::AlignTop, 9.5);
    s.Text(QPointF(x(4) + 16, chooseY + 6), "Coarser: large ponds,\nlong records", Qt::AlignRight | Qt::AlignTop, 9.5);
    s.Text(QPointF(4, chooseY), "Choosing", Qt::AlignLeft | Qt::AlignVCenter, 10);
    s.Text(QPointF(195, 196), "Steps finer than the precipitation record are not offered.",
           Qt::AlignHCenter | Qt::AlignBottom, 9.5, ink::Dimension);
}

DrawingView* NewTimeStepGuidance(const QString& objectName, QWidget* parent)
{
    auto* view = new DrawingView(TimeStepGuidanceFrame, PaintTimeStepGuidance, parent);
    view->setObjectName(objectName);
    view->SetNaturalScale(1.15);
    return view;
}

}  // namespace rainmere::shell::ui
