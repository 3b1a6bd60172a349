/*
 * Builds the solver's JSON request from the school data. TRequestWriter loads an assignment store
 * from the Mochi list, and Build then writes every top-level member in a fixed order into one
 * TJsonText. WriteInitialAssignments and PinLinkedPlacements both add class-slot keys to FPinned,
 * and WritePinnedKeys emits that set sorted afterwards, so it must come after both.
 * ClearSolverPlacements empties the cells and rows the solver may fill. LinkedSourceRows pairs
 * each linked requirement with the `Ren` line it came from.
 */
#include "solverbridge/SolverRequestBuilder.h"

#include <QMap>
#include <QSet>
#include <algorithm>

#include "assignments/ZrmAssignmentModel.h"
#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "solverbridge/JsonText.h"
#include "solverbridge/SolverLineFields.h"

namespace {

// These are the 36 positions of the solver's week. The app's kSlots slots are padded to 36 with
// kFiller or with two spaces.
constexpr int kPositions = 36;  // the solver's full 6 x 6 week
// In fillablePattern, 'X' means not fillable, so both padding positions are closed. In the
// forbidden patterns they are marked as forbidden.
const QString kFiller = QStringLiteral("XX");

// Identifiers always carry their prefix, also for an empty name.
QString TeacherId(const QString& name) {
  return QStringLiteral("t_") + name;
}
QString ClassId(const QString& name) {
  return QStringLiteral("c_") + name;
}
QString SubjectId(const QString& name) {
  return QStringLiteral("s_") + name;
}

// A lesson that already stands in the timetable.
struct TInitialAssignment {
  QString ClassName;
  QString Teacher;
  QString Subject;
  int Slot = 0;
};

class TRequestWriter {
 public:
  // FRen is held by reference, so the list must outlive the writer. BuildSolverRequest builds and
  // uses the writer within one expression.
  TRequestWriter(const TSchoolData& school, const QStringList& ren, const QString& closedSlotMask,
                 int maxTimeSeconds)
      : FSchool(school),
        FStore(school),
        FRen(ren),
        FClosedSlotMask(closedSlotMask),
        FMaxTimeSeconds(maxTimeSeconds) {
    FStore.LoadFromMochi(school.MochiList);
  }

  QString Build() {
    FJson.BeginObject();
    WriteTeachers();
    WriteClassGroups();
    WriteSubjects();
    WriteTimeSlots();
    WriteRequirements();
    WriteLinkedRequirements();
    WriteTTRequirements();
    WriteFillablePattern();
    WriteForbiddenPatterns();
    WriteInitialAssignments();
    PinLinkedPlacements();
    WritePinnedKeys();
    WriteConstantsAndOptions();
    FJson.EndObject();
    return FJson.Text();
  }

 private:
  void WriteTeachers() {
    FJson.Key(QStringLiteral("teachers"));
    FJson.BeginArray();
    for (const QString& entry : FSchool.TeacherList) {
      const QString fullName = TeacherKey(entry);
      if (ZTrim(fullName).isEmpty()) continue;
      FJson.BeginObject();
      // The id uses the trimmed name, while "name" keeps the key as written.
      FJson.Member(QStringLiteral("id"), TeacherId(ZTrim(fullName)));
      FJson.Member(QStringLiteral("name"), fullName);
      FJson.Member(QStringLiteral("shortName"), QString());
      FJson.EndObject();
    }
    FJson.EndArray();
  }

  void WriteClassGroups() {
    FJson.Key(QStringLiteral("classGroups"));
    FJson.BeginArray();
    for (const QString& name : FSchool.ClassNames()) {
      FJson.BeginObject();
      FJson.Member(QStringLiteral("id"), ClassId(name));
      FJson.Member(QStringLiteral("name"), name);
      FJson.EndObject();
    }
    FJson.EndArray();
  }

  // Every subject named anywhere, sorted, each once whatever its letter case.
  void WriteSubjects() {
    // The map is keyed by the case-folded name, so output is sorted by that form and the first
    // spelling added wins. "Math" from SubjectList beats a later "math".
    QMap<QString, QString> byFolded;
    const auto add = [&byFolded](const QString& raw) {
      const QString name = ZTrim(raw);
      if (!name.isEmpty() && !byFolded.contains(name.toCaseFolded()))
        byFolded.insert(name.toCaseFolded(), name);
    };
    for (const QString& s : FSchool.SubjectList) add(s);
    for (const TLessonRequirement& r : FStore.Requirements()) add(r.SubjectName);
    for (const TLinkedRequirement& r : FStore.Linked()) add(r.SubjectName);
    FJson.Key(QStringLiteral("subjects"));
    FJson.BeginArray();
    for (const QString& name : byFolded) {
      FJson.BeginObject();
      FJson.Member(QStringLiteral("id"), SubjectId(name));
      FJson.Member(QStringLiteral("name"), name);
      FJson.EndObject();
    }
    FJson.EndArray();
  }

  void WriteTimeSlots() {
    FJson.Key(QStringLiteral("timeSlots"));
    FJson.BeginArray();
    for (int position = 0; position < kPositions; ++position) {
      FJson.BeginObject();
      FJson.Member(QStringLiteral("id"), SlotIdOfPosition(position));
      FJson.MemberInt(QStringLiteral("day"), position / kPeriods + 1);
      FJson.MemberInt(QStringLiteral("period"), position % kPeriods + 1);
      FJson.EndObject();
    }
    FJson.EndArray();
  }

  void WriteRequirements() {
    FJson.Key(QStringLiteral("requirements"));
    FJson.BeginArray();
    const QList<TLessonRequirement>& requirements = FStore.Requirements();
    for (int i = 0; i < requirements.size(); ++i) {
      const TLessonRequirement& r = requirements[i];
      if (r.PeriodsPerWeek <= 0) continue;
      FJson.BeginObject();
      // Numbering follows the index in the store, skipped entries included. A second requirement
      // with no periods leaves a gap between req_mt_1 and req_mt_3.
      FJson.Member(QStringLiteral("id"), QStringLiteral("req_mt_%1").arg(i + 1));
      FJson.Member(QStringLiteral("classGroupId"), ClassId(ZTrim(r.ClassName)));
      FJson.Member(QStringLiteral("subjectId"), SubjectId(ZTrim(r.SubjectName)));
      FJson.Member(QStringLiteral("teacherId"), TeacherId(ZTrim(r.TeacherName)));
      FJson.MemberInt(QStringLiteral("requiredPeriodsPerWeek"), r.PeriodsPerWeek);
      FJson.EndObject();
    }
    FJson.EndArray();
  }

  static QStringList DistinctClasses(const QString& classNames) {
    QStringList classes;
    for (const QString& part : classNames.split(u'&')) {
      const QString name = ZTrim(part);
      // The comparison ignores letter case, so "1-1&1-1" yields a single class.
      if (!name.isEmpty() && !classes.contains(name, Qt::CaseInsensitive)) classes << name;
    }
    return classes;
  }

  // The linked row `ren` line `row` stands for, as the solver reads it: 34 characters and two
  // fillers, or nothing when the row is blank or missing.
  QString PositionPattern(int row) const {
    if (row < 0 || row >= FSchool.zrmRen.size() || ZTrim(FSchool.zrmRen[row]).isEmpty())
      return QString();
    // 34 characters from Row34 plus two spaces give the solver's 36 positions.
    return Row34(FSchool.zrmRen[row]) + QStringLiteral("  ");
  }

  void WriteLinkedRequirements() {
    FJson.Key(QStringLiteral("linkedRequirements"));
    FJson.BeginArray();
    const QList<TLinkedRequirement>& linked = FStore.Linked();
    // sourceRows is parallel to linked, with -1 for an entry whose line was not found.
    // PositionPattern turns -1 into empty text, which is written as null.
    const QList<int> sourceRows = LinkedSourceRows(linked, FRen);
    for (int i = 0; i < linked.size(); ++i) {
      const TLinkedRequirement& r = linked[i];
      if (ZTrim(r.ClassNames).isEmpty() || r.PeriodsPerWeek <= 0) continue;
      QStringList teachers;
      // Teachers are trimmed, but unlike classes they are neither deduplicated nor filtered for
      // empty parts.
      for (const QString& part : r.TeacherNames.split(u'&')) teachers << ZTrim(part);
      const QStringList classes = DistinctClasses(r.ClassNames);
      const QString pattern = PositionPattern(sourceRows[i]);
      FJson.BeginObject();
      FJson.Member(QStringLiteral("id"), QStringLiteral("req_mr_%1").arg(i + 1));
      FJson.Member(QStringLiteral("subjectId"), SubjectId(ZTrim(r.SubjectName)));
      FJson.Key(QStringLiteral("teacherIds"));
      FJson.BeginArray();
      for (const QString& t : teachers) FJson.String(TeacherId(t));
      FJson.EndArray();
      FJson.Key(QStringLiteral("classGroupIds"));
      FJson.BeginArray();
      for (const QString& c : classes) FJson.String(ClassId(c));
      FJson.EndArray();
      FJson.MemberInt(QStringLiteral("requiredPeriodsPerWeek"), r.PeriodsPerWeek);
      FJson.Key(QStringLiteral("linkedPositionPattern"));
      if (pattern.isEmpty())
        FJson.Null();
      else
        FJson.String(pattern);
      FJson.EndObject();
    }
    FJson.EndArray();
  }

  // The teacher of the class's single requirement of the subject (or of the subject without
  // "TT"); empty when there is none.
  QString RequirementTeacher(const QString& className, const QString& subject) const {
    // The first requirement that matches wins. The fallback lets "<subject>TT" find the plain
    // subject's teacher.
    for (const TLessonRequirement& r : FStore.Requirements())
      if (SameTrimmed(r.ClassName, className) &&
          (SameTrimmed(r.SubjectName, subject) || SameTrimmed(r.SubjectName, StripTT(subject))))
        return ZTrim(r.TeacherName);
    return QString();
  }

  void WriteTTRequirements() {
    FJson.Key(QStringLiteral("ttRequirements"));
    FJson.BeginArray();
    for (const TTRequirement& r : FStore.TTRequirements()) {
      if (r.PeriodsPerWeek <= 0) continue;
      QString primary = ZTrim(r.PrimaryTeacherName);
      // An empty primary teacher is taken from the class's ordinary requirement. If none is found,
      // the id becomes the bare "t_".
      if (primary.isEmpty()) primary = RequirementTeacher(r.ClassName, r.SubjectName);
      FJson.BeginObject();
      FJson.Member(QStringLiteral("id"), r.Id);
      FJson.Member(QStringLiteral("classGroupId"), ClassId(ZTrim(r.ClassName)));
      // The subject id drops "TT", while the display subject keeps it.
      FJson.Member(QStringLiteral("subjectId"), SubjectId(StripTT(r.SubjectName)));
      FJson.Member(QStringLiteral("ttDisplaySubject"), ZTrim(r.SubjectName));
      FJson.Member(QStringLiteral("primaryTeacherId"), TeacherId(primary));
      FJson.Member(QStringLiteral("ttTeacherId"), TeacherId(ZTrim(r.TTTeacherName)));
      FJson.MemberInt(QStringLiteral("requiredPeriodsPerWeek"), r.PeriodsPerWeek);
      FJson.EndObject();
    }
    FJson.EndArray();
  }

  void WriteFillablePattern() {
    // A character 'X' in the closed mask writes false and any other character writes true. The two
    // filler 'X's make 36 values in all.
    const QString mask = Row34(FClosedSlotMask) + kFiller;
    FJson.Key(QStringLiteral("fillablePattern"));
    FJson.BeginArray();
    for (const QChar c : mask) FJson.Bool(c != u'X');
    FJson.EndArray();
  }

  void WriteForbiddenPatterns() {
    FJson.Key(QStringLiteral("teacherForbiddenPatterns"));
    FJson.BeginObject();
    QString name, row;
    for (const QString& entry : FSchool.zrmKin) {
      if (!SplitKeyedRow(entry, name, row)) continue;
      const QString teacher = ZTrim(name);
      if (teacher.isEmpty()) continue;
      QString pattern;
      // A code below 33 (a space or a control character) marks a free '.', and anything else a
      // forbidden 'X'.
      for (const QChar c : Row34(row)) pattern += c.unicode() < 33 ? u'.' : u'X';
      // Members are keyed by the trimmed teacher name, not by its id. A teacher listed twice gives
      // a repeated member.
      FJson.Member(teacher, pattern + kFiller);
    }
    FJson.EndObject();
  }

  void WriteInitialAssignment(const TInitialAssignment& a) {
    const QString slotId = SlotIdOfSlot(a.Slot);
    FJson.BeginObject();
    FJson.Member(QStringLiteral("id"), QStringLiteral("init_%1_%2").arg(a.ClassName, slotId));
    FJson.Member(QStringLiteral("classGroupId"), ClassId(a.ClassName));
    FJson.Member(QStringLiteral("teacherId"), TeacherId(a.Teacher));
    FJson.Member(QStringLiteral("roomId"), QString());
    FJson.Member(QStringLiteral("subjectId"), SubjectId(a.Subject));
    FJson.Member(QStringLiteral("timeSlotId"), slotId);
    FJson.EndObject();
  }

  void WriteInitialAssignments() {
    FJson.Key(QStringLiteral("initialAssignments"));
    FJson.BeginArray();
    QString label, cellPart;
    for (const QString& row : FSchool.zrmTan) {
      if (!SplitKeyedRow(row, label, cellPart)) continue;
      const QString className = ZTrim(label);
      const QStringList cells = SplitCells(cellPart);
      for (int slot = 1; slot <= kSlots; ++slot) {
        const QString& cell = cells[slot - 1];
        if (IsEmptyCell(cell)) continue;
        const QString subject = ZTrim(cell);
        // TT lessons are left out of the initial assignments, and their slots are not pinned.
        if (EndsWithTT(subject)) continue;
        WriteInitialAssignment({className, RequirementTeacher(className, subject), subject, slot});
        // A key is "c_<class>#d<day>p<period>", the same form PinLinkedPlacements builds.
        FPinned.insert(ClassId(className) + u'#' + SlotIdOfSlot(slot));
      }
    }
    FJson.EndArray();
  }

  void PinLinkedPlacements() {
    // Only the lines that both lists have are walked: k stops at the shorter list.
    for (int k = 0; k < FRen.size() && k < FSchool.zrmRen.size(); ++k) {
      const QStringList classes = RenLineClasses(FRen[k]);
      const QString& row = FSchool.zrmRen[k];
      // A row shorter than kSlots is read only as far as it goes.
      for (int slot = 1; slot <= std::min<int>(kSlots, row.size()); ++slot)
        if (IsPlacedRenChar(row.at(slot - 1)))
          for (const QString& c : classes) FPinned.insert(ClassId(c) + u'#' + SlotIdOfSlot(slot));
    }
  }

  void WritePinnedKeys() {
    // QSet has no order, so sorting keeps the request text the same from run to run.
    QStringList keys(FPinned.begin(), FPinned.end());
    keys.sort();
    FJson.MemberStrings(QStringLiteral("pinnedClassSlotKeys"), keys);
  }

  void WriteConstantsAndOptions() {
    FJson.Key(QStringLiteral("rooms"));
    FJson.BeginArray();
    FJson.EndArray();
    FJson.Key(QStringLiteral("forbiddenInputAliases"));
    FJson.BeginObject();
    FJson.EndObject();
    FJson.MemberStrings(QStringLiteral("pinnedSubjectNamesFromFixedTimetable"),
                        kFixedSolverSubjects);
    FJson.Key(QStringLiteral("gradeClassCounts"));
    FJson.BeginArray();
    // ClassCounts is read at indices 1 to kGrades.
    for (int grade = 1; grade <= kGrades; ++grade) FJson.Integer(FSchool.ClassCounts[grade]);
    FJson.EndArray();
    FJson.MemberBool(QStringLiteral("physicalEducationAllowsDoublePeriodSameDay"),
                     FSchool.PeSplitOption);
    FJson.MemberBool(QStringLiteral("preferArtAdjacentToGeijutsu"), FSchool.ArtAdjacentOption);
    // These options always go out with fixed values, and the seed is always 0.
    FJson.MemberBool(QStringLiteral("avoidMusicArtGeijutsuSameDay"), false);
    FJson.MemberBool(QStringLiteral("enforceScienceSameGradeSlotExclusion"), false);
    FJson.MemberInt(QStringLiteral("randomSeed"), 0);
    FJson.MemberInt(QStringLiteral("maxTimeSeconds"), FMaxTimeSeconds);
  }

  const TSchoolData& FSchool;
  TAssignmentStore FStore;
  const QStringList& FRen;
  const QString FClosedSlotMask;
  const int FMaxTimeSeconds;
  TJsonText FJson;
  QSet<QString> FPinned;
};

}  // namespace

void ClearSolverPlacements(QStringList& zrmTan, const QStringList* ren, QStringList& zrmRen,
                           QStringList& zrmTanTT) {
  QString label, cellPart;
  for (QString& row : zrmTan) {
    if (!SplitKeyedRow(row, label, cellPart)) continue;
    QStringList cells = SplitCells(cellPart);
    // A cell whose subject, without "TT", is a fixed subject is kept. Every other cell is emptied.
    for (QString& cell : cells)
      if (!IsFixedSolverSubject(StripTT(cell))) cell.clear();
    row = JoinKeyedCells(label, cells);
  }
  for (int k = 0; k < zrmRen.size(); ++k) {
    // Without ren, every row is cleared. With ren, rows past its length are left as they are, and
    // rows whose line names a fixed subject are kept.
    if (ren) {
      if (k >= ren->size()) break;
      if (IsFixedSolverSubject(RenLineSubject(ren->at(k)))) continue;
    }
    // Row34 normalises the row to 34 characters, and each '&' becomes a space.
    zrmRen[k] = Row34(zrmRen[k]).replace(u'&', u' ');
  }
  for (QString& entry : zrmTanTT) {
    QString className, teacher, subject, pattern;
    // The pattern is replaced with kSlots spaces. An entry that does not parse is left unchanged.
    if (ParseTTEntry(entry, className, teacher, subject, pattern))
      entry = className + u'\t' + teacher + u'\t' + subject + u'\t' + QString(kSlots, u' ');
  }
}

QList<int> LinkedSourceRows(const QList<TLinkedRequirement>& linked, const QStringList& ren) {
  // The store reads "R" lines in order and keeps those with classes; walking both in step pairs
  // each entry with the next line that says the same.
  QList<int> rows;
  int next = 0;
  for (const TLinkedRequirement& r : linked) {
    int found = -1;
    for (int k = next; k < ren.size() && found < 0; ++k) {
      const QStringList f = TabFields(ren[k]);
      // A line needs at least five fields. Its subject, teachers, classes and period count must
      // all match the entry, compared trimmed.
      if (f.size() >= 5 && SameTrimmed(f[1], r.SubjectName) && SameTrimmed(f[2], r.TeacherNames) &&
          SameTrimmed(f[3], r.ClassNames) && StrToIntDef(f[4], 0) == r.PeriodsPerWeek)
        found = k;
    }
    rows << found;
    // An entry with no match leaves the search point where it was, so the next entry can still
    // find that line.
    if (found >= 0) next = found + 1;
  }
  return rows;
}

QString BuildSolverRequest(const TSchoolData& school, const QStringList& ren,
                           const QString& closedSlotMask, int maxTimeSeconds) {
  return TRequestWriter(school, ren, closedSlotMask, maxTimeSeconds).Build();
}
