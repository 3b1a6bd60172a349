/*
 * Turns a solver response into edits of the timetable lists. ApplySolverResponse parses the text,
 * rejects a bad response before any list is touched, fills the run statistics, and then passes the
 * plain assignment array to MergeAssignments and the team-teaching array to MergeTtAssignments.
 * MergeAssignments fills only empty cells of class rows in zrmTan, splitting each row once, and
 * writes all the rows back at the end. For each lesson it writes, it calls MarkLinkedRows, which
 * marks matching linked rows in zrmRen. The two auto-mark lists are grown to match their row lists
 * before SetAutoMark writes into them.
 */
#include "solverbridge/SolverResponseMerge.h"

#include <QHash>
#include <QSet>
#include <vector>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "placement/RunMarks.h"
#include "solverbridge/JsonText.h"
#include "solverbridge/SolverLineFields.h"

namespace {

// The name of the member to take: the first, or the older one when the first is missing.
QString EitherMemberName(const TJsonValue& response, const QString& name, const QString& older) {
  // A present `name` wins even when its value is unusable, so the older member is then never
  // looked at.
  return response.Contains(name) ? name : older;
}

// A missing member is allowed and merges nothing; any other kind that is not an array fails the
// whole response.
bool IsMissingOrArray(const TJsonValue& value) {
  return value.IsUndefined() || value.IsArray();
}

// The row of the class, appended with 34 empty cells when it has none.
int ClassRow(TSolverMergeTarget& target, const QString& className) {
  const int row = FindEntryByKey(&target.zrmTan, className);
  if (row >= 0) return row;
  target.zrmTan << className + u'\t' + QString(kSlots, u'|');
  // The mark rows grow with zrmTan, so SetAutoMark can take the index of the new row.
  ResizeMarkRows(target.TanAutoMarkedSlots, target.zrmTan.size());
  return target.zrmTan.size() - 1;
}

// What the merge needs of each linked-lesson line, read once per merge: a response places
// hundreds of lessons and each looks at every line.
struct TLinkedLine {
  QString Subject;
  QStringList Classes;
  int Need = 0;
};

std::vector<TLinkedLine> ReadLinkedLines(const TSolverMergeTarget& target) {
  // Entry k comes from Ren line k and is paired with zrmRen row k by index. With no Ren or no
  // zrmRen the list is empty, so no linked row is marked.
  std::vector<TLinkedLine> lines;
  if (!target.Ren || !target.zrmRen) return lines;
  for (const QString& line : *target.Ren)
    lines.push_back({RenLineSubject(line), RenLineClasses(line), RenNeed(line)});
  return lines;
}

// "&" into every linked row of the subject that lists the class, unless the row already has the
// slot or all the lessons it needs.
void MarkLinkedRows(TSolverMergeTarget& target, const std::vector<TLinkedLine>& lines,
                    const QString& className, const QString& subject, int slot,
                    TZarumoSolveApplyStats& stats) {
  if (!target.zrmRen) return;
  // Bounded by both sizes, so a Ren line with no zrmRen row at the same index is skipped.
  for (int k = 0; k < static_cast<int>(lines.size()) && k < target.zrmRen->size(); ++k) {
    const TLinkedLine& line = lines[k];
    if (!SameText(line.Subject, subject) || !line.Classes.contains(className, Qt::CaseInsensitive))
      continue;
    QString row = Row34(target.zrmRen->at(k));
    // A need of 0 or less sets no limit. For example, with a need of 2 and two cells already
    // placed, the row is left alone. A cell at the slot that is already placed is never
    // overwritten.
    if ((line.Need > 0 && RenPlacedCount(row) >= line.Need) || IsPlacedRenChar(row.at(slot - 1)))
      continue;
    // Slots are 1-based and checked to 1..kSlots by the caller, so slot 1 is row[0].
    row[slot - 1] = u'&';
    (*target.zrmRen)[k] = row;
    // The count and the auto-mark follow only an actual write.
    ++stats.RenAmpWrites;
    SetAutoMark(target.RenAutoMarkedSlots, k, slot, true);
  }
}

}  // namespace

QString ResponseMemberText(const TJsonValue& object, const QString& name) {
  const TJsonValue& value = object.Member(name);
  // Arrays and objects become non-empty JSON text, so a ttPrimaryClassGroupId given as an object
  // still counts as present.
  switch (value.Kind()) {
    case TJsonValue::TKind::Array:
    case TJsonValue::TKind::Object:
      return JsonTextOf(value);
    default:
      return value.Text();  // a string's content, a number or literal as written, or empty
  }
}

QString WithoutIdPrefix(const QString& id) {
  // Only the first matching prefix is removed, so "c_s_x" becomes "s_x".
  for (const QLatin1StringView prefix :
       {QLatin1StringView("c_"), QLatin1StringView("s_"), QLatin1StringView("t_")})
    if (id.startsWith(prefix, Qt::CaseInsensitive)) return id.mid(2);
  return id;
}

void MergeAssignments(const TJsonValue& items, TSolverMergeTarget& target,
                      TZarumoSolveApplyStats& stats) {
  // A value that is not an array returns here, before the mark rows are resized.
  if (!items.IsArray()) return;
  // Both mark lists are sized before any SetAutoMark call in the loop; ClassRow keeps zrmTan's
  // list in step as rows are added.
  ResizeMarkRows(target.TanAutoMarkedSlots, target.zrmTan.size());
  if (target.zrmRen) ResizeMarkRows(target.RenAutoMarkedSlots, target.zrmRen->size());
  const std::vector<TLinkedLine> linkedLines = ReadLinkedLines(target);
  // Each class row is found, split and joined once, however many lessons it gets.
  QHash<QString, int> rowOfClass;
  // Edits go into these cached cells and reach zrmTan only in the write-back after the loop. Row
  // indices stay valid because ClassRow only appends.
  QHash<int, std::pair<QString, QStringList>> splitRows;
  for (const TJsonValue& a : items.Items()) {
    if (!a.IsObject()) continue;
    const QString className =
        WithoutIdPrefix(ResponseMemberText(a, QStringLiteral("classGroupId")));
    const QString subject = WithoutIdPrefix(ResponseMemberText(a, QStringLiteral("subjectId")));
    const int slot = SlotOfSlotId(ResponseMemberText(a, QStringLiteral("timeSlotId")));
    // An item that carries ttPrimaryClassGroupId is team teaching and is not written into class
    // rows. A slot outside 1..kSlots is dropped.
    if (className.isEmpty() || subject.isEmpty() || slot < 1 || slot > kSlots ||
        !ResponseMemberText(a, QStringLiteral("ttPrimaryClassGroupId")).isEmpty())
      continue;

    auto found = rowOfClass.constFind(className);
    if (found == rowOfClass.cend()) found = rowOfClass.insert(className, ClassRow(target, className));
    const int row = *found;
    auto split = splitRows.find(row);
    if (split == splitRows.end()) {
      QString label, cellPart;
      SplitKeyedRow(target.zrmTan[row], label, cellPart);  // ClassRow only gives rows with a tab
      split = splitRows.insert(row, {label, SplitCells(cellPart)});
    }
    QStringList& cells = split->second;
    // Only empty cells are filled. A cell already placed, or filled by an earlier item with the
    // same class and slot, is kept, and the item is not counted.
    if (!IsEmptyCell(cells[slot - 1])) continue;
    // The subject is cut or padded to four characters: "PE" becomes "PE  " and "Science" becomes
    // "Scie".
    cells[slot - 1] = subject.left(4).leftJustified(4, u' ');
    ++stats.NewAssignmentCount;
    SetAutoMark(target.TanAutoMarkedSlots, row, slot, true);
    // Linked rows are marked only when the lesson was actually written.
    MarkLinkedRows(target, linkedLines, className, subject, slot, stats);
  }
  for (auto it = splitRows.cbegin(); it != splitRows.cend(); ++it)
    target.zrmTan[it.key()] = JoinKeyedCells(it->first, it->second);
}

void MergeTtAssignments(const TJsonValue& items, QStringList* zrmTanTT,
                        TZarumoSolveApplyStats& stats) {
  if (!items.IsArray() || !zrmTanTT) return;
  QSet<QString> met;  // class and teacher, folded, whose earlier pattern is already erased
  for (const TJsonValue& a : items.Items()) {
    if (!a.IsObject()) continue;
    QString className =
        WithoutIdPrefix(ResponseMemberText(a, QStringLiteral("ttPrimaryClassGroupId")));
    // Falls back to the plain class id when the team-teaching primary class is absent.
    if (className.isEmpty())
      className = WithoutIdPrefix(ResponseMemberText(a, QStringLiteral("classGroupId")));
    const QString subject = WithoutIdPrefix(ResponseMemberText(a, QStringLiteral("subjectId")));
    QString display = ZTrim(ResponseMemberText(a, QStringLiteral("ttDisplaySubject")));
    if (display.isEmpty()) display = subject;
    display = WithTT(display);
    const QString teacher = WithoutIdPrefix(ResponseMemberText(a, QStringLiteral("teacherId")));
    const int slot = SlotOfSlotId(ResponseMemberText(a, QStringLiteral("timeSlotId")));
    if (className.isEmpty() || teacher.isEmpty() || slot < 1 || slot > kSlots) continue;

    const int row = FindTTEntry(zrmTanTT, className, teacher);
    // The pair key is trimmed and case-folded, so "1a" and "1A" with the same teacher count as one
    // pair.
    const QString pair = (ZTrim(className) + u'\t' + ZTrim(teacher)).toCaseFolded();
    if (row < 0) {
      // The pair goes into `met`, so a later item of the same pair that finds a row adds its slot
      // instead of blanking the pattern.
      SetTTSlot(zrmTanTT, className, teacher, display, slot, true);
      met.insert(pair);
      ++stats.NewTtCount;
      continue;
    }
    QString rowClass, rowTeacher, rowSubject, pattern;
    ParseTTEntry(zrmTanTT->at(row), rowClass, rowTeacher, rowSubject, pattern);
    // The first element of a pair replaces the pattern that an earlier run or hand left.
    if (!met.contains(pair)) {
      // A blank pattern of kSlots spaces. The row's own subject is kept; `display` is used only
      // when a row is created.
      pattern = QString(kSlots, u' ');
      met.insert(pair);
    }
    // For example, items of one pair at slots 3 and 7: the first blanks the pattern and sets index
    // 2, and the second adds index 6.
    pattern[slot - 1] = u'X';
    (*zrmTanTT)[row] = rowClass + u'\t' + rowTeacher + u'\t' + rowSubject + u'\t' + pattern;
    // Every accepted item is counted, including a repeat of the same slot.
    ++stats.NewTtCount;
  }
}

bool ApplySolverResponse(const QString& responseJson, TSolverMergeTarget& target,
                         TZarumoSolveApplyStats& stats, QString& error) {
  // The whole statistics record, requirement counts included, is reset to its defaults, so the
  // caller sets those counts after this call.
  stats = TZarumoSolveApplyStats();
  error.clear();
  if (ZTrim(responseJson).isEmpty()) {
    error = QStringLiteral("Response JSON が空です");
    return false;
  }
  TJsonValue response;
  if (!ReadJson(responseJson, response)) {
    error = QStringLiteral("Response JSON の解析に失敗しました");
    return false;
  }
  if (!response.IsObject()) {
    error = QStringLiteral("Response がオブジェクトではありません");
    return false;
  }
  const QString assignmentsName =
      EitherMemberName(response, QStringLiteral("newAssignments"), QStringLiteral("assignments"));
  const QString ttAssignmentsName = EitherMemberName(response, QStringLiteral("newTtAssignments"),
                                                     QStringLiteral("ttAssignments"));
  // Checked before anything is written, so that a bad response leaves the timetable whole.
  for (const QString& name : {assignmentsName, ttAssignmentsName}) {
    if (!IsMissingOrArray(response.Member(name))) {
      error = QStringLiteral("Response の %1 が配列ではありません").arg(name);
      return false;
    }
  }

  const TJsonValue& feasible = response.Member(u"feasible");
  // A JSON bool is taken as it is; otherwise the member's text is compared with "true" by
  // SameText. A missing member gives empty text and so false.
  stats.Feasible = feasible.IsBool()
                       ? feasible.BoolValue()
                       : SameText(ResponseMemberText(response, QStringLiteral("feasible")),
                                  QStringLiteral("true"));
  stats.Reason = ResponseMemberText(response, QStringLiteral("reason"));
  const TJsonValue& unscheduled = response.Member(u"unscheduledItems");
  // unscheduledItems is counted only when it is an array; otherwise the count is 0.
  stats.UnscheduledCount = unscheduled.IsArray() ? static_cast<int>(unscheduled.Items().size()) : 0;
  // Plain assignments are merged before team teaching; the two write different lists.
  MergeAssignments(response.Member(assignmentsName), target, stats);
  MergeTtAssignments(response.Member(ttAssignmentsName), target.zrmTanTT, stats);
  return true;
}
