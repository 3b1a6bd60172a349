#include "shell/DataDeletion.h"

#include <algorithm>

#include "core/UserDialogs.h"
#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "placement/RunMarks.h"
#include "placement/SubjectClassification.h"
#include "placement/TaskModel.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// Practical-like, or 芸術 by the test widened by the definition file. (The 芸術 test on the
// first two characters, which the rules also name, is contained in the test on the whole name.)
bool IsArtLike(const QString& name, const QStringList& definitions) {
  return IsPracticalLikeSubject(name) || IsGeijutsuWide(name, definitions);
}

// Of the 芸術 family of a practical-like subject that a single-lesson line teaches or the
// definition file lists.
bool IsFamilyOfPracticalTaught(const QString& name, const TPracticalContext& context) {
  for (const QString& line : context.Tan) {
    const QString subject = ExtractSubject(line, context.Definitions);
    if (IsPracticalLikeSubject(subject) && IsSameGeijutsuFamily(name, subject)) return true;
  }
  for (const QString& entry : context.Definitions) {
    const QString listed = ZTrim(entry.section(u'\t', 0, 0));
    if (IsPracticalLikeSubject(listed) && IsSameGeijutsuFamily(name, listed)) return true;
  }
  return false;
}

bool HasNonBlank(const QString& row) {
  return std::any_of(row.begin(), row.end(), [](QChar c) { return c != u' '; });
}

}  // namespace

bool IsCoreSingleCell(const QString& cell) {
  return !IsEmptyCell(cell) && IsCoreSubject(CleanCell(cell));
}

bool IsPracticalSingleCell(const QString& cell, const TPracticalContext& context) {
  if (IsEmptyCell(cell)) return false;
  const QString text = CleanCell(cell);
  const QStringList& definitions = context.Definitions;
  if (IsPracticalLikeSubject(text) || IsGeijutsuWide(text, definitions)) return true;
  for (const QString& entry : context.SubjectList) {
    const QString subject = ZTrim(entry);
    if (subject.isEmpty()) continue;
    // A short form of a 芸術 subject ("選択" for "選択芸術").
    if (text.left(2) == subject.left(2) && IsGeijutsuWide(subject, definitions)) return true;
    if (IsSameGeijutsuFamily(text, subject) &&
        (IsArtLike(text, definitions) || IsArtLike(subject, definitions)))
      return true;
  }
  return IsFamilyOfPracticalTaught(text, context);
}

QStringList SubjectCandidates(const QString& line) {
  const QStringList fields = TabFields(line);
  if (fields.size() >= 5 && IsLineMarkerField(fields.at(0)))
    return {DropLeadingMarker(fields.at(1))};
  QStringList candidates;
  for (const QString& field : fields) {
    if (IsLineMarkerField(field)) continue;
    const QString candidate = DropLeadingMarker(field);
    if (!candidate.isEmpty()) candidates << candidate;
  }
  return candidates;
}

bool IsPracticalLinkedLine(const QString& renLine, const TPracticalContext& context) {
  const QStringList& definitions = context.Definitions;
  if (renLine.contains(u'芸')) return true;
  if (IsArtLike(CleanCell(ExtractSubject(renLine, definitions)), definitions) ||
      IsGeijutsuWide(renLine, definitions))
    return true;
  const QStringList candidates = SubjectCandidates(renLine);
  for (const QString& candidate : candidates)
    if (IsArtLike(candidate, definitions)) return true;
  for (const QString& entry : context.SubjectList) {
    const QString subject = ZTrim(entry);
    if (subject.isEmpty() || !IsArtLike(subject, definitions)) continue;
    if (renLine.contains(subject, Qt::CaseInsensitive)) return true;
    for (const QString& candidate : candidates)
      if (IsSameGeijutsuFamily(candidate, subject)) return true;
  }
  return std::any_of(candidates.begin(), candidates.end(), [&](const QString& candidate) {
    return IsFamilyOfPracticalTaught(candidate, context);
  });
}

TDataDeletion::TDataDeletion(TWorkScreenModel& model, IUserDialogs& dialogs,
                             QStringList definitions)
    : FModel(model), FDialogs(dialogs), FDefinitions(std::move(definitions)) {}

TPracticalContext TDataDeletion::Context() const {
  return {FModel.School().SubjectList, FModel.Tan, FDefinitions};
}

bool TDataDeletion::Delete() {
  if (!AnyTicked()) return false;
  if (FDialogs.MessageBox(QStringLiteral("確認"),
                          QStringLiteral("チェックを入れたデータを削除します。\nよろしいですか？"),
                          TMsgIcon::Question, TMsgButtons::OkCancel) != TMsgResult::Ok)
    return false;
  FDataDeleted = false;
  FClearedCells = FClearedRows = 0;
  if (CoreSingles) {
    FClearedCells += ClearSingleCells(IsCoreSingleCell);
    ClearTeamTeaching();
  }
  if (PracticalSingles) {
    const TPracticalContext context = Context();
    FClearedCells += ClearSingleCells(
        [&context](const QString& cell) { return IsPracticalSingleCell(cell, context); });
  }
  if (PracticalLinked) FClearedRows += ClearPracticalLinkedRows();
  FDataDeleted = true;
  return true;
}

// Rows of zrmTan follow the classes of TanAutoMarkedSlots once the grids are stored. The stored
// marks (TanMarkList) lose the mark too: the reload after the deletion reads them, and a stale
// "C" would make a later hand-placed lesson in that slot count as auto-placed.
template <typename Test>
int TDataDeletion::ClearSingleCells(Test clears) {
  QStringList& zrmTan = FModel.School().zrmTan;
  int cleared = 0;
  for (int row = 0; row < zrmTan.size(); ++row) {
    const QString& entry = zrmTan.at(row);
    const int tab = entry.indexOf(u'\t');
    QStringList cells = SplitCells(entry.mid(tab + 1));
    bool changed = false;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!clears(cells.at(slot - 1))) continue;
      cells[slot - 1].clear();
      SetAutoMark(FModel.TanAutoMarkedSlots, row, slot, false);
      SetAutoMark(FModel.School().TanMarkList, row, slot, false);
      changed = true;
      ++cleared;
    }
    if (changed)
      zrmTan[row] = tab >= 0 ? JoinKeyedCells(entry.left(tab), cells) : cells.join(u'|') + u'|';
  }
  return cleared;
}

// Team teaching goes with the core lessons, and is not seeded from old "…TT" cells again when
// the screen reloads.
void TDataDeletion::ClearTeamTeaching() {
  TSchoolData& school = FModel.School();
  school.TTPlacementList.clear();
  school.TTMarkList.clear();
  FModel.zrmTanTT.clear();
  FModel.TanTTMarks.clear();
  FModel.TTEditedByHand = true;
}

int TDataDeletion::ClearPracticalLinkedRows() {
  TSchoolData& school = FModel.School();
  const QStringList& zrmRen = school.zrmRen;
  for (QStringList* marks : {&school.RenMarkList, &FModel.RenAutoMarkedSlots})
    ResizeMarkRows(*marks, static_cast<int>(std::max(marks->size(), zrmRen.size())));
  const TPracticalContext context = Context();
  const QString blank(kSlots, u' ');
  int cleared = 0;
  for (int row = 0; row < zrmRen.size(); ++row) {
    if (!HasNonBlank(zrmRen.at(row)) || row >= FModel.Ren.size() ||
        !IsPracticalLinkedLine(FModel.Ren.at(row), context))
      continue;
    school.zrmRen[row] = blank;
    school.RenMarkList[row] = blank;
    FModel.RenAutoMarkedSlots[row] = blank;
    ++cleared;
  }
  return cleared;
}
