#pragma once
// The assignment editor "持ち学級定義" without its widgets: the subject x class matrix, the
// team-teaching grid and the grid of teacher rows without classes, over one TAssignmentStore.
// It owns the three grids' cells, the selections with their anchors, the pop-up menus as plain
// items, every click and key rule, the cell looks and the hint text. After every change it
// commits: MochiList is written from the store, the teacher loads are recomputed and the grids
// and hint are refilled, so the work screen and the data file always see the latest state.
// TAssignmentForm shows it and forwards clicks, keys and menu choices.

#include <QList>
#include <QString>
#include <QStringList>

#include "assignments/ZrmAssignmentModel.h"
#include "workscreen/CellLook.h"
#include "workscreen/GridCells.h"
#include "workscreen/WorkInput.h"

class IUserDialogs;
class TSchoolData;

// The tabs in their order, each with one grid.
enum class TAssignmentTab { Matrix, TeamTeaching, Classless };
inline constexpr int kAssignmentTabCount = 3;
QString AssignmentTabCaption(TAssignmentTab tab);

// A selected cell of the matrix and of the team-teaching grid.
struct TSelectedCell {
  QString SubjectName;
  QString ClassName;
  bool operator==(const TSelectedCell&) const = default;
};
struct TTSelectedCell {
  QString TTRowId;
  QString ClassName;
  bool operator==(const TTSelectedCell&) const = default;
};

// The pop-up menus a click or key may open.
enum class TAssignmentMenu {
  None,
  MatrixPeriods,  // "0".."5" for a subject and grade
  MatrixCell,     // "担当をクリア", the teachers, "連コマとして登録…"
  TTPeriods,      // "0".."10" for a team-teaching row and grade
  TTCell,         // "TTをクリア" and the teachers
  TTSubjects,     // "教科を追加": the subjects
};

// What the linked-lesson dialog is opened with.
struct TLinkedRegisterRequest {
  QString SubjectName;
  QStringList AllClasses;
  QStringList AllTeachers;
  QStringList PreselectClasses;
  QStringList PreselectTeachers;
};

// The dialogs the editor opens through its form; tests answer them.
class IAssignmentEditorHost {
 public:
  virtual ~IAssignmentEditorHost() = default;
  // TLinkedRegisterForm: true on "適用" with the ticked classes and teachers in list order.
  virtual bool RegisterLinked(const TLinkedRegisterRequest& request, QStringList& classes,
                              QStringList& teachers) = 0;
  // The input box "行の追加" with the prompt "行名"; false when cancelled.
  virtual bool AskRowName(QString& name) = 0;
};

class TAssignmentEditor {
 public:
  // The school must outlive the editor; its lists are read at Open and MochiList and
  // TeacherLoadList are written by every commit.
  TAssignmentEditor(TSchoolData& school, IUserDialogs& dialogs, IAssignmentEditorHost& host);
  TAssignmentEditor(const TAssignmentEditor&) = delete;
  TAssignmentEditor& operator=(const TAssignmentEditor&) = delete;

  // The screen is shown: loads the store from MochiList, copies the subjects and teachers,
  // clears both selections and fills the grids and the hint.
  void Open();
  // The screen closes: one more commit.
  void Close();
  // Writes MochiList from the store, recomputes the teacher loads, refills grids and hint.
  void Commit();

  TAssignmentStore& Store() { return FStore; }
  const TAssignmentStore& Store() const { return FStore; }
  const QList<TGridColumn>& Columns() const { return FColumns; }
  const QStringList& Subjects() const { return FSubjects; }
  const QStringList& Teachers() const { return FTeachers; }

  // --- tabs, grids, hint ---
  TAssignmentTab ActiveTab() const { return FActiveTab; }
  // The team-teaching grid is rebuilt when its tab is chosen.
  void ShowTab(TAssignmentTab tab);
  TGridCells& Grid(TAssignmentTab tab);
  const TGridCells& Grid(TAssignmentTab tab) const;
  // The hint of the active tab; the matrix's ends with the grade balance line.
  QString Hint() const { return FHint; }
  TCellLook Look(TAssignmentTab tab, int col, int row, const TCellPalette& palette) const;

  // --- selections ---
  const QList<TSelectedCell>& Selection() const { return FSelection; }
  bool AnchorValid() const { return FAnchorValid; }
  const TSelectedCell& Anchor() const { return FAnchor; }
  const QList<TTSelectedCell>& TTSelection() const { return FTTSelection; }
  bool TTAnchorValid() const { return FTTAnchorValid; }
  const TTSelectedCell& TTAnchor() const { return FTTAnchor; }

  // --- input: each returns the menu to open at the pointer (None: nothing to show) ---
  TAssignmentMenu MatrixMouseDown(int col, int row, Qt::MouseButton button,
                                  Qt::KeyboardModifiers modifiers);
  TAssignmentMenu TTMouseDown(int col, int row, Qt::MouseButton button,
                              Qt::KeyboardModifiers modifiers);
  void ClasslessMouseDown(int col, int row, Qt::MouseButton button);
  // Arrows move the matrix's current cell and select it, Shift+arrows extend the selection in
  // the row, Home/End go to the row's first/last class; the menu key and Shift+F10 open the
  // current cell's menu (returned in menu, to open at the cell). True when the key was used.
  bool MatrixKeyPress(const TKeyInput& key, TAssignmentMenu& menu);
  // "行を追加": asks for a name and adds a row without teachers.
  void AddClasslessRow();

  // --- menus ---
  QList<TWorkMenuItem> MenuItems(TAssignmentMenu menu) const;
  void MenuCommand(TAssignmentMenu menu, const QString& id);

 private:
  void Refill();
  void FillMatrix();
  void FillTT();
  void FillClassless();
  QString MakeHint() const;
  const TGridColumn* ColumnAt(int col) const;
  int ColumnOfClass(const QString& className) const;

  // Matrix selection rules.
  bool IsSelected(const TSelectedCell& cell) const;
  void SelectAlone(const TSelectedCell& cell);
  void SelectRowRange(int row, int fromCol, int toCol);
  void GoTo(int col, int row, bool extend);
  int StepColumn(int col, int step, bool classOnly) const;
  QString WorkingSubject() const;
  QStringList WorkingClasses() const;
  void LinkedRegistration();

  // Team-teaching selection rules.
  bool IsTTSelected(const TTSelectedCell& cell) const;
  bool CanTakeTT(int col, int row) const;
  QString TTTargetRow() const;
  QStringList TTTargetClasses() const;

  TSchoolData& FSchool;
  IUserDialogs& FDialogs;
  IAssignmentEditorHost& FHost;
  TAssignmentStore FStore;
  QList<TGridColumn> FColumns;
  QStringList FSubjects;
  QStringList FTeachers;
  QList<TSelectedCell> FSelection;
  TSelectedCell FAnchor;
  bool FAnchorValid = false;
  int FPeriodGrade = 0;
  QString FPeriodSubject;
  QList<TTSelectedCell> FTTSelection;
  TTSelectedCell FTTAnchor;
  bool FTTAnchorValid = false;
  QString FTTCtxRowId;
  int FTTCtxGrade = 0;
  QString FTTCtxSubject;

  TAssignmentTab FActiveTab = TAssignmentTab::Matrix;
  TGridCells FMatrixGrid{1, 1};
  TGridCells FTTGrid{1, 1};
  TGridCells FClasslessGrid{1, 1};
  // Kinds of the matrix's class cells and the team-teaching state of the TT grid's class cells,
  // row-major as the grids, taken at every fill so that painting never searches the store.
  QList<TAssignmentCellKind> FMatrixKinds;
  enum class TTCellState : quint8 { None, Closed, Empty, Filled };
  QList<TTCellState> FTTStates;
  QString FHint;
};
