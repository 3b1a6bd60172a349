#pragma once
// One school's timetable data: twelve ordered text lists and a few scalars. The start screen owns
// one TSchoolData for the life of the process and hands it to every screen; entry formats are
// plain text exactly as stored in the data file.

#include <QString>
#include <QStringList>
#include <array>

inline constexpr int kDays = 6;
inline constexpr int kPeriods = 6;
inline constexpr int kSlots = 34;  // Mon..Fri 1..6, Sat 1..4
inline constexpr int kGrades = 6;
inline constexpr int kMaxClassesPerGrade = 12;

// slot = (day - 1) * 6 + period; Saturday has periods 1..4 only (slots 31..34).
constexpr int SlotOf(int day, int period) { return (day - 1) * kPeriods + period; }
constexpr int DayOfSlot(int slot) { return (slot - 1) / kPeriods + 1; }
constexpr int PeriodOfSlot(int slot) { return (slot - 1) % kPeriods + 1; }
constexpr int PeriodsOfDay(int day) { return day == kDays ? 4 : kPeriods; }

// A text of exactly 34 characters: padded with blanks, or cut.
QString Row34(const QString& text);

class TSchoolData {
 public:
  TSchoolData();

  // The twelve lists (data-file prefixes N S M I J K R T CR CT CW CX).
  QStringList TeacherList;
  QStringList SubjectList;
  QStringList MochiList;
  QStringList KinkomaSymbolList;
  QStringList TeacherLoadList;
  QStringList zrmKin;
  QStringList zrmRen;
  QStringList zrmTan;
  QStringList RenMarkList;
  QStringList TanMarkList;
  QStringList TTPlacementList;
  QStringList TTMarkList;

  // Index 1..6; index 0 unused so that grades and days read as in the data formats.
  std::array<int, kGrades + 1> ClassCounts{};
  std::array<std::array<bool, kPeriods + 1>, kDays + 1> NoLessonSlots{};
  int ClassNotation = 0;
  QString KinkomaString = QStringLiteral("／");
  QString CurrentFileName;
  bool PeSplitOption = false;
  bool ArtAdjacentOption = false;

  void ResetSlotPattern();
  // Empties the twelve lists; scalars are left to the caller (New, Load).
  void ClearAllData();
  void RecomputeTeacherLoads();
  void OrderMochiBySubject();

  // Class names in the current notation: "1-1" or "1-A".
  QString ClassName(int grade, int number) const;
  // Every class of the school in school order: grade 1..6, class 1..count.
  QStringList ClassNames() const;
  // Grade of a class name: the number before "-", 0 when there is none.
  static int GradeOfClass(const QString& className);
  // Closed slot (no lessons held) by slot number 1..34.
  bool IsNoLessonSlot(int slot) const;
};

// Class name in a given notation (0: decimal, 1: letter with code 64 + n).
QString ClassNameIn(int notation, int grade, int number);

// The full name of a TeacherList entry: the text before the first "(" at position 2 or later.
QString TeacherKey(const QString& entry);
int FindTeacherIndex(const QStringList& list, const QString& name);
QString TeacherShortName(const QStringList& list, const QString& name);
// The grade digit after ")" of a TeacherList entry, 1 when missing or not a digit.
int TeacherGrade(const QString& entry);
