// rainmere_gridgen <source folder> <program folder>
//
// Writes the precipitation grid of Gridload (LIB/Gridload.grd) and the pictures of the
// map viewers (maps/<window>.png) from the generated region database and the synthetic
// geography of data/grid. Each station's own values come from the database: its
// 25-year, 24-hour depth from IndexClimate and its mean annual precipitation from its
// series. Between the stations the grid is the inverse-distance-squared mean of their
// values (Shepard 1968), which passes through every station's own value; cells whose
// centre lies in open water hold no data.
#include "Geography.h"
#include "Gridload.h"

#include "platform/db/Database.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace rainmere;
using namespace rainmere::gridgen;

namespace {

constexpr double DegToRad = 3.14159265358979323846 / 180.0;

struct StationValues {
    LocatedStation where;
    double meanAnnual = 0;  // inches a year
    double p25 = 0;         // inches
};

// Stations stored in units of their own 25-year, 24-hour depth (data/climate/stations.txt).
std::map<long, std::string> StorageOfStations(const fs::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::map<long, std::string> storage;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#' || line.rfind("Database|", 0) == 0)
            continue;
        std::vector<std::string> f;
        std::istringstream s(line);
        for (std::string x; std::getline(s, x, '|');)
            f.push_back(x);
        if (f.size() == 12)
            storage[std::stol(f[1])] = f[11];
    }
    return storage;
}

std::vector<StationValues> ReadStationValues(const Geography& g, const fs::path& regions,
                                             const std::map<long, std::string>& storage)
{
    db::Database database = db::Database::Open(regions, db::Mode::ReadOnly);
    struct Index {
        std::string table;
        double start = 0, end = 0, p25 = 0;
    };
    std::map<long, Index> index;
    for (db::Recordset rs = database.OpenRecordset("IndexClimate"); !rs.Eof(); rs.MoveNext())
        index[rs.Field("STANO").AsLong()] = {rs.Field("TSTableName").AsText(), rs.Field("DateStart").AsDouble(),
                                             rs.Field("DateEnd").AsDouble(), rs.Field("P25yr24hr").AsSingle()};
    std::vector<StationValues> out;
    for (const LocatedStation& s : g.stations) {
        const auto it = index.find(s.stano);
        if (it == index.end())
            throw std::runtime_error("station " + std::to_string(s.stano) + " is not in IndexClimate");
        const Index& i = it->second;
        db::Recordset rs = database.OpenRecordset(i.table);
        const int precip = rs.FieldIndex("Precip");
        double total = 0;
        for (; !rs.Eof(); rs.MoveNext())
            total += rs.Field(precip).AsSingle();
        const auto st = storage.find(s.stano);
        if (st != storage.end() && st->second == "per25yr")
            total *= i.p25;
        const double years = (i.end - i.start) / 365.25;
        out.push_back({s, total / years, i.p25});
    }
    return out;
}

double DistanceSquared(const LatLong& a, const LatLong& b)
{
    const double dy = a.lat - b.lat;
    const double dx = (a.lon - b.lon) * std::cos(0.5 * (a.lat + b.lat) * DegToRad);
    return dx * dx + dy * dy;
}

gridload::PrecipGrid BuildGrid(const Geography& g, const std::vector<StationValues>& stations)
{
    gridload::PrecipGrid grid;
    grid.rows = g.rows;
    grid.cols = g.cols;
    grid.lat0 = g.lat0;
    grid.long0 = g.long0;
    grid.cellDeg = g.cellDeg;
    const std::size_t n = static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.cols);
    grid.meanAnnual.assign(n, 0);
    grid.p25yr24hr.assign(n, 0);
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.cols; ++c) {
            const LatLong centre{g.lat0 + (r + 0.5) * g.cellDeg, g.long0 + (c + 0.5) * g.cellDeg};
            bool water = false;
            for (const Area& a : g.areas)
                water = water || (a.kind == "water" && Inside(a.outline, centre));
            const std::size_t i = grid.Index(r, c);
            if (water) {
                grid.meanAnnual[i] = grid.p25yr24hr[i] = std::nanf("");
                continue;
            }
            double w = 0, map = 0, p25 = 0;
            for (const StationValues& s : stations) {
                const double d2 = std::max(DistanceSquared(centre, s.where.at), 1e-12);
                w += 1 / d2;
                map += s.meanAnnual / d2;
                p25 += s.p25 / d2;
            }
            grid.meanAnnual[i] = static_cast<float>(map / w);
            grid.p25yr24hr[i] = static_cast<float>(p25 / w);
        }
    }
    return grid;
}

// ---- Pictures ------------------------------------------------------------------------

QColor Ramp(double t)
{
    // Pale green over yellow-green and teal to deep blue: wetter is darker.
    static const QColor stops[] = {QColor(236, 246, 214), QColor(187, 226, 170), QColor(112, 192, 170),
                                   QColor(55, 140, 180), QColor(26, 76, 145)};
    t = std::clamp(t, 0.0, 1.0) * 4.0;
    const int k = std::min(3, static_cast<int>(t));
    const double f = t - k;
    const QColor a = stops[k], b = stops[k + 1];
    return QColor::fromRgbF(static_cast<float>(a.redF() + f * (b.redF() - a.redF())),
                            static_cast<float>(a.greenF() + f * (b.greenF() - a.greenF())),
                            static_cast<float>(a.blueF() + f * (b.blueF() - a.blueF())));
}

QColor RegionColour(int i)
{
    static const QColor colours[] = {QColor(246, 222, 160), QColor(190, 222, 170), QColor(170, 200, 232),
                                     QColor(226, 226, 226)};
    return colours[i % 4];
}

struct Frame {
    const MapLayout& mapLayout;
    QRect plot;
    QPointF At(const LatLong& p) const
    {
        return {plot.left() + (mapLayout.west - p.lon) / (mapLayout.west - mapLayout.east) * plot.width(),
                plot.top() + (mapLayout.north - p.lat) / (mapLayout.north - mapLayout.south) * plot.height()};
    }
    LatLong Of(double x, double y) const
    {
        return {mapLayout.north - (y - plot.top()) / plot.height() * (mapLayout.north - mapLayout.south),
                mapLayout.west - (x - plot.left()) / plot.width() * (mapLayout.west - mapLayout.east)};
    }
};

QPolygonF Outline(const Frame& f, const Area& a)
{
    QPolygonF poly;
    for (const LatLong& p : a.outline)
        poly << f.At(p);
    return poly;
}

QPointF Centroid(const QPolygonF& poly)
{
    QPointF c;
    for (const QPointF& p : poly)
        c += p;
    return c / static_cast<double>(poly.size());
}

void DrawMap(const MapLayout& mapLayout, const Geography& g, const gridload::PrecipGrid& grid,
             const std::vector<StationValues>& stations, const fs::path& out)
{
    const bool small = mapLayout.widthPx < 400;
    const int left = small ? 8 : 58, right = small ? 8 : 92, top = small ? 8 : 34, bottom = small ? 84 : 34;
    const double midLat = 0.5 * (mapLayout.north + mapLayout.south);
    const int plotW = mapLayout.widthPx - left - right;
    const int plotH = static_cast<int>(std::lround(plotW * (mapLayout.north - mapLayout.south) /
                                                   ((mapLayout.west - mapLayout.east) * std::cos(midLat * DegToRad))));
    QImage image(mapLayout.widthPx, plotH + top + bottom, QImage::Format_RGB32);
    image.fill(QColor(252, 252, 248));
    const Frame f{mapLayout, QRect(left, top, plotW, plotH)};
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Shaded values (or the regions' own colours), water hatched.
    const std::int32_t option = mapLayout.field == "MAP" ? gridload::OptionMeanAnnual : gridload::Option25yr24hr;
    // The values under every pixel, then classes of a round step that give the map's own
    // range eight to fourteen shades.
    std::vector<float> values(static_cast<std::size_t>(plotW) * static_cast<std::size_t>(plotH), std::nanf(""));
    double lo = 1e30, hi = -1e30;
    if (mapLayout.field != "REGIONS") {
        for (int y = 0; y < plotH; ++y) {
            for (int x = 0; x < plotW; ++x) {
                const LatLong at = f.Of(left + x + 0.5, top + y + 0.5);
                const gridload::Lookup l = gridload::LookupPrecip(grid, option, at.lat, at.lon);
                if (l.code != gridload::GridOk)
                    continue;
                values[static_cast<std::size_t>(y) * static_cast<std::size_t>(plotW) + static_cast<std::size_t>(x)] =
                    l.value;
                lo = std::min(lo, static_cast<double>(l.value));
                hi = std::max(hi, static_cast<double>(l.value));
            }
        }
    }
    double step = 5.0;
    for (double candidate : {5.0, 2.0, 1.0, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01})
        if ((hi - lo) / candidate <= 14)
            step = candidate;
    lo = std::floor(lo / step) * step;
    hi = std::ceil(hi / step) * step;
    if (hi <= lo)
        hi = lo + step;
    const int classes = static_cast<int>(std::lround((hi - lo) / step));
    auto shadeOf = [&](double v) { return Ramp(classes > 1 ? (v - lo) / (hi - lo - step) : 0.5); };
    const char* classFormat = step >= 1 ? "%.0f-%.0f" : step >= 0.1 ? "%.1f-%.1f" : "%.2f-%.2f";
    if (mapLayout.field == "REGIONS") {
        int k = 0;
        for (const Area& a : g.areas) {
            if (a.kind != "region" && a.kind != "outside")
                continue;
            p.setPen(Qt::NoPen);
            p.setBrush(RegionColour(k++));
            p.drawPolygon(Outline(f, a));
        }
    } else {
        QImage shade(plotW, plotH, QImage::Format_RGB32);
        for (int y = 0; y < plotH; ++y) {
            for (int x = 0; x < plotW; ++x) {
                const float v =
                    values[static_cast<std::size_t>(y) * static_cast<std::size_t>(plotW) + static_cast<std::size_t>(x)];
                if (std::isnan(v)) {
                    shade.setPixelColor(x, y, ((x + y) % 6 < 2) ? QColor(150, 190, 225) : QColor(205, 226, 244));
                    continue;
                }
                shade.setPixelColor(x, y, shadeOf(std::floor(v / step) * step));  // banded like a contour map
            }
        }
        p.drawImage(left, top, shade);
    }

    // Outlines and names.
    p.setClipRect(f.plot);
    QFont font("DejaVu Sans");
    font.setPixelSize(small ? 10 : 12);
    p.setFont(font);
    for (const Area& a : g.areas) {
        const QPolygonF poly = Outline(f, a);
        const bool county = a.kind == "county";
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(a.kind == "water" ? QColor(40, 90, 150) : QColor(60, 40, 30), county ? 2.2 : 1.4,
                      a.kind == "outside" ? Qt::DashLine : Qt::SolidLine));
        p.drawPolygon(poly);
        if ((a.kind == "outside" && mapLayout.field == "MAP") || (small && a.kind != "region"))
            continue;
        // County names sit above the centre, clear of the station inside.
        const QPointF c = Centroid(poly) + QPointF(0, county ? -18 : 0);
        if (!f.plot.contains(c.toPoint()))
            continue;
        const QString label = small && a.kind == "region" ? QString::fromStdString(a.label.substr(0, 1))
                                                          : QString::fromStdString(a.label);
        QFont lf = font;
        lf.setBold(a.kind != "water");
        lf.setItalic(a.kind == "water");
        p.setFont(lf);
        const QRectF box(c.x() - 90, c.y() - 10, 180, 20);
        p.setPen(QColor(250, 250, 245));
        p.drawText(box.translated(1, 1), Qt::AlignCenter, label);
        p.setPen(a.kind == "water" ? QColor(30, 70, 130) : QColor(40, 25, 15));
        p.drawText(box, Qt::AlignCenter, label);
        p.setFont(font);
    }
    if (!small) {
        for (const StationValues& s : stations) {
            const QPointF c = f.At(s.where.at);
            if (!f.plot.contains(c.toPoint()))
                continue;
            QPolygonF tri;
            tri << c + QPointF(0, -6) << c + QPointF(5, 4) << c + QPointF(-5, 4);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(200, 40, 40));
            p.drawPolygon(tri);
            p.setPen(Qt::black);
            p.drawText(c + QPointF(8, 4), QString::fromStdString(s.where.label));
        }
    }
    p.setClipping(false);
    if (small) {
        // The key of the region numbers below the picture.
        int y = top + plotH + 14;
        int k = 0;
        for (const Area& a : g.areas) {
            if (a.kind != "region" && a.kind != "outside")
                continue;
            p.setPen(QPen(Qt::black, 0.5));
            p.setBrush(RegionColour(k++));
            p.drawRect(QRectF(left, y - 9, 12, 12));
            p.setPen(Qt::black);
            p.drawText(QPointF(left + 18, y + 1), QString::fromStdString(a.label));
            y += 16;
        }
    }

    // The frame with its coordinates.
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f.plot);
    if (!small) {
        const double span = std::max(mapLayout.north - mapLayout.south, mapLayout.west - mapLayout.east);
        const double tick = span > 5 ? 1.0 : span > 2.5 ? 0.5 : (span > 1.0 ? 0.25 : 0.1);
        const char* latFormat = tick >= 0.5 ? "%.1f\u00b0N" : "%.2f\u00b0N";
        const char* longFormat = tick >= 0.5 ? "%.1f\u00b0W" : "%.2f\u00b0W";
        QFont tf = font;
        tf.setPixelSize(10);
        p.setFont(tf);
        for (double lat = std::ceil(mapLayout.south / tick - 1e-9) * tick; lat <= mapLayout.north + 1e-9; lat += tick) {
            const double y = f.At({lat, mapLayout.west}).y();
            p.drawLine(QPointF(left - 4, y), QPointF(left, y));
            p.drawLine(QPointF(left + plotW, y), QPointF(left + plotW + 4, y));
            p.drawText(QRectF(0, y - 7, left - 6, 14), Qt::AlignRight | Qt::AlignVCenter,
                       QString::asprintf(latFormat, lat));
        }
        for (double lon = std::ceil(mapLayout.east / tick - 1e-9) * tick; lon <= mapLayout.west + 1e-9; lon += tick) {
            const double x = f.At({mapLayout.south, lon}).x();
            p.drawLine(QPointF(x, top + plotH), QPointF(x, top + plotH + 4));
            p.drawLine(QPointF(x, top - 4), QPointF(x, top));
            p.drawText(QRectF(x - 30, top + plotH + 5, 60, 14), Qt::AlignCenter, QString::asprintf(longFormat, lon));
        }
        // Title.
        QFont title = font;
        title.setPixelSize(13);
        title.setBold(true);
        p.setFont(title);
        p.drawText(QRect(left, 4, plotW, top - 10), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(mapLayout.title));

        // North arrow, top right inside the frame.
        const QPointF n(left + plotW - 24, top + 34);
        QPolygonF arrow;
        arrow << n + QPointF(0, -20) << n + QPointF(8, 8) << n + QPointF(0, 2) << n + QPointF(-8, 8);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(30, 30, 30));
        p.drawPolygon(arrow);
        p.setFont(title);
        p.drawText(QRectF(n.x() - 10, n.y() + 8, 20, 16), Qt::AlignCenter, "N");

        // Distance scale: 1 degree of latitude is 69.1 miles.
        const double pxPerMile = plotH / ((mapLayout.north - mapLayout.south) * 69.1);
        int miles = 5;
        for (int m : {5, 10, 20, 25, 50, 100})
            if (m * pxPerMile <= plotW / 4.0)
                miles = m;
        const QPointF s0(left + 12, top + plotH - 18);
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(s0, QSizeF(miles * pxPerMile, 6)));
        p.setBrush(Qt::black);
        p.drawRect(QRectF(s0, QSizeF(miles * pxPerMile / 2, 6)));
        p.setFont(tf);
        p.drawText(s0 + QPointF(0, -4), QString("0"));
        p.drawText(s0 + QPointF(miles * pxPerMile - 8, -4), QString("%1 mi").arg(miles));

        // The scale of the shading.
        if (mapLayout.field != "REGIONS") {
            const double boxH = std::min(18.0, (plotH - 40.0) / std::max(1, classes));
            const double x0 = left + plotW + 12;
            p.drawText(QRectF(x0, top, right - 14, 14), Qt::AlignLeft, "inches");
            for (int k = 0; k < classes; ++k) {
                const double v = hi - (k + 1) * step;
                const QRectF box(x0, top + 18 + k * boxH, 16, boxH);
                p.setPen(QPen(Qt::black, 0.5));
                p.setBrush(shadeOf(v));
                p.drawRect(box);
                p.setPen(Qt::black);
                p.drawText(QRectF(x0 + 20, box.top(), right - 32, boxH), Qt::AlignLeft | Qt::AlignVCenter,
                           QString::asprintf(classFormat, v, v + step));
            }
            const double y = top + 24 + classes * boxH;
            p.setBrush(QColor(205, 226, 244));
            p.drawRect(QRectF(x0, y, 16, 12));
            p.drawText(QRectF(x0 + 20, y - 2, right - 24, 16), Qt::AlignLeft | Qt::AlignVCenter, "no data");
        }
    }
    p.end();
    const fs::path temp = out.string() + ".tmp.png";
    if (!image.save(QString::fromStdString(temp.string()), "PNG"))
        throw std::runtime_error("cannot write " + temp.string());
    fs::rename(temp, out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <program folder>\n", argv[0]);
        return 2;
    }
    // Fonts for the pictures without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto t0 = std::chrono::steady_clock::now();
    try {
        const fs::path src = argv[1];
        const fs::path out = argv[2];
        const Geography g = ReadGeography(src / "grid" / "geography.txt");
        const std::vector<StationValues> stations =
            ReadStationValues(g, out / "ZunRegions.mdb", StorageOfStations(src / "climate" / "stations.txt"));
        for (const StationValues& s : stations)
            std::printf("  station %5ld  %6.2f N %6.2f W  mean annual %6.2f in  25-yr 24-hr %5.2f in\n", s.where.stano,
                        s.where.at.lat, s.where.at.lon, s.meanAnnual, s.p25);
        const gridload::PrecipGrid grid = BuildGrid(g, stations);
        fs::create_directories(out / "LIB");
        const fs::path gridFile = out / "LIB" / gridload::GridFileName;
        gridload::WriteGridFile(grid, gridFile.string() + ".tmp");
        fs::rename(gridFile.string() + ".tmp", gridFile);
        fs::create_directories(out / "maps");
        for (const MapLayout& m : g.maps)
            DrawMap(m, g, grid, stations, out / "maps" / (m.window + ".png"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rainmere_gridgen: %s\n", e.what());
        return 1;
    }
    std::printf("precipitation grid and maps written in %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    return 0;
}
