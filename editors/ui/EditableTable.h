#pragma once
// The editable table control: a QTableView over a TableGrid (editors/TableGrid has the
// rules). Typing a character opens the floating editor over the current cell holding
// that character; F2 or a double-click opens it on the cell's text; Enter and the arrow
// keys commit the edit and move one cell; Escape drops it; Delete clears the selected
// block; CopyData and PasteData exchange the block with clipboard text (the host's Edit
// menu passes the clipboard). CommitEdit commits an edit still open, so a host reading
// the table on OK gets what the user typed last. Row numbers stand in the vertical
// header, the column headers in the horizontal one; numbers in the C locale.

#include "editors/TableGrid.h"

#include <QTableView>
#include <QWidget>

#include <string>

class QLabel;

namespace rainmere::editors::ui {

class TableGridModel;
class TableGridDelegate;

class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(TableGrid& grid, QWidget* parent);

    // The block from the current cell to the selection's other corner, 1-based data
    // rows and columns: current (row, column), other corner (otherRow, otherColumn).
    void Block(int& row, int& column, int& otherRow, int& otherColumn) const;
    void CommitEdit();
    void Refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class TableGridDelegate;
    void BeginEdit(const QString& initial, bool replace);
    void MoveFromEditor(int key);

    TableGrid& grid_;
    TableGridModel* model_;
    TableGridDelegate* delegate_;
};

class EditableTable : public QWidget {
    Q_OBJECT
public:
    EditableTable(const TableLayout& tableLayout, QWidget* parent = nullptr);

    TableGrid& Grid() { return grid_; }
    const TableGrid& Grid() const { return grid_; }
    GridView& View() { return *view_; }

    // Set and Get of the table (TableGrid), Get after committing an open edit.
    void Set(int32_t& nRows, std::span<const std::span<const float>> columns);
    int32_t Get(std::span<const std::span<float>> columns);
    // Appends the selected block to Text; stores Text from the current cell.
    void CopyData(std::string& Text);
    void PasteData(const std::string& Text);

private:
    TableGrid grid_;
    GridView* view_;
    QLabel* title_ = nullptr;
};

}  // namespace rainmere::editors::ui
