#pragma once
// TForm1, the work screen "コマ埋め作業": the toolbar, the seven tabs and the command menu over a
// TWorkScreen. The form lays out widgets, forwards keys, clicks and menu choices to the screen
// and repaints what changed; every decision is the screen's.

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "shell/ShellContext.h"
#include "workscreen/WorkInput.h"
#include "workscreen/WorkTabs.h"

class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TGridCells;
class TSchoolData;
struct TAutoFillSession;
class TSplitInputTab;
class TWorkPage;
class TWorkScreen;
class TWorkTabForm;
struct TAutoFillPostRun;

class TForm1 : public QDialog, public IWorkScreenHost {
  Q_OBJECT
 public:
  // session: the program's auto-fill state; without one the screen keeps its own.
  TForm1(TSchoolData& data, const TShellContext& context, QWidget* parent = nullptr,
         TAutoFillSession* session = nullptr);
  ~TForm1() override;

  TWorkScreen& Screen() { return *FScreen; }
  const TShellContext& Context() const { return FContext; }
  TWorkTabForm* TabForm(TWorkTab tab) const { return FTabForms[static_cast<int>(tab)]; }
  QTabWidget* Tabs() const { return FTabs; }
  QLabel* StatusLabel() const { return FStatusLabel; }

  // Input forwarded by the tabs' grids and buttons; each ends with SyncFromScreen.
  bool GridKey(const TKeyInput& key);
  void GridCellMoved(TWorkPage& page, const TGridCells& cells);
  void PopupCommandMenu(const QPoint& globalPos);
  // The shown tab follows the screen, its grids repaint what changed, its grid gets the focus.
  void SyncFromScreen();

  void ApplyDisplayScale() { ApplyDisplayScaleActiveTab(); }
  void ApplyDisplayScaleAllTabs();
  void ApplyDisplayScaleActiveTab();
  // After the assignments were edited while the screen exists.
  void ReloadTanRenFromMochi();
  // The toolbar's "自動コマ埋め": the options dialog, then the run with this form as its view;
  // the screen keeps painting meanwhile, and "中止" stops it.
  void RunAutoFill();
  // Shown while a run is busy.
  QPushButton* StopButton() const { return FStopButton; }
  // The toolbar's right-to-left layout, again whenever the strip is resized.
  void LayoutToolbar();

  // IWorkScreenHost
  void Beep() override;
  void ShowListWindow(const TListWindowContent& content) override;
  void OpenCommandMenu() override;
  void CloseScreen() override;
  bool RunDataDeletion(TWorkScreen& screen) override;
  void FocusControl(const QString& name) override;
  void SetClipboardText(const QString& text) override;
  void ShowStatus(const QString& text) override;
  std::optional<THandoutChoice> AskHandoutComment(const THandoutChoice& stored) override;
  void PrintTimetables(const TTimetablePrint& content) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateToolbar();
  void CreateTabs();
  QPushButton* AddToolButton(const char* name, const QString& caption, const QString& hint,
                             int width);
  void TabChangedByUser(int index);
  TSplitInputTab* SplitTab(TWorkTab tab) const;
  void ReadSplitHeights();
  void StoreSplitHeights();
  void ApplyStatusFont();
  void SetAutoFillBusyLook(bool busy);
  void ShowAutoFillStatus(const QString& text, const QString& hint, bool dimmed);
  void QueuePostRunStep(int step, const TAutoFillPostRun& run);
  bool CloseAllowedDuringRun();
  friend class TFormAutoFillView;

  TShellContext FContext;
  std::unique_ptr<TWorkScreen> FScreen;
  QWidget* FToolbar = nullptr;
  QLabel* FStatusLabel = nullptr;
  QList<QPushButton*> FToolButtons;  // right to left as laid out
  QPushButton* FUndoButton = nullptr;
  QPushButton* FRedoButton = nullptr;
  QPushButton* FAutoFillButton = nullptr;
  QPushButton* FCopyInfoButton = nullptr;
  QPushButton* FDeleteButton = nullptr;
  QPushButton* FStopButton = nullptr;
  QTabWidget* FTabs = nullptr;
  std::array<TWorkTabForm*, kWorkTabCount> FTabForms{};
  QPointer<QMenu> FMenu;
  bool FSyncingTabs = false;
  bool FClosed = false;
  bool FCloseWhenIdle = false;  // closing was asked during a run that is being discarded
};

// The start screen's hook: the work screen over its data.
std::unique_ptr<QDialog> CreateWorkScreen(TSchoolData& data, const TShellContext& context,
                                          QWidget* parent, TAutoFillSession* session = nullptr);
