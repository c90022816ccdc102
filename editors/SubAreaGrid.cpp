#include "editors/SubAreaGrid.h"

#include "editors/LandSegmentCounts.h"
#include "editors/LandSegmentText.h"

#include <algorithm>
#include <cmath>

namespace rainmere::editors {

SubAreaGrid::SubAreaGrid() : CellGrid(4, {"Cover/Soil Type", "   Area (ac)"})
{
    SetNames(PlaceholderNames());
    for (int r = 1; r < Rows(); ++r)
        Store(r, 0.0f);
}

void SubAreaGrid::Store(int row, float area)
{
    SetValue(row, 1, area);
    typedAbove0_.resize(static_cast<std::size_t>(Rows()));
    typedAbove0_[static_cast<std::size_t>(row)] = 0;
}

void SubAreaGrid::ValueChanged(int row, int col, std::optional<float> typed)
{
    typedAbove0_.resize(static_cast<std::size_t>(Rows()));
    typedAbove0_[static_cast<std::size_t>(row)] = col == 1 && typed && *typed > 0.0f;
}

void SubAreaGrid::SetLUNames(int16_t NoPerlnds, std::span<const std::string> PerlndName, int16_t NoImplnds,
                             std::span<const std::string> ImplndName)
{
    SetNames(LandSegmentNames(NoPerlnds, PerlndName, NoImplnds, ImplndName));
    noPerlnds_ = NoPerlnds;
    noImplnds_ = NoImplnds;
    for (int r = 1; r < Rows(); ++r)
        Store(r, 0.0f);
}

void SubAreaGrid::SetArea(std::span<const float> PervArea, std::span<const float> ImpervArea)
{
    RequireEntries(noPerlnds_, PervArea.size(), noImplnds_, ImpervArea.size());
    for (int i = 0; i < noPerlnds_; ++i)
        Store(i + 1, PervArea[i]);
    for (int j = 0; j < noImplnds_; ++j)
        Store(noPerlnds_ + j + 1, ImpervArea[j]);
    if (Rows() > 1)
        SetCurrent(Rows() - 1, 1);
}

void SubAreaGrid::GetArea(std::span<float> PervArea, std::span<float> ImpervArea) const
{
    RequireEntries(noPerlnds_, PervArea.size(), noImplnds_, ImpervArea.size());
    for (int i = 0; i < noPerlnds_; ++i)
        PervArea[i] = *Value(i + 1, 1);
    for (int j = 0; j < noImplnds_; ++j)
        ImpervArea[j] = *Value(noPerlnds_ + j + 1, 1);
}

std::string SubAreaGrid::CopyData() const
{
    std::vector<std::vector<std::string>> rows;
    const int r0 = std::min(Row(), RowSel()), r1 = std::max(Row(), RowSel());
    const int c0 = std::min(Col(), ColSel()), c1 = std::max(Col(), ColSel());
    for (int r = r0; r <= r1; ++r) {
        if (RowHidden(r))
            continue;
        std::vector<std::string>& row = rows.emplace_back();
        for (int c = c0; c <= c1; ++c)
            row.push_back(Text(r, c));
    }
    return CopyText(rows);
}

void SubAreaGrid::PasteData(std::string_view Text)
{
    if (Rows() < 2 || RowHidden(Row()))
        return;
    int r = Row();
    int last = 0;
    for (const std::vector<std::string>& fields : PasteRows(Text)) {
        if (r == 0)
            break;
        // The first field of a line goes to the area column when the paste starts there.
        if (Col() == 1 && !fields.empty()) {
            // A pasted area is kept as its cell shows it.
            const float pasted = LeadingNumber(fields[0]);
            Store(r, std::isfinite(pasted) ? TypedValue(FormatFixed(pasted, Decimals())) : pasted);
            last = r;
        }
        const int next = RowBelow(r, false);
        r = next == r ? 0 : next;
    }
    if (last > 0)
        SetCurrent(last, 1);
}

void SubAreaGrid::HideZeroRows(bool Hide)
{
    for (int r = 1; r < Rows(); ++r)
        SetRowHidden(r, Hide && *Value(r, 1) == 0.0f);
    if (RowHidden(Row()))
        for (int r = 1; r < Rows(); ++r)
            if (!RowHidden(r)) {
                SetCurrent(r, 1);
                break;
            }
}

float SubAreaGrid::Total() const
{
    float total = 0.0f;
    for (int r = 1; r < Rows(); ++r)
        total = total + *Value(r, 1);
    return total;
}

std::string SubAreaGrid::TotalText() const
{
    return FormatFixed(Total(), 4);
}

bool SubAreaGrid::Bold(int row, int col) const
{
    return col == 1 && (*Value(row, 1) > 0.0f || typedAbove0_.at(static_cast<std::size_t>(row)) != 0);
}

}  // namespace rainmere::editors
