/*
 * Converts a TSchoolData to and from the line-based data file. Writing runs BuildDataFileLines,
 * which puts each list entry behind its prefix and adds one line per scalar, then
 * BuildDataFileText, which joins the lines. Reading runs ApplyDataFileLines, which hands each line
 * to ApplyLine to be routed by its leading characters. The fixed-width "G" and "A" lines and the
 * "OPE"/"OAF" options each have a paired writer and reader here, so a format change on one side
 * needs the same change on the other. Reading only appends to the lists, so loading into filled
 * data keeps the old entries unless ClearAllData runs first.
 */
#include "core/DataFileFormat.h"

#include "core/SchoolData.h"
#include "core/Zrmsub.h"

namespace {

void AppendPrefixed(QStringList& lines, const QString& prefix, const QStringList& entries) {
  for (const QString& entry : entries) lines << prefix + entry;
}

QString ClassCountsText(const TSchoolData& data) {
  QString text;
  for (int grade = 1; grade <= kGrades; ++grade)
    text += QString::number(data.ClassCounts[grade]).rightJustified(2, u' ');
  return text;
}

QString SlotPatternText(const TSchoolData& data) {
  QString text;
  // One "T" or "F" per slot 1..34, so the pattern text is always 34 characters long.
  for (int slot = 1; slot <= kSlots; ++slot) text += data.IsNoLessonSlot(slot) ? u'T' : u'F';
  return text;
}

// "G": two characters per grade, read with blanks allowed, 0 when not a number; no range test.
void ReadClassCounts(TSchoolData& data, const QString& line) {
  // Grade g sits at positions 2g-1 and 2g, after the "G" at position 0: "G 312" gives grade 1 " 3"
  // and grade 2 "12".
  for (int grade = 1; grade <= kGrades; ++grade)
    data.ClassCounts[grade] = StrToIntDef(line.mid(2 * grade - 1, 2), 0);
}

// "A": one character per slot after the prefix; anything but "T", or a missing one, is false.
void ReadSlotPattern(TSchoolData& data, const QString& line) {
  for (int slot = 1; slot <= kSlots; ++slot)
    data.NoLessonSlots[DayOfSlot(slot)][PeriodOfSlot(slot)] =
        line.size() > slot && line.at(slot) == u'T';
}

bool OptionValue(const QString& line) {
  // mid(3) drops the three-letter prefix, and trimming removes the tab the writer puts after it.
  return SameText(ZTrim(line.mid(3)), QStringLiteral("True"));
}

QStringList* MarkListOf(TSchoolData& data, QChar selector) {
  // The selector is the character after "C", matching the CR, CT, CW and CX prefixes the writer
  // uses; any other selector gives nullptr and the line is ignored.
  switch (selector.unicode()) {
    case u'R':
      return &data.RenMarkList;
    case u'T':
      return &data.TanMarkList;
    case u'W':
      return &data.TTPlacementList;
    case u'X':
      return &data.TTMarkList;
    default:
      return nullptr;
  }
}

void ApplyLine(TSchoolData& data, const QString& line) {
  const QChar first = line.at(0);
  const QString rest = line.mid(1);
  if (first == u'H') {
    // Only one character after "H" is read, so "H12" sets notation 1 and a non-digit sets 0; a
    // bare "H" never reaches here, so position 1 exists.
    const QChar digit = line.at(1);
    data.ClassNotation = digit >= u'0' && digit <= u'9' ? digit.unicode() - u'0' : 0;
  }
  if (first == u'N') data.TeacherList << rest;
  if (first == u'S') data.SubjectList << rest;
  if (first == u'M')
    data.MochiList << rest;
  else if (IsTTLine(line) || IsLegacyTTLine(line))
    data.MochiList << line;  // requirement lines stored without the "M" prefix
  if (first == u'K') data.zrmKin << rest;
  if (first == u'T') data.zrmTan << rest;
  if (first == u'R') data.zrmRen << rest;
  if (first == u'I') data.KinkomaSymbolList << rest;
  if (first == u'J') data.TeacherLoadList << rest;
  // A two-character line such as "CR" carries no entry and adds nothing.
  if (first == u'C' && line.size() > 2)
    if (QStringList* marks = MarkListOf(data, line.at(1))) *marks << line.mid(2);
  if (first == u'G') ReadClassCounts(data, line);
  if (first == u'A') ReadSlotPattern(data, line);
  if (line.startsWith(QStringLiteral("OPE"))) data.PeSplitOption = OptionValue(line);
  if (line.startsWith(QStringLiteral("OAF"))) data.ArtAdjacentOption = OptionValue(line);
}

}  // namespace

QStringList BuildDataFileLines(TSchoolData& data) {
  QStringList lines;
  lines << QStringLiteral("H") + QString::number(data.ClassNotation);
  AppendPrefixed(lines, QStringLiteral("N"), data.TeacherList);
  AppendPrefixed(lines, QStringLiteral("S"), data.SubjectList);
  AppendPrefixed(lines, QStringLiteral("M"), data.MochiList);
  AppendPrefixed(lines, QStringLiteral("I"), data.KinkomaSymbolList);
  lines << QStringLiteral("G") + ClassCountsText(data);
  lines << QStringLiteral("A") + SlotPatternText(data);
  lines << QStringLiteral("OPE\t") + TrueFalse(data.PeSplitOption);
  lines << QStringLiteral("OAF\t") + TrueFalse(data.ArtAdjacentOption);
  // When either list is empty the loads are not recomputed, and the stored TeacherLoadList is
  // written as it stands.
  if (!data.MochiList.isEmpty() && !data.TeacherList.isEmpty()) data.RecomputeTeacherLoads();
  AppendPrefixed(lines, QStringLiteral("J"), data.TeacherLoadList);
  AppendPrefixed(lines, QStringLiteral("K"), data.zrmKin);
  AppendPrefixed(lines, QStringLiteral("R"), data.zrmRen);
  AppendPrefixed(lines, QStringLiteral("T"), data.zrmTan);
  AppendPrefixed(lines, QStringLiteral("CR"), data.RenMarkList);
  AppendPrefixed(lines, QStringLiteral("CT"), data.TanMarkList);
  AppendPrefixed(lines, QStringLiteral("CW"), data.TTPlacementList);
  AppendPrefixed(lines, QStringLiteral("CX"), data.TTMarkList);
  return lines;
}

QString BuildDataFileText(TSchoolData& data) {
  const QStringList lines = BuildDataFileLines(data);
  QString text;
  text.reserve(lines.size() * 48);
  // Every line, the last included, ends in CR LF, which SplitTextLines reads back without an extra
  // empty line.
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}

void ApplyDataFileLines(TSchoolData& data, const QStringList& lines) {
  for (const QString& line : lines) {
    if (line.isEmpty() || line == u"H") continue;
    ApplyLine(data, line);
  }
}
