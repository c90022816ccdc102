#include "editors/ui/LandSegmentGrids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

namespace {
// The grid's default column width (twips), from which the name column is derived.
constexpr int kDefaultColumnTwips = 1000;

QFont GridFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Paints the header row's first text into the table's corner, above the names.
class CornerCaption : public QObject {
public:
    CornerCaption(QAbstractButton* corner, QString text) : QObject(corner), corner_(corner), text_(std::move(text))
    {
        corner->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != corner_ || event->type() != QEvent::Paint)
            return false;
        QStylePainter painter(corner_);
        QStyleOptionHeader option;
        option.initFrom(corner_);
        option.rect = corner_->rect();
        option.text = text_;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.state |= QStyle::State_Enabled;  // the corner takes no click, yet reads as a header
        option.palette.setCurrentColorGroup(QPalette::Active);
        QFont bold = GridFont();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }

private:
    QAbstractButton* corner_;
    QString text_;
};

// The names stand in the table's row header, so that they stay in place while the
// values scroll sideways; the model's column 0 (the names) is not shown as a column.
void SetUpTable(QTableView& table, const QString& name)
{
    table.setObjectName(name);
    table.setFont(GridFont());
    QHeaderView* rows = table.verticalHeader();
    rows->setSectionsClickable(false);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setFixedWidth(Px(kDefaultColumnTwips * 5 / 2));
    table.setCornerButtonEnabled(false);
    if (auto* corner = table.findChild<QAbstractButton*>())
        new CornerCaption(corner, QStringLiteral("Cover/Soil Type"));
    table.horizontalHeader()->setHighlightSections(false);
    table.horizontalHeader()->setSectionsClickable(false);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setTabKeyNavigation(false);
    table.setWordWrap(false);
    table.verticalHeader()->setMinimumSectionSize(1);
    table.verticalHeader()->setDefaultSectionSize(Px(255));
    table.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

// A column of `twips` width, or wider where its bold header needs it.
void FitColumn(QTableView& table, int col, int twips)
{
    QFont bold = GridFont();
    bold.setBold(true);
    const QString header = table.model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    table.setColumnWidth(col, std::max(Px(twips), QFontMetrics(bold).horizontalAdvance(header) + 12));
}

QVariant NameBackground(bool impervious)
{
    return impervious ? ImperviousNameColor() : PerviousNameColor();
}

// The row header of a land-segment grid: the name with its background, left-aligned.
QVariant RowHeader(const std::string& name, bool impervious, bool bold, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return Q(name);
    case Qt::BackgroundRole:
        return NameBackground(impervious);
    case Qt::FontRole: {
        QFont f = GridFont();
        f.setBold(bold);
        return f;
    }
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}
}  // namespace

QColor PerviousNameColor()
{
    return QColor(0xC0, 0xFF, 0xC0);
}
QColor ImperviousNameColor()
{
    return QColor(0xFF, 0xFF, 0xC0);
}
int Px(int twips)
{
    return (twips + 7) / 15;
}

// ---- CellGridModel -----------------------------------------------------------------------

CellGridModel::CellGridModel(CellGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(grid.Rows() - 1), cols_(grid.Cols())
{}

int CellGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}
int CellGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QVariant CellGridModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row() + 1, col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Q(grid_.Text(row, col));
    case Qt::FontRole: {
        QFont f = GridFont();
        f.setBold(grid_.Bold(row, col));
        return f;
    }
    case Qt::ForegroundRole:
        return col > 0 && grid_.Red(row, col) ? QColor(255, 0, 0) : QColor(0, 0, 0);
    case Qt::BackgroundRole:
        return col == 0 ? NameBackground(grid_.ImperviousRow(row)) : QVariant();
    case Qt::TextAlignmentRole:
        return col == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant CellGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return section < rows_ ? RowHeader(grid_.Name(section + 1), grid_.ImperviousRow(section + 1),
                                           grid_.Bold(section + 1, 0), role)
                               : QVariant();
    if (role == Qt::DisplayRole)
        return Q(grid_.Header(section));
    if (role == Qt::FontRole) {
        QFont f = GridFont();
        f.setBold(true);
        return f;
    }
    return {};
}

Qt::ItemFlags CellGridModel::flags(const QModelIndex& index) const
{
    // The name column is fixed: it never becomes current.
    return index.column() == 0 ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void CellGridModel::Changed()
{
    if (rows_ != grid_.Rows() - 1 || cols_ != grid_.Cols()) {
        beginResetModel();
        rows_ = grid_.Rows() - 1;
        cols_ = grid_.Cols();
        endResetModel();
        return;
    }
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// ---- CellGridView ------------------------------------------------------------------------

CellGridView::CellGridView(CellGrid& grid, const QString& gridName, Qt::Alignment editorAlignment, QWidget* parent)
    : QWidget(parent), grid_(grid), table_(new QTableView(this)), txtEdit_(nullptr),
      model_(new CellGridModel(grid, this))
{
    SetUpTable(*table_, gridName);
    table_->setModel(model_);
    table_->setColumnHidden(0, true);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);

    txtEdit_ = new QLineEdit(table_->viewport());
    txtEdit_->setObjectName(QStringLiteral("txtEdit"));
    txtEdit_->setFrame(false);
    txtEdit_->setFont(GridFont());
    txtEdit_->setAlignment(editorAlignment | Qt::AlignVCenter);
    txtEdit_->hide();
    txtEdit_->installEventFilter(this);
    connect(txtEdit_, &QLineEdit::textEdited, this, [this](const QString& t) { grid_.SetEditorText(t.toStdString()); });

    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { ViewCurrentChanged(current); });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ViewSelectionChanged(); });
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!index.isValid() || index.column() == 0)
            return;
        grid_.DoubleClick(index.row() + 1, index.column());
        Refresh();
        emit GridChanged();
    });
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceEditor(); });
    connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceEditor(); });
}

void CellGridView::TakeEdit()
{
    if (!grid_.EditorOpen())
        return;
    grid_.SetEditorText(txtEdit_->text().toStdString());
    grid_.TakeEdit();
    Refresh();
    emit GridChanged();
}

void CellGridView::Refresh()
{
    syncing_ = true;
    model_->Changed();
    table_->setColumnHidden(0, true);
    for (int r = 1; r < grid_.Rows(); ++r)
        table_->setRowHidden(r - 1, grid_.RowHidden(r));
    if (grid_.Rows() > 1) {
        const QModelIndex current = model_->index(grid_.Row() - 1, grid_.Col());
        table_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        const QModelIndex far = model_->index(grid_.RowSel() - 1, grid_.ColSel());
        table_->selectionModel()->select(QItemSelection(current, far), QItemSelectionModel::ClearAndSelect);
        if (table_->isVisible())
            table_->scrollTo(current);
    }
    syncing_ = false;
    if (grid_.EditorOpen()) {
        if (!txtEdit_->isVisible() || txtEdit_->text().toStdString() != grid_.EditorText()) {
            txtEdit_->setText(Q(grid_.EditorText()));
            txtEdit_->setCursorPosition(static_cast<int>(txtEdit_->text().size()));
        }
        PlaceEditor();
        txtEdit_->show();
        txtEdit_->setFocus();
    } else if (txtEdit_->isVisible()) {
        const bool hadFocus = txtEdit_->hasFocus();
        txtEdit_->hide();
        if (hadFocus)
            table_->setFocus();
    }
}

void CellGridView::PlaceEditor()
{
    if (grid_.Rows() < 2)
        return;
    txtEdit_->setGeometry(table_->visualRect(model_->index(grid_.Row() - 1, grid_.Col())));
}

void CellGridView::ViewCurrentChanged(const QModelIndex& current)
{
    if (syncing_ || !current.isValid())
        return;
    grid_.SetCurrent(current.row() + 1, current.column());
    Refresh();
    emit GridChanged();
}

void CellGridView::ViewSelectionChanged()
{
    if (syncing_)
        return;
    const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
    for (const QModelIndex& i : selected) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    const int row = grid_.Row() - 1, col = grid_.Col();
    grid_.SetSelectionEnd((row == top ? bottom : top) + 1, col == left ? right : left);
}

namespace {
std::optional<GridKey> KeyOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return GridKey::Enter;
    case Qt::Key_Escape:
        return GridKey::Escape;
    case Qt::Key_Up:
        return GridKey::Up;
    case Qt::Key_Down:
        return GridKey::Down;
    case Qt::Key_Left:
        return GridKey::Left;
    case Qt::Key_Right:
        return GridKey::Right;
    case Qt::Key_F2:
        return GridKey::F2;
    case Qt::Key_Delete:
        return GridKey::Delete;
    default:
        return std::nullopt;
    }
}

bool IsClipboardShortcut(QKeyEvent* e)
{
    return e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste);
}
}  // namespace

bool CellGridView::GridKey(QKeyEvent* e)
{
    if (IsClipboardShortcut(e))
        return false;  // the dialog's Edit menu
    if (const std::optional<editors::GridKey> key = KeyOf(e)) {
        grid_.GridKeyDown(*key);
    } else {
        const QString text = e->text();
        // Page keys, Home, End, Tab and Ctrl combinations keep the table's own meaning;
        // a current cell they change reaches the rules through currentChanged.
        if (text.isEmpty() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        grid_.TypeCharacter(text.toStdString());
    }
    Refresh();
    emit GridChanged();
    return true;
}

bool CellGridView::EditorKey(QKeyEvent* e)
{
    const std::optional<editors::GridKey> key = KeyOf(e);
    if (!key || *key == editors::GridKey::F2 || *key == editors::GridKey::Delete)
        return false;  // ordinary editing of the text
    grid_.SetEditorText(txtEdit_->text().toStdString());
    grid_.EditorKeyDown(*key);
    Refresh();
    emit GridChanged();
    return true;
}

bool CellGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && watched == txtEdit_) {
        // Copy and paste with the editor open act on the grid (the dialog's menu).
        auto* e = static_cast<QKeyEvent*>(event);
        if (IsClipboardShortcut(e)) {
            e->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride && watched == table_) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (IsClipboardShortcut(e)) {
            e->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (watched == table_)
            return GridKey(e);
        if (watched == txtEdit_)
            return EditorKey(e);
    }
    if (event->type() == QEvent::FocusOut && watched == txtEdit_ && grid_.EditorOpen())
        TakeEdit();
    return QWidget::eventFilter(watched, event);
}

// ---- SubArea -----------------------------------------------------------------------------

SubArea::SubArea(SubAreaGrid& grid, QWidget* parent)
    : QWidget(parent), grid_(grid), view_(new CellGridView(grid_, QStringLiteral("FGArea"), Qt::AlignLeft, this)),
      lblTotal_(new QLabel(this))
{
    setObjectName(QStringLiteral("SubArea"));
    QTableView& t = view_->Table();
    t.setColumnWidth(0, Px(kDefaultColumnTwips * 5 / 2));
    t.setColumnWidth(1, Px(kDefaultColumnTwips * 2));
    t.setMinimumWidth(Px(kDefaultColumnTwips * 9 / 2 + 350));

    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    auto* lblArea = new QLabel(QStringLiteral("Total (acres)"), this);
    lblArea->setObjectName(QStringLiteral("lblArea"));
    lblArea->setFont(bold);
    lblTotal_->setObjectName(QStringLiteral("lblTotal"));
    lblTotal_->setFont(bold);
    lblTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal_->setMinimumWidth(Px(855));

    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(lblArea);
    totals->addSpacing(Px(285));
    totals->addWidget(lblTotal_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    layout->addLayout(totals);
    connect(view_, &CellGridView::GridChanged, this, [this] { lblTotal_->setText(Q(grid_.TotalText())); });
    Refresh();
}

void SubArea::Refresh()
{
    view_->Refresh();
    lblTotal_->setText(Q(grid_.TotalText()));
}

// ---- HSPFParms ---------------------------------------------------------------------------

HSPFParms::HSPFParms(HSPFParmsGrid& grid, QWidget* parent)
    : QWidget(parent), grid_(grid), view_(new CellGridView(grid_, QStringLiteral("FGHSPF"), Qt::AlignRight, this))
{
    setObjectName(QStringLiteral("HSPFParms"));
    QTableView& t = view_->Table();
    t.setColumnWidth(0, Px(kDefaultColumnTwips * 5 / 2));
    for (int c = 1; c < grid_.Cols(); ++c)
        FitColumn(t, c, c == 6 ? 1500 : 1100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    Refresh();
}

// ---- PerlndComponents --------------------------------------------------------------------

namespace {
constexpr int kSwitchRole = Qt::UserRole + 1;

class ComponentsModel : public QAbstractTableModel {
public:
    ComponentsModel(PerlndComponentsGrid& grid, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid), rows_(grid.Rows() - 1)
    {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : PerlndComponentsGrid::Cols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row() + 1, col = index.column();
        if (col == 0) {
            if (role == Qt::DisplayRole)
                return Q(grid_.Name(row));
            if (role == Qt::BackgroundRole)
                return NameBackground(grid_.ImperviousRow(row));
            return {};
        }
        const std::optional<float> s = grid_.Switch(row, col);
        if (role == kSwitchRole)
            return s ? QVariant(static_cast<int>(ShowSwitch(*s))) : QVariant();
        if (role == Qt::ToolTipRole && s && ShowSwitch(*s) == SwitchShown::Other)
            return QString::number(*s, 'g', 7);
        if (role == Qt::AccessibleTextRole && s)
            return Q(SwitchSymbol(ShowSwitch(*s)));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Vertical)
            return section < rows_ ? RowHeader(grid_.Name(section + 1), grid_.ImperviousRow(section + 1), false, role)
                                   : QVariant();
        if (role == Qt::DisplayRole)
            return Q(grid_.Header(section));
        if (role == Qt::FontRole) {
            QFont f = GridFont();
            f.setBold(true);
            return f;
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }
    void Changed()
    {
        if (rows_ != grid_.Rows() - 1) {
            beginResetModel();
            rows_ = grid_.Rows() - 1;
            endResetModel();
        } else if (rows_ > 0) {
            emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
        }
    }

private:
    PerlndComponentsGrid& grid_;
    int rows_;
};
}  // namespace

void SwitchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant shown = index.data(kSwitchRole);
    if (!shown.isValid())
        return;
    // A box of the glyph's size (12 pt) drawn with our own lines.
    const int side = std::min({option.rect.height() - 4, option.rect.width() - 4, 14});
    const QRect box(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(Qt::black, 1.2));
    painter->setBrush(Qt::white);
    painter->drawRect(box);
    const auto s = static_cast<SwitchShown>(shown.toInt());
    if (s == SwitchShown::On) {
        painter->setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF a(box.left() + side * 0.2, box.top() + side * 0.55);
        const QPointF b(box.left() + side * 0.42, box.top() + side * 0.78);
        const QPointF c(box.left() + side * 0.82, box.top() + side * 0.22);
        painter->drawPolyline(QPolygonF({a, b, c}));
    } else if (s == SwitchShown::Other) {
        painter->fillRect(QRectF(box.left() + side * 0.25, box.center().y() - 1, side * 0.5, 2.5), Qt::black);
    }
    painter->restore();
}

PerlndComponents::PerlndComponents(PerlndComponentsGrid& grid, QWidget* parent)
    : QWidget(parent), grid_(grid), table_(new QTableView(this)), model_(new ComponentsModel(grid, this))
{
    setObjectName(QStringLiteral("PerlndComponents"));
    SetUpTable(*table_, QStringLiteral("FGComp"));
    table_->setModel(model_);
    table_->setColumnHidden(0, true);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setItemDelegate(new SwitchDelegate(table_));
    table_->setColumnWidth(0, Px(kDefaultColumnTwips * 5 / 2));
    FitColumn(*table_, 1, 1100);
    FitColumn(*table_, 2, 1100);
    FitColumn(*table_, 3, 1200);
    table_->setMinimumWidth(Px(kDefaultColumnTwips * 5 / 2 + 3400 + 350));
    table_->verticalHeader()->setDefaultSectionSize(Px(300));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    // Only a click on a cell switches; the header row and the keys change nothing.
    connect(table_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { ClickCell(index.row() + 1, index.column()); });
}

void PerlndComponents::ClickCell(int row, int col)
{
    grid_.Click(row, col);
    Refresh();
}

void PerlndComponents::Refresh()
{
    static_cast<ComponentsModel*>(model_)->Changed();
    table_->setColumnHidden(0, true);
}

}  // namespace rainmere::editors::ui
