#pragma once
// TStringGrid: the program's string grid. It shows a TGridCells that a model owns, through a
// QTableView and a thin table model of its own. Fixed rows and columns stay in view while the
// rest scrolls: they are drawn in the view's two headers (and its corner), so one view serves
// every cell and nothing has to be kept in step. Every cell is painted from the TCellLook the
// owner's look function returns; keys go to the owner's key handler first.

#include <QTableView>
#include <functional>
#include <vector>

#include "workscreen/CellLook.h"
#include "workscreen/GridCells.h"
#include "workscreen/WorkInput.h"

struct TGridLayout;
class TGridCellsModel;
class TFixedCellsHeader;

class TStringGrid : public QTableView {
  Q_OBJECT
 public:
  using TLookFunction =
      std::function<TCellLook(const TGridCells& cells, int col, int row, const TCellPalette&)>;
  using TKeyHandler = std::function<bool(const TKeyInput& key)>;

  explicit TStringGrid(QWidget* parent = nullptr);
  ~TStringGrid() override;

  // Shows the cells (owned elsewhere, outliving the grid) drawn by the look function.
  void SetCells(TGridCells* cells, TLookFunction look);
  TGridCells* Cells() const { return FCells; }
  // The form's handler sees every key first; true when it used the key. Keys it leaves move the
  // current cell as in any grid (arrows, Page Up/Down, Home/End).
  void SetKeyHandler(TKeyHandler handler) { FKeyHandler = std::move(handler); }

  // Shows what changed in the cells since the last call: rows whose texts changed are repainted,
  // a new size lays the grid out again, and a moved current cell is scrolled into view.
  void Refresh();

  // The current cell and the first scrolled column, in grid coordinates.
  int Col() const;
  int Row() const;
  void SetCurrentCell(int col, int row);
  int LeftCol() const;
  void SetLeftCol(int col);

  // Sizes: every row the same height; column widths per grid column.
  void ApplyLayout(const TGridLayout& layout);
  void SetRowHeight(int height);
  void SetColWidth(int col, int width);
  int ColWidth(int col) const;
  int RowHeight() const { return FRowHeight; }
  // The cell's rectangle in the grid's own coordinates (fixed cells too).
  QRect CellRect(int col, int row) const;
  // The grid cell under a point of the grid's own coordinates; false outside every cell.
  bool CellAt(const QPoint& pos, int& col, int& row) const;

  // The palette colours the looks are given.
  TCellPalette CellPalette() const;
  // Draws one cell as the look says; the headers and the delegate share it.
  void PaintCell(QPainter* painter, const QRect& rect, int col, int row) const;

 Q_SIGNALS:
  // The user moved the current cell (not sent for SetCurrentCell).
  void CurrentCellChanged(int col, int row);
  // A right click (the cell under it is current already when it is not fixed) or the menu key.
  void ContextMenuRequested(const QPoint& globalPos);
  // A mouse press on a cell, fixed ones included.
  void CellPressed(int col, int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void LeftColChanged(int col);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplySizes();
  void SyncCurrentFromCells();

  TGridCells* FCells = nullptr;
  TLookFunction FLook;
  TKeyHandler FKeyHandler;
  TGridCellsModel* FModel = nullptr;
  TFixedCellsHeader* FTopHeader = nullptr;
  TFixedCellsHeader* FLeftHeader = nullptr;
  std::vector<int> FColWidths;
  int FDefaultColWidth = 40;
  int FRowHeight = 20;
  bool FSyncing = false;
};
