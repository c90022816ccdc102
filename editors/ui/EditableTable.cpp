#include "editors/ui/EditableTable.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

class TableGridModel : public QAbstractTableModel {
public:
    TableGridModel(TableGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid_.Rows(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid_.Columns(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QString::fromStdString(grid_.Text(index.row() + 1, index.column() + 1));
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        grid_.Commit(index.row() + 1, index.column() + 1, value.toString().toStdString());
        // The rule may have changed the cell or row 1's other cells.
        Changed();
        return true;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical)
            return section + 1;
        return QString::fromStdString(grid_.Layout().headers[static_cast<std::size_t>(section) + 1]);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    void Changed() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); }

private:
    TableGrid& grid_;
};

// The floating editor: one line edit over the current cell.
class TableGridDelegate : public QStyledItemDelegate {
public:
    TableGridDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAlignment(view_.grid_.Layout().editorRightAligned ? Qt::AlignRight | Qt::AlignVCenter
                                                                     : Qt::AlignLeft | Qt::AlignVCenter);
        editor->installEventFilter(const_cast<TableGridDelegate*>(this));
        editor_ = editor;
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = static_cast<QLineEdit*>(editor);
        line->setText(replace_ ? initial_ : index.data(Qt::EditRole).toString());
    }
    // Where the caret stands once the editor is open (the view selects its whole text).
    void PlaceCaret() const
    {
        if (!editor_)
            return;
        editor_->deselect();
        const bool atEnd = replace_ || view_.grid_.Layout().caretAtEndOnEdit;
        editor_->setCursorPosition(atEnd ? static_cast<int>(editor_->text().size()) : 0);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            switch (key) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Down:
            case Qt::Key_Up:
            case Qt::Key_Left:
            case Qt::Key_Right:
                Commit(editor);
                view_.MoveFromEditor(key);
                return true;
            case Qt::Key_Escape:
                emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                view_.setFocus();
                return true;
            default:
                break;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
    void Commit(QWidget* editor)
    {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    void CommitOpen()
    {
        if (editor_)
            Commit(editor_);
    }

    mutable QString initial_;
    mutable bool replace_ = false;

private:
    GridView& view_;
    mutable QPointer<QLineEdit> editor_;
};

GridView::GridView(TableGrid& grid, QWidget* parent) : QTableView(parent), grid_(grid)
{
    model_ = new TableGridModel(grid, this);
    delegate_ = new TableGridDelegate(*this);
    setModel(model_);
    setItemDelegate(delegate_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setCurrentIndex(model_->index(0, 0));
}

void GridView::Refresh()
{
    model_->Changed();
}

void GridView::Block(int& row, int& column, int& otherRow, int& otherColumn) const
{
    const QModelIndex current = currentIndex();
    row = current.isValid() ? current.row() + 1 : 1;
    column = current.isValid() ? current.column() + 1 : 1;
    otherRow = row;
    otherColumn = column;
    // The selection's other corner: the corner of the selected range away from the
    // current cell.
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        if (!range.contains(current))
            continue;
        otherRow = (range.top() + 1 == row) ? range.bottom() + 1 : range.top() + 1;
        otherColumn = (range.left() + 1 == column) ? range.right() + 1 : range.left() + 1;
    }
}

void GridView::CommitEdit()
{
    delegate_->CommitOpen();
}

void GridView::BeginEdit(const QString& initial, bool replace)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    delegate_->initial_ = initial;
    delegate_->replace_ = replace;
    edit(current, QAbstractItemView::AllEditTriggers, nullptr);
    delegate_->PlaceCaret();
    delegate_->replace_ = false;
}

void GridView::MoveFromEditor(int key)
{
    setFocus();
    QApplication::processEvents();
    QModelIndex current = currentIndex();
    int r = current.row(), c = current.column();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) && r < grid_.Rows() - 1)
        ++r;
    else if (key == Qt::Key_Up && r > 0)
        --r;
    else if (key == Qt::Key_Left && c > 0)
        --c;
    else if (key == Qt::Key_Right && c < grid_.Columns() - 1)
        ++c;
    setCurrentIndex(model_->index(r, c));
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (state() == QAbstractItemView::EditingState) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_F2) {
        BeginEdit({}, false);
        return;
    }
    if (key == Qt::Key_Delete) {
        int row = 1, column = 1, otherRow = 1, otherColumn = 1;
        Block(row, column, otherRow, otherColumn);
        grid_.Delete(row, column, otherRow, otherColumn);
        Refresh();
        return;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QTableView::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace ||
        (!text.isEmpty() && text.at(0).unicode() < 32 && key != Qt::Key_Tab && key != Qt::Key_Escape)) {
        // A control character begins an edit as a blank.
        BeginEdit(" ", true);
        return;
    }
    if (!text.isEmpty() && text.at(0).isPrint()) {
        BeginEdit(text, true);
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        setCurrentIndex(index);
        BeginEdit({}, false);
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

EditableTable::EditableTable(const TableLayout& tableLayout, QWidget* parent) : QWidget(parent), grid_(tableLayout)
{
    setObjectName(tableLayout.name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    if (tableLayout.title) {
        title_ = new QLabel(tableLayout.title, this);
        title_->setObjectName("LblBWTitle");
        title_->setWordWrap(true);
        title_->setAlignment(tableLayout.titleCentred ? Qt::AlignHCenter : Qt::AlignLeft);
        layout->addWidget(title_);
    }
    view_ = new GridView(grid_, this);
    view_->setObjectName(tableLayout.name == std::string("RouteTable") ? "FGRoute" : "FGBW");
    const int base = 90;
    int width = view_->verticalHeader()->sizeHint().width() + 30;
    for (int c = 1; c <= grid_.Columns(); ++c) {
        const bool wide =
            std::find(tableLayout.widened.begin(), tableLayout.widened.end(), c) != tableLayout.widened.end();
        const int w = wide ? base * 5 / 4 : base;
        view_->setColumnWidth(c - 1, w);
        width += w;
    }
    view_->setMinimumWidth(width);
    layout->addWidget(view_);
}

void EditableTable::Set(int32_t& nRows, std::span<const std::span<const float>> columns)
{
    grid_.Set(nRows, columns);
    view_->Refresh();
}

int32_t EditableTable::Get(std::span<const std::span<float>> columns)
{
    view_->CommitEdit();
    return grid_.Get(columns);
}

void EditableTable::CopyData(std::string& Text)
{
    int row = 1, column = 1, otherRow = 1, otherColumn = 1;
    view_->Block(row, column, otherRow, otherColumn);
    Text += grid_.Copy(row, column, otherRow, otherColumn);
}

void EditableTable::PasteData(const std::string& Text)
{
    view_->CommitEdit();
    const QModelIndex current = view_->currentIndex();
    grid_.Paste(Text, current.isValid() ? current.row() + 1 : 1, current.isValid() ? current.column() + 1 : 1);
    view_->Refresh();
}

}  // namespace rainmere::editors::ui
