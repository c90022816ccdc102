#include "editors/HSPFParmsGrid.h"

#include "editors/LandSegmentCounts.h"

#include <array>

namespace rainmere::editors {

namespace {
using PerlndArray = std::array<float, MaxPerlnds> PerlndValues::*;
using ImplndArray = std::array<float, MaxImplnds> ImplndValues::*;

// Grid columns 1..17 of the pervious rows.
constexpr std::array<PerlndArray, 17> kPerlndColumns = {
    &PerlndValues::LZSN,   &PerlndValues::INFILT, &PerlndValues::LSUR,   &PerlndValues::SLSUR,  &PerlndValues::KVARY,
    &PerlndValues::AGWRC,  &PerlndValues::INFEXP, &PerlndValues::INFILD, &PerlndValues::BASETP, &PerlndValues::DEEPFR,
    &PerlndValues::AGWETP, &PerlndValues::CEPSC,  &PerlndValues::UZSN,   &PerlndValues::NSUR,   &PerlndValues::INTFW,
    &PerlndValues::IRC,    &PerlndValues::LZETP};

struct ImplndColumn {
    int col;
    ImplndArray values;
};
constexpr std::array<ImplndColumn, 4> kImplndColumns = {
    {{3, &ImplndValues::LSURi}, {4, &ImplndValues::SLSURi}, {14, &ImplndValues::NSURi}, {18, &ImplndValues::RETSC}}};
constexpr int kRetscColumn = 18;
}  // namespace

bool HSPFDefault(std::span<const ValueAndDefault> cells)
{
    for (const ValueAndDefault& c : cells)
        if (!(c.value == c.defaultValue))
            return false;
    return true;
}

HSPFParmsGrid::HSPFParmsGrid()
    : CellGrid(3, {"Cover/Soil Type", "LZSN (in)", "Infilt (in/hr)", "LSUR (ft)", "SLSUR", "KVARY", "AGWRC (in/dy)",
                   "INFEXP", "INFILD", "BASETP", "DEEPFR", "AGWETP", "CEPSC (in)", "UZSN (in)", "NSUR", "INTFW",
                   "IRC (in/dy)", "LZETP", "RETSC (in)"})
{
    SetNames(PlaceholderNames());
    defaults_.assign(static_cast<size_t>(Rows() - 1) * static_cast<size_t>(Cols() - 1), std::nullopt);
}

bool HSPFParmsGrid::TakesValue(int row, int col) const
{
    if (row < 1 || row >= Rows() || col < 1 || col >= Cols())
        return false;
    if (!ImperviousRow(row))
        return col != kRetscColumn;
    for (const ImplndColumn& c : kImplndColumns)
        if (c.col == col)
            return true;
    return false;
}

void HSPFParmsGrid::SetLUNames(int16_t NoPerlnds, std::span<const std::string> PerlndName, int16_t NoImplnds,
                               std::span<const std::string> ImplndName)
{
    SetNames(LandSegmentNames(NoPerlnds, PerlndName, NoImplnds, ImplndName));
    noPerlnds_ = NoPerlnds;
    noImplnds_ = NoImplnds;
    defaults_.assign(static_cast<size_t>(Rows() - 1) * static_cast<size_t>(Cols() - 1), std::nullopt);
}

std::optional<float> HSPFParmsGrid::Default(int row, int col) const
{
    return defaults_.at(static_cast<size_t>((row - 1) * (Cols() - 1) + col - 1));
}

void HSPFParmsGrid::SetParmsDefault(const PerlndValues& perlnd, const ImplndValues& implnd)
{
    auto at = [this](int row, int col) -> std::optional<float>& {
        return defaults_.at(static_cast<size_t>((row - 1) * (Cols() - 1) + col - 1));
    };
    for (int i = 1; i <= noPerlnds_; ++i)
        for (int c = 1; c <= 17; ++c)
            at(i, c) = (perlnd.*kPerlndColumns[c - 1])[i - 1];
    for (int j = 1; j <= noImplnds_; ++j)
        for (const ImplndColumn& c : kImplndColumns)
            at(noPerlnds_ + j, c.col) = (implnd.*c.values)[j - 1];
}

void HSPFParmsGrid::SetParms(const PerlndValues& perlnd, const ImplndValues& implnd)
{
    for (int i = 1; i <= noPerlnds_; ++i)
        for (int c = 1; c <= 17; ++c)
            SetValue(i, c, (perlnd.*kPerlndColumns[c - 1])[i - 1]);
    for (int j = 1; j <= noImplnds_; ++j)
        for (const ImplndColumn& c : kImplndColumns)
            SetValue(noPerlnds_ + j, c.col, (implnd.*c.values)[j - 1]);
    if (Rows() > 1)
        SetCurrent(1, 1);
}

bool HSPFParmsGrid::GetParms(PerlndValues& perlnd, ImplndValues& implnd) const
{
    std::vector<ValueAndDefault> cells;
    auto value = [&](int row, int col) {
        const float v = Value(row, col).value_or(0.0f);
        cells.push_back({v, Default(row, col).value_or(0.0f)});
        return v;
    };
    for (int i = 1; i <= noPerlnds_; ++i)
        for (int c = 1; c <= 17; ++c)
            (perlnd.*kPerlndColumns[c - 1])[i - 1] = value(i, c);
    for (int j = 1; j <= noImplnds_; ++j)
        for (const ImplndColumn& c : kImplndColumns)
            (implnd.*c.values)[j - 1] = value(noPerlnds_ + j, c.col);
    return HSPFDefault(cells);
}

void HSPFParmsGrid::SetCelltoDefault()
{
    if (Rows() < 2 || !TakesValue(Row(), Col()))
        return;
    if (EditorOpen())
        EditorKeyDown(GridKey::Escape);
    if (const std::optional<float> d = Default(Row(), Col()))
        SetValue(Row(), Col(), *d);
}

bool HSPFParmsGrid::Red(int row, int col) const
{
    const std::optional<float> v = Value(row, col);
    const std::optional<float> d = Default(row, col);
    return v && d && !(*v == *d);
}

}  // namespace rainmere::editors
