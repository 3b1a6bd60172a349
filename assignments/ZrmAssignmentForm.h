#pragma once
// TAssignmentForm, the screen "持ち学級定義": a top panel with the title, the hint, "閉じる" and
// the display-size buttons, and three tabs with the matrix, the team-teaching grid and the grid
// of rows without classes. Every decision is the TAssignmentEditor's; the form shows it,
// forwards clicks, keys and menu choices, and opens the dialogs the editor asks for.

#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <array>
#include <memory>

#include "assignments/ZrmAssignmentEditor.h"
#include "shell/ShellContext.h"

class QLabel;
class QPushButton;
class QTabWidget;
class TSchoolData;
class TStringGrid;

class TAssignmentForm : public QDialog, public IAssignmentEditorHost {
  Q_OBJECT
 public:
  TAssignmentForm(TSchoolData& data, const TShellContext& context, QWidget* parent = nullptr);
  ~TAssignmentForm() override;

  TAssignmentEditor& Editor() { return *FEditor; }
  TStringGrid* Grid(TAssignmentTab tab) const { return FGrids[static_cast<int>(tab)]; }
  QTabWidget* Tabs() const { return FTabs; }
  // The pop-up menu open at the moment, if any.
  QMenu* OpenMenu() const { return FMenu; }

  // IAssignmentEditorHost
  bool RegisterLinked(const TLinkedRegisterRequest& request, QStringList& classes,
                      QStringList& teachers) override;
  bool AskRowName(QString& name) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  QWidget* CreateTopPanel();
  void CreateTabs();
  TStringGrid* AddGrid(QWidget* page, TAssignmentTab tab, const char* name);
  void ApplyDisplayScale();
  // Grids repaint what changed and the hint follows the editor.
  void SyncFromEditor();
  void PopupMenu(TAssignmentMenu menu, const QPoint& globalPos);
  void TabChanged(int index);

  TShellContext FContext;
  std::unique_ptr<TAssignmentEditor> FEditor;
  QLabel* FTitleLabel = nullptr;
  QLabel* FHintLabel = nullptr;
  std::array<QPushButton*, 3> FSizeButtons{};  // UiScaleNormalButton, ..Large.., ..XLarge..
  QTabWidget* FTabs = nullptr;
  std::array<TStringGrid*, kAssignmentTabCount> FGrids{};
  QPointer<QMenu> FMenu;
  bool FOpened = false;
  bool FClosed = false;
};

// The start screen's hook: the assignment editor over its data.
std::unique_ptr<QDialog> CreateAssignmentScreen(TSchoolData& data, const TShellContext& context,
                                                QWidget* parent);
