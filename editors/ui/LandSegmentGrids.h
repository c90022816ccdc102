#pragma once
// The land-segment grid controls: `SubArea` (land-use areas with their total),
// `HSPFParms` (HSPF parameters against their defaults) and `PerlndComponents` (runoff
// component switches). Each is a QTableView over the rules of editors/ with, for the
// first two, the cell editor `txtEdit` laid over the current cell while a value is
// typed. The header row is the table's header; column 0 holds the names on their
// pervious (light green) or impervious (light yellow) background.

#include "editors/CellGrid.h"
#include "editors/HSPFParmsGrid.h"
#include "editors/PerlndComponentsGrid.h"
#include "editors/SubAreaGrid.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace rainmere::editors::ui {

// Background of the name cells (Windows colours &HC0FFC0 and &HC0FFFF).
QColor PerviousNameColor();
QColor ImperviousNameColor();
// A length in twips as pixels (15 twips make one pixel).
int Px(int twips);

// The cells of a CellGrid as Qt shows them; the grid's own rules decide bold and red.
class CellGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CellGridModel(CellGrid& grid, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Everything shown may have changed.
    void Changed();

private:
    CellGrid& grid_;
    int rows_, cols_;  // as last announced to the views
};

// The grid and its cell editor: key, mouse and focus events become calls of the
// CellGrid rules, and the view shows what they leave.
class CellGridView : public QWidget {
    Q_OBJECT
public:
    CellGridView(CellGrid& grid, const QString& gridName, Qt::Alignment editorAlignment, QWidget* parent);

    QTableView& Table() { return *table_; }
    QLineEdit& Editor() { return *txtEdit_; }
    // Takes an open edit into the grid (what a click elsewhere does).
    void TakeEdit();
    // Shows the grid's state: cells, hidden rows, current cell, selection, editor.
    void Refresh();

signals:
    // After every change the grid may have made (a value, a move, an edit).
    void GridChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool GridKey(QKeyEvent* event);
    bool EditorKey(QKeyEvent* event);
    void ViewCurrentChanged(const QModelIndex& current);
    void ViewSelectionChanged();
    void PlaceEditor();

    CellGrid& grid_;
    QTableView* table_;
    QLineEdit* txtEdit_;
    CellGridModel* model_;
    bool syncing_ = false;
};

// `SubArea`: the land-use area grid `FGArea` with "Total (acres)" below it.
class SubArea : public QWidget {
    Q_OBJECT
public:
    // Shows `grid`, which the dialog's rules own.
    explicit SubArea(SubAreaGrid& grid, QWidget* parent = nullptr);
    SubAreaGrid& Grid() { return grid_; }
    CellGridView& View() { return *view_; }
    // After any change made through Grid() from outside the control.
    void Refresh();

private:
    SubAreaGrid& grid_;
    CellGridView* view_;
    QLabel* lblTotal_;
};

// `HSPFParms`: the HSPF parameter grid `FGHSPF`.
class HSPFParms : public QWidget {
    Q_OBJECT
public:
    explicit HSPFParms(HSPFParmsGrid& grid, QWidget* parent = nullptr);
    HSPFParmsGrid& Grid() { return grid_; }
    CellGridView& View() { return *view_; }
    void Refresh() { view_->Refresh(); }

private:
    HSPFParmsGrid& grid_;
    CellGridView* view_;
};

// Draws a switch as a box with or without a check mark (a box with a bar for a value
// that is neither on nor off), centred in its cell.
class SwitchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// `PerlndComponents`: the runoff component grid `FGComp`; a click on a switch cell
// toggles it, keys change nothing.
class PerlndComponents : public QWidget {
    Q_OBJECT
public:
    explicit PerlndComponents(PerlndComponentsGrid& grid, QWidget* parent = nullptr);
    QTableView& Table() { return *table_; }
    void Refresh();
    // The click of the grid on data cell (row, col) of the Part's numbering.
    void ClickCell(int row, int col);

private:
    PerlndComponentsGrid& grid_;
    QTableView* table_;
    QAbstractTableModel* model_;
};

}  // namespace rainmere::editors::ui
