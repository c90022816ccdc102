#include "editors/ui/Drawings.h"

#include <cmath>

#include <QPainter>

namespace rainmere::editors::ui {

using shell::ui::DrawingView;
using shell::ui::Sketch;
namespace ink = shell::ui::ink;

namespace {

// The open channel editor's caption colours: upper rows blue, middle rows green, the
// main channel's lower rows red.
const QColor Upper(0, 0, 255);
const QColor Middle(0, 128, 0);
const QColor Lower(255, 0, 0);

void Heading(Sketch& s, QPointF at, const QString& text, Qt::Alignment align = Qt::AlignHCenter)
{
    s.Text(at, text, align | Qt::AlignTop, 11, ink::Line, true);
}

void InfiltrationArrows(Sketch& s, std::initializer_list<double> xs, double top, double length = 14)
{
    for (double x : xs)
        s.Arrow(QPointF(x, top), QPointF(x, top + length), ink::Water, 1.4);
}

void WaterTable(Sketch& s, double left, double right, double y, double markX)
{
    s.Line(QPointF(left, y), QPointF(right, y), ink::Water, 1.2, Qt::DashLine);
    s.LevelMark(QPointF(markX, y), "Water Table");
}

// The profile along a trench: the rock fill between its top and bottom lines, flow
// over it, its length and the bottom elevation at its downstream end.
void TrenchProfile(Sketch& s, bool ditch)
{
    s.Painter().save();
    s.Painter().translate(20, 0);
    Heading(s, QPointF(368, 6), "Profile Along Trench");
    const double drop = ditch ? 20 : 0;  // fall of the ditch over the drawn length
    const double topL = 72, topR = 72 + drop;
    s.Soil(QPolygonF({{285, topL - 1}, {452, topR + 0.5}, {452, 136}, {285, 136}}));
    if (ditch) {
        s.Water(QPolygonF({{292, topL - 6}, {448, topR - 6}, {448, topR}, {292, topL}}));
        s.Text(QPointF(368, 24), "S = Ditch Bedslope (ft/ft)", Qt::AlignHCenter | Qt::AlignTop, 10);
    }
    s.Gravel(QPolygonF({{292, topL}, {448, topR}, {448, topR + 36}, {292, topL + 36}}));
    s.Line(QPointF(285, topL - 7 * drop / 156), QPointF(452, topR + 4 * drop / 156), ink::Line, 1.6);
    if (ditch)
        s.SlopeMark(QPointF(366, topL + 74 * drop / 156), 60, 60 * drop / 156, "1", "S");
    s.Arrow(QPointF(305, topL - 22 + 13 * drop / 156), QPointF(435, topL - 22 + 143 * drop / 156), ink::Water);
    s.Text(QPointF(370, topL - 26 + 78 * drop / 156), "Flow", Qt::AlignHCenter | Qt::AlignBottom, 10, ink::Water);
    s.Dimension(QPointF(292, topL + 36), QPointF(448, topL + 36), "Trench Length", -(140 - topL - 36));
    const QPointF downstream(448, topR + 36);
    s.Painter().setBrush(ink::Line);
    s.Painter().setPen(Qt::NoPen);
    s.Painter().drawEllipse(downstream, 3, 3);
    s.Line(downstream, QPointF(448, 162), ink::Line, 0.9);
    s.Text(QPointF(446, 164), "Trench Bottom Elev at\nDownstream End", Qt::AlignRight | Qt::AlignTop, 10);
    s.Painter().restore();
}

// Rock fill, its depth, width, infiltration and the water table beneath a trench whose
// top corners are (x0, top) and (x1, top) and whose bottom lies at y = 160.
void TrenchBody(Sketch& s, double x0, double x1, double top)
{
    const double bottom = 160, table = 218;
    s.Gravel(QPolygonF({{x0, top}, {x1, top}, {x1, bottom}, {x0, bottom}}));
    s.Dimension(QPointF(x0, bottom), QPointF(x1, bottom), "Trench Width", -12);
    s.Dimension(QPointF(x0, top), QPointF(x0, bottom), "Trench\nDepth", -12);
    const double mid = (x0 + x1) / 2;
    InfiltrationArrows(s, {x0 + 8, mid, x1 - 8}, 190);
    s.Text(QPointF(x0 - 4, 197), "Infiltration", Qt::AlignRight | Qt::AlignVCenter, 10, ink::Water, false, true);
    WaterTable(s, 8, 278, table, 30);
    s.Dimension(QPointF(x1, bottom), QPointF(x1, table), "Depth to\nWater Table", 22);
    s.Line(QPointF(mid + 6, 134), QPointF(x1 + 14, 126), ink::Line, 0.9);
    s.Text(QPointF(x1 + 16, 126), "Rock Fill\n(Porosity %)", Qt::AlignLeft | Qt::AlignVCenter, 10, ink::Line, false,
           true);
}

void PaintTrenchSideslope(Sketch& s)
{
    Heading(s, QPointF(135, 6), "Section");
    // Ground: the road, the embankment slope, the level bench of the trench, the slope on.
    const QPointF road(78, 58), benchL(150, 103.6), benchR(202, 103.6), toe(278, 151.7);
    s.Soil(QPolygonF({{8, 58}, road, benchL, benchR, toe, {278, 228}, {8, 228}}));
    s.Shape(QPolygonF({{8, 52}, {78, 52}, {78, 58}, {8, 58}}), ink::Pavement, ink::Line, 1);
    s.Text(QPointF(8, 48), "Road or Paved Area", Qt::AlignLeft | Qt::AlignBottom, 10);
    s.Polyline(QPolygonF({{8, 58}, road, benchL, benchR, toe}), ink::Line, 1.6);
    s.Arrow(QPointF(86, 57), QPointF(140, 91), ink::Water);
    s.Text(QPointF(112, 66), "Runoff", Qt::AlignLeft | Qt::AlignBottom, 10, ink::Water);
    s.Text(QPointF(66, 100), "Embankment\nSideslope", Qt::AlignCenter, 10, ink::Line, false, true);
    TrenchBody(s, benchL.x(), benchR.x(), benchL.y());
    TrenchProfile(s, false);
}

void PaintTrenchBeneathDitch(Sketch& s)
{
    Heading(s, QPointF(135, 6), "Section");
    const QPointF topL(50, 60), bottomL(100, 105), bottomR(150, 105), topR(200, 60);
    s.Soil(QPolygonF({{8, 60}, topL, bottomL, bottomR, topR, {278, 60}, {278, 228}, {8, 228}}));
    s.Water(QPolygonF({{78.9, 86}, {171.1, 86}, bottomR, bottomL}));
    s.Polyline(QPolygonF({{8, 60}, topL, bottomL, bottomR, topR, {278, 60}}), ink::Line, 1.6);
    s.SlopeMark(QPointF(60, 69), 10, 9, "Z");
    s.SlopeMark(QPointF(190, 69), -10, 9, "Z");
    s.Text(QPointF(42, 56), "Sideslope Left\nZ:1", Qt::AlignHCenter | Qt::AlignBottom, 10);
    s.Text(QPointF(228, 56), "Sideslope Right\nZ:1", Qt::AlignHCenter | Qt::AlignBottom, 10);
    s.Text(QPointF(125, 96), "Mannings n", Qt::AlignCenter, 9, ink::Line);
    s.Text(QPointF(125, 28), "Ditch", Qt::AlignHCenter | Qt::AlignTop, 10);
    TrenchBody(s, bottomL.x(), bottomR.x(), bottomL.y());
    TrenchProfile(s, true);
}

void PaintChannelDefinitions(Sketch& s)
{
    const QPointF p1(60, 60), p2(115, 128), p3(210, 150), p4(260, 190), p5(340, 190), p6(390, 150), p7(485, 128),
        p8(540, 60);
    s.Soil(QPolygonF({{30, 60}, p1, p2, p3, p4, p5, p6, p7, p8, {570, 60}, {570, 205}, {30, 205}}));
    s.Water(QPolygonF({{232.5, 168}, {367.5, 168}, p5, p4}));
    for (double x : {210.0, 390.0})
        s.Line(QPointF(x, 28), QPointF(x, 205), QColor(150, 155, 160), 0.8, Qt::DashLine);
    Heading(s, QPointF(135, 8), "Left Overbank");
    Heading(s, QPointF(300, 8), "Main Channel");
    Heading(s, QPointF(465, 8), "Right Overbank");
    const struct {
        QPointF a, b;
        QColor color;
        const char* name;
    } segments[] = {{p1, p2, Upper, "Upper W"},    {p2, p3, Middle, "Middle W"}, {p3, p4, Lower, "Lower W"},
                    {p4, p5, ink::Line, "Base W"}, {p5, p6, Lower, "Lower W"},   {p6, p7, Middle, "Middle W"},
                    {p7, p8, Upper, "Upper W"}};
    for (const auto& g : segments) {
        s.Line(g.a, g.b, g.color, 3.2);
        s.Dimension(QPointF(g.a.x(), 205), QPointF(g.b.x(), 205), g.name, -14, g.color, 10);
    }
    // Z:1 on each sloped segment, the triangle on the open side of the section.
    s.SlopeMark(QPointF(73.5, 76.7), 12, 14.8, "Z", "1", Upper);
    s.SlopeMark(QPointF(140, 133.8), 26, 6, "Z", "1", Middle);
    s.SlopeMark(QPointF(216, 154.8), 10, 8, "Z", "1", Lower);
    s.SlopeMark(QPointF(526.5, 76.7), -12, 14.8, "Z", "1", Upper);
    s.SlopeMark(QPointF(460, 133.8), -26, 6, "Z", "1", Middle);
    s.SlopeMark(QPointF(384, 154.8), -10, 8, "Z", "1", Lower);
    s.Text(QPointF(300, 194), "Base Elevation", Qt::AlignHCenter | Qt::AlignTop, 10, ink::Line, false, true);
    s.Text(QPointF(300, 252), "Side Slopes (Z:1) between 0.2 and 1000", Qt::AlignCenter, 11);
}

// Plan above, profile below: the runoff area drains onto the strip, whose length L runs
// along the area's edge and whose width w runs along the flow path; the strip falls 1
// vertical in z horizontal.
void PaintFilterStrip(Sketch& s)
{
    Heading(s, QPointF(140, 4), "Plan");
    s.Shape(QPolygonF({{20, 28}, {240, 28}, {240, 70}, {20, 70}}), QColor(200, 204, 209), ink::Line, 1.2);
    s.Text(QPointF(130, 40), "Runoff Area", Qt::AlignCenter, 10);
    s.Shape(QPolygonF({{20, 70}, {240, 70}, {240, 134}, {20, 134}}), QColor(214, 236, 200), ink::Line, 1.2);
    for (double y : {90.0, 111.0, 132.0})
        s.Grass(QPointF(28, y), QPointF(232, y), 17);
    for (double x : {60.0, 130.0, 200.0})
        s.Arrow(QPointF(x, 50), QPointF(x, 124), ink::Water);
    s.Text(QPointF(165, 58), "Flow Path", Qt::AlignCenter, 10, ink::Water, false, true);
    s.Text(QPointF(130, 101), "Vegetated Filter Strip", Qt::AlignCenter, 10, ink::Line, false, true);
    s.Dimension(QPointF(20, 134), QPointF(240, 134), "Length L", -14);
    s.Dimension(QPointF(240, 70), QPointF(240, 134), "Width w", 12);

    s.Painter().save();
    s.Painter().translate(-305, 170);
    Heading(s, QPointF(440, 4), "Profile");
    s.Rain(QPointF(378, 22), 80, 6);
    s.Evaporation(QPointF(485, 38));
    s.Text(QPointF(430, 48), "Precipitation and Evaporation (optional)", Qt::AlignCenter, 9.5);
    const QPointF edge(370, 80), foot(520, 120);
    s.Soil(QPolygonF({{315, 80}, edge, foot, {550, 120}, {550, 152}, {315, 152}}));
    s.Shape(QPolygonF({{315, 74}, {370, 74}, {370, 80}, {315, 80}}), ink::Pavement, ink::Line, 1);
    s.Polyline(QPolygonF({{315, 80}, edge, foot, {550, 120}}), ink::Line, 1.6);
    s.Grass(edge + QPointF(4, 1), foot - QPointF(4, 1), 10);
    s.Arrow(QPointF(382, 62), QPointF(508, 95), ink::Water);
    s.Text(QPointF(472, 70), "Flow", Qt::AlignLeft | Qt::AlignBottom, 10, ink::Water);
    s.SlopeMark(QPointF(400, 88), 30, 8, "z", "1");
    InfiltrationArrows(s, {420, 450, 480}, 102, 16);
    s.Text(QPointF(452, 134), "Infiltration", Qt::AlignHCenter | Qt::AlignTop, 10, ink::Water, false, true);
    s.Dimension(edge, QPointF(foot.x(), edge.y()), "Width w", -84);
    s.Painter().restore();
}

void PaintCompstrip(Sketch& s)
{
    Heading(s, QPointF(200, 4), "Section Along Flow Path");
    s.Rain(QPointF(140, 24), 140, 8);
    s.Evaporation(QPointF(300, 40));
    s.Text(QPointF(220, 48), "Precipitation and Evaporation (optional)", Qt::AlignCenter, 9.5);
    // Runoff from the paved area drops into the gravel spreader and spreads onto the
    // compost-amended strip, which lies d deep on a slope of Z horizontal to 1 vertical.
    const QPointF top0(112, 72), top1(360, 134);
    const double d = 12;
    s.Soil(QPolygonF({{10, 76},
                      {80, 76},
                      {80, 104},
                      {112, 104},
                      top0 + QPointF(0, d),
                      top1 + QPointF(0, d),
                      {395, 146},
                      {395, 170},
                      {10, 170}}));
    s.Shape(QPolygonF({{15, 70}, {80, 70}, {80, 76}, {15, 76}}), ink::Pavement, ink::Line, 1);
    s.Gravel(QPolygonF({{80, 70}, {112, 70}, {112, 104}, {80, 104}}));
    s.Biosoil(QPolygonF({top0, top1, top1 + QPointF(0, d), top0 + QPointF(0, d)}));
    s.Grass(top0 + QPointF(3, 0.5), top1 - QPointF(3, 0.5), 12);
    s.Arrow(QPointF(22, 62), QPointF(84, 62), ink::Water);
    s.Text(QPointF(45, 58), "Runoff", Qt::AlignHCenter | Qt::AlignBottom, 10, ink::Water);
    s.Dimension(QPointF(80, 70), QPointF(112, 70), "w1", 16);
    s.Dimension(top1, top1 + QPointF(0, d), "d", 14);
    s.SlopeMark(QPointF(250, 106.5), 32, 8, "Z", "1");
    s.Text(QPointF(96, 112), "Gravel\nSpreader", Qt::AlignHCenter | Qt::AlignTop, 10, ink::Line, false, true);
    s.Line(QPointF(196, 100), QPointF(196, 118), ink::Line, 0.9);
    s.Text(QPointF(196, 119), "Compost-Amended Strip", Qt::AlignHCenter | Qt::AlignTop, 10, ink::Line, false, true);
    InfiltrationArrows(s, {290, 314, 338}, 136, 12);
    s.Text(QPointF(300, 152), "Infiltration to Underlying Soil", Qt::AlignHCenter | Qt::AlignTop, 9.5, ink::Water,
           false, true);
    s.Dimension(QPointF(112, 170), QPointF(360, 170), "Compstrip Width", -10);

    Heading(s, QPointF(482, 4), "Plan");
    s.Shape(QPolygonF({{425, 28}, {540, 28}, {540, 56}, {425, 56}}), QColor(200, 204, 209), ink::Line, 1.2);
    s.Text(QPointF(482, 42), "Paved Area", Qt::AlignCenter, 9.5);
    s.Gravel(QPolygonF({{425, 56}, {540, 56}, {540, 68}, {425, 68}}));
    s.Shape(QPolygonF({{425, 68}, {540, 68}, {540, 150}, {425, 150}}), QColor(196, 168, 128), ink::Line, 1.2);
    for (double y : {90.0, 112.0, 134.0})
        s.Grass(QPointF(432, y), QPointF(533, y), 14);
    for (double x : {450.0, 515.0})
        s.Arrow(QPointF(x, 44), QPointF(x, 140), ink::Water);
    s.Text(QPointF(482, 102), "Compost", Qt::AlignCenter, 10, ink::Line, false, true);
    s.Dimension(QPointF(425, 150), QPointF(540, 150), "Compstrip Length", -14, ink::Dimension, 10);
}

// The plan of a prismatic basin: the bottom L by W and the four side slopes, Z1 and Z2
// at the ends of the length, Z3 and Z4 along it.
void BasinPlan(Sketch& s, const QColor& bottom, bool riser)
{
    Heading(s, QPointF(135, 4), "Plan");
    const QPolygonF outer({{40, 30}, {230, 30}, {230, 160}, {40, 160}});
    const QPointF b0(85, 65), b1(185, 65), b2(185, 125), b3(85, 125);
    s.Shape(outer, QColor(228, 236, 214), ink::Line, 1.4);
    s.Shape(QPolygonF({b0, b1, b2, b3}), bottom, ink::Line, 1.4);
    s.Line(QPointF(40, 30), b0, ink::Line, 0.9);
    s.Line(QPointF(230, 30), b1, ink::Line, 0.9);
    s.Line(QPointF(230, 160), b2, ink::Line, 0.9);
    s.Line(QPointF(40, 160), b3, ink::Line, 0.9);
    s.Text(QPointF(62, 95), "Z1", Qt::AlignCenter, 11, ink::Line, true);
    s.Text(QPointF(208, 95), "Z2", Qt::AlignCenter, 11, ink::Line, true);
    s.Text(QPointF(135, 47), "Z3", Qt::AlignCenter, 11, ink::Line, true);
    s.Text(QPointF(135, 143), "Z4", Qt::AlignCenter, 11, ink::Line, true);
    if (riser) {
        s.Line(QPointF(166, 110), QPointF(236, 110), ink::Stone, 3);
        s.Painter().setPen(QPen(ink::Line, 1));
        s.Painter().setBrush(ink::Concrete);
        s.Painter().drawEllipse(QPointF(166, 110), 5, 5);
    }
    s.Dimension(b3, b2, "L", -49);
    s.Dimension(b1, b2, "W", 57);
}

void PaintPondSection(Sketch& s)
{
    BasinPlan(s, ink::WaterFill, true);
    Heading(s, QPointF(135, 198), "Section");
    const QPointF crestL(40, 228), floorL(85, 300), floorR(185, 300), crestR(230, 228);
    s.Soil(QPolygonF({{10, 228}, crestL, floorL, floorR, crestR, {260, 228}, {260, 340}, {10, 340}}));
    s.Water(QPolygonF({{65, 268}, {205, 268}, floorR, floorL}));
    s.Polyline(QPolygonF({{10, 228}, crestL, floorL, floorR, crestR, {260, 228}}), ink::Line, 1.6);
    s.Line(QPointF(47.5, 240), QPointF(222.5, 240), ink::Water, 1, Qt::DashLine);
    s.Text(QPointF(60, 238), "Max Pond Elevation", Qt::AlignLeft | Qt::AlignBottom, 10);
    s.Shape(QPolygonF({{160, 290}, {250, 290}, {250, 297}, {160, 297}}), ink::Concrete, ink::Line, 1);
    s.Shape(QPolygonF({{150, 256}, {160, 256}, {160, 300}, {150, 300}}), ink::Concrete, ink::Line, 1.2);
    s.Line(QPointF(104, 256), QPointF(150, 256), ink::Line, 0.9, Qt::DashLine);
    s.Text(QPointF(146, 253), "Riser Crest", Qt::AlignRight | Qt::AlignBottom, 10);
    s.Text(QPointF(250, 300), "Outlet", Qt::AlignRight | Qt::AlignTop, 10, ink::Line, false, true);
    s.Text(QPointF(52, 275), "Z1", Qt::AlignRight | Qt::AlignVCenter, 11, ink::Line, true, true);
    s.Text(QPointF(212, 262), "Z2", Qt::AlignLeft | Qt::AlignVCenter, 11, ink::Line, true, true);
    s.Text(QPointF(120, 306), "Pond Floor\n(Bottom of Live Storage)", Qt::AlignHCenter | Qt::AlignTop, 10, ink::Line,
           false, true);
}

void PaintBioretentionSection(Sketch& s)
{
    BasinPlan(s, QColor(196, 168, 128), true);
    s.Text(QPointF(130, 86), "Bioretention", Qt::AlignCenter, 9.5, ink::Line, false, true);
    Heading(s, QPointF(10, 188), "Section", Qt::AlignLeft);
    const QPointF crestL(40, 220), floorL(85, 285), floorR(185, 285), crestR(230, 220);
    s.Soil(QPolygonF({{10, 220}, crestL, floorL, floorR, crestR, {260, 220}, {260, 350}, {10, 350}}));
    // The bioretention soil: below the floor to its thickness and up the side slopes to
    // its maximum elevation.
    const QPointF soilTopL(62.2, 252), soilTopR(207.8, 252);
    s.Biosoil(QPolygonF({soilTopL, floorL, floorR, soilTopR, {217.8, 252}, {195, 318}, {75, 318}, {52.2, 252}}));
    s.Water(QPolygonF({{74.6, 270}, {195.4, 270}, floorR, floorL}));
    s.Polyline(QPolygonF({{10, 220}, crestL, floorL, floorR, crestR, {260, 220}}), ink::Line, 1.6);
    s.Shape(QPolygonF({{95, 238}, {103, 238}, {103, 285}, {95, 285}}), ink::Concrete, ink::Line, 1.2);
    s.Text(QPointF(107, 244), "Overflow Riser", Qt::AlignLeft | Qt::AlignVCenter, 10);
    s.LevelMark(QPointF(122, 285), "Floor Elevation", Qt::AlignRight, 9);
    s.Line(soilTopR, QPointF(226, 210), ink::Line, 0.9);
    s.Text(QPointF(256, 208), "Max Elevation of\nBioretention Soil", Qt::AlignRight | Qt::AlignBottom, 9.5);
    s.Dimension(QPointF(180, 285), QPointF(180, 318), "Soil\nThickness", 0, ink::Dimension, 9.5);
    s.Text(QPointF(104, 301), "Bioretention Soil", Qt::AlignCenter, 9.5, ink::Line, false, true);
    s.Painter().setPen(QPen(ink::Line, 1.2));
    s.Painter().setBrush(Qt::white);
    s.Painter().drawEllipse(QPointF(150, 310), 4.5, 4.5);
    s.Text(QPointF(150, 322), "Underdrain\n(optional)", Qt::AlignHCenter | Qt::AlignTop, 9.5, ink::Line, false, true);
    InfiltrationArrows(s, {84, 98}, 321, 14);
    s.Text(QPointF(50, 262), "Z1", Qt::AlignRight | Qt::AlignVCenter, 11, ink::Line, true, true);
    s.Text(QPointF(222, 262), "Z2", Qt::AlignLeft | Qt::AlignVCenter, 11, ink::Line, true, true);
    s.Text(QPointF(252, 338), "Native Soil", Qt::AlignRight | Qt::AlignVCenter, 10, ink::Line, false, true);
}

// The older bioretention window's background picture, without labels: rain over a planted
// cell of bioretention soil on gravel, sunk into the native ground, with its underdrain.
void PaintBioretentionBackdrop(Sketch& s)
{
    s.Shape(QPolygonF({{0, 0}, {600, 0}, {600, 230}, {0, 230}}), QColor(224, 237, 248), QColor(224, 237, 248), 0);
    for (double x : {40.0, 190.0, 340.0, 470.0})
        s.Rain(QPointF(x, 30 + std::fmod(x, 40.0)), 90, 6);
    const QPointF crestL(150, 230), floorL(210, 290), floorR(390, 290), crestR(450, 230);
    s.Soil(QPolygonF({{0, 230}, crestL, floorL, floorR, crestR, {600, 230}, {600, 400}, {0, 400}}));
    s.Gravel(QPolygonF({{205, 345}, {395, 345}, {395, 375}, {205, 375}}));
    s.Biosoil(QPolygonF({floorL, floorR, {395, 345}, {205, 345}}));
    s.Water(QPolygonF({{190, 270}, {410, 270}, floorR, floorL}));
    s.Polyline(QPolygonF({{0, 230}, crestL, floorL, floorR, crestR, {600, 230}}), ink::Line, 1.6);
    s.Grass(QPointF(0, 230), crestL);
    s.Grass(crestR, QPointF(600, 230));
    s.Grass(QPointF(215, 270), QPointF(385, 270), 22);
    s.Painter().setPen(QPen(ink::Line, 1.2));
    s.Painter().setBrush(Qt::white);
    s.Painter().drawEllipse(QPointF(300, 362), 7, 7);
    InfiltrationArrows(s, {230, 370}, 380, 14);
}

// Porous pavement over its gravel trench, along the length; the trench is cut into cells
// by check dams when `dams`.
void PaintPorous(Sketch& s, bool dams)
{
    Heading(s, QPointF(260, 4), "Profile Along Pavement");
    const double x0 = 80, x1 = 495, fall = 30;  // the drawn fall of surface and trench
    auto y = [&](double x, double base) { return base + (x - x0) / (x1 - x0) * fall; };
    s.Rain(QPointF(230, 28), 200, 9);
    s.Soil(QPolygonF({{x0 - 10, y(x0 - 10, 40)}, {x1 + 20, y(x1 + 20, 40)}, {x1 + 20, 158}, {x0 - 10, 158}}));
    s.Gravel(QPolygonF({{x0, y(x0, 48)}, {x1, y(x1, 48)}, {x1, y(x1, 88)}, {x0, y(x0, 88)}}));
    s.Shape(QPolygonF({{x0 - 10, y(x0 - 10, 40)},
                       {x1 + 20, y(x1 + 20, 40)},
                       {x1 + 20, y(x1 + 20, 48)},
                       {x0 - 10, y(x0 - 10, 48)}}),
            QColor(120, 124, 130), ink::Line, 1.2);
    s.Text(QPointF(150, y(150, 36)), "Porous Pavement", Qt::AlignHCenter | Qt::AlignBottom, 10);
    const double cellEnd = dams ? 218 : x1;
    if (dams)
        for (double x : {218.0, 357.0})
            s.Shape(QPolygonF({{x - 3, y(x, 48)}, {x + 3, y(x, 48)}, {x + 3, y(x, 88)}, {x - 3, y(x, 88)}}),
                    ink::Concrete, ink::Line, 1.1);
    if (dams)
        s.Text(QPointF(357, y(357, 94)), "Check Dam", Qt::AlignHCenter | Qt::AlignTop, 10, ink::Line, false, true);
    s.Text(QPointF(dams ? 282 : 300, y(dams ? 282 : 300, 68)), "Gravel (Porosity %)", Qt::AlignCenter, 10, ink::Line,
           false, true);
    InfiltrationArrows(s, {140, 420}, y(140, 92), 14);
    s.Text(QPointF(428, y(428, 100)), "Infiltration", Qt::AlignLeft | Qt::AlignVCenter, 10, ink::Water, false, true);
    s.Dimension(QPointF(x0, y(x0, 48)), QPointF(x0, y(x0, 88)), dams ? "Trench Cell\nDepth" : "Trench\nDepth", -10);
    s.Dimension(QPointF(x0, 142), QPointF(cellEnd, 142), dams ? "Trench Cell Length" : "Trench Length", 0);
}

}  // namespace

QSizeF FrameOf(Drawing drawing)
{
    switch (drawing) {
    case Drawing::TrenchSideslope:
    case Drawing::TrenchBeneathDitch:
        return {480, 232};
    case Drawing::ChannelDefinitions:
        return {600, 266};
    case Drawing::FilterStrip:
        return {312, 350};
    case Drawing::Compstrip:
        return {560, 200};
    case Drawing::PondSection:
        return {270, 345};
    case Drawing::BioretentionSection:
        return {270, 355};
    case Drawing::BioretentionBackdrop:
        return {600, 400};
    case Drawing::PorousWithCheckDams:
    case Drawing::PorousWithoutCheckDams:
        return {520, 165};
    }
    return {100, 100};
}

DrawingView::Painting PaintingOf(Drawing drawing)
{
    switch (drawing) {
    case Drawing::TrenchSideslope:
        return PaintTrenchSideslope;
    case Drawing::TrenchBeneathDitch:
        return PaintTrenchBeneathDitch;
    case Drawing::ChannelDefinitions:
        return PaintChannelDefinitions;
    case Drawing::FilterStrip:
        return PaintFilterStrip;
    case Drawing::Compstrip:
        return PaintCompstrip;
    case Drawing::PondSection:
        return PaintPondSection;
    case Drawing::BioretentionSection:
        return PaintBioretentionSection;
    case Drawing::BioretentionBackdrop:
        return PaintBioretentionBackdrop;
    case Drawing::PorousWithCheckDams:
        return [](Sketch& s) { PaintPorous(s, true); };
    case Drawing::PorousWithoutCheckDams:
        return [](Sketch& s) { PaintPorous(s, false); };
    }
    return [](Sketch&) {};
}

DrawingView* NewDrawing(Drawing drawing, const QString& objectName, QWidget* parent)
{
    auto* view = new DrawingView(FrameOf(drawing), PaintingOf(drawing), parent);
    view->setObjectName(objectName);
    // Shown a little larger than drawn, so that the smallest labels match the window's
    // text; the open channel's sketch shares its place with the section graph and keeps
    // the graph's size, its labels being large enough as drawn.
    switch (drawing) {
    case Drawing::ChannelDefinitions:
        break;
    case Drawing::PondSection:
    case Drawing::BioretentionSection:
        view->SetNaturalScale(1.3);
        break;
    default:
        view->SetNaturalScale(1.15);
        break;
    }
    return view;
}

}  // namespace rainmere::editors::ui
