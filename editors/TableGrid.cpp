#include "editors/TableGrid.h"

#include "editors/EditorText.h"

#include <algorithm>

namespace rainmere::editors {

const TableLayout& RouteTableSpec()
{
    // Row 1 is the table's bottom: storage and discharge typed there become zero; a
    // pasted row 1 keeps only its stage (and infiltration), its area zero as well.
    static const TableLayout tableLayout{
        "RouteTable",
        100,
        {"Row", "Elev (ft)", "Area (ac)", "Vol (ac-ft)", "Disch (cfs)", "Infilt (cfs)"},
        {"0.00", "0.000", "0.0000", "0.000", "0.0000"},
        {"0.00", "0.000", "0.0000", "0.000", "0.0000"},
        {"0.00", "0.000", "0.0000", "0.000", "0.0000"},
        {},
        nullptr,
        false,
        true,
        false,
        true,
        false,
        {3, 4},
        {2, 3, 4},
        true,
        true,
    };
    return tableLayout;
}

const TableLayout& BWTableSpec()
{
    static const TableLayout tableLayout{
        "BWTable",
        50,
        {"Row", "Elev (ft)", "Disch (cfs)"},
        {"0.00", "0.000"},
        {"0.00", "0.000"},
        {nullptr, nullptr},
        {},
        "Elevation Discharge Values for Low Orifice Values Must be Increasing",
        false,
        false,
        true,
        false,
        false,
        {},
        {},
        false,
        false,
    };
    return tableLayout;
}

const TableLayout& UserVolumeSpec()
{
    static const TableLayout tableLayout{
        "UserVolume",
        100,
        {"Row", "Elev (ft)", "Surf Area (sf)", "Volume (cu-ft)"},
        {"0.00", "0.0", "0.0"},
        {"0.00", "0.0", "0.00"},
        {"0.00", "0.0", "0.00"},
        {2, 3},
        "Elevation-Surface Area-Volume Values Must be Increasing",
        true,
        true,
        false,
        false,
        false,
        {3},
        {3},
        false,
        true,
    };
    return tableLayout;
}

const TableLayout& SplitterSpec()
{
    static const TableLayout tableLayout{
        "Splitter",
        100,
        {"Row", "Inflow (cfs)", "Outflow 1 (cfs)", "Outflow 2 (cfs)"},
        {"0.000", "0.000", "0.000"},
        {"0.000", "0.000", "0.000"},
        {"0.00", "0.00", "0.00"},
        {2, 3},
        nullptr,
        false,
        false,
        true,
        false,
        true,
        {1, 2, 3},
        {1, 2, 3},
        false,
        true,
    };
    return tableLayout;
}

TableGrid::TableGrid(const TableLayout& tableLayout)
    : layout_(&tableLayout), cells_(static_cast<std::size_t>(tableLayout.rows) * tableLayout.typeFormats.size())
{
    for (int c = 1; c <= Columns(); ++c) {
        if (const char* text = tableLayout.initialRow1[static_cast<std::size_t>(c - 1)])
            At(1, c) = Cell{true, 0.0f, text};
    }
}

bool TableGrid::Lists(const std::vector<int>& columns, int column)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

float TableGrid::Number(int row, int column) const
{
    const Cell& cell = At(row, column);
    return cell.filled ? cell.value : 0.0f;
}

void TableGrid::Store(int row, int column, float value, const char* format)
{
    At(row, column) = Cell{true, value, FormatPattern(value, format)};
}

void TableGrid::Set(int32_t& nRows, std::span<const std::span<const float>> columns)
{
    nRows = std::clamp<int32_t>(nRows, 0, Rows());
    for (int c = 1; c <= Columns() && c <= static_cast<int>(columns.size()); ++c) {
        const std::span<const float> column = columns[static_cast<std::size_t>(c - 1)];
        const int n = std::min<int>(nRows, static_cast<int>(column.size()));
        for (int r = 1; r <= n; ++r)
            Store(r, c, column[static_cast<std::size_t>(r - 1)], layout_->setFormats[static_cast<std::size_t>(c - 1)]);
    }
}

int32_t TableGrid::RowCount() const
{
    int32_t last = 0;
    for (int r = 1; r <= Rows(); ++r) {
        if (Filled(r, 1))
            last = r;
    }
    return layout_->countsRow1Always ? std::max<int32_t>(last, 1) : last;
}

int32_t TableGrid::Get(std::span<const std::span<float>> columns) const
{
    const int32_t count = RowCount();
    for (int c = 1; c <= Columns() && c <= static_cast<int>(columns.size()); ++c) {
        const std::span<float> column = columns[static_cast<std::size_t>(c - 1)];
        const int n = std::min<int>(count, static_cast<int>(column.size()));
        for (int r = 1; r <= n; ++r)
            column[static_cast<std::size_t>(r - 1)] = Number(r, c);
    }
    return count;
}

void TableGrid::Commit(int row, int column, std::string_view editorText)
{
    if (!Inside(row, column))
        return;
    // A typed value is kept as the cell shows it.
    const float v = AsShown(SingleValue(editorText), TypeFormat(column));
    // It is compared with the cell above as the user sees it: a value set with more
    // decimals than its cell shows (0.0004 showing 0.000) does not refuse what it shows.
    const bool aboveEmpty = row > 1 && !Filled(row - 1, column);
    const float above = row > 1 ? SingleValue(Text(row - 1, column)) : 0.0f;
    if (aboveEmpty || v < above)
        Empty(row, column);
    else
        Store(row, column, v, TypeFormat(column));
    if (row == 1 && Lists(layout_->row1TypedZero, column) && (layout_->row1TypedWhenNonZero ? v != 0.0f : v > 0.0f))
        Zero(row, column);
}

void TableGrid::Delete(int row, int column, int otherRow, int otherColumn)
{
    otherRow = std::min(otherRow, Rows());
    otherColumn = std::min(otherColumn, Columns());
    for (int r = otherRow; r >= row && r >= 1; --r) {
        for (int c = std::max(column, 1); c <= otherColumn; ++c) {
            if (r == Rows())
                Empty(r, c);
            else if (r == 1 && layout_->row1DeleteToZero)
                Zero(r, c);
            else if (!Filled(r + 1, c))
                Empty(r, c);
            else
                Zero(r, c);
        }
    }
}

std::string TableGrid::Copy(int row, int column, int otherRow, int otherColumn) const
{
    std::string text;
    otherRow = std::min(otherRow, Rows());
    otherColumn = std::min(otherColumn, Columns());
    for (int r = std::max(row, 1); r <= otherRow; ++r) {
        if (r > row)
            text += "\r\n";
        for (int c = std::max(column, 1); c <= otherColumn; ++c) {
            if (c > column)
                text += '\t';
            text += Text(r, c);
        }
    }
    return text + "\r\n";
}

void TableGrid::Paste(std::string_view text, int row, int column)
{
    auto store = [this](std::string_view field, int r, int c) {
        if (!Inside(r, c))
            return;
        if (r == 1 && Lists(layout_->row1PastedZero, c))
            Zero(r, c);
        else
            Store(r, c, AsShown(SingleValue(field), TypeFormat(c)), TypeFormat(c));
    };
    // Only tabs and line ends delimit: a comma belongs to its cell ("1,234.5" stays one
    // field, read by the number rule as its leading number).
    const auto delimiter = text.find_first_of("\t\r\n");
    if (delimiter == std::string_view::npos) {
        store(text, row, column);
        return;
    }
    int r = row, c = column;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch != '\t' && ch != '\r' && ch != '\n')
            continue;
        store(text.substr(start, i - start), r, c);
        if (ch == '\t') {
            ++c;
        } else {
            ++r;
            c = column;
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        }
        start = i + 1;
    }
}

}  // namespace rainmere::editors
