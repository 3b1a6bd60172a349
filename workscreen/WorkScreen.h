#pragma once
// The work screen "コマ埋め作業" without its widgets: the model with the timetable, the seven
// pages, which tab is shown and which was shown before, the keys every page shares, the command
// menu, the preferences, and the commands of the toolbar. TForm1 shows it and forwards keys, clicks
// and menu choices; tests drive it directly.

#include <QDateTime>
#include <QString>
#include <memory>

#include "workscreen/AutoFillCommand.h"
#include "workscreen/CellLook.h"
#include "workscreen/UndoHistory.h"
#include "workscreen/WorkInput.h"
#include "workscreen/WorkScreenModel.h"
#include "workscreen/WorkScreenSettings.h"
#include "workscreen/WorkTabs.h"

class IUserDialogs;
struct TAutoFillSession;
class TZrmSettings;
class TWorkPage;
class TForbiddenPage;
class TConsecutivePage;
class TSingleLessonPage;
class TColourDisplayPage;
class TTeacherViewPage;
class TClassViewPage;
class TWholeViewPage;

class TWorkScreen {
 public:
  // FormCreate: builds the working lists and grids, reads the preferences, then loads the grids
  // from the school's lists (FormShow). Everything passed in must outlive the screen. Without a
  // session the screen keeps one of its own (tests).
  TWorkScreen(TSchoolData& school, TZrmSettings& settings, IUserDialogs& dialogs,
              IWorkScreenHost& host, TAutoFillSession* session = nullptr);
  ~TWorkScreen();
  TWorkScreen(const TWorkScreen&) = delete;
  TWorkScreen& operator=(const TWorkScreen&) = delete;

  TWorkScreenModel& Model() { return FModel; }
  const TWorkScreenModel& Model() const { return FModel; }
  TWorkScreenSettings& Preferences() { return FPreferences; }
  IUserDialogs& Dialogs() { return FDialogs; }
  IWorkScreenHost& Host() { return FHost; }
  TZrmSettings& SettingsStore() { return FSettingsStore; }
  TAutoFillSession& Session() { return *FSession; }

  TWorkPage& Page(TWorkTab tab) const;
  TForbiddenPage& Forbidden() const { return *FForbidden; }
  TConsecutivePage& Consecutive() const { return *FConsecutive; }
  TSingleLessonPage& Single() const { return *FSingle; }
  TColourDisplayPage& Colour() const { return *FColour; }
  TTeacherViewPage& Teacher() const { return *FTeacher; }
  TClassViewPage& Class() const { return *FClass; }
  TWholeViewPage& Whole() const { return *FWhole; }

  // FormShow: fills every grid from the shared lists and refreshes every page.
  void LoadListsToGrids();
  // Rebuilds the four view tabs from the grids; the auto-fill calls it after changing the
  // timetable. (The teacher view shows every teacher again.)
  void RefreshAllViews();

  // --- tabs ---------------------------------------------------------------------------------
  TWorkTab ActiveTab() const { return FActiveTab; }
  TWorkTab PreviousTab() const { return FPreviousTab; }
  // Shows the tab (remembering the shown one as the previous tab) and refreshes it; nothing when
  // it is shown already.
  void ShowTab(TWorkTab tab);
  // What showing the tab refreshes.
  void RefreshTab(TWorkTab tab);

  // --- input --------------------------------------------------------------------------------
  // A key on a grid of the active page: the keys every page shares (BackSpace, F1..F6, ESC), the
  // command menu's shortcuts, then the page's own keys. True when something used it.
  bool KeyPress(const TKeyInput& key);
  // The command menu of the active tab: the tabs, save and close, then the page's items.
  QList<TWorkMenuItem> CommandMenu() const;
  bool MenuCommand(const QString& id);

  // --- classes ------------------------------------------------------------------------------
  int ClassCount() const { return FModel.TanGakkyu.size(); }
  // Index of the first class of the grade, -1 when the grade has none.
  int FirstClassOfGrade(int grade) const;
  // Selects the class for 単コマ入力 and shows that tab ("… へ移動").
  void MoveToClass(int classIndex);

  // --- commands -----------------------------------------------------------------------------
  // Called by every page operation before it changes the timetable; `what` names the change for
  // the status text ("単コマ入力 1-2 月3"). The undo history records the state before it.
  void BeforeChange(const QString& what);
  TUndoHistory& History() { return FHistory; }
  // "元に戻す(&U)" and "やり直し(&Y)": the timetable as before the last step (after the last
  // undone one), stored and shown, and the status text naming the step.
  void Undo();
  void Redo();
  // The toolbar's "データ削除": stores the grids, rebuilds the task lists and runs the deletion
  // dialog; when data was deleted the screen is loaded again.
  void DeleteData();
  // "途中経過保存(&S)": the grids are stored, and the data file is written crash-safely to the
  // current file (or "新規ファイル.zrm") and to its copy dated `now`. Each failed write is shown as
  // a warning and the other one still made; the file name in use does not change.
  void SaveProgress(const QDateTime& now);
  // Closing (any way): the preferences are written and the grids stored with recompute.
  void Close();
  // After the assignments were edited while the screen exists.
  void ReloadTanRenFromMochi();
  // "情報コピー": the report of both stages on the clipboard, then the information dialog.
  void CopyReport();

  // --- 自動コマ埋め ---------------------------------------------------------------------
  // The toolbar's command once the options dialog said "実行": AutoFillAll with the view, as one
  // undo step when it changed the timetable. While it runs the timetable cannot be changed: keys,
  // menu items and the toolbar's commands are ignored, and a second run does not start.
  TAutoFillResult AutoFill(IAutoFillView& view);
  bool AutoFillBusy() const { return FAutoFillBusy; }
  // "中止": the solver ends now and the best timetable it found is merged as usual.
  void StopAutoFill();
  // Closing during a run: the solver ends and nothing is merged.
  void DiscardAutoFill();
  // The refresh steps after a successful run, queued one by one by the form (each step first
  // checks that the screen still exists): 0 the input pages, 1 the slot maps, 2 the class view,
  // 3 the whole view, 4 the run snapshot for "情報コピー".
  static constexpr int kPostRunSteps = 5;
  void PostRunStep(int step, const TAutoFillPostRun& run);
  // The auto-fill reloaded the grids from the lists: the shown page follows.
  void AutoFillGridsReloaded();

  // The toolbar's status text.
  const QString& StatusText() const { return FStatusText; }
  void SetStatus(const QString& text);

  // The common part of every cell's drawing state.
  TCellDrawState DrawState(TWorkGrid kind, const TGridCells& grid, int col, int row) const;

 private:
  bool SharedKey(const TKeyInput& key);
  void ShowSingleLessonsOf(int classIndex);
  void ShowRestored(const QString& prefix, const QString& step);

  std::unique_ptr<TAutoFillSession> FOwnSession;
  TAutoFillSession* FSession;
  TWorkScreenModel FModel;
  TZrmSettings& FSettingsStore;
  IUserDialogs& FDialogs;
  IWorkScreenHost& FHost;
  TWorkScreenSettings FPreferences;
  std::unique_ptr<TForbiddenPage> FForbidden;
  std::unique_ptr<TConsecutivePage> FConsecutive;
  std::unique_ptr<TSingleLessonPage> FSingle;
  std::unique_ptr<TColourDisplayPage> FColour;
  std::unique_ptr<TTeacherViewPage> FTeacher;
  std::unique_ptr<TClassViewPage> FClass;
  std::unique_ptr<TWholeViewPage> FWhole;
  TUndoHistory FHistory;
  TWorkTab FActiveTab = TWorkTab::Forbidden;
  TWorkTab FPreviousTab = TWorkTab::Forbidden;
  QString FStatusText;
  bool FAutoFillBusy = false;
  TAutoFillStop FAutoFillStop;
};
