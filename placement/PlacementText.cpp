/*
 * Normalises the text of the placement model's lines and cells so that cells, counts, teacher
 * names and class names compare equal across notations. It folds blanks, full-width characters and
 * dash variants. Cells are tested and split by fixed rules: kSlots cells with "|" after each.
 * Counts are read from the digits of requirement lines. Tan and Ren lines are cut into tab fields,
 * and the teacher and class positions depend on whether a lone "T"/"R" marker field leads the
 * line. The unnamed-namespace helpers (blank, dash, digit and separator tests) serve the public
 * functions below them.
 */
#include "placement/PlacementText.h"

#include <algorithm>
#include <initializer_list>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"

namespace {

constexpr QChar kFullWidthBlank(0x3000);

bool IsBlankOrTab(QChar c) {
  return c == u' ' || c == u'\t' || c == kFullWidthBlank;
}

bool IsDashLike(QChar c) {
  switch (c.unicode()) {
    case 0xFF0D:  // －
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2212:  // −
      return true;
    default:
      return false;
  }
}

// Full-width digits and Latin letters (U+FF10.., U+FF21.., U+FF41..) to their half-width forms.
QChar HalfWidth(QChar c) {
  // The three ranges share one offset, 0xFEE0; for example U+FF11 (１) minus 0xFEE0 is U+0031, "1".
  // The full-width ampersand becomes "&", so NormalizeClassName's cut at "&" also catches it.
  const char16_t u = c.unicode();
  if ((u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A))
    return QChar(char16_t(u - 0xFEE0));
  if (u == 0xFF06) return QChar(u'&');
  if (IsDashLike(c)) return QChar(u'-');
  return c;
}

// Accepts half-width and full-width digits and returns -1 for anything else, which ReadDigits uses
// as its stop test.
int DigitOf(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= 0xFF10 && u <= 0xFF19) return u - 0xFF10;
  return -1;
}

// Digits read from the first digit on; false in hasDigit when the text holds none.
int ReadDigits(QStringView text, bool& hasDigit) {
  // Only the first run of digits counts. Non-digits before it are skipped, and the first non-digit
  // after it ends the scan, so "週 3コマ12" reads 3. The result is capped at kSlots.
  int value = 0;
  hasDigit = false;
  for (QChar c : text) {
    const int d = DigitOf(c);
    if (d < 0) {
      if (hasDigit) break;
      continue;
    }
    hasDigit = true;
    value = std::min(value * 10 + d, 100000);  // saturate: the result is cut to 34 anyway
  }
  return std::min(value, kSlots);
}

// Scans positions from the left and returns the first one holding any of the given characters, or
// -1.
int IndexOfAny(const QString& text, std::initializer_list<char16_t> chars) {
  for (int i = 0; i < text.size(); ++i)
    for (char16_t c : chars)
      if (text.at(i) == QChar(c)) return i;
  return -1;
}

const std::initializer_list<char16_t> kAndSeparators = {u'&', u'＆'};
const std::initializer_list<char16_t> kSlashSeparators = {u'/', u'／'};
const std::initializer_list<char16_t> kCommaSeparators = {u',', u'，', u'、', u'・', u'：'};

bool IsListSeparator(QChar c) {
  for (const auto& group : {kAndSeparators, kSlashSeparators, kCommaSeparators})
    for (char16_t s : group)
      if (c == QChar(s)) return true;
  return false;
}

}  // namespace

// --- cells -------------------------------------------------------------------------------------

bool IsEmptyCell(const QString& cell) {
  // Stops at the second non-blank character, so "--" is not empty while " - " is.
  QChar first;
  int count = 0;
  for (QChar c : cell) {
    if (IsBlankOrTab(c)) continue;
    if (++count > 1) return false;
    first = c;
  }
  if (count == 0) return true;
  switch (first.unicode()) {
    case u'-':
    case u'|':
    case u'\\':
    case u'[':
    case u'E':
    case u'.':
      return true;
    default:
      return false;
  }
}

QString CleanCell(const QString& cell) {
  // The cut at " (" comes before the cut at the tab and the marker drop: "R数学 (A)" becomes "R数学",
  // then "数学".
  QString text = cell;
  const int note = text.indexOf(QStringLiteral(" ("));
  if (note >= 0) text.truncate(note);
  const int tab = text.indexOf(u'\t');
  if (tab >= 0) text.truncate(tab);
  return DropLeadingMarker(text);
}

QString SubjectKey(const QString& text) {
  return ZTrim(text).left(4);
}

bool CellMatchesSubject(const QString& cell, const QString& subjectKey) {
  // The emptiness test runs first, so a placeholder cell such as "-" never matches a subject.
  return !IsEmptyCell(cell) && SubjectCellMatches(cell, subjectKey);
}

QString CellAt(const QStringList& cells, int slot) {
  // Slots are 1-based; slot 0 or any slot past the list end gives an empty string.
  return cells.value(slot - 1);
}

QString JoinKeyedCells(const QString& key, const QStringList& cells) {
  // The "|" after the last cell makes a split give one extra empty part, which SplitCells drops.
  return key + u'\t' + cells.join(u'|') + u'|';
}

QStringList SplitCells(const QString& cellPart) {
  // The trailing "|" of a joined row yields a 35th empty part, which the first loop removes.
  QStringList cells = cellPart.split(u'|');
  while (cells.size() > kSlots) cells.removeLast();
  while (cells.size() < kSlots) cells << QString();
  return cells;
}

bool IsPlacedRenChar(QChar c) {
  return c == u'&' || c == u'K' || c == u'k';
}

bool IsKinMark(QChar c) {
  // Any code above the ASCII blank counts as a mark, so a full-width blank also marks a slot.
  return c.unicode() > 32;
}

// --- counts ------------------------------------------------------------------------------------

int ReadCount(const QString& line) {
  bool hasDigit = false;
  // Reads the text after the last tab; with no tab lastIndexOf gives -1, so the whole line is
  // read. "数学\t週４" reads 4 through the full-width digit.
  const int value = ReadDigits(QStringView(line).mid(line.lastIndexOf(u'\t') + 1), hasDigit);
  // An explicit 0 stays 0: only a count field without any digit falls back to the other fields,
  // which would otherwise read the "1" of a class name such as 1-1 as one period.
  if (value > 0 || hasDigit) return value;
  // Fields are tried from the left, and hasDigit is reused only as scratch here.
  for (const QString& field : TabFields(line)) {
    const int fieldValue = ReadDigits(field, hasDigit);
    if (fieldValue > 0) return fieldValue;
  }
  return 0;
}

// --- names ---------------------------------------------------------------------------------------

QString NormalizeTeacherName(const QString& name) {
  QString result = ZTrim(name);
  result.removeIf([](QChar c) { return c == u' ' || c == kFullWidthBlank; });
  return result;
}

QString NormalizeClassName(const QString& name) {
  QString result;
  const QString trimmed = ZTrim(name);
  result.reserve(trimmed.size());
  // Characters are folded before the "&" cut, so a full-width "＆" also cuts. "１－１組" becomes
  // "1-1組", then "1-1".
  for (QChar c : trimmed)
    if (!IsBlankOrTab(c)) result += HalfWidth(c);
  const int amp = result.indexOf(u'&');
  if (amp >= 0) result.truncate(amp);
  if (result.endsWith(u'組')) result.chop(1);
  return result;
}

QString OtherNotationClassName(const QString& normalizedName) {
  // The search starts at index 1, so a leading dash is never the separator.
  const int dash = normalizedName.indexOf(u'-', 1);
  if (dash < 0) return {};
  const QString grade = normalizedName.left(dash), number = normalizedName.mid(dash + 1);
  bool isNumber = false;
  const int n = number.toInt(&isNumber);
  // Numbers 1..26 map to letters through 64 + n: "1-2" gives "1-B". A single letter maps back:
  // "1-b" gives "1-2". "1-27" gives an empty result.
  if (isNumber && n >= 1 && n <= 26) return grade + u'-' + QChar(char16_t(64 + n));
  if (number.size() == 1) {
    const char16_t letter = number.at(0).toUpper().unicode();
    if (letter >= u'A' && letter <= u'Z') return grade + u'-' + QString::number(letter - 64);
  }
  return {};
}

QString FirstClassOf(const QString& classField) {
  const QString field = ZTrim(classField);
  // Separator groups are tried in order, so "&" wins even when a "/" comes earlier: "1-1/1-2&1-3"
  // gives "1-1/1-2".
  for (const auto& group : {kAndSeparators, kSlashSeparators, kCommaSeparators}) {
    const int cut = IndexOfAny(field, group);
    if (cut >= 0) return ZTrim(field.left(cut));
  }
  return field;
}

QStringList SplitNameList(const QString& field) {
  QStringList parts;
  QString part;
  // The appended "&" flushes the last part. Empty parts, as between ",,", are dropped.
  for (QChar c : field + u'&') {
    if (!IsListSeparator(c)) {
      part += c;
      continue;
    }
    part = ZTrim(part);
    if (!part.isEmpty()) parts << part;
    part.clear();
  }
  return parts;
}

// --- fields of `Tan` and `Ren` lines ------------------------------------------------------------

bool IsLineMarkerField(const QString& field) {
  const QString t = ZTrim(field);
  return t == u"T" || t == u"R";
}

QString DropLeadingMarker(const QString& text) {
  const QString t = ZTrim(text);
  // Drops one leading "R" or "T" whatever follows it.
  return t.startsWith(u'R') || t.startsWith(u'T') ? t.mid(1) : t;
}

namespace {

// Index of the teacher field of a line (the class field follows it), -1 when it has none.
int TeacherFieldIndex(const QStringList& fields) {
  // A four-field line that starts with "T" still takes index 1, because the marker rule needs five
  // fields.
  if (fields.size() >= 5 && IsLineMarkerField(fields.at(0))) return 2;
  return fields.size() >= 4 ? 1 : -1;
}

}  // namespace

QString LineTeacherField(const QString& line) {
  const QStringList fields = TabFields(line);
  const int i = TeacherFieldIndex(fields);
  return i < 0 ? QString() : ZTrim(fields.at(i));
}

QString LineClassField(const QString& line) {
  const QStringList fields = TabFields(line);
  const int i = TeacherFieldIndex(fields);
  // Index i + 1 exists because i is non-negative only for lines of four or more fields.
  return i < 0 ? QString() : ZTrim(fields.at(i + 1));
}

QString RenSubject(const QString& renLine) {
  const QStringList fields = TabFields(renLine);
  // Handles both "R\t理科" and "R理科": the first takes field 2, and the second strips the leading "R"
  // of field 1.
  QString subject =
      ZTrim(fields.size() >= 2 && ZTrim(fields.at(0)) == u"R" ? fields.at(1) : fields.at(0));
  if (subject.startsWith(u'R')) subject.remove(0, 1);
  return subject;
}

QStringList RenTeacherNames(const QString& renLine) {
  QStringList names;
  for (const QString& part : SplitNameList(LineTeacherField(renLine))) {
    const QString name = NormalizeTeacherName(part);
    if (!name.isEmpty()) names << name;
  }
  return names;
}

QStringList RenClassNames(const QString& renLine) {
  QStringList names = SplitNameList(LineClassField(renLine));
  if (!names.isEmpty()) return names;
  // The fallback splits every field that contains "-", whichever field it is.
  for (const QString& field : TabFields(renLine))
    if (field.contains(u'-')) names << SplitNameList(field);
  return names;
}
