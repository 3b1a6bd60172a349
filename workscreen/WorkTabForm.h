#pragma once
// The common frame of a work-screen tab: its grids (each a TStringGrid over a page's cells, with
// keys, current-cell moves and right clicks forwarded to the screen) and its 22-pixel status
// strip with the "ESC" button and the key legend. Each tab's own form lays these out.

#include <QList>
#include <QWidget>

class QLabel;
class QSplitter;
class TForm1;
class TGridCells;
class TStringGrid;
class TWorkPage;

class TWorkTabForm : public QWidget {
  Q_OBJECT
 public:
  TWorkTabForm(TForm1& form, TWorkPage& page, QWidget* parent = nullptr);

  TWorkPage& Page() const { return FPage; }
  // The grid that gets the focus when the tab is shown.
  TStringGrid* MainGrid() const { return FGrids.isEmpty() ? nullptr : FGrids.first().Grid; }
  QList<TStringGrid*> Grids() const;
  // Shows what changed in the page's grids.
  virtual void Refresh();
  // Fonts and sizes of the tab's grids at the display size.
  virtual void ApplyDisplayScale(int displaySize);
  // The legend follows the page (the forbidden page's symbols can change).
  void RefreshLegend();

 protected:
  // A grid over the cells, laid out with the grid kind of the display size.
  TStringGrid* AddGrid(const char* name, TGridCells* cells, int layoutKind);
  // The status strip: "ESC" and the page's legend; extra widgets can be added to its layout.
  QWidget* MakeStatusStrip();
  // Upper grid, a 5-pixel splitter, lower grid filling the rest.
  QSplitter* MakeSplitter(const char* name, TStringGrid* upper, TStringGrid* lower);
  // The lower grid scrolls with the upper one.
  static void FollowScrolling(TStringGrid* upper, TStringGrid* lower);

  TForm1& FForm;
  TWorkPage& FPage;

 private:
  struct TGridEntry {
    TStringGrid* Grid;
    int LayoutKind;
  };
  QList<TGridEntry> FGrids;
  QLabel* FLegend = nullptr;
  QLabel* FBlueLegend = nullptr;
};
