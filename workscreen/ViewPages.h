#pragma once
// The four tabs that only show the timetable: 色分け表示, 教師別一覧, 学級別一覧 and 全体表示.
// Each is rebuilt from the model's grids when its tab is shown and after the auto-fill changed the
// timetable (TWorkScreen::RefreshAllViews). The class and whole views are also the source of the
// clipboard transfers and of printing.

#include <QList>
#include <array>

#include "core/SchoolData.h"
#include "workscreen/WorkPage.h"

// 教師別一覧: one row per teacher with the teacher's week, the grade and subject filters and the
// count display.
class TTeacherViewPage : public TWorkPage {
 public:
  explicit TTeacherViewPage(TWorkScreen& screen);
  TGridCells StringGridF;

  TWorkTab Tab() const override { return TWorkTab::Teacher; }
  // On show: every teacher again (the filter is released).
  void Refresh() override { ShowAllTeachers(); }
  bool KeyPress(const TKeyInput& key) override;
  QList<TWorkMenuItem> MenuItems() const override;
  bool MenuCommand(const QString& id) override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;

  // ComboBox1: "1学年" … up to the highest grade with classes.
  const QStringList& GradeItems() const { return FGradeItems; }
  int GradeIndex() const { return FGradeIndex; }
  // Choosing a grade also chooses the grade filter.
  void ChooseGrade(int index);
  // ComboBox2: the remembered filter texts (the preferences' FilterItems, saved on close), then
  // the subjects of SubjectList not among them; and its text.
  const QStringList& SubjectItems() const { return FSubjectItems; }
  const QString& SubjectText() const { return FSubjectText; }
  // Changing the text also chooses the subject filter.
  void SetSubjectText(const QString& text);
  // The two radio buttons: true for "学年フィルタ".
  bool GradeFilterChosen() const;
  void ChooseGradeFilter(bool grade);
  // "カウント表示(C)".
  bool CountDisplay() const;
  void ToggleCountDisplay();

  // "フィルタ(F)": the chosen filter; nothing when its combo box is empty.
  void ApplyFilter();
  // "解除(R)": every teacher.
  void ShowAllTeachers();
  // The items again from the remembered texts and SubjectList.
  void RebuildSubjectItems();
  // CountHighlight: the cell is flagged by the count display.
  bool CountFlagged(int col, int row) const;

 private:
  struct TTeacherRow {
    QString Name;
    QString Load;
    QStringList Cells;
  };
  void ShowRows(const QList<TTeacherRow>& rows);
  void FlagCounts();
  TTeacherRow RowOf(int teacher) const;
  TTeacherRow SubjectFilteredRow(int teacher, const QString& subject) const;

  QStringList FGradeItems;
  QStringList FSubjectItems;
  int FGradeIndex = 0;
  QString FSubjectText;
  QList<std::array<bool, kSlots>> FCountHighlight;  // per data row, by slot
};

// 学級別一覧: one row per class with its week; J/L lead to the class, A/B copy it.
class TClassViewPage : public TWorkPage {
 public:
  explicit TClassViewPage(TWorkScreen& screen);
  TGridCells StringGridH;

  TWorkTab Tab() const override { return TWorkTab::Class; }
  void Refresh() override;
  bool KeyPress(const TKeyInput& key) override;
  // Selecting a row selects that class for 単コマ入力.
  void CurrentCellChanged(const TGridCells& grid) override;
  QList<TWorkMenuItem> MenuItems() const override;
  bool MenuCommand(const QString& id) override;
  QString Legend() const override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;

  // The class of the current row, -1 when there is none.
  int CurrentClass() const;
  // Key A: the class list; key B: the student handout (asks for the comment first).
  void CopyClassList();
  void CopyStudentHandout();
};

// 全体表示: one row per teacher with a readable text for every lesson.
class TWholeViewPage : public TWorkPage {
 public:
  explicit TWholeViewPage(TWorkScreen& screen);
  TGridCells StringGridG;

  TWorkTab Tab() const override { return TWorkTab::Whole; }
  void Refresh() override;
  bool KeyPress(const TKeyInput& key) override;
  QList<TWorkMenuItem> MenuItems() const override;
  bool MenuCommand(const QString& id) override;
  QString Legend() const override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;

  // Keys A and B: the whole school in one or two lines per teacher.
  void CopyOneLine();
  void CopyTwoLines();

 private:
  void WriteLesson(int row, int slot, const QString& text);
};

// 色分け表示: every class as a 7 x 8 block whose lesson cells are coloured by subject group.
class TColourDisplayPage : public TWorkPage {
 public:
  explicit TColourDisplayPage(TWorkScreen& screen);
  TGridCells StringGridColor{0, 0};

  TWorkTab Tab() const override { return TWorkTab::Colour; }
  // From the class view, which must be current.
  void Refresh() override;
  bool KeyPress(const TKeyInput& key) override;
  // One item per class: "<label> へ移動".
  QList<TWorkMenuItem> MenuItems() const override;
  bool MenuCommand(const QString& id) override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;

  // Groups A..E (0..4): the panels' colours and the edits' characters, kept in the preferences.
  TRgbColor GroupColour(int group) const;
  QString GroupText(int group) const;
  void SetGroupColour(int group, TRgbColor colour);
  void SetGroupText(int group, const QString& text);
  // "デフォルトに戻す".
  void RestoreDefaults();
  // The first group with a character occurring in the text; -1 for none.
  int GroupOf(const QString& text) const;
  // A panel's caption: white on a dark colour, black on a light one.
  static TRgbColor CaptionColour(TRgbColor panel);
};
