/*
 * Keeps the work screen's grids and moves data between them and the school's lists. BuildGrids
 * sizes StringGridK, StringGridR1 and StringGridT and fills their header rows and name columns
 * from the teacher list, Ren and TanGakkyu. LoadListsToGrids then fills their slot cells from
 * zrmKin, zrmRen and zrmTan, and StoreGridsToLists writes the cells back together with the
 * auto-placed marks. Lines of MochiList are split into Tan and Ren, and the order of Ren fixes the
 * rows of StringGridR1. FStoring is set while a store runs, and SeedTTFromOldData does nothing
 * while it is set.
 */
#include "workscreen/WorkScreenModel.h"

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "placement/RunMarks.h"

namespace {

// Marks the storing flag for the duration of a store, also when it ends early.
class TStoringScope {
 public:
  // Setting the flag here and clearing it in the destructor resets it even when the store ends
  // with an exception.
  explicit TStoringScope(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TStoringScope() { FFlag = false; }
  TStoringScope(const TStoringScope&) = delete;
  TStoringScope& operator=(const TStoringScope&) = delete;

 private:
  bool& FFlag;
};

// A space stands for an empty cell; FirstCharOr reverses this, so "x" stays 'x' and an empty cell
// becomes ' '.
QString CharCell(QChar c) {
  return c == u' ' ? QString() : QString(c);
}

QChar FirstCharOr(const QString& cell, QChar blank = u' ') {
  return cell.isEmpty() ? blank : cell.at(0);
}

}  // namespace

TWorkScreenModel::TWorkScreenModel(TSchoolData& school) : FSchool(school) {
  BuildGrids();
}

void TWorkScreenModel::BuildGrids() {
  TanGakkyu = FSchool.ClassNames();
  RebuildTaskLists();

  // Rows 0 and 1 hold headers, so teacher i is in row i + 2; the same offset holds in every grid
  // here.
  StringGridK.SetSize(kSlotGridColumns, FSchool.TeacherList.size() + 2);
  StringGridK.SetDayPeriodHeader();
  StringGridK.SetCell(0, 1, QStringLiteral("教師名"));
  StringGridK.SetCell(1, 1, QStringLiteral("ｺﾏ"));
  // The load column is filled only when both lists have the same length; otherwise every load cell
  // stays blank.
  const bool loadsMatch = FSchool.TeacherLoadList.size() == FSchool.TeacherList.size();
  for (int i = 0; i < FSchool.TeacherList.size(); ++i) {
    StringGridK.SetCell(0, i + 2, TeacherKey(FSchool.TeacherList[i]));
    StringGridK.SetCell(1, i + 2, loadsMatch ? FSchool.TeacherLoadList[i] : QString());
  }

  StringGridR1.SetSize(kSlotGridColumns, Ren.size() + 2);
  StringGridR1.SetDayPeriodHeader();
  StringGridR1.SetCell(0, 1, QStringLiteral("教科名"));
  // Each row is labelled with the first two characters of field 1, a space and the class-group
  // label of the line.
  for (int r = 0; r < Ren.size(); ++r)
    StringGridR1.SetCell(0, r + 2,
                         TabFields(Ren[r]).value(1).left(2) + u' ' +
                             ClassGroupLabel(LineClassField(Ren[r]), FSchool.ClassCounts));

  StringGridT.SetSize(kSlotGridColumns, TanGakkyu.size() + 2);
  StringGridT.SetDayPeriodHeader();
  for (int c = 0; c < TanGakkyu.size(); ++c) StringGridT.SetCell(0, c + 2, TanGakkyu[c]);
}

QString TWorkScreenModel::ForbiddenLegend() const {
  QString legend;
  for (const QString& entry : FSchool.KinkomaSymbolList)
    legend += QStringLiteral(" <") + entry + u'>';
  return legend + QStringLiteral(" <SPACE=コマを取る>");
}

void TWorkScreenModel::RebuildTaskLists() {
  Tan.clear();
  Ren.clear();
  for (const QString& line : FSchool.MochiList) {
    if (IsSingleLine(line)) {
      Tan << line;
    } else if (IsTTLine(line) || IsLegacyTTLine(line)) {
      const QString single = SingleFormOf(line);
      if (!single.isEmpty()) Tan << single;
    } else if (IsLinkedLine(line)) {
      Ren << line;
    }
  }
}

// Cuts the trimmed cell before a " (" note, or to its first four characters when there is no note;
// "AB (x)" gives "AB" and "ABCDEF" gives "ABCD".
QString TWorkScreenModel::CellDisplayForm(const QString& cell) {
  const QString trimmed = ZTrim(cell);
  const int note = trimmed.indexOf(QStringLiteral(" ("));
  return note >= 0 ? trimmed.left(note) : trimmed.left(4);
}

// The grade is the first character. The class number is read from the characters after index 2, or
// as a letter when it is not a positive number (A=1, B=2). With class counts 3 and 4, "2-B" gives
// 1 + 3 = 4. Index 2 always exists because labels shorter than three characters are rejected.
int TWorkScreenModel::ClassIndexOfLabel(const QString& label) const {
  const QString text = ZTrim(label);
  if (text.size() < 3) return -1;
  const int grade = text.at(0).digitValue();
  if (grade < 1 || grade > kGrades) return -1;
  const QString numberText = text.mid(2, 2);
  int number = StrToIntDef(numberText, 0);
  if (number <= 0) number = numberText.at(0).toUpper().unicode() - u'A' + 1;
  if (number < 1) return -1;
  int index = number - 1;
  for (int g = 1; g < grade; ++g) index += FSchool.ClassCounts[g];
  return index < ClassRows() ? index : -1;
}

// Each entry fills the first teacher row whose trimmed name matches; an entry that does not split
// or names no listed teacher is skipped.
void TWorkScreenModel::LoadForbiddenGrid() {
  StringGridK.ClearSlotCells();
  QString name, slots;
  for (const QString& entry : FSchool.zrmKin) {
    if (!SplitKeyedRow(entry, name, slots)) continue;
    for (int i = 0; i < TeacherRows(); ++i) {
      if (!SameTrimmed(StringGridK.Cells(0, i + 2), name)) continue;
      const QString row = Row34(slots);
      for (int slot = 1; slot <= kSlots; ++slot)
        StringGridK.SetCell(ColumnOfSlot(slot), i + 2, CharCell(row.at(slot - 1)));
      break;
    }
  }
}

// Placed characters are shown as "&". When zrmRen has a different number of rows than Ren, it is
// rebuilt from the grid so that it holds exactly one row per grid row, with blanks as spaces.
void TWorkScreenModel::ReloadRenGrid() {
  StringGridR1.ClearSlotCells();
  QStringList& zrmRen = FSchool.zrmRen;
  for (int r = 0; r < zrmRen.size() && r < RenRows(); ++r) {
    const QString row = Row34(zrmRen[r]);
    for (int slot = 1; slot <= kSlots; ++slot) {
      const QChar c = row.at(slot - 1);
      StringGridR1.SetCell(ColumnOfSlot(slot), r + 2,
                           IsPlacedRenChar(c) ? QStringLiteral("&") : CharCell(c));
    }
  }
  if (zrmRen.size() != Ren.size()) {
    zrmRen.clear();
    for (int r = 0; r < RenRows(); ++r) {
      QString row;
      for (int slot = 1; slot <= kSlots; ++slot)
        row += FirstCharOr(StringGridR1.Cells(ColumnOfSlot(slot), r + 2));
      zrmRen << row;
    }
  }
  RefreshNeedColumn();
}

// The need of a row is followed by ' ' when the placed count matches it, '-' when fewer are placed
// and '+' when more are placed; need 3 with 2 placed shows "3-".
void TWorkScreenModel::RefreshNeedColumn() {
  for (int r = 0; r < RenRows(); ++r) {
    int placed = 0;
    for (int slot = 1; slot <= kSlots; ++slot)
      if (IsPlacedRenChar(FirstCharOr(StringGridR1.Cells(ColumnOfSlot(slot), r + 2)))) ++placed;
    const int need = r < Ren.size() ? RenNeed(Ren[r]) : 0;
    const QChar suffix = placed == need ? u' ' : placed < need ? u'-' : u'+';
    StringGridR1.SetCell(1, r + 2, QString::number(need) + suffix);
  }
}

// Each entry fills the first class row with the same trimmed label; entries for unknown classes
// are skipped.
void TWorkScreenModel::ReloadClassGrid() {
  StringGridT.ClearSlotCells();
  QString label, cellPart;
  for (const QString& entry : FSchool.zrmTan) {
    if (!SplitKeyedRow(entry, label, cellPart)) continue;
    int row = 0;
    while (row < ClassRows() && !SameTrimmed(TanGakkyu.value(row), label)) ++row;
    if (row >= ClassRows()) continue;
    const QStringList cells = TankomaCells(entry);
    for (int slot = 1; slot <= kSlots; ++slot)
      StringGridT.SetCell(ColumnOfSlot(slot), row + 2, CellDisplayForm(cells[slot - 1]));
  }
}

// The task lists are rebuilt even when nothing is seeded. Seeding happens only when there are no
// TT placements yet, the TT data was not edited by hand and no store is running; when it yields
// placements, their cells are stripped from zrmTan and the class grid is reloaded.
bool TWorkScreenModel::SeedTTFromOldData() {
  RebuildTaskLists();
  if (!zrmTanTT.isEmpty() || TTEditedByHand || FStoring) return false;
  MigrateTTCells(Tan, TanGakkyu, FSchool.zrmTan, zrmTanTT);
  if (zrmTanTT.isEmpty()) return false;
  StripTTCellsAll(FSchool.zrmTan);
  ReloadClassGrid();
  return true;
}

// Each mark list is cut to the current row count and then sized to it. For Ren, the marks of
// placements made by hand are dropped.
void TWorkScreenModel::LoadMarks() {
  RenAutoMarkedSlots = FSchool.RenMarkList.mid(0, RenRows());
  ResizeMarkRows(RenAutoMarkedSlots, RenRows());
  DropMarksOfHandPlacements(FSchool.zrmRen, RenAutoMarkedSlots);
  TanAutoMarkedSlots = FSchool.TanMarkList.mid(0, ClassRows());
  ResizeMarkRows(TanAutoMarkedSlots, ClassRows());
}

// The task lists come first because the Ren rows depend on them. TT placements are taken from the
// file before seeding, so seeding can only fill an empty list; whether they came from the file or
// from seeding, their cells are stripped from zrmTan before the class grid is loaded.
void TWorkScreenModel::LoadListsToGrids() {
  RebuildTaskLists();
  LoadForbiddenGrid();
  ReloadRenGrid();

  zrmTanTT = FSchool.TTPlacementList;
  TanTTMarks = FSchool.TTMarkList;
  SeedTTFromOldData();
  if (!zrmTanTT.isEmpty()) StripTTCellsAll(FSchool.zrmTan);

  ReloadClassGrid();
  CurrentClassIndex = 0;
  RebuildSlotMaps();
  LoadMarks();
}

// Every list is rebuilt from scratch. Teacher rows become "name\t" plus one character per slot. A
// Ren cell becomes ' ' when empty, '&' when auto-marked and 'K' otherwise. Class rows become
// "label\t" with each cell followed by '|'. The mark lists are sized to the current rows before
// they are copied, and the slot maps are rebuilt only when recompute is set.
void TWorkScreenModel::StoreGridsToLists(bool recompute) {
  const TStoringScope storing(FStoring);

  FSchool.zrmKin.clear();
  for (int i = 0; i < TeacherRows(); ++i) {
    QString row;
    for (int slot = 1; slot <= kSlots; ++slot)
      row += FirstCharOr(StringGridK.Cells(ColumnOfSlot(slot), i + 2));
    FSchool.zrmKin << StringGridK.Cells(0, i + 2) + u'\t' + row;
  }

  ResizeMarkRows(RenAutoMarkedSlots, RenRows());
  FSchool.zrmRen.clear();
  for (int r = 0; r < RenRows(); ++r) {
    QString row;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (StringGridR1.Cells(ColumnOfSlot(slot), r + 2).isEmpty())
        row += u' ';
      else
        row += IsAutoMarked(RenAutoMarkedSlots, r, slot) ? u'&' : u'K';
    }
    FSchool.zrmRen << row;
  }
  FSchool.RenMarkList = RenAutoMarkedSlots;

  ResizeMarkRows(TanAutoMarkedSlots, ClassRows());
  FSchool.zrmTan.clear();
  for (int c = 0; c < ClassRows(); ++c) {
    QString entry = StringGridT.Cells(0, c + 2) + u'\t';
    for (int slot = 1; slot <= kSlots; ++slot)
      entry += StringGridT.Cells(ColumnOfSlot(slot), c + 2) + u'|';
    FSchool.zrmTan << entry;
  }
  FSchool.TanMarkList = TanAutoMarkedSlots;

  if (recompute) RebuildSlotMaps();
  FSchool.TTPlacementList = zrmTanTT;
  FSchool.TTMarkList = TanTTMarks;
}
