/*
 * Edits copies of the school's teacher, subject and symbol lists, class counts, class notation and
 * slots without lessons, and writes them back to the school data only in Close. Each list is a
 * TSelectableList that keeps one selected index, which the Select methods use to fill Fields and
 * the Replace and Delete methods act on. Add and Replace build list entries from Fields and clear
 * those fields afterwards. Imports merge entries from another data file by prefix character and
 * skip entries already listed. The one change that reaches the school data at once is
 * ChooseNotation, which rewrites the class names in the stored lists.
 */
#include "shell/MasterDataModel.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/TextDecoding.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"
#include "shell/FileDialogs.h"

namespace {

// The settings section and keys under which the active tab and the last import path are kept
// between sessions.
const QString kSettings = QStringLiteral("Settings");
const QString kTabKey = QStringLiteral("PageControl2");
const QString kImportKey = QStringLiteral("ImportFileName");

// A teacher entry compared on import: its text up to and including the first ")" (full and short
// name; another grade does not make another teacher).
QString TeacherImportKey(const QString& entry) {
  // For example, "ABC(AB)2" gives "ABC(AB)"; an entry without ")" is compared whole.
  const int close = entry.indexOf(u')');
  return close < 0 ? entry : entry.left(close + 1);
}

// The rest of every line of a data file that starts with the prefix character.
QStringList PrefixedEntries(const QString& fileName, QChar prefix) {
  // Teachers are read from lines starting with "N" and subjects from lines starting with "S"; the
  // prefix character itself is dropped.
  QStringList entries;
  for (const QString& line : SplitTextLines(ReadTextFileAutoDetect(fileName)))
    if (line.startsWith(prefix)) entries << line.mid(1);
  return entries;
}

// "X|text" splits into symbol "X" and print text "text"; without a bar the symbol is the whole
// entry and the print text is empty.
QString SymbolOf(const QString& entry) {
  return entry.section(u'|', 0, 0);
}
QString PrintTextOf(const QString& entry) {
  const int bar = entry.indexOf(u'|');
  return bar < 0 ? QString() : entry.mid(bar + 1);
}

}  // namespace

// --- TSelectableList
// ------------------------------------------------------------------------------

void TSelectableList::Assign(const QStringList& items) {
  FItems = items;
  // New contents always start without a selection.
  FIndex = -1;
}

void TSelectableList::Select(int index) {
  // Any index outside the list means no selection (-1).
  FIndex = index >= 0 && index < FItems.size() ? index : -1;
}

void TSelectableList::Append(const QString& item) {
  FItems << item;
  // The appended item becomes the selection.
  FIndex = FItems.size() - 1;
}

void TSelectableList::ReplaceSelected(const QString& item) {
  if (HasSelection()) FItems[FIndex] = item;
}

void TSelectableList::DeleteSelected() {
  if (!HasSelection()) return;
  FItems.removeAt(FIndex);
  // The selection moves to the item before, so deleting index 2 selects 1, and deleting index 0
  // leaves no selection.
  FIndex -= 1;
}

void TSelectableList::MoveSelected(int delta) {
  if (!HasSelection()) return;
  const int target = FIndex + delta;
  // A move past either end changes nothing and keeps the selection.
  if (target < 0 || target >= FItems.size()) return;
  FItems.swapItemsAt(FIndex, target);
  FIndex = target;
}

void TSelectableList::Sort() {
  const QString selected = Selected();
  const bool hadSelection = HasSelection();
  // The sort is stable and ignores case; the selection follows its text, and with duplicates it
  // goes to the first equal item.
  std::stable_sort(FItems.begin(), FItems.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  FIndex = hadSelection ? FItems.indexOf(selected) : -1;
}

// --- free rules
// -------------------------------------------------------------------------------------

QString SuggestShortName(const QString& fullName) {
  // The name is cut at the first half-width space, then at the first ideographic space, then to
  // four characters, so "ABCDEF GH" gives "ABCD".
  QString name = fullName.section(u' ', 0, 0);
  name = name.section(QChar(0x3000), 0, 0);
  return name.left(4);
}

bool IsReservedSymbolText(const QString& text) {
  // A text containing any single one of these characters is rejected, not only the whole string.
  static const QString reserved = QStringLiteral("#&~123456");
  return std::any_of(text.begin(), text.end(), [](QChar c) { return reserved.contains(c); });
}

void RewriteClassNotation(TSchoolData& data, int notation) {
  const bool toLetters = notation == 1;
  // Counting down rewrites a two-digit class number such as "-12" (when within range) before "-1"
  // could turn it into "-A2".
  for (int n = kMaxClassesPerGrade; n >= 1; --n) {
    const QString digits = u'-' + QString::number(n);
    // n = 1 gives "A", n = 2 gives "B"; notation 1 turns "-1" into "-A", and notation 0 turns it
    // back.
    const QString letter = u'-' + QString(QChar(64 + n));
    const QString& from = toLetters ? digits : letter;
    const QString& to = toLetters ? letter : digits;
    const auto rewrite = [&from, &to](QString& text) {
      while (text.contains(from)) text.replace(from, to);
    };
    for (QStringList* list : {&data.MochiList, &data.zrmTan})
      for (QString& entry : *list) rewrite(entry);
    // Team-teaching rows begin with their class; teacher and subject are not class names.
    for (QStringList* list : {&data.TTPlacementList, &data.TTMarkList})
      for (QString& entry : *list) {
        // Only the text before the first tab is rewritten; a row without a tab is rewritten whole.
        const int tab = entry.indexOf(u'\t');
        QString cls = tab < 0 ? entry : entry.left(tab);
        rewrite(cls);
        entry = tab < 0 ? cls : cls + entry.mid(tab);
      }
  }
}

// --- TMasterDataModel
// ---------------------------------------------------------------------------------

TMasterDataModel::TMasterDataModel(TSchoolData& data, TZrmSettings& settings, IUserDialogs& dialogs,
                                   IFileDialogs& files, const QString& programDir)
    : FData(data), FSettings(settings), FDialogs(dialogs), FFiles(files), FProgramDir(programDir) {
  // A stored tab out of range falls back to 0, and class counts are clamped on load.
  SetActiveTab(FSettings.ReadSettingInt(kSettings, kTabKey, 0));
  FImportFileName = FSettings.ReadSettingString(kSettings, kImportKey, {});
  FTeachers.Assign(data.TeacherList);
  FSubjects.Assign(data.SubjectList);
  FSymbols.Assign(data.KinkomaSymbolList);
  FSymbols.Sort();
  for (int grade = 1; grade <= kGrades; ++grade) SetClassCount(grade, data.ClassCounts[grade]);
  FNotation = data.ClassNotation;
  FNoLesson = data.NoLessonSlots;
}

void TMasterDataModel::Shown() {
  // Fields start empty at each showing, except the kinkoma text, which is reloaded from the stored
  // data so that earlier unsaved edits are dropped.
  Fields.TeacherName.clear();
  Fields.TeacherShortName.clear();
  Fields.Subject.clear();
  Fields.Symbol.clear();
  Fields.PrintText.clear();
  Fields.KinkomaText = FData.KinkomaString;
}

void TMasterDataModel::Close() {
  FSettings.WriteSettingInt(kSettings, kTabKey, FActiveTab);
  FSettings.WriteSettingString(kSettings, kImportKey, FImportFileName);
  FData.TeacherList = FTeachers.Items();
  FData.SubjectList = FSubjects.Items();
  FData.KinkomaSymbolList = FSymbols.Items();
  for (int grade = 1; grade <= kGrades; ++grade) FData.ClassCounts[grade] = FClassCounts[grade];
  FData.ClassNotation = FNotation;
  // Only the periods that PeriodsOfDay allows are copied; any other slots in the school data keep
  // their values.
  for (int day = 1; day <= kDays; ++day)
    for (int period = 1; period <= PeriodsOfDay(day); ++period)
      FData.NoLessonSlots[day][period] = FNoLesson[day][period];
  FData.KinkomaString = Fields.KinkomaText;
}

void TMasterDataModel::SetActiveTab(int tab) {
  FActiveTab = tab >= 0 && tab < kMasterTabCount ? tab : 0;
}

void TMasterDataModel::DeleteWithQuestion(TSelectableList& list) {
  if (list.HasSelection() &&
      FDialogs.MessageBox(QStringLiteral("確認"), QStringLiteral("削除しますか?"),
                          TMsgIcon::Question, TMsgButtons::OkCancel) == TMsgResult::Ok)
    list.DeleteSelected();
}

bool TMasterDataModel::LimitReached(const TSelectableList& list) {
  // At kMaxListEntries or more it warns; Add methods then return before clearing Fields, so the
  // typed text stays.
  if (list.Items().size() < kMaxListEntries) return false;
  FDialogs.MessageBox(QStringLiteral("Zarumo"), QStringLiteral("制限を越えています"),
                      TMsgIcon::Warning, TMsgButtons::Ok);
  return true;
}

void TMasterDataModel::ImportInto(TSelectableList& list, const QString& fileName, QChar prefix,
                                  QString (*key)(const QString&)) {
  FImportFileName = fileName;
  // Each added entry joins items, so a second entry in the file with the same key is skipped as
  // well. The old index is restored after Assign, and it stays valid because entries are only
  // appended.
  QStringList items = list.Items();
  for (const QString& entry : PrefixedEntries(fileName, prefix)) {
    const QString wanted = key(entry);
    const bool listed = std::any_of(items.begin(), items.end(), [&](const QString& existing) {
      return key(existing) == wanted;
    });
    if (!listed) items << entry;
  }
  const int index = list.Index();
  list.Assign(items);
  list.Select(index);
}

QString TMasterDataModel::ChooseImportFile() {
  // Start where the last import came from; the program's folder the first time.
  const QFileInfo last(FImportFileName);
  // The last path is reused only when it is absolute and its folder still exists.
  const bool known = !FImportFileName.isEmpty() && last.isAbsolute() && last.dir().exists();
  const QString chosen = FFiles.OpenFileName(known ? last.absolutePath() : FProgramDir,
                                             ExtractFileName(FImportFileName));
  // On cancel the remembered import path stays unchanged.
  if (!chosen.isEmpty()) FImportFileName = chosen;
  return chosen;
}

// --- teachers ---

void TMasterDataModel::SelectTeacher(int index) {
  FTeachers.Select(index);
  if (!FTeachers.HasSelection()) return;
  const QString entry = FTeachers.Selected();
  // "ABC(AB)2" fills name "ABC" and short name "AB"; without "(" the whole entry is the name and
  // the short name is empty.
  const int open = entry.indexOf(u'(');
  const int close = entry.indexOf(u')', open + 1);
  Fields.TeacherName = open < 0 ? entry : entry.left(open);
  Fields.TeacherShortName =
      open >= 0 && close > open ? entry.mid(open + 1, close - open - 1) : QString();
  Fields.TeacherGrade = TeacherGrade(entry);
}

void TMasterDataModel::EditTeacherName(const QString& text) {
  Fields.TeacherName = text;
  // Each edit of the name replaces the short name with a fresh suggestion, including one typed by
  // hand before.
  Fields.TeacherShortName = SuggestShortName(text);
}

namespace {

bool TeacherFieldsValid(const TMasterDataModel::TFields& f) {
  // Lengths count UTF-16 units: at least 3 for the name and 2 for the short name.
  return f.TeacherName.size() >= 3 && f.TeacherShortName.size() >= 2;
}

QString TeacherEntry(const TMasterDataModel::TFields& f) {
  return f.TeacherName + u'(' + f.TeacherShortName + u')' + QString::number(f.TeacherGrade);
}

}  // namespace

void TMasterDataModel::AddTeacher() {
  if (LimitReached(FTeachers)) return;
  // Invalid fields add nothing but are still cleared; the grade field keeps its value.
  if (TeacherFieldsValid(Fields)) FTeachers.Append(TeacherEntry(Fields));
  Fields.TeacherName.clear();
  Fields.TeacherShortName.clear();
}

void TMasterDataModel::ReplaceTeacher() {
  if (FTeachers.HasSelection() && TeacherFieldsValid(Fields))
    FTeachers.ReplaceSelected(TeacherEntry(Fields));
  Fields.TeacherName.clear();
  Fields.TeacherShortName.clear();
}

void TMasterDataModel::DeleteTeacher() {
  DeleteWithQuestion(FTeachers);
}

void TMasterDataModel::MoveTeacher(int delta) {
  FTeachers.MoveSelected(delta);
}

void TMasterDataModel::ImportTeachers() {
  const QString fileName = ChooseImportFile();
  if (!fileName.isEmpty()) ImportTeachersFrom(fileName);
}

void TMasterDataModel::ImportTeachersFrom(const QString& fileName) {
  ImportInto(FTeachers, fileName, u'N', TeacherImportKey);
}

// --- subjects ---

void TMasterDataModel::SelectSubject(int index) {
  FSubjects.Select(index);
  if (FSubjects.HasSelection()) Fields.Subject = FSubjects.Selected();
}

void TMasterDataModel::AddSubject() {
  if (LimitReached(FSubjects)) return;
  // A subject needs at least two characters; it is compared whole on import.
  if (Fields.Subject.size() >= 2) FSubjects.Append(Fields.Subject);
  Fields.Subject.clear();
}

void TMasterDataModel::ReplaceSubject() {
  if (FSubjects.HasSelection() && Fields.Subject.size() >= 2)
    FSubjects.ReplaceSelected(Fields.Subject);
  Fields.Subject.clear();
}

void TMasterDataModel::DeleteSubject() {
  DeleteWithQuestion(FSubjects);
}

void TMasterDataModel::MoveSubject(int delta) {
  FSubjects.MoveSelected(delta);
}

void TMasterDataModel::ImportSubjects() {
  const QString fileName = ChooseImportFile();
  if (!fileName.isEmpty()) ImportSubjectsFrom(fileName);
}

void TMasterDataModel::ImportSubjectsFrom(const QString& fileName) {
  ImportInto(FSubjects, fileName, u'S', [](const QString& entry) { return entry; });
}

// --- symbols ---

void TMasterDataModel::SelectSymbol(int index) {
  FSymbols.Select(index);
  if (!FSymbols.HasSelection()) return;
  Fields.Symbol = SymbolOf(FSymbols.Selected());
  Fields.PrintText = PrintTextOf(FSymbols.Selected());
}

void TMasterDataModel::EditSymbol(const QString& text) {
  // A reserved character warns and empties the symbol field; any other text is stored upper-cased.
  if (IsReservedSymbolText(text)) {
    FDialogs.MessageBox(QStringLiteral("確認"),
                        QStringLiteral("内部で使用する記号なので\n使うことはできません"),
                        TMsgIcon::Warning, TMsgButtons::Ok);
    Fields.Symbol.clear();
    return;
  }
  Fields.Symbol = text.toUpper();
}

void TMasterDataModel::AddSymbol() {
  if (LimitReached(FSymbols)) return;
  // Both symbol and print text are needed, and the list is kept sorted after each add or replace.
  if (!Fields.Symbol.isEmpty() && !Fields.PrintText.isEmpty()) {
    FSymbols.Append(Fields.Symbol + u'|' + Fields.PrintText);
    FSymbols.Sort();
    FSymbols.Select(FSymbols.Items().size() - 1);
  }
  Fields.Symbol.clear();
  Fields.PrintText.clear();
}

void TMasterDataModel::ReplaceSymbol() {
  if (FSymbols.HasSelection() && !Fields.Symbol.isEmpty() && !Fields.PrintText.isEmpty()) {
    FSymbols.ReplaceSelected(Fields.Symbol + u'|' + Fields.PrintText);
    FSymbols.Sort();
  }
  Fields.Symbol.clear();
  Fields.PrintText.clear();
}

void TMasterDataModel::DeleteSymbol() {
  DeleteWithQuestion(FSymbols);
}

// --- classes, notation, periods without lessons ---

void TMasterDataModel::SetClassCount(int grade, int count) {
  if (grade < 1 || grade > kGrades) return;
  // Negative counts become 0, and counts above kMaxClassesPerGrade become that maximum.
  FClassCounts[grade] = std::clamp(count, 0, kMaxClassesPerGrade);
}

void TMasterDataModel::ChooseNotation(int notation) {
  // Only 0 and 1 are accepted, and choosing the current notation does nothing, so names are never
  // rewritten twice.
  if ((notation != 0 && notation != 1) || notation == FNotation) return;
  RewriteClassNotation(FData, notation);
  FNotation = notation;
}

void TMasterDataModel::SetNoLesson(int day, int period, bool on) {
  // A day outside 1..kDays or a period beyond that day's count is ignored.
  if (day < 1 || day > kDays || period < 1 || period > PeriodsOfDay(day)) return;
  FNoLesson[day][period] = on;
}
