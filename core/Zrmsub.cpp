/*
 * Implements the text rules behind tab-separated requirement lines, keyed single-lesson rows and
 * team-teaching entries. ZTrim and the case-insensitive comparisons underlie the rest. Requirement
 * lines are recognised by their kind prefix and normalised through SingleFormOf. Subjects and
 * cells are compared through a four-character key. Team-teaching entries are found by trimmed
 * class and teacher before one character of their row is set or tested. MigrateTTCells ties these
 * together, moving "…TT" cells of single-lesson rows into placement entries.
 */
#include "core/Zrmsub.h"

#include "core/SchoolData.h"

namespace {

bool StartsWithKind(const QString& line, const QString& kind, Qt::CaseSensitivity cs) {
  const QString t = ZTrim(line);
  // The kind must be followed directly by a tab, so "TT\t…" is not a "T" line; the size test keeps
  // t.at from reading past the end.
  return t.size() > kind.size() && t.at(kind.size()) == u'\t' && t.startsWith(kind, cs);
}

QString Left4(const QString& text) {
  return text.left(4);
}

// The ZTrim rule on a view, so that comparisons need no copies.
QStringView ZTrimmedView(QStringView text) {
  // Trims code units at or below 32 from both ends; U+3000 is above that and stays.
  qsizetype begin = 0, end = text.size();
  while (begin < end && text.at(begin).unicode() <= 32) ++begin;
  while (end > begin && text.at(end - 1).unicode() <= 32) --end;
  return text.sliced(begin, end - begin);
}

}  // namespace

// --- basic text rules ------------------------------------------------------------------------

QString ZTrim(const QString& text) {
  const QStringView trimmed = ZTrimmedView(text);
  // Returns the argument itself when nothing was trimmed, so no new text is built.
  return trimmed.size() == text.size() ? text : trimmed.toString();
}

bool SameText(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Names are compared in the inner loops of the assignment editor and the request builder: no
// copies, and the usual mismatch is told early. Case folding keeps the number of code units, so
// texts of different lengths differ; a first character that differs after folding (surrogates
// left to the full comparison) decides as well.
bool SameTrimmed(const QString& a, const QString& b) {
  const QStringView x = ZTrimmedView(a), y = ZTrimmedView(b);
  // "Abc " and "aBC" both trim to three units and reach the full comparison; "ab" and "abc" stop
  // here.
  if (x.size() != y.size()) return false;
  if (x.isEmpty() || x == y) return true;
  const QChar first = x.front(), other = y.front();
  if (!first.isSurrogate() && !other.isSurrogate() &&
      QChar::toCaseFolded(first.unicode()) != QChar::toCaseFolded(other.unicode()))
    return false;
  return x.compare(y, Qt::CaseInsensitive) == 0;
}

QString TrueFalse(bool value) {
  return value ? QStringLiteral("True") : QStringLiteral("False");
}

int StrToIntDef(const QString& text, int def) {
  bool ok = false;
  // "12 " gives 12; "1.5", "" and "0x10" give def.
  const int value = ZTrim(text).toInt(&ok, 10);
  return ok ? value : def;
}

QStringList TabFields(const QString& line) {
  return line.split(u'\t');
}

bool SplitKeyedRow(const QString& entry, QString& key, QString& row) {
  const int tab = entry.indexOf(u'\t');
  key = tab < 0 ? QString() : entry.left(tab);
  row = tab < 0 ? QString() : entry.mid(tab + 1);
  return tab >= 0;
}

// Delphi-style "delete up to and including the first tab": nothing happens without a tab.
QString DropThroughFirstTab(const QString& text) {
  const int tab = text.indexOf(u'\t');
  return tab < 0 ? text : text.mid(tab + 1);
}

// --- requirement lines -----------------------------------------------------------------------

QString FieldAfter3Tabs(const QString& line) {
  // Takes the fourth field: "a\tb\tc\td\te" gives "d". With fewer tabs each drop leaves its text
  // unchanged, so "a\tb" gives "b".
  QString rest = DropThroughFirstTab(DropThroughFirstTab(DropThroughFirstTab(line)));
  const int tab = rest.indexOf(u'\t');
  return tab < 0 ? rest : rest.left(tab);
}

QString RestAfter4Tabs(const QString& line) {
  QString rest = line;
  // Everything after the fourth tab, tabs included; as in FieldAfter3Tabs, a text that runs out of
  // tabs keeps its last field.
  for (int i = 0; i < 4; ++i) rest = DropThroughFirstTab(rest);
  return rest;
}

bool SplitRequirementFields(const QString& line, QString& subject, QString& teacher,
                            QString& className) {
  QString t = ZTrim(line);
  // Only a one-character kind and its tab are dropped: "T\tMath\tA\t1-1\t3" gives Math, A and 1-1,
  // and fields past the third are ignored.
  if (t.size() >= 2 && t.at(1) == u'\t') t = t.mid(2);
  const QStringList f = TabFields(t);
  subject = ZTrim(f.value(0));
  teacher = ZTrim(f.value(1));
  className = ZTrim(f.value(2));
  return !subject.isEmpty() && !teacher.isEmpty() && !className.isEmpty();
}

bool IsSingleLine(const QString& line) {
  return StartsWithKind(line, QStringLiteral("T"), Qt::CaseSensitive);
}
bool IsLinkedLine(const QString& line) {
  return StartsWithKind(line, QStringLiteral("R"), Qt::CaseSensitive);
}
bool IsTTLine(const QString& line) {
  return StartsWithKind(line, QStringLiteral("W"), Qt::CaseSensitive);
}
bool IsLegacyTTLine(const QString& line) {
  return StartsWithKind(line, QStringLiteral("TT"), Qt::CaseInsensitive);
}

QString SingleFormOf(const QString& line) {
  if (IsSingleLine(line)) return line;
  const bool w = IsTTLine(line);
  if (!w && !IsLegacyTTLine(line)) return {};
  const QStringList f = TabFields(ZTrim(line));
  if (f.size() < 5) return {};
  // Numbered "W" lines and six-field "TT" lines carry an extra field before teacher and class.
  int s = 1, t = 2, c = 3, p = 4;
  // "W\t2\tMath\tA\t1-1\t3" has a positive number in field 1, so fields 2..5 are read and the
  // result is "T\tMathTT\tA\t1-1\t3"; a W line without that number is read from field 1 on.
  if (w && f.size() >= 6 && StrToIntDef(f[1], 0) > 0)
    s = 2, t = 3, c = 4, p = 5;
  else if (!w && f.size() >= 6)
    t = 3, c = 4, p = 5;
  const QString subject = ZTrim(f[s]), teacher = ZTrim(f[t]), cls = ZTrim(f[c]);
  const int periods = StrToIntDef(f[p], 0);
  // A blank name or a zero, negative or non-numeric period count gives empty.
  if (subject.isEmpty() || teacher.isEmpty() || cls.isEmpty() || periods <= 0) return {};
  // Only W and TT lines get here, and their subject always leaves with a "TT" suffix.
  return QStringList{QStringLiteral("T"), WithTT(subject), teacher, cls, QString::number(periods)}
      .join(u'\t');
}

bool RequirementCovers(const QString& line, const QString& subject, const QString& teacher) {
  const QString subj = ZTrim(subject), tea = ZTrim(teacher);
  if (subj.isEmpty() || tea.isEmpty()) return false;
  // Linked lines are tested by a case-sensitive substring search on the whole raw line, with no
  // field split.
  if (IsLinkedLine(line)) return line.contains(subj) && line.contains(tea);
  const QString single = SingleFormOf(line);
  if (single.isEmpty()) return false;
  const QStringList f = TabFields(single);
  // Field 1 of the single form is the subject and field 2 the teacher; the subject also matches
  // without its TT suffix, so "Math" covers a W line for Math.
  if (!SameTrimmed(f.value(2), tea)) return false;
  const QString lineSubject = ZTrim(f.value(1));
  return SameText(lineSubject, subj) || SameText(StripTT(lineSubject), subj);
}

// --- team-teaching subject names -------------------------------------------------------------

bool EndsWithTT(const QString& name) {
  const QString t = ZTrim(name);
  // Case-insensitive, so "tt" counts too; "TT" alone counts and strips to empty.
  return t.size() >= 2 && t.endsWith(QStringLiteral("TT"), Qt::CaseInsensitive);
}

QString StripTT(const QString& name) {
  const QString t = ZTrim(name);
  return EndsWithTT(t) ? t.left(t.size() - 2) : t;
}

QString WithTT(const QString& name) {
  const QString t = ZTrim(name);
  // Empty stays empty rather than becoming "TT", and a name already ending in TT gets no second
  // suffix.
  return t.isEmpty() || EndsWithTT(t) ? t : t + QStringLiteral("TT");
}

QString StripRTPrefix(const QString& name) {
  const QString t = ZTrim(name);
  // A leading R or T is dropped only from names without a TT suffix: "RMath" gives "Math", while
  // "TMathTT" is kept whole.
  if (!t.isEmpty() && (t.at(0) == u'R' || t.at(0) == u'T') && !EndsWithTT(t)) return t.mid(1);
  return t;
}

QString TTShortLabel(const QString& name, const QStringList& subjectList) {
  const QString base = StripTT(name);
  if (base.isEmpty()) return {};
  QString found;
  // An exact entry wins. Failing that, the first entry sharing the first two characters or
  // starting with the base is taken, and failing both, the base itself. "MusicTT" with list
  // ["Music"] gives "MuTT".
  for (const QString& entry : subjectList)
    if (ZTrim(entry) == base) {
      found = ZTrim(entry);
      break;
    }
  if (found.isEmpty())
    for (const QString& entry : subjectList) {
      const QString e = ZTrim(entry);
      if ((e.size() >= 2 && base.size() >= 2 && e.left(2) == base.left(2)) || e.startsWith(base)) {
        found = e;
        break;
      }
    }
  if (found.isEmpty()) found = base;
  return found.left(2) + QStringLiteral("TT");
}

// --- cells -------------------------------------------------------------------------------------

QString CellMatchKey(const QString& cell) {
  if (ZTrim(cell).isEmpty()) return QString();
  // Text from " (" on is ignored: "EnglishTT (2)" gives key "Engl", and "数TT (2)" gives "数TT".
  const int note = cell.indexOf(QStringLiteral(" ("));
  return Left4(ZTrim(note >= 0 ? cell.left(note) : cell));
}

TSubjectCellMatcher::TSubjectCellMatcher(const QString& subject) {
  const QString subj = ZTrim(subject);
  FEmpty = subj.isEmpty();
  FTT = EndsWithTT(subj);
  FKey = Left4(subj);
  // A TT subject accepts a cell with either key: "数TT" accepts "数TT" and "数".
  if (FTT) FPlainKey = Left4(StripTT(subj));
}

bool TSubjectCellMatcher::Matches(const QString& cellKey) const {
  if (cellKey.isEmpty() || FEmpty) return false;
  if (FTT) return SameText(cellKey, FKey) || SameText(cellKey, FPlainKey);
  // A plain subject never matches a TT cell: "数" accepts "数" but not "数TT".
  if (EndsWithTT(cellKey)) return false;
  return SameText(cellKey, FKey);
}

bool SubjectCellMatches(const QString& cell, const QString& subject) {
  return TSubjectCellMatcher(subject).Matches(CellMatchKey(cell));
}

bool SubjectCellMatchesPlain(const QString& cell, const QString& subject) {
  return !EndsWithTT(subject) && SubjectCellMatches(cell, subject);
}

QString ClassGroupLabel(const QString& classList, const std::array<int, 7>& classCounts) {
  QStringList parts;
  for (const QString& raw : classList.split(u'&')) {
    const QString part = ZTrim(raw);
    // Parts are trimmed and deduplicated case-insensitively, keeping the order first seen.
    if (part.isEmpty() || parts.contains(part, Qt::CaseInsensitive)) continue;
    parts << part;
  }
  if (parts.isEmpty()) return {};
  QString label;
  if (parts.size() == 1) {
    label = parts.first();
  } else {
    const QChar grade = parts.first().at(0);
    bool sameGrade = true;
    for (const QString& part : parts) sameGrade = sameGrade && part.at(0) == grade;
    if (sameGrade) {
      label = QString(grade) + u'-';
      // When all parts share a grade, characters 2..3 of each part are appended, so "1-1&1-2&1-3"
      // gives "1-123".
      for (const QString& part : parts) label += part.mid(2, 2);
    } else {
      label = parts.join(u'・');
    }
  }
  if (!label.contains(u'・')) {
    const int g = label.at(0).digitValue();
    // A one-grade label that names exactly classCounts[g] classes becomes the grade: with
    // classCounts[1] == 3, "1-123" (length 5) becomes "1年".
    if (g >= 1 && g <= 6 && classCounts[g] + 2 == label.size()) return QString(label.at(0)) + u'年';
  }
  // Over seven characters, a mixed-grade label gives empty text and any other label is cut to
  // seven.
  if (label.size() > 7) return label.contains(u'・') ? QString() : label.left(7);
  return label;
}

// --- single-lesson rows ------------------------------------------------------------------------

QStringList TankomaCells(const QString& entry) {
  QString key, row;
  // A row without a tab yields kSlots empty cells.
  if (!SplitKeyedRow(entry, key, row)) return QStringList(kSlots);
  QStringList cells = row.split(u'|');
  // Each cell ends in "|", so the split leaves a trailing empty item; resizing to kSlots drops it
  // and pads short rows with empty cells.
  cells.resize(kSlots);
  return cells;
}

QString TankomaCell(const QString& entry, int n) {
  if (n < 1 || n > kSlots) return {};
  return TankomaCells(entry).at(n - 1);
}

int FindEntryByKey(const QStringList* list, const QString& key) {
  const QString wanted = ZTrim(key);
  if (!list || wanted.isEmpty()) return -1;
  QString entryKey, row;
  for (int i = 0; i < list->size(); ++i)
    if (SplitKeyedRow(list->at(i), entryKey, row) && SameTrimmed(entryKey, wanted)) return i;
  return -1;
}

QString EntryByKey(const QStringList* list, const QString& key) {
  const int i = FindEntryByKey(list, key);
  return i < 0 ? QString() : list->at(i);
}

QString StripTTCells(const QString& entry) {
  const int tab = entry.indexOf(u'\t');
  if (tab < 0) return entry;
  QStringList cells;
  for (int n = 1; n <= kSlots; ++n) {
    const QString cell = ZTrim(TankomaCell(entry, n));
    // TT cells become blank and other cells are kept trimmed; the key part stays as written.
    cells << (EndsWithTT(cell) ? QString() : cell);
  }
  return entry.left(tab) + u'\t' + cells.join(u'|');
}

void StripTTCellsAll(QStringList& list) {
  for (QString& entry : list) entry = StripTTCells(entry);
}

QChar FirstSymbolChar(const QString& text) {
  const QString t = ZTrim(text);
  // An empty or blank text gives a space; otherwise only the low byte of the first character's
  // code is kept.
  return t.isEmpty() ? QChar(u' ') : QChar(t.at(0).unicode() & 0xFF);
}

// --- team-teaching placement and mark rows ----------------------------------------------------

bool ParseTTEntry(const QString& entry, QString& className, QString& teacher, QString& subject,
                  QString& row) {
  const QStringList f = entry.split(u'\t');
  // Needs class, teacher, text and at least one more field; the fields after the third are
  // rejoined with tabs before Row34 gets them.
  if (f.size() < 4) return false;
  className = ZTrim(f[0]);
  teacher = ZTrim(f[1]);
  subject = ZTrim(f[2]);
  row = Row34(QStringList(f.mid(3)).join(u'\t'));
  return true;
}

int FindTTEntry(const QStringList* list, const QString& className, const QString& teacher) {
  if (!list) return -1;
  QString c, t, s, r;
  for (int i = 0; i < list->size(); ++i)
    if (ParseTTEntry(list->at(i), c, t, s, r) && SameText(c, ZTrim(className)) &&
        SameText(t, ZTrim(teacher)))
      return i;
  return -1;
}

namespace {

QString MakeTTEntry(const QString& className, const QString& teacher, const QString& text,
                    const QString& row) {
  return ZTrim(className) + u'\t' + ZTrim(teacher) + u'\t' + ZTrim(text) + u'\t' + row;
}

// Writes mark into an entry's row at slot (blank when off); adds an entry when none exists and
// addWhenMissing holds.
void SetRowChar(QStringList* list, const QString& className, const QString& teacher,
                const QString& newText, int slot, QChar mark, bool on, bool addWhenMissing) {
  if (!list || slot < 1 || slot > kSlots) return;
  const int i = FindTTEntry(list, className, teacher);
  QString c, t, text, row;
  if (i >= 0) {
    ParseTTEntry(list->at(i), c, t, text, row);
  } else {
    if (!addWhenMissing) return;
    text = newText;
    // A new entry starts as kSlots blanks, with newText as its text.
    row = QString(kSlots, u' ');
  }
  row[slot - 1] = on ? mark : QChar(u' ');
  // The entry is rebuilt from trimmed class, teacher and text, so even an unchanged slot rewrites
  // an existing entry in that form.
  const QString entry = MakeTTEntry(className, teacher, text, row);
  if (i >= 0)
    (*list)[i] = entry;
  else
    list->append(entry);
}

bool RowCharIs(const QStringList* list, const QString& className, const QString& teacher, int slot,
               QChar mark) {
  if (slot < 1 || slot > kSlots) return false;
  const QString row = TTRowOf(list, className, teacher);
  return !row.isEmpty() && row.at(slot - 1) == mark;
}

}  // namespace

QString TTRowOf(const QStringList* list, const QString& className, const QString& teacher) {
  const int i = FindTTEntry(list, className, teacher);
  QString c, t, s, row;
  if (i >= 0) ParseTTEntry(list->at(i), c, t, s, row);
  return row;
}

void SetTTSlot(QStringList* list, const QString& className, const QString& teacher,
               const QString& subject, int slot, bool on) {
  // Placements are 'X' and create their entry when it is missing; the subject is stored only in a
  // new entry.
  SetRowChar(list, className, teacher, subject, slot, u'X', on, true);
}

bool IsTTSlotSet(const QStringList* list, const QString& className, const QString& teacher,
                 int slot) {
  return RowCharIs(list, className, teacher, slot, u'X');
}

void SetTTMark(QStringList* list, const QString& className, const QString& teacher, int slot,
               bool on) {
  // Marks are 'C'; clearing a mark never creates an entry, because addWhenMissing follows on.
  SetRowChar(list, className, teacher, QString(), slot, u'C', on, on);
}

bool IsTTMarked(const QStringList* list, const QString& className, const QString& teacher,
                int slot) {
  return RowCharIs(list, className, teacher, slot, u'C');
}

int RemoveAutoPlacedTT(QStringList& placementList, QStringList& markList) {
  int removed = 0;
  for (QString& markEntry : markList) {
    QString c, t, text, marks;
    if (!ParseTTEntry(markEntry, c, t, text, marks)) continue;
    for (int slot = 1; slot <= kSlots; ++slot) {
      // Each 'C' marks an automatically placed slot: an 'X' there in the placement list is cleared
      // and counted. The mark is blanked either way, so afterwards no marks remain, while entries
      // stay in both lists.
      if (marks.at(slot - 1) != u'C') continue;
      if (IsTTSlotSet(&placementList, c, t, slot)) {
        SetTTSlot(&placementList, c, t, QString(), slot, false);
        ++removed;
      }
      marks[slot - 1] = u' ';
    }
    markEntry = MakeTTEntry(c, t, text, marks);
  }
  return removed;
}

void MigrateTTCells(const QStringList& taskLines, const QStringList& classNames,
                    QStringList& rowList, QStringList& placementList) {
  for (const QString& rawClass : classNames) {
    const QString cls = ZTrim(rawClass);
    if (cls.isEmpty()) continue;
    const int index = FindEntryByKey(&rowList, cls);
    if (index < 0) continue;
    const QString entry = rowList.at(index);
    const QStringList cells = TankomaCells(entry);
    bool seeded = false;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const QString cell = ZTrim(cells[slot - 1]);
      if (!EndsWithTT(cell)) continue;
      for (const QString& line : taskLines) {
        QString subject, teacher, lineClass;
        if (!SplitRequirementFields(line, subject, teacher, lineClass)) continue;
        // Only TT requirement lines for this class are candidates; the first whose subject matches
        // the cell seeds a placement at that slot.
        if (!EndsWithTT(subject) || !SameText(lineClass, cls)) continue;
        subject = StripRTPrefix(subject);
        if (!SubjectCellMatches(cell, subject)) continue;
        SetTTSlot(&placementList, cls, teacher, subject, slot, true);
        seeded = true;
        break;
      }
    }
    // The row is rewritten only when some cell was seeded, and StripTTCells then blanks every TT
    // cell of it, including any that found no requirement line.
    if (seeded) rowList[index] = StripTTCells(entry);
  }
}
