#pragma once
// The "Time Step Guidance" picture of the scenario window's Simulate tab: for each step
// of the time-step list, what a run costs relative to hourly steps and which analyses
// the step allows (the optimiser needs steps above 10 minutes, the water-quality design
// flow is computed at 15 and 60 minutes only), with the rule of thumb for choosing.

#include "shell/ui/DrawingView.h"

namespace rainmere::shell::ui {

void PaintTimeStepGuidance(Sketch& s);
inline constexpr QSizeF TimeStepGuidanceFrame{390, 200};

// A view of the picture named `objectName`.
DrawingView* NewTimeStepGuidance(const QString& objectName, QWidget* parent);

}  // namespace rainmere::shell::ui
