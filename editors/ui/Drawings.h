#pragma once
// The pictures of the element editors: sections and plans of each facility, labelled
// with the dimensions its editor's boxes name (the words of the box captions, the
// symbols L, W, Z, d, w1 where the captions use them). Each is a `DrawingView`, so a
// window only places it; the drawings know nothing of the values in the boxes.

#include "shell/ui/DrawingView.h"

class QWidget;

namespace rainmere::editors::ui {

enum class Drawing {
    TrenchSideslope,        // infiltration trench on an embankment side slope
    TrenchBeneathDitch,     // infiltration trench beneath a ditch
    ChannelDefinitions,     // the open channel's compound section and what each box defines
    FilterStrip,            // runoff area onto the vegetated strip: plan and profile
    Compstrip,              // gravel spreader and compost-amended strip: section and plan
    PondSection,            // prismatic pond: plan with L, W, Z1..Z4 and a section with the riser
    BioretentionSection,    // bioretention cell of the older model: plan and section
    BioretentionBackdrop,   // the older bioretention window's background: rain on a planted cell
    PorousWithCheckDams,    // porous pavement over trench cells divided by check dams
    PorousWithoutCheckDams  // porous pavement over one trench
};

// A new view of the drawing, named `objectName`.
shell::ui::DrawingView* NewDrawing(Drawing drawing, const QString& objectName, QWidget* parent);

// What the drawing paints, for a view that switches between drawings.
shell::ui::DrawingView::Painting PaintingOf(Drawing drawing);
QSizeF FrameOf(Drawing drawing);

}  // namespace rainmere::editors::ui
