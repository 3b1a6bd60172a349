#pragma once
// The master-data screen without its widgets: teachers, subjects, forbidden-period symbols, class
// counts, class notation, periods without lessons and the clipboard symbol. It copies the shared
// values when it is opened and writes them back in Close(); only the class-notation choice acts on
// the shared data at once. TForm3 shows this model and forwards every input to it.

#include <QString>
#include <QStringList>
#include <array>

#include "core/PathRules.h"
#include "core/SchoolData.h"

class IFileDialogs;
class IUserDialogs;
class TZrmSettings;

// An ordered list with its selected position (-1: none), as a list box holds it.
class TSelectableList {
 public:
  const QStringList& Items() const { return FItems; }
  int Index() const { return FIndex; }
  bool HasSelection() const { return FIndex >= 0 && FIndex < FItems.size(); }
  QString Selected() const { return HasSelection() ? FItems[FIndex] : QString(); }

  void Assign(const QStringList& items);
  void Select(int index);
  void Append(const QString& item);  // and selects it
  void ReplaceSelected(const QString& item);
  // Removes the selected item and selects the one before it (none after the first).
  void DeleteSelected();
  // Swaps the selected item with its neighbour; nothing at the ends.
  void MoveSelected(int delta);
  // Keeps the list sorted without regard to letter case, as a sorted list box does.
  void Sort();

 private:
  QStringList FItems;
  int FIndex = -1;
};

// The tabs of the master-data screen, in their order.
enum class TMasterTab { Teachers, Subjects, ClassesAndSymbols, NoLessonPeriods };
inline constexpr int kMasterTabCount = 4;

// A list holds at most this many entries after an add.
inline constexpr int kMaxListEntries = 101;

// The short name proposed for a full name: up to the first half-width blank, then up to the first
// full-width blank, at most 4 characters.
QString SuggestShortName(const QString& fullName);
// True when a forbidden-period symbol uses a character the program reserves ("#", "&", "~", 1-6).
bool IsReservedSymbolText(const QString& text);
// Rewrites class names in MochiList and zrmTan, and the class field of TTPlacementList and
// TTMarkList, to the notation (0 digits, 1 letters), class 12 down to class 1 so that "-1" never
// eats the start of "-12".
void RewriteClassNotation(TSchoolData& data, int notation);

class TMasterDataModel {
 public:
  // The texts of the edit fields: the form writes them as the user types and shows them after
  // every operation.
  struct TFields {
    QString TeacherName;
    QString TeacherShortName;
    int TeacherGrade = 1;
    QString Subject;
    QString Symbol;
    QString PrintText;
    QString KinkomaText;
  };

  // Copies the shared values and reads the remembered tab and import file. programDir: where the
  // first import dialog starts.
  TMasterDataModel(TSchoolData& data, TZrmSettings& settings, IUserDialogs& dialogs,
                   IFileDialogs& files, const QString& programDir = ProgramDirectory());

  // The screen is shown: the edit fields start empty, the clipboard symbol from the data.
  void Shown();
  // Writes everything back into the shared data and remembers tab and import file.
  void Close();

  TFields Fields;
  int ActiveTab() const { return FActiveTab; }
  void SetActiveTab(int tab);

  // --- teachers ---
  const TSelectableList& Teachers() const { return FTeachers; }
  void SelectTeacher(int index);
  // The user typed the full name: proposes the short name.
  void EditTeacherName(const QString& text);
  void AddTeacher();
  void ReplaceTeacher();
  void DeleteTeacher();
  void MoveTeacher(int delta);
  // Asks for another data file and appends its teachers that are not listed yet.
  void ImportTeachers();
  void ImportTeachersFrom(const QString& fileName);

  // --- subjects ---
  const TSelectableList& Subjects() const { return FSubjects; }
  void SelectSubject(int index);
  void AddSubject();
  void ReplaceSubject();
  void DeleteSubject();
  void MoveSubject(int delta);
  void ImportSubjects();
  void ImportSubjectsFrom(const QString& fileName);

  // --- forbidden-period symbols (kept sorted) ---
  const TSelectableList& Symbols() const { return FSymbols; }
  void SelectSymbol(int index);
  // The user typed into the symbol field: upper case, or refused with a message.
  void EditSymbol(const QString& text);
  void AddSymbol();
  void ReplaceSymbol();
  void DeleteSymbol();

  // --- classes, notation, periods without lessons ---
  int ClassCount(int grade) const { return FClassCounts[grade]; }
  void SetClassCount(int grade, int count);
  int Notation() const { return FNotation; }
  // Rewrites the class names of the shared data at once.
  void ChooseNotation(int notation);
  bool NoLesson(int day, int period) const { return FNoLesson[day][period]; }
  void SetNoLesson(int day, int period, bool on);

  QString ImportFileName() const { return FImportFileName; }

 private:
  void DeleteWithQuestion(TSelectableList& list);
  bool LimitReached(const TSelectableList& list);
  QString ChooseImportFile();
  // Appends the file's entries of the prefix whose key no listed entry has.
  void ImportInto(TSelectableList& list, const QString& fileName, QChar prefix,
                  QString (*key)(const QString&));

  TSchoolData& FData;
  TZrmSettings& FSettings;
  IUserDialogs& FDialogs;
  IFileDialogs& FFiles;
  QString FProgramDir;
  int FActiveTab = 0;
  QString FImportFileName;
  TSelectableList FTeachers;
  TSelectableList FSubjects;
  TSelectableList FSymbols;
  std::array<int, kGrades + 1> FClassCounts{};
  int FNotation = 0;
  std::array<std::array<bool, kPeriods + 1>, kDays + 1> FNoLesson{};
};
