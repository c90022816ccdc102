#include "editors/CellGrid.h"

#include "editors/LandSegmentText.h"

#include <cmath>
#include <stdexcept>

namespace rainmere::editors {

CellGrid::CellGrid(int decimals, std::vector<std::string> headers) : decimals_(decimals), headers_(std::move(headers))
{}

size_t CellGrid::Index(int row, int col) const
{
    if (row < 1 || row >= Rows() || col < 1 || col >= Cols())
        throw std::out_of_range("Grid cell outside the data cells");
    return static_cast<size_t>(row - 1) * static_cast<size_t>(Cols() - 1) + static_cast<size_t>(col - 1);
}

std::string CellGrid::Text(int row, int col) const
{
    if (row == 0)
        return Header(col);
    if (col == 0)
        return Name(row);
    const std::optional<float> v = Value(row, col);
    return v ? FormatFixed(*v, decimals_) : std::string();
}

bool CellGrid::TakesValue(int row, int col) const
{
    return Value(row, col).has_value();
}

void CellGrid::SetNames(std::vector<std::string> names)
{
    names_ = std::move(names);
    values_.assign(names_.size() * static_cast<size_t>(Cols() - 1), std::nullopt);
    hidden_.assign(names_.size(), false);
    editorOpen_ = false;
    editorText_.clear();
    row_ = rowSel_ = 1;
    col_ = colSel_ = 1;
}

void CellGrid::SetCurrent(int row, int col)
{
    if (row < 1 || row >= Rows() || col < 1 || col >= Cols() || RowHidden(row))
        return;
    if (row != row_ || col != col_)
        TakeEdit();
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
}

void CellGrid::SetSelectionEnd(int rowSel, int colSel)
{
    if (rowSel < 1 || rowSel >= Rows() || colSel < 1 || colSel >= Cols())
        return;
    rowSel_ = rowSel;
    colSel_ = colSel;
}

void CellGrid::BeginCellEdit(bool keep, std::string_view typed)
{
    if (Rows() < 2 || RowHidden(row_) || !TakesValue(row_, col_))
        return;
    editorText_ = keep ? Text(row_, col_) : std::string(typed);
    editorOpen_ = true;
}

void CellGrid::TypeCharacter(std::string_view character)
{
    if (editorOpen_) {
        editorText_ += character;
        return;
    }
    if (character.empty() || character[0] == '\t')
        return;  // Tab moves the focus
    // Other control characters (Enter, Backspace, Escape) count as a blank: the editor
    // opens holding one, and the cell keeps its value until the edit is taken.
    BeginCellEdit(false, static_cast<unsigned char>(character[0]) < 32 ? std::string_view(" ") : character);
}

void CellGrid::DoubleClick(int row, int col)
{
    SetCurrent(row, col);
    if (row == row_ && col == col_)
        BeginCellEdit(true, {});
}

void CellGrid::TakeEdit()
{
    if (!editorOpen_)
        return;
    const float value = TypedValue(editorText_);
    editorOpen_ = false;
    editorText_.clear();
    if (!TakesValue(row_, col_))
        return;
    // A typed value is kept as its cell shows it, at the grid's decimals.
    SetValue(row_, col_, std::isfinite(value) ? TypedValue(FormatFixed(value, decimals_)) : value);
    ValueChanged(row_, col_, value);
}

int CellGrid::RowBelow(int row, bool wrap) const
{
    for (int r = row + 1; r < Rows(); ++r)
        if (!RowHidden(r))
            return r;
    if (wrap)
        for (int r = 1; r < row; ++r)
            if (!RowHidden(r))
                return r;
    return row;
}

int CellGrid::RowAbove(int row) const
{
    for (int r = row - 1; r >= 1; --r)
        if (!RowHidden(r))
            return r;
    return row;
}

bool CellGrid::Move(GridKey key)
{
    int r = row_, c = col_;
    switch (key) {
    case GridKey::Enter:
        r = RowBelow(row_, true);
        break;
    case GridKey::Down:
        r = RowBelow(row_, editorOpen_);
        break;
    case GridKey::Up:
        r = RowAbove(row_);
        break;
    case GridKey::Left:
        c = col_ > 1 ? col_ - 1 : col_;
        break;
    case GridKey::Right:
        c = col_ < Cols() - 1 ? col_ + 1 : col_;
        break;
    default:
        return false;
    }
    TakeEdit();
    const bool moved = r != row_ || c != col_;
    SetCurrent(r, c);
    return moved;
}

void CellGrid::GridKeyDown(GridKey key)
{
    if (Rows() < 2)
        return;
    switch (key) {
    case GridKey::F2:
        BeginCellEdit(true, {});
        break;
    case GridKey::Delete:
        if (TakesValue(row_, col_)) {
            SetValue(row_, col_, 0.0f);
            ValueChanged(row_, col_, std::nullopt);
        }
        break;
    case GridKey::Enter:
    case GridKey::Escape:
        TypeCharacter(" ");  // the key's character counts as a blank
        break;
    default:
        Move(key);
    }
}

void CellGrid::EditorKeyDown(GridKey key)
{
    if (!editorOpen_)
        return GridKeyDown(key);
    if (key == GridKey::Escape) {
        editorOpen_ = false;
        editorText_.clear();
        return;
    }
    if (key == GridKey::F2 || key == GridKey::Delete)
        return;  // ordinary editing keys of the text box
    // Down in an open editor wraps like Enter.
    Move(key == GridKey::Down ? GridKey::Enter : key);
}

}  // namespace rainmere::editors
