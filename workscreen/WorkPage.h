#pragma once
// One tab of the work screen without its widgets: the grids it shows beyond the model's, what its
// keys and command-menu items do, its key legend, and how its cells look. The form of the tab lays
// out widgets over these and forwards input; it decides nothing.

#include <QList>
#include <QString>

#include "workscreen/CellLook.h"
#include "workscreen/GridCells.h"
#include "workscreen/WorkInput.h"
#include "workscreen/WorkTabs.h"

class TWorkScreen;

class TWorkPage {
 public:
  explicit TWorkPage(TWorkScreen& screen) : FScreen(screen) {}
  virtual ~TWorkPage() = default;
  TWorkPage(const TWorkPage&) = delete;
  TWorkPage& operator=(const TWorkPage&) = delete;

  virtual TWorkTab Tab() const = 0;
  // The tab is shown, or the timetable changed under it: rebuild what it shows.
  virtual void Refresh() {}
  // A key while one of the page's grids has the focus (after the screen's own keys); true when
  // the page used it.
  virtual bool KeyPress(const TKeyInput& key) {
    (void)key;
    return false;
  }
  // The user made another cell of one of the page's grids current (the grid already holds it).
  virtual void CurrentCellChanged(const TGridCells& grid) { (void)grid; }
  // The items the page adds at the end of the command menu.
  virtual QList<TWorkMenuItem> MenuItems() const { return {}; }
  virtual bool MenuCommand(const QString& id) {
    (void)id;
    return false;
  }
  // The status strip's text right of its "ESC" button, and a part after it shown in blue.
  virtual QString Legend() const { return {}; }
  virtual QString LegendBlue() const { return {}; }
  // How a cell of one of the page's grids is drawn.
  virtual TCellLook Look(const TGridCells& grid, int col, int row,
                         const TCellPalette& palette) const = 0;

 protected:
  TWorkScreen& FScreen;
};
