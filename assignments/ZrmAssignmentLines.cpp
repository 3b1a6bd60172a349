// Reading the store from MochiList and writing it back.

#include "assignments/ZrmAssignmentLines.h"

#include "core/Zrmsub.h"

namespace {

// Every slot mask is exactly this many '0'/'1' characters long.
constexpr int kMaskLength = 36;

// Writes W, row number, subject, second teacher, class and periods, separated by tabs. The mask is
// added as a seventh field only when at least one slot is '1'.
QString TTLine(const TTRequirement& t, int rowNumber) {
  QStringList f{QStringLiteral("W"), QString::number(rowNumber),
                t.SubjectName,       t.TTTeacherName,
                t.ClassName,         QString::number(t.PeriodsPerWeek)};
  const QString mask = NormalizeSlotMask(t.SlotMask);
  if (mask.contains(u'1')) f << mask;
  return f.join(u'\t');
}

}  // namespace

QStringList StoreLineFields(const QString& line) {
  QStringList fields = TabFields(ZTrim(line));
  for (QString& f : fields) f = ZTrim(f);  // also drops a trailing carriage return
  return fields;
}

TStoreLineKind StoreLineKind(const QStringList& fields) {
  // A line with no text after trimming splits into a single empty field.
  if (fields.size() == 1 && fields.first().isEmpty()) return TStoreLineKind::Blank;
  // A non-empty line with no tab is Other, so saving keeps it unchanged.
  if (fields.size() < 2) return TStoreLineKind::Other;
  const QString& kind = fields.first();
  if (SameText(kind, QStringLiteral("W")) || SameText(kind, QStringLiteral("TT")))
    return TStoreLineKind::TeamTeaching;
  if (SameText(kind, QStringLiteral("T"))) return TStoreLineKind::Single;
  // Unlike the other kinds, R is matched case-sensitively, so a line starting with "r" is Other
  // and survives saving as it is.
  if (kind == QStringLiteral("R")) return TStoreLineKind::Linked;
  return TStoreLineKind::Other;
}

QString NormalizeSlotMask(const QString& text) {
  QString mask;
  for (const QChar c : text) {
    // Stops once 36 characters are kept; anything but '0' or '1' is skipped. For example, "1 0 1"
    // keeps "101" and is then padded with 33 zeros.
    if (mask.size() == kMaskLength) break;
    if (c == u'0' || c == u'1') mask += c;
  }
  return mask.leftJustified(kMaskLength, u'0');
}

bool ParseTTFields(const QStringList& f, TTRequirement& out) {
  if (f.size() < 5) return false;
  // Starts from a default requirement, so fields a layout lacks, such as the primary teacher or
  // the mask, stay empty.
  out = TTRequirement{};
  // Three layouts by field count. Six or more fields with a positive second field is the W form,
  // with row number and optional mask. Exactly five fields is subject, second teacher, class and
  // periods. Six or more fields with a non-positive second field adds a primary teacher before the
  // second teacher.
  if (f.size() >= 6 && StrToIntDef(f[1], 0) > 0) {
    out.RowNumber = StrToIntDef(f[1], 0);
    out.SubjectName = f[2];
    out.TTTeacherName = f[3];
    out.ClassName = f[4];
    out.PeriodsPerWeek = StrToIntDef(f[5], 0);
    if (f.size() >= 7) out.SlotMask = NormalizeSlotMask(f[6]);
  } else if (f.size() == 5) {
    out.SubjectName = f[1];
    out.TTTeacherName = f[2];
    out.ClassName = f[3];
    out.PeriodsPerWeek = StrToIntDef(f[4], 0);
  } else {
    out.SubjectName = f[1];
    out.PrimaryTeacherName = f[2];
    out.TTTeacherName = f[3];
    out.ClassName = f[4];
    out.PeriodsPerWeek = StrToIntDef(f[5], 0);
  }
  // A zero or unreadable period count rejects the line, so LoadFromMochi drops it.
  return !out.SubjectName.isEmpty() && !out.ClassName.isEmpty() && !out.TTTeacherName.isEmpty() &&
         out.PeriodsPerWeek > 0;
}

void TAssignmentStore::LoadFromMochi(const QStringList& mochi) {
  Clear();
  for (const QString& line : mochi) {
    const QStringList f = StoreLineFields(line);
    switch (StoreLineKind(f)) {
      case TStoreLineKind::TeamTeaching: {
        TTRequirement t;
        if (ParseTTFields(f, t)) {
          // Each accepted line gets a fresh id on every load.
          t.Id = NewId(QStringLiteral("tt"));
          AppendTT(t);
        }
        break;
      }
      case TStoreLineKind::Single:
        if (f.size() >= 5)
          FRequirements << TLessonRequirement{f[1], f[3], f[2], StrToIntDef(f[4], 0)};
        break;
      case TStoreLineKind::Linked:
        if (f.size() >= 5) FLinked << TLinkedRequirement{f[1], f[2], f[3], StrToIntDef(f[4], 0)};
        break;
      case TStoreLineKind::Blank:
      case TStoreLineKind::Other:
        break;
    }
  }
  // R lines without classes move out of FLinked into the classless rows; SaveToMochi moves them
  // back.
  ImportClasslessFromLinked();
  RebuildTTTabRows();
}

void TAssignmentStore::SaveToMochi(QStringList& mochi) {
  // Classless rows go back into FLinked first, so they are written as R lines with an empty class
  // field.
  SyncClasslessToLinked();
  // Team-teaching lines the store never read stay as they are, until the store has held team
  // teaching of its own: then the lines are its own and an emptied store must remove them.
  const bool keepTTLines = FTTRequirements.isEmpty() && !FOwnsTTLines;
  QStringList lines;
  for (const QString& line : mochi) {
    // Every T and R line is dropped and rewritten from the store. Blank and other lines keep their
    // order and come before all the store's lines.
    switch (StoreLineKind(StoreLineFields(line))) {
      case TStoreLineKind::Single:
      case TStoreLineKind::Linked:
        break;
      case TStoreLineKind::TeamTeaching:
        if (keepTTLines) lines << line;
        break;
      case TStoreLineKind::Blank:
      case TStoreLineKind::Other:
        lines << line;
        break;
    }
  }
  for (const TLessonRequirement& r : FRequirements)
    lines << QStringList{QStringLiteral("T"), r.SubjectName, r.TeacherName, r.ClassName,
                         QString::number(r.PeriodsPerWeek)}
                 .join(u'\t');
  for (const TTRequirement& t : FTTRequirements) {
    int rowNumber = t.RowNumber;
    // A requirement without its own row number takes the number of its tab row, and 1 when neither
    // has one.
    if (rowNumber <= 0) {
      const int row = FindTTTabRow(t.TTRowId);
      rowNumber = row >= 0 ? FTTTabRows[row].RowNumber : 0;
    }
    lines << TTLine(t, rowNumber > 0 ? rowNumber : 1);
  }
  for (const TLinkedRequirement& l : FLinked)
    lines << QStringList{QStringLiteral("R"), l.SubjectName, l.TeacherNames, l.ClassNames,
                         QString::number(l.PeriodsPerWeek)}
                 .join(u'\t');
  mochi = lines;
}
