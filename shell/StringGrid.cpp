/*
 * Shows a TGridCells store in a QTableView. The non-fixed cells are the table model's cells, while
 * two custom headers and the corner button paint the fixed rows and columns, all through PaintCell
 * and the look function given to SetCells. The store owns the current cell: SyncCurrentFromCells
 * copies it to the view, and the currentChanged connection writes the user's moves back. Changes
 * to the store reach the view only when Refresh takes them, either as a reset after a resize or as
 * a range of changed rows.
 */
#include "shell/StringGrid.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "shell/DisplaySize.h"
#include "shell/ZrmUiScale.h"

namespace {

QColor ToQColor(const TRgbColor& c) {
  return QColor(c.Red, c.Green, c.Blue);
}

TRgbColor ToRgb(const QColor& c) {
  return {c.red(), c.green(), c.blue()};
}

bool IsNavigationKey(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The table model over the non-fixed cells. Its size is cached so that a change of the cells'
// size reaches views only through a reset.
class TGridCellsModel : public QAbstractTableModel {
 public:
  explicit TGridCellsModel(QObject* parent) : QAbstractTableModel(parent) {}

  void SetCells(const TGridCells* cells) {
    beginResetModel();
    FCells = cells;
    CacheSize();
    endResetModel();
  }
  void Reset() {
    beginResetModel();
    CacheSize();
    endResetModel();
  }
  // Takes rows in model numbering. A range lying wholly in the fixed rows empties on clamping:
  // first -2 and last -1 become 0 and -1, and nothing is emitted.
  void RowsChanged(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, FRows - 1);
    if (first > last || FCols == 0) return;
    Q_EMIT dataChanged(index(first, 0), index(last, FCols - 1), {Qt::DisplayRole});
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : FRows;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : FCols;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!FCells || !checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
      return {};
    // Shifts the model row and column by the fixed counts. With 1 fixed row and 2 fixed columns,
    // model (0,0) shows store column 2, row 1.
    return FCells->Cells(index.column() + FCells->FixedCols, index.row() + FCells->FixedRows);
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

 private:
  void CacheSize() {
    // Clamped at zero, so a store with no more rows than fixed rows yields an empty model rather
    // than a negative count.
    FRows = FCells ? std::max(FCells->RowCount() - FCells->FixedRows, 0) : 0;
    FCols = FCells ? std::max(FCells->ColCount() - FCells->FixedCols, 0) : 0;
  }

  const TGridCells* FCells = nullptr;
  int FRows = 0;
  int FCols = 0;
};

namespace {

class TCellDelegate : public QStyledItemDelegate {
 public:
  explicit TCellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}
  // Does not call the base painting, so the style draws no selection or focus; everything comes
  // from PaintCell.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const TGridCells* cells = FGrid->Cells();
    if (!cells) return;
    FGrid->PaintCell(painter, option.rect, index.column() + cells->FixedCols,
                     index.row() + cells->FixedRows);
  }

 private:
  TStringGrid* FGrid;
};

// The colour the style uses for table grid lines, so the fixed cells drawn by hand match the lines
// QTableView draws between its own cells.
QColor GridLineColour(const QWidget* widget) {
  QStyleOptionViewItem option;
  option.initFrom(widget);
  return QColor::fromRgba(static_cast<QRgb>(
      widget->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
}

// Draws a cell and the grid lines on its right and bottom edges, as the view draws its own.
void PaintFixedCell(const TStringGrid* grid, QPainter* painter, const QRect& rect, int col,
                    int row) {
  // The cell is painted one pixel short at the right and bottom, leaving room for the two lines
  // drawn next.
  grid->PaintCell(painter, rect.adjusted(0, 0, -1, -1), col, row);
  painter->save();
  painter->setPen(GridLineColour(grid));
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  painter->restore();
}

}  // namespace

// A header that shows the fixed rows (horizontal) or fixed columns (vertical) of the grid.
class TFixedCellsHeader : public QHeaderView {
 public:
  TFixedCellsHeader(Qt::Orientation orientation, TStringGrid* grid)
      : QHeaderView(orientation, grid), FGrid(grid) {
    // Sections are neither clickable nor resizable. Presses reach the grid through its event
    // filter, and only ApplySizes sets the sizes.
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    // Beyond the last row or column the grid shows its window colour, as its cells' area does.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, palette.color(QPalette::Base));
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);
  }

  QSize sizeHint() const override {
    const TGridCells* cells = FGrid->Cells();
    QSize size = QHeaderView::sizeHint();
    if (!cells) return size;
    // Height is the fixed rows times the row height, for example 2 rows of 20 give 40; width is
    // the sum of the fixed columns' widths.
    if (orientation() == Qt::Horizontal) {
      size.setHeight(cells->FixedRows * FGrid->RowHeight());
    } else {
      int width = 0;
      for (int c = 0; c < cells->FixedCols; ++c) width += FGrid->ColWidth(c);
      size.setWidth(width);
    }
    return size;
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    const TGridCells* cells = FGrid->Cells();
    if (!cells) return;
    // Each top-header section is one non-fixed column and stacks all its fixed rows. Each
    // left-header section is one non-fixed row and lays its fixed columns side by side.
    if (orientation() == Qt::Horizontal) {
      const int col = logicalIndex + cells->FixedCols;
      for (int r = 0; r < cells->FixedRows; ++r)
        PaintFixedCell(
            FGrid, painter,
            QRect(rect.x(), rect.y() + r * FGrid->RowHeight(), rect.width(), FGrid->RowHeight()),
            col, r);
    } else {
      const int row = logicalIndex + cells->FixedRows;
      int x = rect.x();
      for (int c = 0; c < cells->FixedCols; ++c) {
        PaintFixedCell(FGrid, painter, QRect(x, rect.y(), FGrid->ColWidth(c), rect.height()), c,
                       row);
        x += FGrid->ColWidth(c);
      }
    }
  }

 private:
  TStringGrid* FGrid;
};

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent) {
  FModel = new TGridCellsModel(this);
  FTopHeader = new TFixedCellsHeader(Qt::Horizontal, this);
  FLeftHeader = new TFixedCellsHeader(Qt::Vertical, this);
  setHorizontalHeader(FTopHeader);
  setVerticalHeader(FLeftHeader);
  setModel(FModel);
  setItemDelegate(new TCellDelegate(this));
  // Editing and selection are off because the store, not the view, holds what is current; only the
  // current index moves. Tab does not move between cells.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setFocusPolicy(Qt::StrongFocus);
  // The corner over both headers shows the cells that are fixed both ways.
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
  // Presses on the header viewports are mapped to fixed cells in eventFilter and sent as
  // CellPressed.
  FTopHeader->viewport()->installEventFilter(this);
  FLeftHeader->viewport()->installEventFilter(this);

  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // FSyncing marks the view's own move made by SyncCurrentFromCells, which must not be
            // written back to the store or signalled again.
            if (FSyncing || !FCells || !current.isValid()) return;
            FCells->SetCurrent(current.column() + FCells->FixedCols,
                               current.row() + FCells->FixedRows);
            Q_EMIT CurrentCellChanged(FCells->Col(), FCells->Row());
          });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { Q_EMIT LeftColChanged(LeftCol()); });
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::SetCells(TGridCells* cells, TLookFunction look) {
  FCells = cells;
  FLook = std::move(look);
  // Changes pending in the new store are taken and dropped, since the model reset below shows
  // everything anyway.
  if (FCells) FCells->TakeChanges();
  FModel->SetCells(cells);
  ApplySizes();
  SyncCurrentFromCells();
}

void TStringGrid::Refresh() {
  if (!FCells) return;
  const TGridCells::TChanges changes = FCells->TakeChanges();
  // A resize resets the model and reapplies the sizes; otherwise only the changed rows are
  // repainted, shifted from store numbering to model numbering.
  if (changes.Resized) {
    FModel->Reset();
    ApplySizes();
    viewport()->update();
  } else if (changes.FirstRow >= 0) {
    FModel->RowsChanged(changes.FirstRow - FCells->FixedRows, changes.LastRow - FCells->FixedRows);
    // The top header repaints when the range starts in the fixed rows. The left header repaints
    // whenever fixed columns exist, since any changed row may have fixed cells there.
    if (changes.FirstRow < FCells->FixedRows) FTopHeader->viewport()->update();
    if (FCells->FixedCols > 0) FLeftHeader->viewport()->update();
  }
  SyncCurrentFromCells();
}

void TStringGrid::SyncCurrentFromCells() {
  if (!FCells) return;
  // Shows a current cell set in the store, for example by SetCurrentCell, and scrolls it into
  // view. A current cell in the fixed area gives an invalid index and is left alone.
  const QModelIndex wanted =
      FModel->index(FCells->Row() - FCells->FixedRows, FCells->Col() - FCells->FixedCols);
  if (!wanted.isValid() || wanted == currentIndex()) return;
  FSyncing = true;
  setCurrentIndex(wanted);
  FSyncing = false;
  scrollTo(wanted);
}

int TStringGrid::Col() const {
  return FCells ? FCells->Col() : 0;
}

int TStringGrid::Row() const {
  return FCells ? FCells->Row() : 0;
}

void TStringGrid::SetCurrentCell(int col, int row) {
  if (!FCells) return;
  FCells->SetCurrent(col, row);
  Refresh();
}

int TStringGrid::LeftCol() const {
  // Per-item scrolling makes the scroll value the number of non-fixed columns scrolled past, so
  // adding the fixed columns gives a store column.
  return horizontalScrollBar()->value() + (FCells ? FCells->FixedCols : 0);
}

void TStringGrid::SetLeftCol(int col) {
  horizontalScrollBar()->setValue(col - (FCells ? FCells->FixedCols : 0));
}

void TStringGrid::ApplyLayout(const TGridLayout& layout) {
  setFont(ZrmUiFont(layout.FontPoints));
  // Without a positive row height only the font changes. Otherwise the column widths are cleared
  // and only columns 0 and 1 may get their own width.
  if (layout.DefaultRowHeight <= 0) return;
  FRowHeight = layout.DefaultRowHeight;
  FDefaultColWidth = layout.DefaultColWidth;
  FColWidths.clear();
  if (layout.Col0Width) SetColWidth(0, *layout.Col0Width);
  if (layout.Col1Width) SetColWidth(1, *layout.Col1Width);
  ApplySizes();
  if (layout.GridSize) setFixedSize(*layout.GridSize);
}

void TStringGrid::SetRowHeight(int height) {
  FRowHeight = std::max(height, 1);
  ApplySizes();
}

void TStringGrid::SetColWidth(int col, int width) {
  if (col < 0) return;
  // Grows the list on demand, filling gaps with -1, which ColWidth reads as the default.
  // SetColWidth(3, 50) on an empty list gives -1, -1, -1, 50.
  if (static_cast<int>(FColWidths.size()) <= col) FColWidths.resize(col + 1, -1);
  FColWidths[col] = width;
  ApplySizes();
}

int TStringGrid::ColWidth(int col) const {
  if (col >= 0 && col < static_cast<int>(FColWidths.size()) && FColWidths[col] >= 0)
    return FColWidths[col];
  return FDefaultColWidth;
}

void TStringGrid::ApplySizes() {
  QHeaderView* top = horizontalHeader();
  QHeaderView* left = verticalHeader();
  // A minimum of 1 lets sections be narrower than the style's own minimum. Top-header section c -
  // FixedCols gets column c's width, and a header is hidden when nothing is fixed in its
  // direction.
  top->setMinimumSectionSize(1);
  left->setMinimumSectionSize(1);
  left->setDefaultSectionSize(FRowHeight);
  top->setDefaultSectionSize(FDefaultColWidth);
  if (FCells) {
    for (int c = FCells->FixedCols; c < FCells->ColCount(); ++c)
      top->resizeSection(c - FCells->FixedCols, ColWidth(c));
    top->setVisible(FCells->FixedRows > 0);
    left->setVisible(FCells->FixedCols > 0);
  }
  top->updateGeometry();
  left->updateGeometry();
  updateGeometries();
}

QRect TStringGrid::CellRect(int col, int row) const {
  if (!FCells) return {};
  const int fixedCols = FCells->FixedCols, fixedRows = FCells->FixedRows;
  int x = 0, width = ColWidth(col);
  // Works in the grid's own coordinates. A fixed cell is measured from the frame by summing widths
  // or multiplying the row height, a non-fixed one from the viewport's position plus the view's
  // offset, which counts scrolling.
  if (col < fixedCols) {
    x = frameWidth();
    for (int c = 0; c < col; ++c) x += ColWidth(c);
  } else {
    x = viewport()->geometry().x() + columnViewportPosition(col - fixedCols);
  }
  int y = 0;
  if (row < fixedRows)
    y = frameWidth() + row * FRowHeight;
  else
    y = viewport()->geometry().y() + rowViewportPosition(row - fixedRows);
  return QRect(x, y, width, FRowHeight);
}

bool TStringGrid::CellAt(const QPoint& pos, int& col, int& row) const {
  if (!FCells) return false;
  const QRect view = viewport()->geometry();
  const int fixedCols = FCells->FixedCols, fixedRows = FCells->FixedRows;
  // Left of or above the viewport the position is matched against the fixed columns or rows. With
  // a frame of 1 and a row height of 20, y = 25 gives row 1 if there are at least 2 fixed rows.
  if (pos.x() < view.x()) {
    int x = frameWidth();
    col = -1;
    for (int c = 0; c < fixedCols; ++c) {
      if (pos.x() < x + ColWidth(c)) {
        col = c;
        break;
      }
      x += ColWidth(c);
    }
  } else {
    const int c = columnAt(pos.x() - view.x());
    col = c < 0 ? -1 : c + fixedCols;
  }
  if (pos.y() < view.y()) {
    const int r = (pos.y() - frameWidth()) / std::max(FRowHeight, 1);
    row = r >= 0 && r < fixedRows ? r : -1;
  } else {
    const int r = rowAt(pos.y() - view.y());
    row = r < 0 ? -1 : r + fixedRows;
  }
  return col >= 0 && row >= 0;
}

TCellPalette TStringGrid::CellPalette() const {
  TCellPalette palette;
  // Hands the look function the grid's current base, button and text colours, so it can pick
  // colours that match the palette.
  palette.Window = ToRgb(this->palette().color(QPalette::Base));
  palette.ButtonFace = ToRgb(this->palette().color(QPalette::Button));
  palette.WindowText = ToRgb(this->palette().color(QPalette::Text));
  return palette;
}

void TStringGrid::PaintCell(QPainter* painter, const QRect& rect, int col, int row) const {
  if (!FCells || !FLook) return;
  const TCellLook look = FLook(*FCells, col, row, CellPalette());
  painter->save();
  painter->fillRect(rect, ToQColor(look.Background));
  if (look.Bold) {
    QFont font = this->font();
    font.setBold(true);
    painter->setFont(font);
  } else {
    painter->setFont(font());
  }
  painter->setPen(ToQColor(look.Text));
  const QString text = FCells->Cells(col, row);
  if (!text.isEmpty()) {
    // Placed by hand rather than laid out by drawText(rect, flags): a grid repaints thousands of
    // one-line cells, and the layout engine is most of that cost.
    const QFontMetrics metrics = painter->fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    // Text is centred by default, Left starts 2 pixels in, and Right ends 1 pixel before the edge.
    // A 30-pixel text in a 50-pixel cell at x 100 starts at 110 when centred.
    int x = rect.x() + (rect.width() - width) / 2;
    if (look.Align == TCellAlign::Left) x = rect.x() + 2;
    if (look.Align == TCellAlign::Right) x = rect.right() - 1 - width;
    // Centres the font height vertically: the top, plus half the spare height, plus the ascent.
    const int baseline = rect.y() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    // Text wider than the cell less 2 pixels is clipped to the cell, and centred text then starts
    // at the left like Left.
    const bool overflows = width > rect.width() - 2;
    if (overflows) {
      painter->setClipRect(rect);
      if (look.Align == TCellAlign::Centre) x = rect.x() + 2;
    }
    painter->drawText(QPoint(x, baseline), text);
  }
  if (look.Frame) {
    painter->setPen(QPen(Qt::blue, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(1, 1, -1, -1));
  }
  painter->restore();
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  const TKeyInput key{event->key(), event->modifiers(), event->text()};
  // The owner's handler sees each key first and consumes it by returning true. Otherwise only
  // navigation keys move the current cell, and other keys are ignored so they pass to the parent.
  if (FKeyHandler && FKeyHandler(key)) {
    event->accept();
    return;
  }
  if (IsNavigationKey(event->key())) {
    QTableView::keyPressEvent(event);
    return;
  }
  event->ignore();
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event) {
  // A right click first makes the clicked cell current so the menu acts on it; a keyboard request
  // keeps the current cell.
  if (event->reason() == QContextMenuEvent::Mouse && FCells) {
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && index != currentIndex()) setCurrentIndex(index);
  }
  Q_EMIT ContextMenuRequested(event->globalPos());
  event->accept();
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // Sends CellPressed in store coordinates before the base class moves the current cell.
  if (index.isValid() && FCells)
    Q_EMIT CellPressed(index.column() + FCells->FixedCols, index.row() + FCells->FixedRows,
                       event->button(), event->modifiers());
  QTableView::mousePressEvent(event);
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
  auto* corner = qobject_cast<QAbstractButton*>(watched);
  // Replaces the corner's own painting with the cells fixed in both directions; with no store it
  // paints nothing.
  if (corner && event->type() == QEvent::Paint) {
    if (!FCells) return true;
    QPainter painter(corner);
    int x = 0;
    for (int c = 0; c < FCells->FixedCols; ++c) {
      for (int r = 0; r < FCells->FixedRows; ++r)
        PaintFixedCell(this, &painter, QRect(x, r * FRowHeight, ColWidth(c), FRowHeight), c, r);
      x += ColWidth(c);
    }
    return true;
  }
  if (!corner && event->type() == QEvent::MouseButtonPress && FCells) {
    // A press on a fixed cell: the owner may react to it (column headers, row labels).
    auto* mouse = static_cast<QMouseEvent*>(event);
    int col = 0, row = 0;
    const QPoint pos = static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
    // The event then goes on to the base filter, so the header still receives the press.
    if (CellAt(pos, col, row)) Q_EMIT CellPressed(col, row, mouse->button(), mouse->modifiers());
  }
  // Any watched object's context-menu request opens the grid's menu and is consumed.
  if (event->type() == QEvent::ContextMenu) {
    Q_EMIT ContextMenuRequested(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return QTableView::eventFilter(watched, event);
}
