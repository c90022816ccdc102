#pragma once
// The land-use area grid `SubArea`: the area in acres of every land-segment type of a
// subbasin, pervious types in rows 1..NoPerlnds, impervious types after them, one
// value column "   Area (ac)" in the format "0.0000". A value above zero shows bold.
// The user edits in place (CellGrid), copies and pastes blocks of values as
// tab-separated text, hides the rows whose area is zero and reads the total.

#include "editors/CellGrid.h"

#include <cstdint>
#include <span>
#include <string>

namespace rainmere::editors {

class SubAreaGrid : public CellGrid {
public:
    SubAreaGrid();

    int16_t NoPerlnds() const { return noPerlnds_; }
    int16_t NoImplnds() const { return noImplnds_; }

    // Lays out the rows of these types (names from element [0]); every area 0. Counts
    // outside 0..100 and 0..50, or more names wanted than given, are refused
    // (std::invalid_argument).
    void SetLUNames(int16_t NoPerlnds, std::span<const std::string> PerlndName, int16_t NoImplnds,
                    std::span<const std::string> ImplndName);
    // The areas of the types laid out (element [k - 1] is type k); the current cell
    // becomes the last data row.
    void SetArea(std::span<const float> PervArea, std::span<const float> ImpervArea);
    void GetArea(std::span<float> PervArea, std::span<float> ImpervArea) const;

    // The selected block as text: the rows between the current cell and the selection's
    // far corner, in either direction, hidden rows left out; cells as shown.
    std::string CopyData() const;
    // The numbers at the start of the text's fields into the area column: row by row
    // from the current row downward over the visible rows, the first field of each line;
    // further fields and lines beyond the last row are dropped. The current cell becomes
    // the last cell written.
    void PasteData(std::string_view Text);
    // Hides the rows whose area is 0, or shows every row again.
    void HideZeroRows(bool Hide);

    // The sum of the areas in row order, in single precision (hidden rows count).
    float Total() const;
    std::string TotalText() const;
    bool Bold(int row, int col) const override;
    bool ImperviousRow(int row) const override { return row > noPerlnds_ && row < Rows(); }

protected:
    // A typed area is marked by the number typed: 0.00001 is kept as 0.0000 but bold.
    void ValueChanged(int row, int col, std::optional<float> typed) override;

private:
    void Store(int row, float area);

    std::vector<char> typedAbove0_;  // by row: the cell holds a typed area above 0
    int16_t noPerlnds_ = 0;
    int16_t noImplnds_ = 0;
};

}  // namespace rainmere::editors
