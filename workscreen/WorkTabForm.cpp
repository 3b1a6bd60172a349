/*
 * Builds the shared parts of a work-screen tab and keeps the list of its grids. AddGrid wires each
 * grid to the page, which decides how a cell looks, and to the screen form, which gets keys,
 * current-cell moves and right clicks. It also records the grid's layout kind, so
 * ApplyDisplayScale can lay every grid out again later. MakeStatusStrip creates the two legend
 * labels, which RefreshLegend and Refresh later fill from the page.
 */
#include "workscreen/WorkTabForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

#include "shell/StringGrid.h"
#include "shell/ZrmUiScale.h"
#include "workscreen/WorkPage.h"
#include "workscreen/Zarumo1.h"

// The form and the page are held by reference; the tab only forwards to them.
TWorkTabForm::TWorkTabForm(TForm1& form, TWorkPage& page, QWidget* parent)
    : QWidget(parent), FForm(form), FPage(page) {}

QList<TStringGrid*> TWorkTabForm::Grids() const {
  QList<TStringGrid*> grids;
  for (const TGridEntry& entry : FGrids) grids << entry.Grid;
  return grids;
}

// The first grid added becomes MainGrid, the one focused when the tab is shown.
TStringGrid* TWorkTabForm::AddGrid(const char* name, TGridCells* cells, int layoutKind) {
  auto* grid = new TStringGrid(this);
  grid->setObjectName(QString::fromLatin1(name));
  TWorkPage& page = FPage;
  // Painting asks the page for each cell's look, given the cells, column, row and palette.
  grid->SetCells(cells, [&page](const TGridCells& c, int col, int row, const TCellPalette& p) {
    return page.Look(c, col, row, p);
  });
  TForm1& form = FForm;
  // The handler's result reports whether the screen used the key.
  grid->SetKeyHandler([&form](const TKeyInput& key) { return form.GridKey(key); });
  // Each current-cell move tells the screen form which page and which cells moved, so only this
  // tab is refreshed.
  connect(grid, &TStringGrid::CurrentCellChanged, this,
          [this, grid] { FForm.GridCellMoved(FPage, *grid->Cells()); });
  connect(grid, &TStringGrid::ContextMenuRequested, this,
          [this](const QPoint& pos) { FForm.PopupCommandMenu(pos); });
  FGrids << TGridEntry{grid, layoutKind};
  return grid;
}

QWidget* TWorkTabForm::MakeStatusStrip() {
  auto* strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("StatusStrip"));
  strip->setFixedHeight(22);
  auto* layout = new QHBoxLayout(strip);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  auto* esc = new QPushButton(QStringLiteral("ESC"), strip);
  esc->setObjectName(QStringLiteral("EscButton"));
  esc->setFixedSize(40, 22);
  // The button never takes the focus, so keys stay with the grid. A click opens the command menu
  // at the button's top-left corner.
  esc->setFocusPolicy(Qt::NoFocus);
  connect(esc, &QPushButton::clicked, this,
          [this, esc] { FForm.PopupCommandMenu(esc->mapToGlobal(QPoint(0, 0))); });
  layout->addWidget(esc);
  FLegend = new QLabel(strip);
  FLegend->setObjectName(QStringLiteral("Legend"));
  // Plain text, so the symbols in the legend are never read as markup.
  FLegend->setTextFormat(Qt::PlainText);
  layout->addWidget(FLegend);
  FBlueLegend = new QLabel(strip);
  FBlueLegend->setObjectName(QStringLiteral("BlueLegend"));
  FBlueLegend->setTextFormat(Qt::PlainText);
  // The second label shows the page's blue legend.
  FBlueLegend->setStyleSheet(QStringLiteral("color: blue"));
  layout->addWidget(FBlueLegend);
  layout->addStretch(1);
  // Filled at once, so the strip never shows empty labels.
  RefreshLegend();
  return strip;
}

void TWorkTabForm::RefreshLegend() {
  // A tab that never built a strip has null labels and only skips the update.
  if (FLegend) FLegend->setText(FPage.Legend());
  if (FBlueLegend) FBlueLegend->setText(FPage.LegendBlue());
}

QSplitter* TWorkTabForm::MakeSplitter(const char* name, TStringGrid* upper, TStringGrid* lower) {
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setObjectName(QString::fromLatin1(name));
  splitter->setHandleWidth(5);
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(upper);
  splitter->addWidget(lower);
  // Only the lower grid grows when the tab is resized; the upper grid keeps its height.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  FollowScrolling(upper, lower);
  return splitter;
}

void TWorkTabForm::FollowScrolling(TStringGrid* upper, TStringGrid* lower) {
  // One way only: the lower grid follows the upper one's left column, but scrolling the lower grid
  // leaves the upper one where it is.
  connect(upper, &TStringGrid::LeftColChanged, lower, &TStringGrid::SetLeftCol);
}

void TWorkTabForm::Refresh() {
  // Every grid repaints, not only the current one, and then the legend follows the page.
  for (const TGridEntry& entry : FGrids) entry.Grid->Refresh();
  RefreshLegend();
}

void TWorkTabForm::ApplyDisplayScale(int displaySize) {
  // Each grid is laid out with the kind it was added with; then the form's other widgets are
  // scaled.
  for (const TGridEntry& entry : FGrids) LayoutGrid(entry.Grid, entry.LayoutKind, displaySize);
  ApplyDisplayScaleToForm(this);
}
