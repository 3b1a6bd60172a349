/*
 * Flattens a document into name-tab-value lines, scalar settings first and then each list's
 * entries in a fixed list order, so two dumps can be compared line by line.
 */
#include "cli/DataDump.h"

#include "core/SchoolData.h"
#include "core/Zrmsub.h"

QStringList DataDumpLines(const TSchoolData& data) {
  QStringList lines;
  const auto add = [&lines](const char* name, const QString& value) {
    lines << QString::fromLatin1(name) + u'\t' + value;
  };
  add("CurrentFileName", data.CurrentFileName);
  add("ClassNotation", QString::number(data.ClassNotation));
  QStringList counts;
  // Always kGrades counts, grades 1 through kGrades, joined by tabs into one value.
  for (int grade = 1; grade <= kGrades; ++grade) counts << QString::number(data.ClassCounts[grade]);
  add("ClassCounts", counts.join(u'\t'));
  QString slots;
  // One character per slot from 1 to kSlots: T for a no-lesson slot, F otherwise.
  for (int slot = 1; slot <= kSlots; ++slot) slots += data.IsNoLessonSlot(slot) ? u'T' : u'F';
  add("NoLessonSlots", slots);
  add("PeSplitOption", TrueFalse(data.PeSplitOption));
  add("ArtAdjacentOption", TrueFalse(data.ArtAdjacentOption));

  const std::pair<const char*, const QStringList*> lists[] = {
      {"TeacherList", &data.TeacherList},
      {"SubjectList", &data.SubjectList},
      {"MochiList", &data.MochiList},
      {"KinkomaSymbolList", &data.KinkomaSymbolList},
      {"TeacherLoadList", &data.TeacherLoadList},
      {"zrmKin", &data.zrmKin},
      {"zrmRen", &data.zrmRen},
      {"zrmTan", &data.zrmTan},
      {"RenMarkList", &data.RenMarkList},
      {"TanMarkList", &data.TanMarkList},
      {"TTPlacementList", &data.TTPlacementList},
      {"TTMarkList", &data.TTMarkList}};
  // Each entry gets its own line under its list's name; an empty list writes no line.
  for (const auto& [name, list] : lists)
    for (const QString& entry : *list) add(name, entry);
  return lines;
}
