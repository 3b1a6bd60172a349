#pragma once
// The work screen's data without its widgets: the working lists it derives from the school data,
// the cell contents of the forbidden-period grid (StringGridK), the consecutive-lesson grid
// (StringGridR1) and the class timetables (StringGridT), the slot maps, and loading the grids from
// the shared lists and storing them back. While the screen is open the grids are the authoritative
// timetable; StoreGridsToLists refreshes the shared lists from them before anything reads those.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "core/SchoolData.h"
#include "workscreen/GridCells.h"

// At most 101 teachers and 101 classes take part in the slot maps.
inline constexpr int kMaxSlotMapRows = 101;
// ClassSlotSubjects value for a slot where two different subjects meet.
inline constexpr int kSubjectClash = 255;

class TWorkScreenModel {
 public:
  // Builds the working lists and the grids' fixed parts from the school (FormCreate without the
  // settings); LoadListsToGrids then fills them. The school must outlive the model.
  explicit TWorkScreenModel(TSchoolData& school);

  TSchoolData& School() { return FSchool; }
  const TSchoolData& School() const { return FSchool; }

  // --- working lists --------------------------------------------------------------------------
  QStringList Tan;                 // "T", subject, teacher, class label, periods (TT tasks: …TT)
  QStringList Ren;                 // the "R" lines of MochiList, row k = zrmRen row k
  QStringList TanGakkyu;           // class labels in school order
  QStringList zrmTanTT;            // class, teacher, subject, 34-character "X" row
  QStringList TanTTMarks;          // class, teacher, text, 34-character "C" row
  QStringList RenAutoMarkedSlots;  // one "C" row per consecutive-lesson row
  QStringList TanAutoMarkedSlots;  // one "C" row per class

  // --- grids ----------------------------------------------------------------------------------
  TGridCells StringGridK;   // teachers: name, load, forbidden symbols
  TGridCells StringGridR1;  // `Ren` rows: label, need, "&" where placed
  TGridCells StringGridT;   // classes: label, (count), placed subjects in display form

  // --- slot maps (RebuildSlotMaps) --------------------------------------------------------------
  // Per teacher (TeacherList order) a 34-character row: blank free, a forbidden symbol, "K"/"&"
  // a consecutive lesson, a grade digit a single lesson of that grade, "~" booked twice.
  QStringList TeacherSlotMap;
  // Per class and slot the 1-based SubjectList number placed there, 0 none, 255 a clash.
  QList<std::array<quint8, kSlots>> ClassSlotSubjects;

  int CurrentClassIndex = 0;
  // Set once the user placed or removed team teaching by hand, or a deletion emptied it: old
  // cells are then never seeded into zrmTanTT again. Cleared only when the model is created, so
  // the reload after a deletion keeps it.
  bool TTEditedByHand = false;

  // The forbidden page's legend: " <symbol|text>" per symbol, then " <SPACE=コマを取る>".
  QString ForbiddenLegend() const;

  // FormShow: fills the grids and working lists from the shared lists.
  void LoadListsToGrids();
  // Writes the grids and working lists back into the shared lists; with recompute the slot maps
  // are rebuilt too.
  void StoreGridsToLists(bool recompute);
  // `Tan` and `Ren` from MochiList.
  void RebuildTaskLists();
  // Seeds team teaching from older "…TT" cells, then rebuilds TeacherSlotMap and
  // ClassSlotSubjects.
  void RebuildSlotMaps();
  // When no team teaching is placed yet and none was edited by hand, takes it from "…TT" cells
  // of zrmTan (which then lose them). True when it seeded anything.
  bool SeedTTFromOldData();

  // The consecutive grid from zrmRen (rebuilding zrmRen from the grid when the row counts
  // differ), and the class timetables from zrmTan.
  void ReloadRenGrid();
  void ReloadClassGrid();
  // Column 1 of the consecutive grid: the need and " ", "-" (fewer placed) or "+" (more).
  void RefreshNeedColumn();

  // The display form of a placed cell: trimmed, cut before " (", else to 4 characters.
  static QString CellDisplayForm(const QString& cell);
  // The index of a class label's row (grade order, class number or letter), -1 when outside.
  int ClassIndexOfLabel(const QString& label) const;

 private:
  void BuildGrids();
  void LoadForbiddenGrid();
  void LoadMarks();
  int TeacherRows() const { return StringGridK.RowCount() - 2; }
  int RenRows() const { return StringGridR1.RowCount() - 2; }
  int ClassRows() const { return StringGridT.RowCount() - 2; }
  int SubjectNumber(const QString& text) const;
  void IndexTeachers();
  // TeacherList index of a full name (trimmed, any letter case), -1 when not listed.
  int TeacherIndex(const QString& name) const;
  void MapConsecutiveLessons();
  void MapSingleLessons();
  void MapClassSubjects();

  TSchoolData& FSchool;
  bool FStoring = false;
  QHash<QString, int> FTeacherIndex;
};
