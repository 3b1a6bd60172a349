/*
 * Holds one school's lists and scalars, with helpers that read class names, teacher entries and
 * slot numbers. RecomputeTeacherLoads parses MochiList once into TLoadLine records, then sums for
 * each TeacherList entry the periods of the lines naming that teacher. OrderMochiBySubject
 * regroups MochiList in SubjectList order. The constructor closes Saturday's four periods, so a
 * new object starts with that slot pattern.
 */
#include "core/SchoolData.h"

#include <algorithm>
#include <vector>

#include "core/Zrmsub.h"

QString Row34(const QString& text) {
  if (text.size() >= kSlots) return text.left(kSlots);
  return text + QString(kSlots - text.size(), QLatin1Char(' '));
}

TSchoolData::TSchoolData() { ResetSlotPattern(); }

void TSchoolData::ResetSlotPattern() {
  for (auto& day : NoLessonSlots) day.fill(false);
  // Saturday periods 1..4 (slots 31..34) start closed; the array's Saturday 5 and 6 stay false and
  // lie beyond slot 34, so no slot reads them.
  for (int period = 1; period <= PeriodsOfDay(kDays); ++period) NoLessonSlots[kDays][period] = true;
}

void TSchoolData::ClearAllData() {
  for (QStringList* list : {&TeacherList, &SubjectList, &MochiList, &KinkomaSymbolList,
                            &TeacherLoadList, &zrmKin, &zrmRen, &zrmTan, &RenMarkList,
                            &TanMarkList, &TTPlacementList, &TTMarkList})
    list->clear();
}

QString ClassNameIn(int notation, int grade, int number) {
  // Notation 1 turns class 1 into "A" (code 65) and 2 into "B"; any other notation writes the
  // number, giving "2-B" or "2-2".
  const QString n = notation == 1 ? QString(QChar(64 + number)) : QString::number(number);
  return QString::number(grade) + QLatin1Char('-') + n;
}

QString TSchoolData::ClassName(int grade, int number) const {
  return ClassNameIn(ClassNotation, grade, number);
}

QStringList TSchoolData::ClassNames() const {
  QStringList names;
  for (int grade = 1; grade <= kGrades; ++grade)
    for (int n = 1; n <= ClassCounts[grade]; ++n) names << ClassName(grade, n);
  return names;
}

int TSchoolData::GradeOfClass(const QString& className) {
  const QString trimmed = ZTrim(className);
  const int dash = trimmed.indexOf(QLatin1Char('-'));
  // A dash at position 0, or no dash, gives 0; "3-B" gives 3.
  return dash < 1 ? 0 : StrToIntDef(trimmed.left(dash), 0);
}

bool TSchoolData::IsNoLessonSlot(int slot) const {
  if (slot < 1 || slot > kSlots) return false;
  return NoLessonSlots[DayOfSlot(slot)][PeriodOfSlot(slot)];
}

QString TeacherKey(const QString& entry) {
  const int open = entry.indexOf(QLatin1Char('('));
  // The "(" must be at position 1 or later, so an entry that begins with "(" is its own key.
  return open >= 1 ? entry.left(open) : entry;
}

int FindTeacherIndex(const QStringList& list, const QString& name) {
  const QString wanted = ZTrim(name);
  if (wanted.isEmpty()) return -1;
  for (int i = 0; i < list.size(); ++i)
    if (SameText(ZTrim(TeacherKey(list[i])), wanted)) return i;
  return -1;
}

QString TeacherShortName(const QStringList& list, const QString& name) {
  for (const QString& entry : list) {
    // The first entry containing the name anywhere decides: "山田太郎(山田)3" with name "山田太郎" gives
    // "山田", and an entry without a "(...)" pair gives the name back.
    if (!entry.contains(name)) continue;
    const int open = entry.indexOf(QLatin1Char('('));
    const int close = entry.indexOf(QLatin1Char(')'), open + 1);
    if (open >= 0 && close > open) return entry.mid(open + 1, close - open - 1);
    return name;
  }
  return name;
}

int TeacherGrade(const QString& entry) {
  const int close = entry.indexOf(QLatin1Char(')'));
  if (close < 0 || close + 1 >= entry.size()) return 1;
  // The character right after the first ")": "山田太郎(山田)3" gives 3.
  const int digit = entry.at(close + 1).digitValue();
  return digit >= 1 && digit <= kGrades ? digit : 1;
}

namespace {

// Periods and teacher field of a "W"/"TT" line, or false when it has too few fields.
bool TTLoadFields(const QStringList& f, int& periods, QString& teacher) {
  // Numbered "W" lines and six-field "TT" lines both keep teacher and periods in fields 3 and 5.
  if (f.size() >= 6) {
    periods = StrToIntDef(f[5], 0);
    teacher = f[3];
  } else if (f.size() == 5) {
    // Five-field lines keep them one field earlier, in fields 2 and 4.
    periods = StrToIntDef(f[4], 0);
    teacher = f[2];
  } else {
    return false;
  }
  return true;
}

// One requirement line as far as teacher loads need it; parsed once per recompute rather than
// once per teacher, which keeps a large school's load and save fast.
struct TLoadLine {
  enum class TKind { TeamTeaching, Single, Linked } Kind;
  QString Teacher;       // trimmed for team-teaching lines, as stored otherwise
  QStringList Teachers;  // the "&"-separated parts of a linked line
  int Periods = 0;
};

std::vector<TLoadLine> ParseLoadLines(const QStringList& mochi) {
  std::vector<TLoadLine> lines;
  for (const QString& line : mochi) {
    if (ZTrim(line).isEmpty()) continue;
    if (IsTTLine(line) || IsLegacyTTLine(line)) {
      int periods = 0;
      QString teacher;
      if (TTLoadFields(TabFields(line), periods, teacher))
        lines.push_back({TLoadLine::TKind::TeamTeaching, ZTrim(teacher), {}, periods});
      continue;
    }
    const bool single = IsSingleLine(line);
    if (!single && !IsLinkedLine(line)) continue;
    const QStringList f = TabFields(line);
    if (f.size() < 5) continue;
    // Periods are the text after the fourth tab, 0 when it is not a number.
    const int periods = StrToIntDef(RestAfter4Tabs(line), 0);
    if (single)
      lines.push_back({TLoadLine::TKind::Single, f[2], {}, periods});
    else
      lines.push_back({TLoadLine::TKind::Linked, f[2], f[2].split(QLatin1Char('&')), periods});
  }
  return lines;
}

bool LinkedTeachersInclude(const TLoadLine& line, const QString& key) {
  if (SameTrimmed(line.Teacher, key) || line.Teacher.contains(key)) return true;
  for (const QString& part : line.Teachers)
    if (SameTrimmed(part, key) || part.contains(key)) return true;
  return false;
}

int LoadOfTeacher(const std::vector<TLoadLine>& lines, const QString& key) {
  const QString trimmedKey = ZTrim(key);
  int sum = 0;
  for (const TLoadLine& line : lines) {
    bool counts = false;
    switch (line.Kind) {
      case TLoadLine::TKind::TeamTeaching:
        counts = SameText(line.Teacher, trimmedKey);
        break;
      case TLoadLine::TKind::Single:
        // A single line also counts when the untrimmed key appears anywhere in its teacher field.
        counts = SameText(ZTrim(line.Teacher), trimmedKey) || line.Teacher.contains(key);
        break;
      case TLoadLine::TKind::Linked:
        counts = LinkedTeachersInclude(line, key);
        break;
    }
    // A line adds its periods at most once per teacher: a single "山田" line of 4 and a linked
    // "山田&佐藤" line of 2 give "山田" a load of 6.
    if (counts) sum += line.Periods;
  }
  return sum;
}

}  // namespace

void TSchoolData::RecomputeTeacherLoads() {
  TeacherLoadList.clear();
  const std::vector<TLoadLine> lines = ParseLoadLines(MochiList);
  for (const QString& entry : TeacherList)
    TeacherLoadList << QString::number(LoadOfTeacher(lines, TeacherKey(entry)));
}

void TSchoolData::OrderMochiBySubject() {
  QStringList sortTexts;
  sortTexts.reserve(MochiList.size());
  // The fourth field and a tab go in front of each line, so the stable sort orders by that field
  // first, then by the whole line, ignoring case.
  for (const QString& line : MochiList) sortTexts << FieldAfter3Tabs(line) + u'\t' + line;
  std::stable_sort(sortTexts.begin(), sortTexts.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  MochiList.clear();
  for (const QString& subject : SubjectList)
    for (const QString& text : sortTexts)
      if (text.contains(subject)) MochiList << DropThroughFirstTab(text);
}
