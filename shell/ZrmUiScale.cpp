/*
 * Applies the display size to forms, grids and menus. Form fonts are set recursively from the form
 * down through every child widget that is not a window, skipping grids, pictures and the controls
 * named ud1 and ud2. Check-list boxes also get a style-sheet row height. Grid sizes come from
 * GridLayoutFor: a TStringGrid applies the layout itself, and any other table view gets its font
 * and section sizes here. The size menus are built from kSizeItems, whose object names let
 * MenuClick map a triggered action back to a size in TDisplaySize; its Changed signal then checks
 * the matching item in each built menu.
 */
#include "shell/ZrmUiScale.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <algorithm>
#include <array>
#include <climits>

#include "shell/DisplaySize.h"
#include "shell/StringGrid.h"

namespace {

// Name is the action's object name, the key MenuClick and HasDisplaySizeItems look for; Caption is
// UTF-8 text carrying an & mnemonic.
struct TSizeItem {
  const char* Name;
  const char* Caption;
};
// Display sizes 0, 1, 2.
const std::array<TSizeItem, kDisplaySizeCount> kSizeItems = {
    {{"UiScaleNormal", "標準(&N)"}, {"UiScaleLarge", "大(&L)"}, {"UiScaleXLarge", "特大(&X)"}}};

// Returning true also stops ApplyFont from descending, so the children of such a widget keep their
// fonts too.
bool KeepsOwnFont(const QWidget* w) {
  if (qobject_cast<const QTableView*>(w)) return true;
  if (w->objectName() == u"ud1" || w->objectName() == u"ud2") return true;
  const auto* label = qobject_cast<const QLabel*>(w);
  return label && !label->pixmap().isNull();
}

void ApplyFont(QWidget* w, const QFont& font, int checkListRowHeight) {
  if (KeepsOwnFont(w)) return;
  w->setFont(font);
  // Only list widgets flagged with kCheckListBoxProperty get a style sheet, and it replaces
  // whatever style sheet the list had before.
  if (auto* list = qobject_cast<QListWidget*>(w);
      list && list->property(kCheckListBoxProperty).toBool())
    list->setStyleSheet(
        QStringLiteral("QListView::item { height: %1px; }").arg(checkListRowHeight));
  // Child windows, such as dialogs parented to the form, are skipped and keep their own fonts.
  for (QObject* child : w->children())
    if (auto* childWidget = qobject_cast<QWidget*>(child); childWidget && !childWidget->isWindow())
      ApplyFont(childWidget, font, checkListRowHeight);
}

// "表示サイズ" with its three radio items, checked at the current size and kept so.
QMenu* DisplaySizeMenu(QWidget* parent, TUiScaleMenuHandler& handler) {
  auto* menu = new QMenu(QStringLiteral("表示サイズ"), parent);
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  std::array<QAction*, kDisplaySizeCount> actions{};
  for (int size = 0; size < kDisplaySizeCount; ++size) {
    QAction* action = menu->addAction(QString::fromUtf8(kSizeItems[size].Caption));
    action->setObjectName(QString::fromLatin1(kSizeItems[size].Name));
    action->setCheckable(true);
    // The item of the current size starts checked; the exclusive group unchecks the others
    // whenever one is checked.
    action->setChecked(size == handler.DisplaySize().DisplaySize());
    group->addAction(action);
    // The handler is the context object, so this connection ends when the handler is destroyed;
    // the action is passed on as the sender.
    QObject::connect(action, &QAction::triggered, &handler,
                     [&handler, action] { handler.MenuClick(action); });
    actions[size] = action;
  }
  // The menu is the context object, so this connection goes away with the menu; a size outside
  // 0..2 leaves the check marks unchanged.
  QObject::connect(&handler.DisplaySize(), &TDisplaySize::Changed, menu, [actions](int size) {
    if (size >= 0 && size < kDisplaySizeCount) actions[size]->setChecked(true);
  });
  return menu;
}

bool HasDisplaySizeItems(const QWidget* menu) {
  // findChild searches recursively, so a size item anywhere below the bar or popup counts.
  return menu->findChild<QAction*>(QString::fromLatin1(kSizeItems[0].Name)) != nullptr;
}

}  // namespace

QFont ZrmUiFont(double points) {
  QFont font;
  font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans CJK JP")});
  font.setPointSizeF(points);
  return font;
}

void SetUpApplicationLook(QApplication& app) {
  app.setFont(ZrmUiFont(9));
}

void ApplyDisplayScaleToForm(QWidget* form) {
  if (!form) return;
  const QFont font = ZrmUiFont(9);
  // The font stays 9 pt at every display size; check-list rows get RowHeight for 9 pt at the
  // form's vertical dots per inch.
  ApplyFont(form, font, RowHeight(9, form->logicalDpiY(), 2));
}

void LayoutGrid(QTableView* grid, int kind, int displaySize) {
  if (!grid) return;
  const TGridLayout layout =
      GridLayoutFor(kind, displaySize, grid->logicalDpiY(), grid->objectName() == u"ListGrid");
  // A TStringGrid takes the whole layout itself, and none of the header handling below runs.
  if (auto* stringGrid = qobject_cast<TStringGrid*>(grid)) {
    stringGrid->ApplyLayout(layout);
    return;
  }
  grid->setFont(ZrmUiFont(layout.FontPoints));
  // A layout without a positive row height changes only the font.
  if (layout.DefaultRowHeight <= 0) return;
  QHeaderView* rows = grid->verticalHeader();
  QHeaderView* columns = grid->horizontalHeader();
  // Narrow columns (the grade column, 1.5 characters) must not be widened by the header's
  // font-based minimum.
  const int narrowest = std::min({layout.DefaultColWidth, layout.Col0Width.value_or(INT_MAX),
                                  layout.Col1Width.value_or(INT_MAX)});
  // Minimum section sizes are only ever lowered, so the sizes set below can be reached; a header
  // minimum of 20 with a 16-pixel narrowest column becomes 16.
  rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), layout.DefaultRowHeight));
  columns->setMinimumSectionSize(std::min(columns->minimumSectionSize(), narrowest));
  rows->setDefaultSectionSize(layout.DefaultRowHeight);
  columns->setDefaultSectionSize(layout.DefaultColWidth);
  // A grid without a model gets default section sizes only.
  const int rowCount = grid->model() ? grid->model()->rowCount() : 0;
  const int colCount = grid->model() ? grid->model()->columnCount() : 0;
  for (int r = 0; r < rowCount; ++r) rows->resizeSection(r, layout.DefaultRowHeight);
  for (int c = 0; c < colCount; ++c) columns->resizeSection(c, layout.DefaultColWidth);
  // Columns 0 and 1 get their own widths after the default pass, and only when the grid has that
  // many columns.
  if (layout.Col0Width && colCount > 0) columns->resizeSection(0, *layout.Col0Width);
  if (layout.Col1Width && colCount > 1) columns->resizeSection(1, *layout.Col1Width);
  if (layout.GridSize) grid->setFixedSize(*layout.GridSize);
}

void ScaleDialog(QWidget* form, int displaySize) {
  if (!form) return;
  ApplyDisplayScaleToForm(form);
  // At a factor of 1 or below only fonts change; otherwise width and height each go through
  // ScaledPixels.
  if (DisplayScaleFactor(displaySize) <= 1) return;
  const QSize scaled(ScaledPixels(form->width(), displaySize),
                     ScaledPixels(form->height(), displaySize));
  // Equal minimum and maximum sizes mark a fixed dialog; it is fixed again at the new size,
  // because resize alone cannot leave the old fixed bounds.
  if (form->minimumSize() == form->maximumSize())
    form->setFixedSize(scaled);
  else
    form->resize(scaled);
}

void TUiScaleMenuHandler::MenuClick(QObject* sender) {
  if (!sender) return;
  // A sender whose object name matches no item leaves the display size unchanged.
  for (int size = 0; size < kDisplaySizeCount; ++size)
    if (sender->objectName() == QLatin1String(kSizeItems[size].Name))
      FDisplaySize.SetDisplaySize(size);
}

void AddDisplaySizeMenu(QMenuBar* mainMenu, TUiScaleMenuHandler& handler) {
  // Because of this check, calling again on the same bar or popup adds the size items only once.
  if (!mainMenu || HasDisplaySizeItems(mainMenu)) return;
  QMenu* view = mainMenu->addMenu(QStringLiteral("表示(&V)"));
  view->addMenu(DisplaySizeMenu(view, handler));
}

void AddDisplaySizePopup(QMenu* popupMenu, TUiScaleMenuHandler& handler) {
  if (!popupMenu || HasDisplaySizeItems(popupMenu)) return;
  QMenu* sizes = DisplaySizeMenu(popupMenu, handler);
  const QList<QAction*> existing = popupMenu->actions();
  // Inserting before the first existing action puts the submenu on top; on an empty popup a null
  // position appends it.
  popupMenu->insertMenu(existing.isEmpty() ? nullptr : existing.first(), sizes);
}
