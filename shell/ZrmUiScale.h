#pragma once
// The display size on screen: fonts of forms, layouts of grids, and the "表示サイズ" menu that
// every main screen carries. The numbers come from DisplaySize.h.

#include <QFont>
#include <QObject>

#include "shell/DisplaySize.h"

class QApplication;
class QMenu;
class QMenuBar;
class QTableView;
class QWidget;

// Segoe UI at the given size; where it is not installed (Linux) Noto Sans CJK JP stands in, so
// Japanese text always has its glyphs.
QFont ZrmUiFont(double points);
// The program-wide font and look; called once after the QApplication exists.
void SetUpApplicationLook(QApplication& app);

// A list widget with this property set to true is a check-list box: it gets the row height of its
// font as well.
inline constexpr char kCheckListBoxProperty[] = "checkListBox";

// Gives the form and every child control Segoe UI 9 pt (grids, pictures and the controls named
// "ud1" and "ud2" keep theirs).
void ApplyDisplayScaleToForm(QWidget* form);
// Grid font and row and column sizes of a grid of the given kind (0..6) at the display size.
void LayoutGrid(QTableView* grid, int kind, int displaySize);
// ApplyDisplayScaleToForm, then the client area grows by the scale factor.
void ScaleDialog(QWidget* form, int displaySize);

// The one handler of the display-size menu items, for the life of the process.
class TUiScaleMenuHandler : public QObject {
  Q_OBJECT
 public:
  explicit TUiScaleMenuHandler(TDisplaySize& displaySize, QObject* parent = nullptr)
      : QObject(parent), FDisplaySize(displaySize) {}
  TDisplaySize& DisplaySize() const { return FDisplaySize; }
  // Sets the display size named by the item: "UiScaleNormal", "UiScaleLarge", "UiScaleXLarge".
  void MenuClick(QObject* sender);

 private:
  TDisplaySize& FDisplaySize;
};

// Appends "表示(&V)" > "表示サイズ" > 標準/大/特大 unless the menu already has them.
void AddDisplaySizeMenu(QMenuBar* mainMenu, TUiScaleMenuHandler& handler);
// Inserts "表示サイズ" > 標準/大/特大 as the first entry of a pop-up menu.
void AddDisplaySizePopup(QMenu* popupMenu, TUiScaleMenuHandler& handler);
