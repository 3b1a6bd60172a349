/*
 * Drives the widget-free work screen. The constructor builds the model over the school data,
 * creates the seven pages, restores the saved tab and fills every grid from the lists. KeyPress
 * tries the shared keys first, then the command menu's shortcuts, then the active page;
 * MenuCommand handles its own ids and passes the rest to the active page. Changes to the timetable
 * go through the undo history, either as a recorded step (BeforeChange) or as a tentative step
 * that is committed or cancelled (AutoFill, DeleteData). While FAutoFillBusy is set, keys, menu
 * commands, undo, redo, saving, deleting and the report return at once.
 */
#include "workscreen/WorkScreen.h"

#include <QFileInfo>

#include "core/DataFile.h"
#include "core/SubjectDefinitions.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"
#include "solverbridge/SolveStop.h"
#include "solverbridge/ZarumoSolver.h"
#include "workscreen/AutoFillSession.h"
#include "workscreen/ConsecutivePage.h"
#include "workscreen/DebugReport.h"
#include "workscreen/ForbiddenPage.h"
#include "workscreen/SingleLessonPage.h"
#include "workscreen/ViewPages.h"

namespace {

// Prefix of the menu ids that switch tabs; the tab's index into kWorkTabs follows it, so
// CommandMenu builds "tab:2" and MenuCommand reads the 2 back.
const QString kTabItem = QStringLiteral("tab:");
const QString kSaveItem = QStringLiteral("save");
const QString kCloseItem = QStringLiteral("close");
const QString kUndoItem = QStringLiteral("undo");
const QString kRedoItem = QStringLiteral("redo");

// True only for the columns of slots 1..kSlots, so DrawState asks about closed slots only there
// and never for the name or count columns.
bool IsSlotColumn(int col) {
  return col >= ColumnOfSlot(1) && col <= ColumnOfSlot(kSlots);
}

}  // namespace

// FOwnSession is declared before FSession, so it already exists when FSession takes its pointer;
// with a session passed in, FOwnSession stays null and the caller's session is used.
TWorkScreen::TWorkScreen(TSchoolData& school, TZrmSettings& settings, IUserDialogs& dialogs,
                         IWorkScreenHost& host, TAutoFillSession* session)
    : FOwnSession(session ? nullptr : std::make_unique<TAutoFillSession>()),
      FSession(session ? session : FOwnSession.get()),
      FModel(school),
      FSettingsStore(settings),
      FDialogs(dialogs),
      FHost(host) {
  // Read first because the saved tab below comes from the preferences.
  FPreferences.Read(settings);
  // Every page must exist before LoadListsToGrids runs, since it refreshes each of them.
  FForbidden = std::make_unique<TForbiddenPage>(*this);
  FConsecutive = std::make_unique<TConsecutivePage>(*this);
  FSingle = std::make_unique<TSingleLessonPage>(*this);
  FColour = std::make_unique<TColourDisplayPage>(*this);
  FTeacher = std::make_unique<TTeacherViewPage>(*this);
  FClass = std::make_unique<TClassViewPage>(*this);
  FWhole = std::make_unique<TWholeViewPage>(*this);
  // A saved tab outside 0..kWorkTabCount-1 is ignored and the screen starts on the Forbidden tab;
  // a valid one becomes both the active and the previous tab, so BackSpace does nothing until
  // another tab has been shown.
  if (FPreferences.ActiveTab >= 0 && FPreferences.ActiveTab < kWorkTabCount)
    FActiveTab = FPreviousTab = static_cast<TWorkTab>(FPreferences.ActiveTab);
  LoadListsToGrids();
}

TWorkScreen::~TWorkScreen() = default;

// The Whole case and any value outside the enumerators both end at the last return.
TWorkPage& TWorkScreen::Page(TWorkTab tab) const {
  switch (tab) {
    case TWorkTab::Forbidden:
      return *FForbidden;
    case TWorkTab::Consecutive:
      return *FConsecutive;
    case TWorkTab::Single:
      return *FSingle;
    case TWorkTab::Colour:
      return *FColour;
    case TWorkTab::Teacher:
      return *FTeacher;
    case TWorkTab::Class:
      return *FClass;
    case TWorkTab::Whole:
      break;
  }
  return *FWhole;
}

// The model fills its grids from the school's lists first, and the pages then rebuild from those
// grids; the top-left cell of StringGridT1 gets the first class name, or an empty string when
// there are no classes.
void TWorkScreen::LoadListsToGrids() {
  FModel.LoadListsToGrids();
  FSingle->StringGridT1.SetCell(0, 0, FModel.TanGakkyu.value(0));
  FTeacher->RebuildSubjectItems();
  FSingle->RefreshSingleLessonGrid();
  FConsecutive->Refresh();
  FForbidden->Refresh();
  RefreshAllViews();
}

void TWorkScreen::RefreshAllViews() {
  FWhole->Refresh();
  FClass->Refresh();
  FColour->Refresh();
  FTeacher->Refresh();
}

void TWorkScreen::ShowTab(TWorkTab tab) {
  if (tab == FActiveTab) return;
  FPreviousTab = FActiveTab;
  FActiveTab = tab;
  RefreshTab(tab);
}

// Showing the consecutive or colour tab also rebuilds the class view before the tab's own page is
// refreshed.
void TWorkScreen::RefreshTab(TWorkTab tab) {
  switch (tab) {
    case TWorkTab::Consecutive:
      FClass->Refresh();
      break;
    case TWorkTab::Colour:
      FClass->Refresh();
      break;
    default:
      break;
  }
  Page(tab).Refresh();
}

// Sums the class counts of the earlier grades, treating negative counts as zero; with counts 3 and
// 4 for grades 1 and 2, grade 3 starts at index 7.
int TWorkScreen::FirstClassOfGrade(int grade) const {
  const auto& counts = FModel.School().ClassCounts;
  if (grade < 1 || grade > kGrades || counts[grade] <= 0) return -1;
  int index = 0;
  for (int g = 1; g < grade; ++g) index += std::max(counts[g], 0);
  return index;
}

void TWorkScreen::ShowSingleLessonsOf(int classIndex) {
  ShowTab(TWorkTab::Single);
  FSingle->SelectClass(classIndex);
}

// An index outside the class list is ignored and no tab changes.
void TWorkScreen::MoveToClass(int classIndex) {
  if (classIndex < 0 || classIndex >= ClassCount()) return;
  ShowSingleLessonsOf(classIndex);
}

// BackSpace is always consumed, even when there is no earlier tab to return to. F1..F6 are taken
// only off the single-lesson tab; on that tab they fall through to the menu and the page.
bool TWorkScreen::SharedKey(const TKeyInput& key) {
  if (key.Is(Qt::Key_Backspace)) {
    if (FPreviousTab != FActiveTab) ShowTab(FPreviousTab);
    return true;
  }
  if (key.Is(Qt::Key_Escape)) {
    FHost.OpenCommandMenu();
    return true;
  }
  if (FActiveTab != TWorkTab::Single) {
    if (key.Is(Qt::Key_F1)) {
      ShowTab(TWorkTab::Single);
      // With only one class, F1 just shows the tab and leaves the class selection as it is.
      if (ClassCount() >= 2) FSingle->SelectClass(0);
      return true;
    }
    // Key_F1 + grade - 1 turns grades 2..6 into F2..F6; a grade without classes still consumes its
    // key.
    for (int grade = 2; grade <= 6; ++grade) {
      if (!key.Is(Qt::Key_F1 + grade - 1)) continue;
      const int first = FirstClassOfGrade(grade);
      if (first >= 0) ShowSingleLessonsOf(first);
      return true;
    }
  }
  return false;
}

// The first menu item whose shortcut matches exactly wins and the key is consumed even when the
// item is disabled; an enabled item reports what MenuCommand returned. Plain BackSpace is taken
// above, so the Alt+BackSpace undo shortcut does not clash with it.
bool TWorkScreen::KeyPress(const TKeyInput& key) {
  if (FAutoFillBusy) return true;
  if (SharedKey(key)) return true;
  for (const TWorkMenuItem& item : CommandMenu()) {
    if (item.ShortcutKey != 0 && key.Is(item.ShortcutKey, item.ShortcutModifiers))
      return !item.Enabled || MenuCommand(item.Id);
  }
  return Page(FActiveTab).KeyPress(key);
}

// Rebuilt on every call, so undo and redo are enabled from the history as it is now, and the
// page's items follow the active tab.
QList<TWorkMenuItem> TWorkScreen::CommandMenu() const {
  QList<TWorkMenuItem> items;
  for (int t = 0; t < kWorkTabCount; ++t) {
    const TWorkTabInfo& info = kWorkTabs[t];
    items << TWorkMenuItem{QString::fromUtf16(info.MenuItem), kTabItem + QString::number(t),
                           info.ShortcutKey, Qt::ControlModifier};
  }
  TWorkMenuItem undo{QStringLiteral("元に戻す(&U)"), kUndoItem, Qt::Key_Backspace, Qt::AltModifier};
  undo.Enabled = FHistory.CanUndo();
  TWorkMenuItem redo{QStringLiteral("やり直し(&Y)"), kRedoItem, Qt::Key_Y, Qt::ControlModifier};
  redo.Enabled = FHistory.CanRedo();
  items << TWorkMenuItem::MakeSeparator() << undo << redo << TWorkMenuItem::MakeSeparator()
        << TWorkMenuItem{QStringLiteral("途中経過保存(&S)"), kSaveItem, Qt::Key_S,
                         Qt::ControlModifier}
        << TWorkMenuItem{QStringLiteral("作業終了(&X)"), kCloseItem, Qt::Key_C,
                         Qt::ControlModifier};
  items << Page(FActiveTab).MenuItems();
  return items;
}

// A tab id whose index does not parse is read as 0 by toInt; an index out of range changes nothing
// but still counts as handled.
bool TWorkScreen::MenuCommand(const QString& id) {
  if (FAutoFillBusy) return true;
  if (id.startsWith(kTabItem)) {
    const int tab = id.mid(kTabItem.size()).toInt();
    if (tab >= 0 && tab < kWorkTabCount) ShowTab(static_cast<TWorkTab>(tab));
    return true;
  }
  if (id == kSaveItem) {
    SaveProgress(QDateTime::currentDateTime());
    return true;
  }
  if (id == kCloseItem) {
    FHost.CloseScreen();
    return true;
  }
  if (id == kUndoItem) {
    Undo();
    return true;
  }
  if (id == kRedoItem) {
    Redo();
    return true;
  }
  return Page(FActiveTab).MenuCommand(id);
}

void TWorkScreen::BeforeChange(const QString& what) {
  FHistory.Record(FModel, what);
}

void TWorkScreen::Undo() {
  if (FAutoFillBusy) return;
  ShowRestored(QStringLiteral("元に戻しました: "), FHistory.Undo(FModel));
}

void TWorkScreen::Redo() {
  if (FAutoFillBusy) return;
  ShowRestored(QStringLiteral("やり直しました: "), FHistory.Redo(FModel));
}

// An empty step name means the history had nothing to undo or redo, so nothing is stored or shown.
// Otherwise the restored grids are written back to the lists with recompute, and only the active
// tab is refreshed.
void TWorkScreen::ShowRestored(const QString& prefix, const QString& step) {
  if (step.isEmpty()) return;
  FModel.StoreGridsToLists(true);
  RefreshTab(FActiveTab);
  SetStatus(prefix + step);
}

void TWorkScreen::SetStatus(const QString& text) {
  FStatusText = text;
  FHost.ShowStatus(text);
}

void TWorkScreen::CopyReport() {
  if (FAutoFillBusy) return;
  QStringList definitions;
  ReadSubjectDefinitions(definitions, FSession->ProgramPath);
  const QString report =
      BuildDebugReport(FModel, {FSession->Engine, FSession->RunRecord, FStatusText, definitions});
  FHost.SetClipboardText(report);
  FDialogs.MessageBox(QStringLiteral("Zarumo"), kDebugReportCopiedMessage, TMsgIcon::Information,
                      TMsgButtons::Ok);
}

// Each run gets a new stop object and a cleared discard flag, so a stop from an earlier run does
// not carry over. The state before the run is recorded tentatively: it is kept only for the
// AllPlaced and Unplaced outcomes and cancelled for any other. An exception cancels it and clears
// the busy flag before it is rethrown.
TAutoFillResult TWorkScreen::AutoFill(IAutoFillView& view) {
  if (FAutoFillBusy) return {};
  FAutoFillBusy = true;
  FAutoFillStop = std::make_unique<TSolveStop>();
  FAutoFillDiscard = false;
  const QString programDir = QFileInfo(FSession->ProgramPath).absolutePath();
  TAutoFillServices services{FSession->Engine,
                             FSession->Library,
                             FSession->RunRecord,
                             FDialogs,
                             view,
                             SolverDllPath(FSettingsStore, programDir),
                             SolverMaxTimeSeconds(FSettingsStore),
                             programDir};
  services.Stop = FAutoFillStop.get();
  services.Discard = &FAutoFillDiscard;
  // Short steps: the screen handles its events between them.
  services.WaitStep = std::chrono::milliseconds(5);
  FHistory.RecordTentative(FModel, QStringLiteral("自動コマ埋め"));
  TAutoFillResult result;
  try {
    result = AutoFillAll(FModel, services);
  } catch (...) {
    FHistory.CancelTentative();
    FAutoFillBusy = false;
    throw;
  }
  if (result.Outcome == TAutoFillOutcome::AllPlaced || result.Outcome == TAutoFillOutcome::Unplaced)
    FHistory.CommitTentative();
  else
    FHistory.CancelTentative();
  FStatusText = result.StatusText;
  FAutoFillBusy = false;
  return result;
}

// FAutoFillStop is created by the first run, and the busy check keeps this from reaching it
// outside a run.
void TWorkScreen::StopAutoFill() {
  if (FAutoFillBusy) FAutoFillStop->RequestStop();
}

// Sets the discard flag that AutoFill handed to the run, then asks the solver to stop.
void TWorkScreen::DiscardAutoFill() {
  if (!FAutoFillBusy) return;
  FAutoFillDiscard = true;
  FAutoFillStop->RequestStop();
}

void TWorkScreen::AutoFillGridsReloaded() {
  RefreshTab(FActiveTab);
}

// Each step does one part of the refresh, and a step number outside 0..4 does nothing.
void TWorkScreen::PostRunStep(int step, const TAutoFillPostRun& run) {
  switch (step) {
    case 0:
      FConsecutive->Refresh();
      FSingle->RefreshSingleLessonGrid();
      break;
    case 1:
      FModel.RebuildSlotMaps();
      break;
    case 2:
      FClass->Refresh();
      break;
    case 3:
      FWhole->Refresh();
      break;
    case 4: {
      QStringList definitions;
      ReadSubjectDefinitions(definitions, FSession->ProgramPath);
      TakeRunSnapshot(FModel, FSession->Engine, run, definitions);
      break;
    }
    default:
      break;
  }
}

// The grids are stored and the task lists rebuilt so that the dialog works on the current data.
// The tentative step is kept, and every grid and page reloaded, only when the host reports that
// data was deleted.
void TWorkScreen::DeleteData() {
  if (FAutoFillBusy) return;
  FModel.StoreGridsToLists(true);
  FModel.RebuildTaskLists();
  FHistory.RecordTentative(FModel, QStringLiteral("データ削除"));
  if (FHost.RunDataDeletion(*this)) {
    FHistory.CommitTentative();
    LoadListsToGrids();
  } else {
    FHistory.CancelTentative();
  }
}

// The same text goes to the target and to its dated copy. A failed write shows a warning and the
// loop goes on to the other path; school.CurrentFileName is never changed here.
void TWorkScreen::SaveProgress(const QDateTime& now) {
  if (FAutoFillBusy) return;
  FModel.StoreGridsToLists(true);
  TSchoolData& school = FModel.School();
  const QString text = BuildDataFileText(school);
  QString target = NormalizeDataPath(school.CurrentFileName, FSettingsStore);
  if (target.isEmpty()) target = NormalizeDataPath(NewDataFileName(), FSettingsStore);
  for (const QString& path : {target, ProgressCopyName(target, now)}) {
    if (const std::optional<QString> error = WriteDataFileSafely(path, text, FSettingsStore))
      FDialogs.MessageBox(QStringLiteral("Zarumo"), *error, TMsgIcon::Warning, TMsgButtons::Ok);
  }
}

// The tab is saved as its enum value, which the constructor range-checks when it reads it back.
void TWorkScreen::Close() {
  FPreferences.ActiveTab = static_cast<int>(FActiveTab);
  FPreferences.Write(FSettingsStore);
  FModel.StoreGridsToLists(true);
}

void TWorkScreen::ReloadTanRenFromMochi() {
  FModel.RebuildTaskLists();
  FTeacher->RebuildSubjectItems();
  FSingle->RefreshSingleLessonGrid();
  FModel.RebuildSlotMaps();
  FWhole->Refresh();
}

// Current is set only for the grid's current cell; ClosedSlot only for slot columns whose slot the
// school marks as having no lesson.
TCellDrawState TWorkScreen::DrawState(TWorkGrid kind, const TGridCells& grid, int col,
                                      int row) const {
  TCellDrawState state;
  state.Grid = kind;
  state.Col = col;
  state.Row = row;
  state.FixedCols = grid.FixedCols;
  state.FixedRows = grid.FixedRows;
  state.Text = grid.Cells(col, row);
  state.Current = col == grid.Col() && row == grid.Row();
  state.ClosedSlot = IsSlotColumn(col) && FModel.School().IsNoLessonSlot(SlotOfColumn(col));
  return state;
}
