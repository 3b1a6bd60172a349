// The four view tabs without widgets: what each shows, the teacher view's filters and count
// display, the colour display's groups, the keys and menu items, and printing's content.

#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "core/Zrmsub.h"
#include "workscreen/ClipboardTransfers.h"
#include "workscreen/Occupancy.h"
#include "workscreen/SingleLessonPage.h"
#include "workscreen/ViewPages.h"

namespace {

// Reads a timetable cell by slot number rather than by grid column, so each check names a period
// and leaves the mapping to ColumnOfSlot. Slot 10 is Tuesday 4: with six periods a day, the colour
// display shows the same lesson at Tuesday, period 4.
QString Slot(const TGridCells& grid, int row, int slot) {
  return grid.Cells(ColumnOfSlot(slot), row);
}

// The two-class school with a timetable: 国語 of 青木 in both classes on Monday 3 (a double
// booking) and on his forbidden Monday 1, 数学 of 石田 in 1-1 on Monday 4 with 久保 as second
// teacher, 保体 placed for both classes on Tuesday 2 over a 英語 of 1-2.
TSchoolData PlacedSchool() {
  TSchoolData s = TwoClassSchool();
  // Each zrmTan line is the class name, a tab, then the cells built from slot and subject pairs.
  // Index 0 is 1-1 and index 1 is 1-2, and the class views show them in that order.
  s.zrmTan[0] =
      u"1-1\t"_qs +
      Cells({{1, u"国語"_qs}, {3, u"国語"_qs}, {4, u"数学"_qs}, {SlotOf(5, 6), u"学活"_qs}});
  s.zrmTan[1] = u"1-2\t"_qs +
                Cells({{3, u"国語"_qs}, {SlotOf(2, 2), u"英語"_qs}, {SlotOf(5, 6), u"学活"_qs}});
  // A team-teaching line holds the class, the second teacher, the subject shown for him, then a
  // row marking slot 4 with X. The views turn it into "数学TT 1-1" and "1t" in 久保's row.
  s.TTPlacementList = {u"1-1\t久保八郎\t数学TT\t"_qs + RowWith({{4, u'X'}})};
  // Every zrmRen row without a 'K' is replaced by one with 'K' only at Tuesday 2, and rows that
  // already hold one are kept. After this the views show 保体 at Tuesday 2 for both classes.
  for (int r = 0; r < s.zrmRen.size(); ++r)
    if (!s.zrmRen[r].contains(u'K')) s.zrmRen[r] = RowWith({{SlotOf(2, 2), u'K'}});
  return s;
}

using ViewPages = TWorkScreenFixture;

}  // namespace

TEST_F(ViewPages, WholeViewWritesItsFiveLayers) {
  TWorkScreen& screen = Open(PlacedSchool());
  // Row 1 is the heading, and teachers start at row 2 with the name in column 0 and the count in
  // column 1. The 10 rows are two heading rows and eight teachers, the same eight the whole-view
  // print gives as weeks.
  const TGridCells& g = screen.Whole().StringGridG;
  ASSERT_EQ(g.RowCount(), 10);
  EXPECT_EQ(g.Cells(0, 1), u"教師名"_qs);
  EXPECT_EQ(g.Cells(0, 2), u"青木一郎"_qs);
  EXPECT_EQ(g.Cells(1, 2), u"7"_qs);
  EXPECT_EQ(Slot(g, 2, 2), u"不可"_qs);  // the forbidden symbol's print text
  // 青木's Monday 1 is forbidden yet holds 国語, and the cell shows ▼ instead of the lesson.
  EXPECT_EQ(Slot(g, 2, 1), u"▼"_qs);     // a lesson on a forbidden period
  // Slot 3 holds 国語 in both 1-1 and 1-2, so his single cell cannot name one class.
  EXPECT_EQ(Slot(g, 2, 3), u"▼"_qs);     // two classes at once
  EXPECT_EQ(Slot(g, 2, SlotOf(5, 6)), u"学活 1-1"_qs);
  EXPECT_EQ(Slot(g, 2, SlotOf(6, 1)), u"／"_qs);  // Saturday has no lessons
  EXPECT_EQ(Slot(g, 3, 4), u"数学 1-1"_qs);
  EXPECT_EQ(Slot(g, 9, 4), u"数学TT 1-1"_qs);  // 久保 as second teacher
  // A lesson placed for both classes of a grade is labelled with the grade ("1年") rather than a
  // class.
  EXPECT_EQ(Slot(g, 5, SlotOf(2, 2)), u"保体 1年"_qs);
  EXPECT_EQ(Slot(g, 7, SlotOf(3, 1)), u"技家 1年"_qs);
  EXPECT_EQ(Slot(g, 4, SlotOf(2, 2)), u"英語 1-2"_qs);  // 上野, although PE took the period
}

TEST_F(ViewPages, ClassViewShowsLinkedLessonsAndClosedSlots) {
  TSchoolData school = PlacedSchool();
  // NoLessonSlots is indexed by day and then period, so this closes Wednesday 6. The check of
  // SlotOf(3, 6) below expects "／" there.
  school.NoLessonSlots[3][6] = true;
  TWorkScreen& screen = Open(school);
  const TGridCells& h = screen.Class().StringGridH;
  EXPECT_EQ(h.Cells(0, 1), u"学級名"_qs);
  EXPECT_EQ(h.Cells(0, 3), u"1-2"_qs);
  EXPECT_EQ(Slot(h, 2, 1), u"国語"_qs);
  EXPECT_EQ(Slot(h, 2, SlotOf(2, 2)), u"保体"_qs);
  // 1-2's 英語 at Tuesday 2 turns into ▼ because 保体 is placed over that slot.
  EXPECT_EQ(Slot(h, 3, SlotOf(2, 2)), u"▼"_qs);  // 英語 where PE is placed
  EXPECT_EQ(Slot(h, 3, SlotOf(3, 1)), u"技家"_qs);
  EXPECT_EQ(Slot(h, 2, SlotOf(3, 6)), u"／"_qs);
  EXPECT_EQ(Slot(h, 2, SlotOf(6, 4)), u"／"_qs);
}

TEST_F(ViewPages, ViewsFollowChangesWhenRefreshed) {
  TWorkScreen& screen = Open(PlacedSchool());
  // The edit goes into the model's grid, is stored to the lists, and only then are the views
  // rebuilt. The checks below read the result of that order in all four views.
  screen.Model().StringGridT.SetCell(ColumnOfSlot(10), 3, u"数学"_qs);
  screen.Model().StoreGridsToLists(true);
  screen.RefreshAllViews();
  EXPECT_EQ(Slot(screen.Whole().StringGridG, 3, 10), u"数学 1-2"_qs);
  EXPECT_EQ(Slot(screen.Class().StringGridH, 3, 10), u"数学"_qs);
  EXPECT_EQ(Slot(screen.Teacher().StringGridF, 3, 10), u"1"_qs);
  // Column 9 is 1-2's Tuesday: each class has a 7-column block, with 7 for 1-2's block and 2 for
  // Tuesday. Row 5 is period 4 because period 1 sits on row 2.
  EXPECT_EQ(screen.Colour().StringGridColor.Cells(9, 5), u"数学"_qs);  // 1-2, Tuesday 4
}

TEST_F(ViewPages, TeacherViewShowsEveryTeachersWeek) {
  TWorkScreen& screen = Open(PlacedSchool());
  // Same rows as the whole view, but cells hold marks instead of subject texts: ▼ for conflicts, X
  // for forbidden, "1" for a lesson, "1t" for team teaching and "&" for a placed linked lesson.
  const TGridCells& f = screen.Teacher().StringGridF;
  ASSERT_EQ(f.RowCount(), 10);
  EXPECT_EQ(f.Cells(0, 2), u"青木一郎"_qs);
  EXPECT_EQ(f.Cells(1, 2), u"7"_qs);
  EXPECT_EQ(Slot(f, 2, 1), u"▼"_qs);
  EXPECT_EQ(Slot(f, 2, 2), u"X"_qs);
  EXPECT_EQ(Slot(f, 3, 4), u"1"_qs);
  EXPECT_EQ(Slot(f, 9, 4), u"1t"_qs);  // team teaching in 1-1
  EXPECT_EQ(Slot(f, 5, SlotOf(2, 2)), u"&"_qs);
}

TEST_F(ViewPages, GradeFilterWithoutTeachersShowsNobody) {
  TSchoolData school = PlacedSchool();
  // ClassCounts[2] gives grade 2 a single class, and the empty 2-1 line added below holds no
  // lesson, so no teacher teaches in grade 2.
  school.ClassCounts[2] = 1;
  school.zrmTan << u"2-1\t"_qs + Cells({});
  TWorkScreen& screen = Open(school);
  TTeacherViewPage& page = screen.Teacher();
  EXPECT_EQ(page.GradeItems(), (QStringList{u"1学年"_qs, u"2学年"_qs}));
  // Index 1 is "2学年". With no teacher left, the grid keeps its two heading rows plus one "Nobody"
  // row with all slots empty.
  page.ChooseGrade(1);
  EXPECT_TRUE(page.GradeFilterChosen());
  page.ApplyFilter();
  ASSERT_EQ(page.StringGridF.RowCount(), 3);
  EXPECT_EQ(page.StringGridF.Cells(0, 2), u"Nobody"_qs);
  for (int slot = 1; slot <= kSlots; ++slot) EXPECT_EQ(Slot(page.StringGridF, 2, slot), QString());
  // Every teacher teaches grade 1, so the filter for index 0 brings back all ten rows.
  page.ChooseGrade(0);
  page.ApplyFilter();
  EXPECT_EQ(page.StringGridF.RowCount(), 10);
  // Showing the tab again releases the filter.
  page.ChooseGrade(1);
  page.ApplyFilter();
  // Leaving the teacher tab and coming back drops the chosen filter: the grid has ten rows again.
  screen.ShowTab(TWorkTab::Whole);
  screen.ShowTab(TWorkTab::Teacher);
  EXPECT_EQ(page.StringGridF.RowCount(), 10);
}

TEST_F(ViewPages, SubjectFilterShowsTheSubjectsTeachersAndWhereTheyTeachIt) {
  TWorkScreen& screen = Open(PlacedSchool());
  TTeacherViewPage& page = screen.Teacher();
  page.SetSubjectText(u"数学"_qs);
  // Setting the subject text also switches the page from the grade filter to the subject filter.
  EXPECT_FALSE(page.GradeFilterChosen());
  page.ApplyFilter();
  const TGridCells& f = page.StringGridF;
  // Four rows are the two heading rows plus 石田 and 久保. Within the filter, only cells of the chosen
  // subject keep their mark.
  ASSERT_EQ(f.RowCount(), 4);
  EXPECT_EQ(f.Cells(0, 2), u"石田二郎"_qs);
  EXPECT_EQ(f.Cells(0, 3), u"久保八郎"_qs);  // team teaching counts as 数学
  EXPECT_EQ(Slot(f, 2, 4), u"1"_qs);
  EXPECT_EQ(Slot(f, 2, SlotOf(5, 6)), QString());  // 学活 is another subject
  EXPECT_EQ(Slot(f, 3, 4), u"1t"_qs);

  // 青木's 国語: his forbidden periods stay, the double booking shows, lessons of both classes.
  page.SetSubjectText(u" 国語 "_qs);
  page.ApplyFilter();
  // Only 青木 remains, and his forbidden marks and the ▼ of his double booking stay visible.
  ASSERT_EQ(f.RowCount(), 3);
  EXPECT_EQ(Slot(f, 2, 1), u"▼"_qs);
  EXPECT_EQ(Slot(f, 2, 2), u"X"_qs);
  EXPECT_EQ(Slot(f, 2, 3), u"▼"_qs);
  EXPECT_EQ(page.SubjectItems().first(), u"国語"_qs);

  // A linked requirement names its teachers in its line.
  page.SetSubjectText(u"保体"_qs);
  page.ApplyFilter();
  // 保体's linked line names its teachers, so two teachers are listed even though no tanskoma line
  // holds 保体.
  ASSERT_EQ(f.RowCount(), 4);
  EXPECT_EQ(f.Cells(0, 2), u"江藤四郎"_qs);
  EXPECT_EQ(Slot(f, 2, SlotOf(2, 2)), u"&"_qs);

  page.SetSubjectText(QString());
  // An empty text keeps the previous filter, so 江藤 is still the first teacher row.
  page.ApplyFilter();  // an empty text changes nothing
  EXPECT_EQ(f.Cells(0, 2), u"江藤四郎"_qs);
}

TEST_F(ViewPages, TypedFilterTextGoesToTheTopAndIsSavedOnClose) {
  TWorkScreen& screen = Open(PlacedSchool());
  TTeacherViewPage& page = screen.Teacher();
  // The initial order comes from the subjects of the school data, as the first three items show.
  EXPECT_EQ(page.SubjectItems().mid(0, 3), (QStringList{u"国語"_qs, u"数学"_qs, u"英語"_qs}));
  // A text that matches nobody still enters the list; the grid is left with only a "Nobody" row.
  page.SetSubjectText(u"書写"_qs);
  page.ApplyFilter();
  EXPECT_EQ(page.StringGridF.Cells(0, 2), u"Nobody"_qs);
  page.SetSubjectText(u"英語"_qs);
  page.ApplyFilter();
  // Each applied text moves to the top, with the newest first, and an existing entry is moved
  // rather than duplicated.
  EXPECT_EQ(page.SubjectItems().mid(0, 4),
            (QStringList{u"英語"_qs, u"書写"_qs, u"国語"_qs, u"数学"_qs}));
  EXPECT_EQ(page.SubjectItems().count(u"英語"_qs), 1);
  // Closing writes the top items as Filter1 and Filter2 and records that the subject filter (not
  // RadioButton1) was the chosen one.
  screen.Close();

  TZrmSettings reopened(Path(u"Zarumo.ini"_qs), QString());
  EXPECT_EQ(reopened.ReadSettingString(u"Settings"_qs, u"Filter1"_qs, {}), u"英語"_qs);
  EXPECT_EQ(reopened.ReadSettingString(u"Settings"_qs, u"Filter2"_qs, {}), u"書写"_qs);
  EXPECT_FALSE(reopened.ReadSettingBool(u"Settings"_qs, u"RadioButton1"_qs, true));
  // The next screen starts with the remembered items.
  TWorkScreen& again = Open(PlacedSchool());
  EXPECT_EQ(again.Teacher().SubjectItems().mid(0, 3),
            (QStringList{u"英語"_qs, u"書写"_qs, u"国語"_qs}));
}

TEST_F(ViewPages, CountDisplayFlagsAsManyPeriodsAsTheDayHasLessons) {
  TSchoolData school = PlacedSchool();
  // 石田: Tuesday periods 2 and 5; Saturday 1..4 (period 4 is not counted).
  school.NoLessonSlots[6] = {};
  school.zrmTan[0] = u"1-1\t"_qs + Cells({{SlotOf(2, 2), u"数学"_qs},
                                          {SlotOf(2, 5), u"数学"_qs},
                                          {SlotOf(6, 1), u"数学"_qs},
                                          {SlotOf(6, 4), u"数学"_qs}});
  TWorkScreen& screen = Open(school);
  const TTeacherViewPage& page = screen.Teacher();
  // Row 3 is 石田's row, the teacher of 1-1's 数学.
  const int row = 3;
  auto flagged = [&](int day, int period) {
    return page.CountFlagged(ColumnOfSlot(SlotOf(day, period)), row);
  };
  // Flags are counted from period 1, not put on the lesson cells. Tuesday has two lessons (periods
  // 2 and 5), so periods 1 and 2 are flagged and 3 to 6 are not.
  EXPECT_TRUE(flagged(2, 1));
  EXPECT_TRUE(flagged(2, 2));
  for (int period = 3; period <= 6; ++period) EXPECT_FALSE(flagged(2, period)) << period;
  // Saturday's lessons at periods 1 and 4 flag only period 1, since period 4 is not counted.
  // Monday has none of his lessons and gets no flag.
  EXPECT_TRUE(flagged(6, 1));
  EXPECT_FALSE(flagged(6, 2));
  EXPECT_FALSE(flagged(1, 1));

  // Drawn only while the count display is on: period colours, grey texts, no day tint.
  const TCellPalette palette;
  // The count display is on when the screen opens.
  ASSERT_TRUE(page.CountDisplay());
  const TCellLook on = page.Look(page.StringGridF, ColumnOfSlot(SlotOf(2, 2)), row, palette);
  EXPECT_EQ(on.Background, CountHighlightColour(2));
  EXPECT_EQ(on.Text, kGrey);
  EXPECT_EQ(page.Look(page.StringGridF, ColumnOfSlot(SlotOf(2, 5)), row, palette).Background,
            palette.Window);
  screen.ShowTab(TWorkTab::Teacher);
  // C toggles the count display. After it, the same cell takes the ordinary look: a pale yellow
  // background and the palette's text colour.
  screen.KeyPress(Key(Qt::Key_C, u"c"_qs));
  EXPECT_FALSE(page.CountDisplay());
  const TCellLook off = page.Look(page.StringGridF, ColumnOfSlot(SlotOf(2, 2)), row, palette);
  EXPECT_EQ(off.Background, kPaleYellow);
  EXPECT_EQ(off.Text, palette.WindowText);
}

TEST_F(ViewPages, TeacherViewKeys) {
  TWorkScreen& screen = Open(PlacedSchool());
  screen.ShowTab(TWorkTab::Teacher);
  TTeacherViewPage& page = screen.Teacher();
  // G and K move focus to the grade box and the subject box, in that order.
  screen.KeyPress(Key(Qt::Key_G, u"g"_qs));
  screen.KeyPress(Key(Qt::Key_K, u"k"_qs));
  EXPECT_EQ(Host.Focused, (QStringList{u"ComboBox1"_qs, u"ComboBox2"_qs}));
  page.SetSubjectText(u"英語"_qs);
  // F applies the typed filter and R releases it; KeyPress returns true for both because the page
  // handles them.
  EXPECT_TRUE(screen.KeyPress(Key(Qt::Key_F, u"f"_qs)));
  EXPECT_EQ(page.StringGridF.RowCount(), 3);
  EXPECT_TRUE(screen.KeyPress(Key(Qt::Key_R, u"r"_qs)));
  EXPECT_EQ(page.StringGridF.RowCount(), 10);
  page.StringGridF.SetCurrent(ColumnOfSlot(SlotOf(6, 2)), 4);
  // W jumps to period 1 of the next day, wrapping Saturday to Monday: Saturday 2 goes to slot 1 on
  // the same row. The class view shows Monday 3 going to Tuesday 1.
  screen.KeyPress(Key(Qt::Key_W, u"w"_qs));
  EXPECT_EQ(page.StringGridF.Col(), ColumnOfSlot(1));
  EXPECT_EQ(page.StringGridF.Row(), 4);
}

TEST_F(ViewPages, ColourDisplayBlocks) {
  TSchoolData school = PlacedSchool();
  school.ClassCounts[1] = 11;
  // Nine empty classes, 1-3 to 1-11, make eleven classes in grade 1.
  for (int n = 3; n <= 11; ++n) school.zrmTan << QStringLiteral("1-%1\t").arg(n) + Cells({});
  // Index 9 is 1-10 and gets a long subject name at Tuesday 3.
  school.zrmTan[9] = u"1-10\t"_qs + Cells({{SlotOf(2, 3), u"総合的な学習"_qs}});
  TWorkScreen& screen = Open(school);
  const TGridCells& grid = screen.Colour().StringGridColor;
  // Each class takes 7 columns (a period column and Monday to Saturday), giving 77 for 11 classes.
  // The 8 rows are the class heading, the day names and six periods.
  EXPECT_EQ(grid.ColCount(), 7 * 11);
  EXPECT_EQ(grid.RowCount(), 8);
  // The class name is split over two cells, "1-" and the number. This keeps 1-10 and 1-11 apart in
  // the narrow columns.
  EXPECT_EQ(grid.Cells(1, 0), u"1-"_qs);
  EXPECT_EQ(grid.Cells(2, 0), u"1"_qs);
  EXPECT_EQ(grid.Cells(1, 1), u"月"_qs);
  EXPECT_EQ(grid.Cells(6, 1), u"土"_qs);
  EXPECT_EQ(grid.Cells(0, 2), u"1"_qs);
  EXPECT_EQ(grid.Cells(0, 7), u"6"_qs);
  EXPECT_EQ(grid.Cells(1, 2), u"国語"_qs);     // 1-1 Monday 1
  EXPECT_EQ(grid.Cells(7 + 2, 3), u"▼"_qs);    // 1-2 Tuesday 2
  EXPECT_EQ(grid.Cells(63 + 2, 0), u"10"_qs);  // 1-10 and 1-11 are told apart
  EXPECT_EQ(grid.Cells(70 + 2, 0), u"11"_qs);
  // Column 65 is 1-10's block (9 × 7 = 63) plus 2 for Tuesday, and row 4 is period 3. The long
  // subject shows shortened to "総合".
  EXPECT_EQ(grid.Cells(63 + 2, 4), u"総合"_qs);
}

TEST_F(ViewPages, ColourDisplayLooksAndGroups) {
  TSchoolData school = PlacedSchool();
  // Closes Monday 5, which the colour display draws with the button face like Saturday's closed
  // periods.
  school.NoLessonSlots[1][5] = true;
  TWorkScreen& screen = Open(school);
  TColourDisplayPage& page = screen.Colour();
  const TGridCells& grid = page.StringGridColor;
  const TCellPalette palette;
  auto back = [&](int col, int row) { return page.Look(grid, col, row, palette).Background; };
  EXPECT_EQ(back(1, 0), kPaleYellow);
  EXPECT_EQ(back(0, 4), kPaleYellow);
  // Column 3 of row 1 is Wednesday's heading, drawn pale pink unlike the other headings.
  EXPECT_EQ(back(3, 1), kPalePink);
  // A subject takes the colour of the first group whose text shares one of its characters: 国語
  // falls in group A (index 0).
  EXPECT_EQ(back(1, 2), page.GroupColour(0));  // 国語 in group A
  EXPECT_EQ(back(2, 2), palette.Window);       // nothing on Tuesday 1
  EXPECT_EQ(back(1, 6), palette.ButtonFace);   // Monday 5 closed
  EXPECT_EQ(back(6, 5), palette.ButtonFace);   // Saturday 4
  EXPECT_EQ(back(6, 7), palette.ButtonFace);   // Saturday 6
  EXPECT_EQ(back(1, 5), page.GroupColour(1));  // 数学 in group B
  EXPECT_EQ(page.Look(grid, 1, 5, palette).Align, TCellAlign::Centre);

  // A text with characters of two groups takes the earlier group.
  page.SetGroupText(3, u"学"_qs);
  EXPECT_EQ(page.GroupOf(u"数学"_qs), 1);
  // Giving group 0 the same character moves 数学 to group 0.
  page.SetGroupText(0, u"学"_qs);
  EXPECT_EQ(page.GroupOf(u"数学"_qs), 0);
  // A new group colour shows at once in the look of 数学's cell.
  page.SetGroupColour(0, {1, 2, 3});
  EXPECT_EQ(back(1, 5), (TRgbColor{1, 2, 3}));
  // A subject matching no group gives -1 and keeps the plain background.
  EXPECT_EQ(page.GroupOf(u"道徳"_qs), -1);
  EXPECT_EQ(page.GroupOf(u"音楽"_qs), 2);
  // RestoreDefaults resets both texts and colours, and leaves group 3's text empty.
  page.RestoreDefaults();
  EXPECT_EQ(page.GroupText(0), u"国社英"_qs);
  EXPECT_EQ(page.GroupColour(0), (TRgbColor{255, 212, 180}));
  EXPECT_EQ(page.GroupText(3), QString());
}

TEST(ColourDisplay, CaptionIsWhiteOnDarkPanels) {
  struct TCase {
    TRgbColor Panel;
    TRgbColor Caption;
  };
  const TRgbColor black{0, 0, 0};
  // The cases place the threshold between grey 127 and 128. Pure green gives black while pure red
  // and pure blue give white, so the channels are not weighed equally.
  for (const TCase& c :
       {TCase{{0, 0, 0}, kWhite}, TCase{{255, 255, 255}, black}, TCase{{128, 128, 128}, black},
        TCase{{127, 128, 128}, kWhite}, TCase{{0, 0, 255}, kWhite}, TCase{{0, 255, 0}, black},
        TCase{{255, 0, 0}, kWhite}})
    EXPECT_EQ(TColourDisplayPage::CaptionColour(c.Panel), c.Caption)
        << c.Panel.Red << "," << c.Panel.Green << "," << c.Panel.Blue;
}

TEST_F(ViewPages, ColourDisplayKeysAndMoveItems) {
  TWorkScreen& screen = Open(PlacedSchool());
  screen.ShowTab(TWorkTab::Colour);
  for (const QString& letter : {u"a"_qs, u"E"_qs})
    screen.KeyPress(Key(Qt::Key_A + letter.toUpper().at(0).unicode() - u'A', letter));
  EXPECT_EQ(Host.Focused, (QStringList{u"Edit1"_qs, u"Edit5"_qs}));
  QString moveId;
  for (const TWorkMenuItem& item : screen.CommandMenu())
    if (item.Caption == u"1-2 へ移動") moveId = item.Id;
  ASSERT_FALSE(moveId.isEmpty());
  screen.MenuCommand(moveId);
  // Moving to a class opens the single-lesson tab with that class selected.
  EXPECT_EQ(screen.ActiveTab(), TWorkTab::Single);
  EXPECT_EQ(screen.Model().CurrentClassIndex, 1);
}

TEST_F(ViewPages, ClassViewKeysLeadToTheRowsClass) {
  TWorkScreen& screen = Open(PlacedSchool());
  screen.ShowTab(TWorkTab::Class);
  TClassViewPage& page = screen.Class();
  page.StringGridH.SetCurrent(ColumnOfSlot(3), 3);
  // Row 3 is 1-2, since classes start at row 2. Making a cell current selects its row's class, and
  // the single-lesson page's heading follows.
  page.CurrentCellChanged(page.StringGridH);
  EXPECT_EQ(screen.Model().CurrentClassIndex, 1);
  EXPECT_EQ(screen.Single().StringGridT1.Cells(0, 0), u"1-2"_qs);

  screen.KeyPress(Key(Qt::Key_L, u"l"_qs));
  ASSERT_EQ(Host.ListWindows.size(), 1);
  const TListWindowContent& list = Host.ListWindows.first();
  EXPECT_EQ(list.Caption, u"1-2"_qs);
  EXPECT_EQ(list.Label, u"1-2 の時間割"_qs);
  // The list window's cells are indexed by day and then period, from zero. [0][2] is Monday 3,
  // [1][1] is Tuesday 2 and [2][0] is Wednesday 1.
  EXPECT_EQ(list.Cells[0][2], u"国語"_qs);
  EXPECT_EQ(list.Cells[1][1], u"▼"_qs);
  EXPECT_EQ(list.Cells[2][0], u"技家"_qs);
  // Saturday 1 is closed but is passed as an empty cell, not as "／".
  EXPECT_EQ(list.Cells[5][0], QString());  // closed slots are left to the window

  screen.KeyPress(Key(Qt::Key_W, u"w"_qs));
  EXPECT_EQ(page.StringGridH.Col(), ColumnOfSlot(SlotOf(2, 1)));
  page.StringGridH.SetCurrent(ColumnOfSlot(3), 2);
  // J on 1-1's row opens the single-lesson tab for that class.
  screen.KeyPress(Key(Qt::Key_J, u"j"_qs));
  EXPECT_EQ(screen.ActiveTab(), TWorkTab::Single);
  EXPECT_EQ(screen.Model().CurrentClassIndex, 0);

  screen.ShowTab(TWorkTab::Class);
  QStringList captions;
  for (const TWorkMenuItem& item : screen.CommandMenu()) captions << item.Caption;
  EXPECT_TRUE(captions.contains(u"スマートジャンプ(&J)"_qs));
  EXPECT_TRUE(captions.contains(u"リスト(&L)"_qs));
  EXPECT_TRUE(captions.contains(u"印刷(&P)"_qs));
}

TEST_F(ViewPages, TransfersGoToTheClipboardWithTheirMessage) {
  TWorkScreen& screen = Open(PlacedSchool());
  screen.ShowTab(TWorkTab::Whole);
  // On the whole view, a gives the one-line transfer and Shift+B gives the two-line one; on the
  // class view, a gives the class list. Each transfer adds one clipboard text and one message.
  EXPECT_TRUE(screen.KeyPress(Key(Qt::Key_A, u"a"_qs)));
  EXPECT_TRUE(screen.KeyPress(Key(Qt::Key_B, u"B"_qs, Qt::ShiftModifier)));
  screen.ShowTab(TWorkTab::Class);
  EXPECT_TRUE(screen.KeyPress(Key(Qt::Key_A, u"a"_qs)));
  const TWorkScreenModel& m = screen.Model();
  EXPECT_EQ(Host.Clipboard,
            (QStringList{WholeSchoolOneLine(screen.Whole().StringGridG, m.School().TeacherList),
                         WholeSchoolTwoLines(screen.Whole().StringGridG, m.School().TeacherList),
                         ClassListText(screen.Class().StringGridH)}));
  ASSERT_EQ(Dialogs.Messages.size(), 3u);
  EXPECT_EQ(Dialogs.Messages[0].Caption, u"Zarumo"_qs);
  EXPECT_EQ(Dialogs.Messages[0].Text,
            u"クリップボードへの転送が終わりました\r\n"
            u"表計算ソフトに切り替えて、「貼り付け」の操作をしてください。"_qs);
  EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Information);
  // The teacher row starts with the short name 青木, then the count and the slots from Monday 1.
  EXPECT_TRUE(Host.Clipboard[0].contains(u"\r\n青木\t7\t▼\t不可\t▼\t"_qs));
}

TEST_F(ViewPages, HandoutAsksForTheCommentAndStopsOnNo) {
  TWorkScreen& screen = Open(PlacedSchool());
  screen.ShowTab(TWorkTab::Class);
  // An empty answer stands for "いいえ": nothing is copied and no message appears. The comment dialog
  // is offered "××年度時間割/4".
  Host.HandoutAnswer = std::optional<THandoutChoice>();
  screen.KeyPress(Key(Qt::Key_B, u"b"_qs));
  EXPECT_EQ(Host.AskedWith, QStringList{u"××年度時間割/4"_qs});
  EXPECT_TRUE(Host.Clipboard.isEmpty());
  EXPECT_TRUE(Dialogs.Messages.empty());

  // The answer's comment and its second value; both are stored under Print when the screen closes.
  Host.HandoutAnswer = THandoutChoice{u"令和7年度 前期"_qs, 1};
  screen.KeyPress(Key(Qt::Key_B, u"b"_qs));
  ASSERT_EQ(Host.Clipboard.size(), 1);
  EXPECT_EQ(Host.Clipboard[0],
            StudentHandoutText(screen.Class().StringGridH, *(*Host.HandoutAnswer)));
  // The handout begins with the class name, the comment and empty cells up to the line end.
  EXPECT_TRUE(Host.Clipboard[0].startsWith(u"1-1\t令和7年度 前期\t\t\t\t\t\t\t\r\n"_qs));
  EXPECT_EQ(Dialogs.Messages.size(), 1u);
  screen.Close();
  TZrmSettings reopened(Path(u"Zarumo.ini"_qs), QString());
  EXPECT_EQ(reopened.ReadSettingString(u"Print"_qs, u"Comment1"_qs, {}), u"令和7年度 前期"_qs);
  EXPECT_EQ(reopened.ReadSettingInt(u"Print"_qs, u"Yoko"_qs, 0), 1);
}

TEST_F(ViewPages, PrintingTakesTheViewsContent) {
  TWorkScreen& screen = Open(PlacedSchool());
  screen.ShowTab(TWorkTab::Class);
  // Ctrl+P prints the shown view's content through the host. One print each for the class, whole
  // and teacher views gives three prints.
  EXPECT_TRUE(screen.KeyPress(Key(Qt::Key_P, QString(), Qt::ControlModifier)));
  screen.ShowTab(TWorkTab::Whole);
  EXPECT_TRUE(screen.KeyPress(Key(Qt::Key_P, QString(), Qt::ControlModifier)));
  screen.ShowTab(TWorkTab::Teacher);
  EXPECT_TRUE(screen.KeyPress(Key(Qt::Key_P, QString(), Qt::ControlModifier)));
  ASSERT_EQ(Host.Printed.size(), 3);

  const TTimetablePrint& classes = Host.Printed[0];
  EXPECT_EQ(classes.Kind, TPrintKind::Classes);
  EXPECT_EQ(classes.Heading, u"××年度時間割"_qs);
  ASSERT_EQ(classes.Weeks.size(), 2);
  EXPECT_EQ(classes.Weeks[1].Title, u"1-2"_qs);
  // Week cells are indexed from slot 1, so slot n is at n - 1.
  EXPECT_EQ(classes.Weeks[1].Cells[SlotOf(3, 1) - 1].Text, u"技家"_qs);
  // Closed slots are marked Closed with empty text, leaving the drawing to the printer code.
  EXPECT_TRUE(classes.Weeks[1].Cells[SlotOf(6, 1) - 1].Closed);
  EXPECT_EQ(classes.Weeks[1].Cells[SlotOf(6, 1) - 1].Text, QString());
  EXPECT_FALSE(classes.Weeks[1].Cells[0].Closed);

  const TTimetablePrint& teachers = Host.Printed[1];
  EXPECT_EQ(teachers.Kind, TPrintKind::Teachers);
  // The whole view prints as one week per teacher, under the short name and with the count.
  ASSERT_EQ(teachers.Weeks.size(), 8);
  EXPECT_EQ(teachers.Weeks[0].Title, u"青木"_qs);
  EXPECT_EQ(teachers.Weeks[0].Count, u"7"_qs);
  EXPECT_EQ(teachers.Weeks[1].Cells[3].Text, u"数学 1-1"_qs);
  EXPECT_EQ(Host.Printed[2].Kind, TPrintKind::Teachers);

  // Other tabs have no print command.
  screen.ShowTab(TWorkTab::Forbidden);
  screen.KeyPress(Key(Qt::Key_P, QString(), Qt::ControlModifier));
  // The forbidden-period tab ignores Ctrl+P, so the count stays at three.
  EXPECT_EQ(Host.Printed.size(), 3);
}
