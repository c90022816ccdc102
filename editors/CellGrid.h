#pragma once
// The in-place editing shared by the land-use area grid and the HSPF parameter grid:
// a table of numbers under one header row and one column of land-segment names, whose
// current cell the user edits in a cell editor laid over it.
//
// The grid keeps each value in full single precision and shows it in its fixed format,
// so that a grid loaded and read back without edits returns every value bit for bit.
// Rows and columns are numbered as on screen: row 0 is the header, column 0 the names,
// data cells are rows 1..Rows()-1 and columns 1..Cols()-1. The current cell is always
// a data cell.
//
// Keys (the window translates its key events into these calls):
//  - on the grid: a printable character opens the editor holding that character; F2 and
//    a double click open it holding the cell's text; Delete sets the current cell, and
//    only that cell, to 0; the arrows move the current cell. Enter, Backspace, Escape
//    and the other control characters but Tab open the editor holding one blank (taking
//    it writes 0; Escape drops it and the cell keeps its value).
//  - in the editor: Escape drops the typed text; Enter and Down take it and move one
//    row down (from the last row to the first); Up, Left and Right take it and move
//    where the grid has a further cell.
// An open edit is taken whenever the current cell changes and whenever the editor
// loses the focus (TakeEdit), so no typed value is lost to a click elsewhere.
// Hidden rows are skipped by every move.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rainmere::editors {

enum class GridKey { Enter, Escape, Up, Down, Left, Right, F2, Delete };

class CellGrid {
public:
    // `decimals`: the value format's decimals; `headers`: the texts of row 0.
    CellGrid(int decimals, std::vector<std::string> headers);
    virtual ~CellGrid() = default;

    int Rows() const { return static_cast<int>(names_.size()) + 1; }
    int Cols() const { return static_cast<int>(headers_.size()); }
    int Decimals() const { return decimals_; }
    const std::string& Header(int col) const { return headers_.at(col); }
    const std::string& Name(int row) const { return names_.at(row - 1); }
    // The value of a data cell; nothing for a cell that takes no value.
    std::optional<float> Value(int row, int col) const { return values_.at(Index(row, col)); }
    // The shown text: the header, the name, the value in the grid's format, or blank.
    std::string Text(int row, int col) const;
    bool RowHidden(int row) const { return hidden_.at(row - 1); }
    // Whether the cell takes a value (the editor opens only there).
    virtual bool TakesValue(int row, int col) const;
    // How a cell shows (column 0: the name cell).
    virtual bool Bold(int row, int col) const = 0;
    virtual bool Red(int row, int col) const { return (void)row, (void)col, false; }
    virtual bool ImperviousRow(int row) const = 0;

    // ---- Current cell and selection ------------------------------------------------
    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    // Makes a data cell current (an open edit is taken first); the selection becomes
    // that cell. A fixed or hidden cell is refused.
    void SetCurrent(int row, int col);
    // The far corner of the selection, the current cell being the other.
    void SetSelectionEnd(int rowSel, int colSel);

    // ---- Editing -------------------------------------------------------------------
    bool EditorOpen() const { return editorOpen_; }
    const std::string& EditorText() const { return editorText_; }
    // Where the caret goes when the editor opens: after the text.
    size_t EditorCaret() const { return editorText_.size(); }
    void SetEditorText(std::string text) { editorText_ = std::move(text); }

    void TypeCharacter(std::string_view character);
    void GridKeyDown(GridKey key);
    void EditorKeyDown(GridKey key);
    void DoubleClick(int row, int col);
    // The editor's text becomes the current cell's value (no number: 0) and the editor
    // closes; nothing when no edit is open.
    void TakeEdit();

protected:
    // Lays out `names.size()` data rows; every data cell becomes blank, no row hidden,
    // the current cell row 1, column 1.
    void SetNames(std::vector<std::string> names);
    void SetValue(int row, int col, std::optional<float> value) { values_.at(Index(row, col)) = value; }
    void SetRowHidden(int row, bool hidden) { hidden_.at(row - 1) = hidden; }
    // Opens the editor on the current cell: with the cell's text (keep) or `typed`.
    void BeginCellEdit(bool keep, std::string_view typed);
    // The next visible data row below `row` (wrapping to the first when `wrap`); `row`
    // itself when there is none.
    int RowBelow(int row, bool wrap) const;
    int RowAbove(int row) const;
    // A value was written into a cell by the user: `typed` is the number typed (the cell
    // keeps it as shown), nothing for Delete.
    virtual void ValueChanged(int row, int col, std::optional<float> typed) { (void)row, (void)col, (void)typed; }

private:
    size_t Index(int row, int col) const;
    // Moves for the arrow and Enter keys; true when the current cell changed.
    bool Move(GridKey key);

    int decimals_;
    std::vector<std::string> headers_;
    std::vector<std::string> names_;
    std::vector<std::optional<float>> values_;  // (row - 1) * (Cols() - 1) + col - 1
    std::vector<bool> hidden_;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    bool editorOpen_ = false;
    std::string editorText_;
};

}  // namespace rainmere::editors
