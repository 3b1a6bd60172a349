#pragma once
// Text operations on the data's line formats: requirement-line fields, team-teaching subject
// names, cell matching, class-group labels, single-lesson rows and team-teaching placement rows.
// Positions are 1-based where an operation takes a slot; names compare case-insensitively.

#include <QString>
#include <QStringList>
#include <array>

// --- basic text rules shared by every unit ---------------------------------------------------

// Removes leading and trailing blanks and control characters (code <= 32). Unlike
// QString::trimmed it keeps the full-width space, which is data here.
QString ZTrim(const QString& text);
// Equal without regard to letter case.
bool SameText(const QString& a, const QString& b);
// Equal after trimming both, without regard to letter case.
bool SameTrimmed(const QString& a, const QString& b);
// The integer value of the trimmed text, or def when it is not a decimal integer.
int StrToIntDef(const QString& text, int def);
// Splits at every tab; an empty text gives one empty field.
QStringList TabFields(const QString& line);
// A keyed row "key<TAB>row" (class timetables, forbidden periods, marks): the key and everything
// after the first tab. False, with both left empty, for an entry without a tab.
bool SplitKeyedRow(const QString& entry, QString& key, QString& row);
// Everything after the first tab; the whole text when it has none.
QString DropThroughFirstTab(const QString& text);
// "True" or "False": how the data file, the dumps and the reports write a flag.
QString TrueFalse(bool value);

// --- requirement lines -------------------------------------------------------------------------

QString FieldAfter3Tabs(const QString& line);
QString RestAfter4Tabs(const QString& line);
bool SplitRequirementFields(const QString& line, QString& subject, QString& teacher,
                            QString& className);
bool IsSingleLine(const QString& line);
bool IsLinkedLine(const QString& line);
bool IsTTLine(const QString& line);
bool IsLegacyTTLine(const QString& line);
// A "T" line for the lessons a requirement line asks of one class; empty when there is none.
QString SingleFormOf(const QString& line);
bool RequirementCovers(const QString& line, const QString& subject, const QString& teacher);

// --- team-teaching subject names -----------------------------------------------------------------

bool EndsWithTT(const QString& name);
QString StripTT(const QString& name);
QString WithTT(const QString& name);
QString StripRTPrefix(const QString& name);
QString TTShortLabel(const QString& name, const QStringList& subjectList);

// --- cells ---------------------------------------------------------------------------------------

bool SubjectCellMatches(const QString& cell, const QString& subject);
// The two halves of SubjectCellMatches, for callers that test many cells against a subject: the
// cell's text that is compared (cut before " (", trimmed, first 4 characters; empty for an empty
// cell), and the subject ready for comparing.
QString CellMatchKey(const QString& cell);
class TSubjectCellMatcher {
 public:
  explicit TSubjectCellMatcher(const QString& subject);
  bool IsTT() const { return FTT; }
  bool Matches(const QString& cellKey) const;

 private:
  bool FEmpty = true;
  bool FTT = false;
  QString FKey;
  QString FPlainKey;
};
bool SubjectCellMatchesPlain(const QString& cell, const QString& subject);

// Short label of an "&"-separated class list, e.g. "1-123" or "1年". classCounts is indexed 1..6.
QString ClassGroupLabel(const QString& classList, const std::array<int, 7>& classCounts);

// --- single-lesson rows: key, tab, 34 cells each ended by "|"
// -------------------------------------

QString TankomaCell(const QString& entry, int n);
// All 34 cells of a single-lesson row (empty ones where the row has fewer).
QStringList TankomaCells(const QString& entry);
int FindEntryByKey(const QStringList* list, const QString& key);
QString EntryByKey(const QStringList* list, const QString& key);
QString StripTTCells(const QString& entry);
void StripTTCellsAll(QStringList& list);
QChar FirstSymbolChar(const QString& text);

// --- team-teaching placement and mark rows: class, tab, teacher, tab, text, tab, 34-char row
// -------

bool ParseTTEntry(const QString& entry, QString& className, QString& teacher, QString& subject,
                  QString& row);
int FindTTEntry(const QStringList* list, const QString& className, const QString& teacher);
// The 34-character row of the (class, teacher) entry; empty text when there is none.
QString TTRowOf(const QStringList* list, const QString& className, const QString& teacher);
void SetTTSlot(QStringList* list, const QString& className, const QString& teacher,
               const QString& subject, int slot, bool on);
bool IsTTSlotSet(const QStringList* list, const QString& className, const QString& teacher,
                 int slot);
void SetTTMark(QStringList* list, const QString& className, const QString& teacher, int slot,
               bool on);
bool IsTTMarked(const QStringList* list, const QString& className, const QString& teacher,
                int slot);
int RemoveAutoPlacedTT(QStringList& placementList, QStringList& markList);

// Seeds team-teaching placements from "…TT" cells of older single-lesson rows.
void MigrateTTCells(const QStringList& taskLines, const QStringList& classNames,
                    QStringList& rowList, QStringList& placementList);
