#pragma once
// The editable table control's rules, without a window: a grid of numbers in which the
// user types values one cell at a time, clears blocks with Delete and copies and pastes
// blocks as clipboard text. While values are typed every column stays non-decreasing
// from row to row and the table a run of rows from row 1 down. Four tables use it
// (TableLayout): the user rating table, the tailwater table, the pond elevation-volume
// table and the flow splitter table; each differs in columns, formats, capacity and
// what row 1 may hold. Whole-table checks (minimum rows, increasing stages) belong to
// the host dialogs.
//
// Rows and columns are data rows 1..Rows() and data columns 1..Columns(). A cell is
// empty or holds a value with the text that shows it; Get returns the values
// themselves, so a table shown and read back without edits is bit for bit the table
// that was set, while a typed or pasted value is kept as its cell shows it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rainmere::editors {

struct TableLayout {
    const char* name;                      // RouteTable, BWTable, UserVolume, Splitter
    int rows;                              // data rows = capacity of Set
    std::vector<std::string> headers;      // column 0 ("Row") to the last
    std::vector<const char*> typeFormats;  // data columns: typing, Delete and paste
    std::vector<const char*> setFormats;   // data columns: written by Set
    std::vector<const char*> initialRow1;  // texts of row 1 when made; nullptr: empty
    std::vector<int> widened;              // data columns shown 1.25 times as wide
    const char* title;                     // label above the grid; nullptr: none
    bool titleCentred;
    bool editorRightAligned;
    bool caretAtEndOnEdit;            // F2 or a double-click puts the caret after the text
    bool row1DeleteToZero;            // Delete sets row 1 to zero instead of emptying it
    bool row1TypedWhenNonZero;        // the typed first-row rule applies to any non-zero value (else above 0)
    std::vector<int> row1TypedZero;   // columns row 1 sets to zero when typed
    std::vector<int> row1PastedZero;  // columns row 1 stores as zero when pasted
    bool countsRow1Always;            // Get always counts row 1
    bool hasCopy;
};

// The four tables. Their grids hold as many rows as the records do (100 for the rating,
// elevation-volume and splitter tables, 50 for the tailwater table).
const TableLayout& RouteTableSpec();
const TableLayout& BWTableSpec();
const TableLayout& UserVolumeSpec();
const TableLayout& SplitterSpec();

class TableGrid {
public:
    explicit TableGrid(const TableLayout& tableLayout);

    const TableLayout& Layout() const { return *layout_; }
    int Rows() const { return layout_->rows; }
    int Columns() const { return static_cast<int>(layout_->typeFormats.size()); }

    const std::string& Text(int row, int column) const { return At(row, column).text; }
    bool Filled(int row, int column) const { return At(row, column).filled; }
    // The number of a cell: its value, 0 when empty.
    float Number(int row, int column) const;

    // Set: nRows is cut to the capacity (the caller's variable too); rows 1..nRows take
    // element i - 1 of the column arrays, in grid column order, in the Set formats; the
    // rows below keep their texts.
    void Set(int32_t& nRows, std::span<const std::span<const float>> columns);
    // The row count of Get: the last row whose column-1 cell holds a value (row 1 at
    // least where the table always counts it), so that a gap in the table is read as a
    // row of zeros instead of cutting off the rows below it.
    int32_t RowCount() const;
    // Rows 1..RowCount() into the arrays (element i - 1 = row i); returns the count.
    int32_t Get(std::span<const std::span<float>> columns) const;

    // An edit of (row, column) is committed with the editor's text: the value is kept
    // when the cell above shows a number not above it (for row 1 the header, read as 0),
    // else the cell is emptied; then row 1's typed rule applies.
    void Commit(int row, int column, std::string_view editorText);
    // Delete, copy and paste work on the block from the current cell (row, column) to
    // the selection's other corner; a corner above or left of the current cell makes an
    // empty block.
    void Delete(int row, int column, int otherRow, int otherColumn);
    std::string Copy(int row, int column, int otherRow, int otherColumn) const;
    // Stores the clipboard text from (row, column) on: fields end at a tab, rows at
    // CR LF, LF or CR; a comma is part of its field; an empty field stores 0; fields
    // outside the grid are dropped, and characters after the last delimiter are not
    // stored. Pasted values are not compared with the row above.
    void Paste(std::string_view text, int row, int column);

private:
    struct Cell {
        bool filled = false;
        float value = 0.0f;
        std::string text;
    };
    Cell& At(int row, int column) { return cells_[Index(row, column)]; }
    const Cell& At(int row, int column) const { return cells_[Index(row, column)]; }
    std::size_t Index(int row, int column) const
    {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(Columns()) +
               static_cast<std::size_t>(column - 1);
    }
    bool Inside(int row, int column) const { return row >= 1 && row <= Rows() && column >= 1 && column <= Columns(); }
    void Store(int row, int column, float value, const char* format);
    void Zero(int row, int column) { Store(row, column, 0.0f, TypeFormat(column)); }
    void Empty(int row, int column) { At(row, column) = Cell{}; }
    const char* TypeFormat(int column) const { return layout_->typeFormats[static_cast<std::size_t>(column - 1)]; }
    static bool Lists(const std::vector<int>& columns, int column);

    const TableLayout* layout_;
    std::vector<Cell> cells_;
};

}  // namespace rainmere::editors
