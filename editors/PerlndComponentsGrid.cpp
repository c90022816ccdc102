#include "editors/PerlndComponentsGrid.h"

#include "editors/LandSegmentCounts.h"

namespace rainmere::editors {

SwitchShown ShowSwitch(float value)
{
    if (value == 1.0f)
        return SwitchShown::On;
    if (value == 0.0f)
        return SwitchShown::Off;
    return SwitchShown::Other;
}

std::string SwitchSymbol(SwitchShown shown)
{
    switch (shown) {
    case SwitchShown::On:
        return "\xc3\xbe";  // þ
    case SwitchShown::Off:
        return "q";
    default:
        return {};
    }
}

float ToggledSwitch(float value)
{
    return value == 0.0f ? 1.0f : 0.0f;
}

PerlndComponentsGrid::PerlndComponentsGrid()
{
    names_ = PlaceholderNames();
    switches_.assign(names_.size(), {});
}

const std::string& PerlndComponentsGrid::Header(int col) const
{
    static const std::array<std::string, Cols> headers = {"Cover/Soil Type", "Surface", "Interflow", "Groundwater"};
    return headers.at(col);
}

void PerlndComponentsGrid::SetLUNames(int16_t NoPerlnds, std::span<const std::string> PerlndName, int16_t NoImplnds,
                                      std::span<const std::string> ImplndName)
{
    names_ = LandSegmentNames(NoPerlnds, PerlndName, NoImplnds, ImplndName);
    noPerlnds_ = NoPerlnds;
    noImplnds_ = NoImplnds;
    switches_.assign(names_.size(), {});
}

void PerlndComponentsGrid::SetComponents(std::span<const PerlndComponentRow> PerlndComponents,
                                         std::span<const float> ImplndComponents)
{
    RequireEntries(noPerlnds_, PerlndComponents.size(), noImplnds_, ImplndComponents.size());
    for (int i = 0; i < noPerlnds_; ++i)
        for (int c = 0; c < 3; ++c)
            switches_[i][c] = PerlndComponents[i][c];
    for (int j = 0; j < noImplnds_; ++j)
        switches_[noPerlnds_ + j] = {ImplndComponents[j], std::nullopt, std::nullopt};
}

void PerlndComponentsGrid::GetComponents(std::span<PerlndComponentRow> PerlndComponents,
                                         std::span<float> ImplndComponents) const
{
    RequireEntries(noPerlnds_, PerlndComponents.size(), noImplnds_, ImplndComponents.size());
    // A cell that never received a switch writes what it shows: off.
    for (int i = 0; i < noPerlnds_; ++i)
        for (int c = 0; c < 3; ++c)
            PerlndComponents[i][c] = switches_[i][c].value_or(0.0f);
    for (int j = 0; j < noImplnds_; ++j)
        ImplndComponents[j] = switches_[noPerlnds_ + j][0].value_or(0.0f);
}

std::optional<float> PerlndComponentsGrid::Switch(int row, int col) const
{
    if (row < 1 || row >= Rows() || col < 1 || col >= Cols)
        return std::nullopt;
    return switches_[row - 1][col - 1];
}

void PerlndComponentsGrid::Click(int row, int col)
{
    if (row < 1 || row >= Rows() || col < 1 || col >= Cols)
        return;
    if (ImperviousRow(row) && col != 1)
        return;
    std::optional<float>& s = switches_[row - 1][col - 1];
    s = s ? ToggledSwitch(*s) : 0.0f;  // an empty cell turns off
}

}  // namespace rainmere::editors
