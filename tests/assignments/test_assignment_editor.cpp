// The assignment editor without widgets: grids, selections, menus, keys, looks and the commit
// after every change. After each change MochiList must be what the store writes, and a second
// editor opened on the saved data must show the same grids.

#include <gtest/gtest.h>

#include <deque>

#include "AssignmentTestSupport.h"
#include "assignments/ZrmAssignmentEditor.h"
#include "assignments/ZrmLinkedRegister.h"
#include "shell/ShellTestSupport.h"

namespace {

using Menu = TAssignmentMenu;
using Tab = TAssignmentTab;
// Short names for the two mouse buttons and the empty modifier set. Click, Key and the TT lambdas
// use them as defaults, so each call names only the button or modifier that differs.
constexpr auto L_ = Qt::LeftButton;
constexpr auto R_ = Qt::RightButton;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// Answers the linked-lesson dialog and the row-name box from scripts and records the requests.
class TRecordingHost : public IAssignmentEditorHost {
 public:
  // One scripted reply to the linked-lesson dialog. Ok is what RegisterLinked returns; Classes and
  // Teachers are copied into its out-parameters.
  struct TLinkedAnswer {
    bool Ok = true;
    QStringList Classes;
    QStringList Teachers;
  };
  // Every request is recorded before any answer is looked up, so a test can check what the editor
  // asked for even when no answer was scripted. With the queue empty it returns false and leaves
  // the out-parameters alone, which is the same result as a scripted answer whose Ok is false.
  bool RegisterLinked(const TLinkedRegisterRequest& request, QStringList& classes,
                      QStringList& teachers) override {
    Requests.push_back(request);
    if (LinkedAnswers.empty()) return false;
    // Answers are taken front first, so answers pushed before each Choose line up with the dialog
    // openings in the order they happen.
    const TLinkedAnswer answer = LinkedAnswers.front();
    LinkedAnswers.pop_front();
    classes = answer.Classes;
    teachers = answer.Teachers;
    return answer.Ok;
  }
  // Every question is counted, answered or not, so ClasslessRows can check that a blank name and a
  // cancelled one each still asked (3 questions for 3 AddClasslessRow calls). An empty queue reads
  // as a cancelled box: false, with name untouched.
  bool AskRowName(QString& name) override {
    ++NameQuestions;
    if (Names.empty()) return false;
    // Names go out exactly as scripted, spaces included. The editor handles the rest: "  教科会 "
    // later shows as "教科会", and "   " adds no row.
    name = Names.front();
    Names.pop_front();
    return true;
  }

  // Requests holds every dialog request in call order; LinkedRegistrationThroughTheDialog reads
  // [0] and then back() after later openings.
  std::vector<TLinkedRegisterRequest> Requests;
  std::deque<TLinkedAnswer> LinkedAnswers;
  std::deque<QString> Names;
  int NameQuestions = 0;
};

// Texts of a grid row, cells separated by "|"; of a whole grid, one line per row.
QString RowText(const TGridCells& g, int row) {
  // Cells takes the column first. For example, the matrix row of 数学 reads "数学|4|山田|—|—|0|—|—": the
  // subject, grade 1's periods, three classes, grade 2's periods, then two classes.
  QStringList cells;
  for (int c = 0; c < g.ColCount(); ++c) cells << g.Cells(c, row);
  return cells.join(u'|');
}

QString GridText(const TGridCells& g) {
  // Row 0, the header, is included, so comparisons cover captions too. Header cells such as
  // "1年\n\r週" carry their own line break, so the text has more lines than the grid has rows.
  QStringList rows;
  for (int r = 0; r < g.RowCount(); ++r) rows << RowText(g, r);
  return rows.join(u'\n');
}

QStringList Captions(const QList<TWorkMenuItem>& items) {
  // Separators become "-", so a whole menu, dividers included, can be compared as one list.
  QStringList captions;
  for (const TWorkMenuItem& item : items)
    captions << (item.Separator ? QStringLiteral("-") : item.Caption);
  return captions;
}

const TWorkMenuItem* ItemOf(const QList<TWorkMenuItem>& items, const QString& caption) {
  // Returns the first non-separator item whose caption matches exactly, or nullptr. Choose asserts
  // against nullptr; the tests that dereference the result directly count on the caption being
  // there.
  for (const TWorkMenuItem& item : items)
    if (!item.Separator && item.Caption == caption) return &item;
  return nullptr;
}

QStringList SelectedClasses(const TAssignmentEditor& e) {
  // Gives "subject:class" pairs in the order Selection() returns them. This makes selections
  // across subjects visible, e.g. "英語:2-1" added by Ctrl to a 数学 range.
  QStringList classes;
  for (const TSelectedCell& s : e.Selection()) classes << s.SubjectName + u':' + s.ClassName;
  return classes;
}

class AssignmentEditorTest : public ::testing::Test {
 protected:
  // Grade 1 has three classes and grade 2 has two, which gives the column layout Col lists. Each
  // teacher entry carries a full name and a bracketed short name. MochiList and the menus use the
  // full name (山田太郎); the grids show the short one (山田).
  AssignmentEditorTest() : School(MakeSchool({3, 2})) {
    School.TeacherList = L({"山田太郎(山田)1", "佐藤花子(佐藤)1", "鈴木一郎(鈴木)2", "高橋(高)2"});
    School.SubjectList = L({"国語", "数学", "英語"});
  }

  TAssignmentEditor& Open(const QStringList& mochi) {
    // MochiList must be set before the editor is built, because it opens on School. Assigning
    // Editor destroys any earlier editor, which CtrlShiftAndPlainClicks relies on to start again
    // without an anchor.
    School.MochiList = mochi;
    Editor = std::make_unique<TAssignmentEditor>(School, Dialogs, Host);
    Editor->Open();
    return *Editor;
  }

  // MochiList and the teacher loads are what the store makes of them, and the saved data opens
  // with the same grids.
  void ExpectInStep() {
    SCOPED_TRACE("in step");
    // The store saves over a copy of MochiList rather than an empty list. Lines it leaves alone,
    // such as "# kept", therefore stay in both lists, and only the store's own lines can differ.
    QStringList written = School.MochiList;
    Editor->Store().SaveToMochi(written);
    EXPECT_EQ(School.MochiList, written);
    // A copy of School recomputes the loads from the current data. If a commit had left
    // TeacherLoadList stale, the two lists would differ.
    TSchoolData loads = School;
    loads.RecomputeTeacherLoads();
    EXPECT_EQ(School.TeacherLoadList, loads.TeacherLoadList);
    // The reopened editor gets its own dialogs and host. It cannot use up the fixture's scripted
    // answers or add to Host.Requests.
    TScriptedDialogs dialogs;
    TRecordingHost host;
    TAssignmentEditor reopened(School, dialogs, host);
    reopened.Open();
    // All three tabs are compared as full text, headers included. The tab caption is printed so a
    // failure names the grid.
    for (Tab tab : {Tab::Matrix, Tab::TeamTeaching, Tab::Classless})
      EXPECT_EQ(GridText(reopened.Grid(tab)), GridText(Editor->Grid(tab)))
          << AssignmentTabCaption(tab).toStdString();
  }

  // Grid coordinates of the fixture's columns: 1年週 1-1 1-2 1-3 2年週 2-1 2-2.
  static int Col(const char* cls) {
    // Returns the position in the caption list, with "" as the subject column 0. Col("2-1") is 6,
    // and an unknown name gives -1. The team-teaching delete column (8) and period columns of
    // other tabs are not in this list, so tests use 8 directly.
    const QString name = QString::fromUtf8(cls);
    const QStringList columns = L({"", "1年", "1-1", "1-2", "1-3", "2年", "2-1", "2-2"});
    return columns.indexOf(name);
  }
  // Rows of the fixture's subjects.
  static constexpr int kKokugo = 1, kSugaku = 2, kEigo = 3;

  Menu Click(int col, int row, Qt::MouseButton button = L_, Qt::KeyboardModifiers mods = kNone) {
    // Returns the menu the editor asks to open, which tests check in place of a shown popup.
    return Editor->MatrixMouseDown(col, row, button, mods);
  }
  bool Key(int key, Qt::KeyboardModifiers mods = kNone, Menu* menu = nullptr) {
    // MatrixKeyPress reports whether it used the key and sets opened; the caller's menu pointer is
    // optional. The third TKeyInput field is left empty.
    Menu opened = Menu::None;
    const bool used = Editor->MatrixKeyPress(TKeyInput{key, mods, {}}, opened);
    if (menu) *menu = opened;
    return used;
  }
  void Choose(Menu menu, const char* caption) {
    // Sends the item's Id, as a popup would. A failed ASSERT here returns only from Choose, so the
    // calling test goes on with later checks.
    const QList<TWorkMenuItem> items = Editor->MenuItems(menu);
    const TWorkMenuItem* item = ItemOf(items, QString::fromUtf8(caption));
    ASSERT_NE(item, nullptr) << caption;
    Editor->MenuCommand(menu, item->Id);
  }

  // The editor is built on School, and the tests read School.MochiList after each change, so its
  // commits land in the fixture. Editor is declared last so it is destroyed before the objects it
  // was built with.
  TSchoolData School;
  TScriptedDialogs Dialogs;
  TRecordingHost Host;
  std::unique_ptr<TAssignmentEditor> Editor;
};

TEST_F(AssignmentEditorTest, GridsHeadersAndHint) {
  // One line of each kind: a T line with one class, a linked R line over 1-2&1-3, a W line for
  // team teaching, an R line with no classes, and a comment line the store does not own.
  Open(L({
      "# kept",
      "T\t数学\t山田太郎\t1-1\t4",
      "R\t英語\t佐藤花子&鈴木一郎\t1-2&1-3\t3",
      "W\t1\t数学\t高橋\t1-1\t2",
      "R\t学年会\t山田太郎&高橋\t\t1",
  }));
  // The period column of a grade shows the periods of its subject, 4 for 数学 in grade 1. A linked
  // requirement shows its joined short names in every class it covers, and "—" marks a class
  // without a teacher.
  EXPECT_EQ(GridText(Editor->Grid(Tab::Matrix)),
            QStringLiteral("教科|1年\n\r週|1-1|1-2|1-3|2年\n\r週|2-1|2-2\n"
                           "国語|0|—|—|—|0|—|—\n"
                           "数学|4|山田|—|—|0|—|—\n"
                           "英語|3|—|佐藤&鈴木|佐藤&鈴木|0|—|—"));
  // The W line becomes row "数学 (1)", with its 2 periods in grade 1's column and the second teacher
  // 高橋 in 1-1. The last column holds the "X" that deletes the row.
  EXPECT_EQ(GridText(Editor->Grid(Tab::TeamTeaching)),
            QStringLiteral("教科|1年\n\r週|1-1|1-2|1-3|2年\n\r週|2-1|2-2|削除\n"
                           "数学 (1)|2|高橋|—|—|0|—|—|X"));
  // The R line with an empty class field lands here. Each teacher in TeacherList order gets a
  // column, and members are marked by short name.
  EXPECT_EQ(GridText(Editor->Grid(Tab::Classless)),
            QStringLiteral("名称|山田|佐藤|鈴木|高|削除\n学年会|山田|—|—|高|X"));
  // 30 fillable slots; grade 1 holds 4 + 3 + 3 periods in three classes, grade 2 none.
  EXPECT_EQ(
      Editor->Hint(),
      QStringLiteral("縦教科、横学級。Ctrl+複選、Shift+範囲、週時列右クリック0～5、"
                     "学級列右クリックで設定\r\n配置可能枠30  1年生3(不一致)  2年生0(不一致)"));
  // Each tab has its own hint; only the matrix hint carries the live slot and grade counts.
  Editor->ShowTab(Tab::TeamTeaching);
  EXPECT_EQ(Editor->Hint(),
            QStringLiteral("「教科を追加」で行を増やします。学級セル右クリックでTT教師を設定。"
                           "週時列右クリック0～10。MT未設定セルは設定不可"));
  Editor->ShowTab(Tab::Classless);
  EXPECT_EQ(Editor->Hint(), QStringLiteral("行追加→セルクリックで教師を切替"));

  // Opening writes nothing; closing commits once: the requirement lines follow the others.
  EXPECT_EQ(School.MochiList.first(), QStringLiteral("# kept"));
  EXPECT_EQ(School.MochiList[1], QStringLiteral("T\t数学\t山田太郎\t1-1\t4"));
  // Closing rewrites the store's lines after the kept comment in the order T, W, R, not the order
  // they were loaded in.
  Editor->Close();
  EXPECT_EQ(School.MochiList,
            L({"# kept", "T\t数学\t山田太郎\t1-1\t4", "W\t1\t数学\t高橋\t1-1\t2",
               "R\t英語\t佐藤花子&鈴木一郎\t1-2&1-3\t3", "R\t学年会\t山田太郎&高橋\t\t1"}));
  // One load entry per teacher, whether or not the teacher has any periods.
  EXPECT_EQ(School.TeacherLoadList.size(), School.TeacherList.size());
  ExpectInStep();
}

// Eight columns remain without subjects: the subject column, two grade period columns and five
// classes. With only the header row, row 1 does not exist, so clicks and keys there do nothing.
TEST_F(AssignmentEditorTest, WithoutSubjectsOnlyTheHeaderRow) {
  School.SubjectList.clear();
  Open({});
  EXPECT_EQ(Editor->Grid(Tab::Matrix).RowCount(), 1);
  EXPECT_EQ(Editor->Grid(Tab::Matrix).ColCount(), 8);
  EXPECT_EQ(Click(Col("1-1"), 1), Menu::None);
  EXPECT_FALSE(Key(Qt::Key_Down));
  EXPECT_FALSE(Key(Qt::Key_Menu));
  EXPECT_TRUE(Editor->MenuItems(Menu::TTSubjects).isEmpty());
  // The classless grid always shows a row, empty while there is none.
  EXPECT_EQ(GridText(Editor->Grid(Tab::Classless)),
            QStringLiteral("名称|山田|佐藤|鈴木|高|削除\n|||||"));
  // The delete column of the empty placeholder row deletes nothing.
  Editor->ClasslessMouseDown(5, 1, L_);
  EXPECT_TRUE(Editor->Store().ClasslessRows().isEmpty());
}

// Shift from the anchor at 1-1 fills 1-1..1-3. Ctrl on an already selected cell removes it, yet
// still moves the anchor to it.
TEST_F(AssignmentEditorTest, CtrlShiftAndPlainClicks) {
  Open({});
  EXPECT_EQ(Click(Col("1-1"), kSugaku), Menu::None);
  EXPECT_EQ(Click(Col("1-3"), kSugaku, L_, Qt::ShiftModifier), Menu::None);
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:1-1", "数学:1-2", "数学:1-3"}));
  Click(Col("1-2"), kSugaku, L_, Qt::ControlModifier);
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:1-1", "数学:1-3"}));
  EXPECT_EQ(Editor->Anchor().ClassName, QStringLiteral("1-2"));
  // Ctrl adds across subjects; the working set is the first selected cell's subject.
  Click(Col("2-1"), kEigo, L_, Qt::ControlModifier);
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:1-1", "数学:1-3", "英語:2-1"}));

  // Shift from the anchor's column, in the clicked row, either way and over the grade's period
  // column.
  Click(Col("2-2"), kKokugo, L_, Qt::ShiftModifier);
  // The Ctrl click left the anchor on 2-1. The Shift click in the 国語 row replaces the whole
  // selection with the range from the anchor's column 2-1 to 2-2 in the clicked row.
  EXPECT_EQ(SelectedClasses(*Editor), L({"国語:2-1", "国語:2-2"}));
  Click(Col("1-3"), kKokugo);
  Click(Col("2-1"), kKokugo, L_, Qt::ShiftModifier);
  // From 1-3 to 2-1, the range passes over the 2年 period column without selecting it. From 1-3 to
  // 1-1, the range runs leftwards.
  EXPECT_EQ(SelectedClasses(*Editor), L({"国語:1-3", "国語:2-1"}));
  Click(Col("1-1"), kKokugo, L_, Qt::ShiftModifier);
  EXPECT_EQ(SelectedClasses(*Editor), L({"国語:1-1", "国語:1-2", "国語:1-3"}));

  // Plain clicks select one cell; clicks on headers, subjects and period cells change nothing.
  Click(Col("1-2"), kEigo);
  EXPECT_EQ(SelectedClasses(*Editor), L({"英語:1-2"}));
  // The pairs are the subject name, a header cell, grade 1's period column with the left button,
  // and two points outside the grid. Each returns None and keeps the selection.
  for (auto [col, row] : {std::pair{0, 1}, {Col("1-1"), 0}, {Col("1年"), kEigo}, {9, 1}, {1, 9}})
    EXPECT_EQ(Click(col, row), Menu::None);
  EXPECT_EQ(SelectedClasses(*Editor), L({"英語:1-2"}));

  // Shift without an anchor starts from the clicked cell.
  Open({});
  // A fresh editor has no anchor, so Shift selects just the clicked cell and sets the anchor
  // there.
  Click(Col("1-3"), kEigo, L_, Qt::ShiftModifier);
  EXPECT_EQ(SelectedClasses(*Editor), L({"英語:1-3"}));
  EXPECT_TRUE(Editor->AnchorValid());
}

TEST_F(AssignmentEditorTest, RightClicks) {
  Open({});
  Click(Col("1-1"), kSugaku);
  Click(Col("1-3"), kSugaku, L_, Qt::ShiftModifier);
  // Inside the selection: kept; the anchor moves there.
  EXPECT_EQ(Click(Col("1-2"), kSugaku, R_), Menu::MatrixCell);
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:1-1", "数学:1-2", "数学:1-3"}));
  EXPECT_EQ(Editor->Anchor().ClassName, QStringLiteral("1-2"));
  // Outside: replaced.
  EXPECT_EQ(Click(Col("2-1"), kSugaku, R_), Menu::MatrixCell);
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:2-1"}));
  // A period cell opens the period menu and leaves the selection.
  EXPECT_EQ(Click(Col("2年"), kEigo, R_), Menu::MatrixPeriods);
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:2-1"}));
  // Only the right button opens the period menu.
  EXPECT_EQ(Click(Col("2年"), kEigo, Qt::MiddleButton), Menu::None);
}

TEST_F(AssignmentEditorTest, TeacherForThreeCellsMakesThreeSingleRequirements) {
  Open(L({"T\t数学\t山田太郎\t1-1\t4", "T\t数学\t佐藤花子\t1-2\t2", "T\t英語\t山田太郎\t2-1\t3"}));
  Click(Col("1-1"), kSugaku);
  Click(Col("1-3"), kSugaku, L_, Qt::ShiftModifier);
  // The 英語 cell stays selected (4 cells at 493), but only cells of the first selected subject, 数学,
  // are worked on.
  Click(Col("2-1"), kEigo, L_, Qt::ControlModifier);  // another subject: not worked on
  ASSERT_EQ(Click(Col("1-2"), kSugaku, R_), Menu::MatrixCell);
  const QList<TWorkMenuItem> items = Editor->MenuItems(Menu::MatrixCell);
  // The menu offers clearing, every teacher in TeacherList order, and linked registration.
  EXPECT_EQ(Captions(items), L({"担当をクリア", "-", "山田太郎", "佐藤花子", "鈴木一郎", "高橋",
                                "-", "連コマとして登録…"}));
  // Ticked: the teachers of the worked-on cells only.
  for (const auto& [name, ticked] :
       {std::pair{"山田太郎", true}, {"佐藤花子", true}, {"鈴木一郎", false}, {"高橋", false}}) {
    // Only 山田 (1-1) and 佐藤 (1-2) are ticked. 山田's 英語 cell in 2-1 is selected but not worked on, so
    // it adds nothing.
    EXPECT_EQ(ItemOf(items, QString::fromUtf8(name))->Checked, ticked) << name;
    EXPECT_TRUE(ItemOf(items, QString::fromUtf8(name))->Enabled) << name;
  }

  Choose(Menu::MatrixCell, "鈴木一郎");
  // Each cell keeps its periods; the empty one takes the grade's (the larger of 4 and 2).
  EXPECT_EQ(School.MochiList, L({"T\t英語\t山田太郎\t2-1\t3", "T\t数学\t鈴木一郎\t1-1\t4",
                                 "T\t数学\t鈴木一郎\t1-2\t2", "T\t数学\t鈴木一郎\t1-3\t4"}));
  // The grid shows the short name of the new teacher.
  EXPECT_EQ(Editor->Grid(Tab::Matrix).Cells(Col("1-3"), kSugaku), QStringLiteral("鈴木"));
  EXPECT_EQ(SelectedClasses(*Editor).size(), 4);  // a teacher choice keeps the selection
  EXPECT_TRUE(ItemOf(Editor->MenuItems(Menu::MatrixCell), QStringLiteral("鈴木一郎"))->Checked);
  ExpectInStep();

  // Without periods anywhere in the grade: 1.
  Click(Col("2-1"), kKokugo);
  Click(Col("2-2"), kKokugo, L_, Qt::ShiftModifier);
  Choose(Menu::MatrixCell, "高橋");
  // mid(4) skips the four lines kept from before. Grade 2 had no 国語 periods, so each new cell gets
  // 1.
  EXPECT_EQ(School.MochiList.mid(4), L({"T\t国語\t高橋\t2-1\t1", "T\t国語\t高橋\t2-2\t1"}));
  ExpectInStep();

  // "担当をクリア" empties the worked-on cells and the selection.
  Click(Col("1-1"), kSugaku);
  Click(Col("1-2"), kSugaku, L_, Qt::ShiftModifier);
  Choose(Menu::MatrixCell, "担当をクリア");
  EXPECT_TRUE(Editor->Selection().isEmpty());
  // Only 1-3 keeps 鈴木, and grade 1's period column still reads 4 from that cell.
  EXPECT_EQ(RowText(Editor->Grid(Tab::Matrix), kSugaku), QStringLiteral("数学|4|—|—|鈴木|0|—|—"));
  ExpectInStep();
}

TEST_F(AssignmentEditorTest, MatrixPeriodMenu) {
  Open(L({"T\t数学\t山田太郎\t1-1\t4", "R\t数学\t佐藤花子&鈴木一郎\t1-2&1-3\t4",
          "T\t数学\t高橋\t2-1\t3", "W\t1\t数学\t鈴木一郎\t1-1\t3"}));
  // Grade 1's 数学 periods read 4, so "4" is ticked; the menu offers 0..5.
  ASSERT_EQ(Click(Col("1年"), kSugaku, R_), Menu::MatrixPeriods);
  const QList<TWorkMenuItem> items = Editor->MenuItems(Menu::MatrixPeriods);
  EXPECT_EQ(Captions(items), L({"0", "1", "2", "3", "4", "5"}));
  EXPECT_TRUE(ItemOf(items, QStringLiteral("4"))->Checked);
  Choose(Menu::MatrixPeriods, "2");
  // Choosing 2 rewrites every 数学 requirement of grade 1: the T line at 1-1, the linked R line and
  // the W line, which goes from 3 to 2. Grade 2's 2-1 keeps 3.
  EXPECT_EQ(School.MochiList,
            L({"T\t数学\t山田太郎\t1-1\t2", "T\t数学\t高橋\t2-1\t3", "W\t1\t数学\t鈴木一郎\t1-1\t2",
               "R\t数学\t佐藤花子&鈴木一郎\t1-2&1-3\t2"}));
  EXPECT_EQ(Editor->Grid(Tab::Matrix).Cells(Col("1年"), kSugaku), QStringLiteral("2"));
  EXPECT_EQ(Editor->Grid(Tab::TeamTeaching).Cells(Col("1年"), 1), QStringLiteral("2"));
  ExpectInStep();
  const QStringList before = School.MochiList;
  // "period:6" lies outside the offered 0..5, and "bogus" is not a menu id; neither changes
  // MochiList.
  Editor->MenuCommand(Menu::MatrixPeriods, QStringLiteral("period:6"));
  Editor->MenuCommand(Menu::MatrixPeriods, QStringLiteral("bogus"));
  EXPECT_EQ(School.MochiList, before);
}

TEST_F(AssignmentEditorTest, LinkedRegistrationThroughTheDialog) {
  Open(L({"R\t英語\t佐藤花子&鈴木一郎\t1-2&1-3\t3", "T\t英語\t山田太郎\t1-1\t2"}));
  // A cell of a linked requirement: the dialog opens with that requirement.
  Click(Col("1-3"), kEigo, R_);
  // The answer is queued before Choose, because the host reads it while the command runs.
  Host.LinkedAnswers.push_back({true, L({"1-1", "1-2", "1-3"}), L({"佐藤花子", "高橋"})});
  Choose(Menu::MatrixCell, "連コマとして登録…");
  ASSERT_EQ(Host.Requests.size(), 1u);
  const TLinkedRegisterRequest& first = Host.Requests[0];
  EXPECT_EQ(first.SubjectName, QStringLiteral("英語"));
  // The dialog is offered every class of the school and every teacher in list order.
  EXPECT_EQ(first.AllClasses, L({"1-1", "1-2", "1-3", "2-1", "2-2"}));
  EXPECT_EQ(first.AllTeachers, L({"山田太郎", "佐藤花子", "鈴木一郎", "高橋"}));
  // The clicked cell belongs to the linked requirement, so that requirement's classes and teachers
  // are preselected rather than just the clicked cell.
  EXPECT_EQ(first.PreselectClasses, L({"1-2", "1-3"}));
  EXPECT_EQ(first.PreselectTeachers, L({"佐藤花子", "鈴木一郎"}));
  // 山田's own T line for 1-1 is gone, replaced by the widened linked line. Its period count stays
  // 3.
  EXPECT_EQ(School.MochiList, L({"R\t英語\t佐藤花子&高橋\t1-1&1-2&1-3\t3"}));
  EXPECT_TRUE(Editor->Selection().isEmpty());
  EXPECT_EQ(RowText(Editor->Grid(Tab::Matrix), kEigo),
            QStringLiteral("英語|3|佐藤&高|佐藤&高|佐藤&高|0|—|—"));
  ExpectInStep();

  // Empty cells: the selected classes and no teachers; cancelling changes nothing.
  Click(Col("2-1"), kKokugo);
  Click(Col("2-2"), kKokugo, L_, Qt::ShiftModifier);
  Host.LinkedAnswers.push_back({false, {}, {}});
  Choose(Menu::MatrixCell, "連コマとして登録…");
  // Empty cells preselect the selected classes, 2-1 and 2-2.
  EXPECT_EQ(Host.Requests.back().PreselectClasses, L({"2-1", "2-2"}));
  EXPECT_TRUE(Host.Requests.back().PreselectTeachers.isEmpty());
  EXPECT_EQ(SelectedClasses(*Editor), L({"国語:2-1", "国語:2-2"}));
  EXPECT_EQ(School.MochiList.size(), 1);

  // A refusal of the store is shown, and MochiList still follows the store.
  Host.LinkedAnswers.push_back({true, L({"A-1", "B-1"}), L({"高橋"})});
  Choose(Menu::MatrixCell, "連コマとして登録…");
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, QStringLiteral("連コマは同学年・同教科の学級のみ指定できます"));
  EXPECT_EQ(Dialogs.Shown[0].Buttons, TMsgButtons::Ok);
  EXPECT_EQ(SelectedClasses(*Editor), L({"国語:2-1", "国語:2-2"}));
  ExpectInStep();
}

TEST_F(AssignmentEditorTest, TeamTeachingRowsMenusAndPeriods) {
  Open(L({"T\t数学\t山田太郎\t1-1\t4", "T\t数学\t佐藤花子\t1-2\t4", "T\t数学\t佐藤花子\t1-3\t4",
          "T\t数学\t鈴木一郎\t2-1\t3", "T\t数学\t鈴木一郎\t2-2\t3"}));
  Editor->ShowTab(Tab::TeamTeaching);
  // Without W lines, the team-teaching grid has only its header row. Choosing a subject adds an
  // empty row, "数学 (1)", with 0 periods.
  EXPECT_EQ(Editor->Grid(Tab::TeamTeaching).RowCount(), 1);
  EXPECT_EQ(Captions(Editor->MenuItems(Menu::TTSubjects)), L({"国語", "数学", "英語"}));
  Choose(Menu::TTSubjects, "数学");
  EXPECT_EQ(GridText(Editor->Grid(Tab::TeamTeaching)),
            QStringLiteral("教科|1年\n\r週|1-1|1-2|1-3|2年\n\r週|2-1|2-2|削除\n"
                           "数学 (1)|0|—|—|—|0|—|—|X"));
  auto TT = [&](int col, int row, Qt::MouseButton button = L_, Qt::KeyboardModifiers mods = kNone) {
    return Editor->TTMouseDown(col, row, button, mods);
  };

  // Row 1: 高橋 joins 1-1..1-3 and 2-1.
  TT(Col("1-1"), 1);
  TT(Col("1-3"), 1, L_, Qt::ShiftModifier);
  TT(Col("2-1"), 1, L_, Qt::ControlModifier);
  // Right-clicking inside the four-cell selection, which spans both grades, keeps it.
  ASSERT_EQ(TT(Col("1-2"), 1, R_), Menu::TTCell);
  EXPECT_EQ(Editor->TTSelection().size(), 4);
  QList<TWorkMenuItem> items = Editor->MenuItems(Menu::TTCell);
  EXPECT_EQ(Captions(items), L({"TTをクリア", "-", "山田太郎", "佐藤花子", "鈴木一郎", "高橋"}));
  // The first selected class 1-1 is 山田's own.
  EXPECT_FALSE(ItemOf(items, QStringLiteral("山田太郎"))->Enabled);
  EXPECT_TRUE(ItemOf(items, QStringLiteral("佐藤花子"))->Enabled);
  // Each selected class gets one requirement at 1 period, with the primary teacher taken from that
  // class's T line.
  Choose(Menu::TTCell, "高橋");
  EXPECT_EQ(TTSummary(Editor->Store()),
            QStringLiteral("1:1-1:数学:山田太郎>高橋:1, 1:1-2:数学:佐藤花子>高橋:1, "
                           "1:1-3:数学:佐藤花子>高橋:1, 1:2-1:数学:鈴木一郎>高橋:1"));
  ExpectInStep();

  // A second row (kept only while the editor is open until it has team teaching). On 1-1,
  // 高橋 is already second teacher in row 1.
  Choose(Menu::TTSubjects, "数学");
  EXPECT_EQ(Editor->Grid(Tab::TeamTeaching).Cells(0, 2), QStringLiteral("数学 (2)"));
  ASSERT_EQ(TT(Col("1-1"), 2, R_), Menu::TTCell);
  items = Editor->MenuItems(Menu::TTCell);
  // 高橋 is disabled because he already teaches 1-1 as second teacher in row 1; 山田 is disabled as
  // 1-1's primary.
  EXPECT_FALSE(ItemOf(items, QStringLiteral("高橋"))->Enabled);
  EXPECT_FALSE(ItemOf(items, QStringLiteral("山田太郎"))->Enabled);
  EXPECT_TRUE(ItemOf(items, QStringLiteral("鈴木一郎"))->Enabled);
  EXPECT_FALSE(ItemOf(items, QStringLiteral("鈴木一郎"))->Checked);
  Choose(Menu::TTCell, "鈴木一郎");
  EXPECT_TRUE(ItemOf(Editor->MenuItems(Menu::TTCell), QStringLiteral("鈴木一郎"))->Checked);

  // Period menus 0..10: row 1, grade 1 to 3; then 0 removes row 1's team teaching of grade 1.
  ASSERT_EQ(TT(Col("1年"), 1, R_), Menu::TTPeriods);
  EXPECT_EQ(Captions(Editor->MenuItems(Menu::TTPeriods)),
            L({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  Choose(Menu::TTPeriods, "3");
  // Setting 3 on grade 1 of row 1 changes 1-1..1-3 only. Row 1's 2-1 in grade 2 and row 2's 1-1
  // keep 1.
  EXPECT_EQ(TTSummary(Editor->Store()),
            QStringLiteral("1:1-1:数学:山田太郎>高橋:3, 1:1-2:数学:佐藤花子>高橋:3, "
                           "1:1-3:数学:佐藤花子>高橋:3, 1:2-1:数学:鈴木一郎>高橋:1, "
                           "2:1-1:数学:山田太郎>鈴木一郎:1"));
  EXPECT_EQ(Editor->Grid(Tab::TeamTeaching).Cells(Col("1年"), 1), QStringLiteral("3"));
  EXPECT_TRUE(ItemOf(Editor->MenuItems(Menu::TTPeriods), QStringLiteral("3"))->Checked);
  ExpectInStep();
  Choose(Menu::TTPeriods, "0");
  // With 0, row 1's grade 1 requirements are removed. Its grade 2 column still shows 1.
  EXPECT_EQ(TTSummary(Editor->Store()),
            QStringLiteral("1:2-1:数学:鈴木一郎>高橋:1, 2:1-1:数学:山田太郎>鈴木一郎:1"));
  EXPECT_EQ(RowText(Editor->Grid(Tab::TeamTeaching), 1),
            QStringLiteral("数学 (1)|0|—|—|—|1|高橋|—|X"));

  // "TTをクリア" on the selection of the first selected cell's row.
  TT(Col("2-1"), 1);
  TT(Col("2-2"), 1, L_, Qt::ShiftModifier);
  ASSERT_EQ(TT(Col("2-1"), 1, R_), Menu::TTCell);
  // Only row 1's 2-1 had team teaching, so row 2 is left alone.
  Choose(Menu::TTCell, "TTをクリア");
  EXPECT_TRUE(Editor->TTSelection().isEmpty());
  EXPECT_EQ(TTSummary(Editor->Store()), QStringLiteral("2:1-1:数学:山田太郎>鈴木一郎:1"));
}

TEST_F(AssignmentEditorTest, TeamTeachingCellsThatCannotTakeItAndTheDeleteColumn) {
  Open(L({"T\t英語\t山田太郎\t1-1\t3", "R\t英語\t佐藤花子&鈴木一郎\t1-2&1-3\t3",
          "W\t1\t英語\t高橋\t1-1\t1"}));
  auto TT = [&](int col, int row, Qt::MouseButton button = L_, Qt::KeyboardModifiers mods = kNone) {
    return Editor->TTMouseDown(col, row, button, mods);
  };
  // 1-2 is linked, 2-1 empty: no team teaching there, no selection, no menu.
  EXPECT_EQ(TT(Col("1-2"), 1, R_), Menu::None);
  TT(Col("2-1"), 1);
  EXPECT_TRUE(Editor->TTSelection().isEmpty());
  // Shift over them selects only the cells that can take it; from another row, the cell alone.
  TT(Col("1-1"), 1);
  // Both 1-2 and 1-3 are linked, so the Shift range keeps only 1-1.
  TT(Col("1-3"), 1, L_, Qt::ShiftModifier);
  ASSERT_EQ(Editor->TTSelection().size(), 1);
  EXPECT_EQ(Editor->TTSelection()[0].ClassName, QStringLiteral("1-1"));
  EXPECT_EQ(TT(Col("1-1"), 2), Menu::None);  // no such row
  const TCellPalette palette;
  const auto look = [&](const char* cls) {
    return Editor->Look(Tab::TeamTeaching, Col(cls), 1, palette).Background;
  };
  // The selected 1-1 and the grey 1-2, which cannot take team teaching, have different
  // backgrounds. So do the delete column, the period column (Window) and the subject column
  // (ButtonFace).
  EXPECT_EQ(look("1-1"), (TRgbColor{208, 232, 255}));
  EXPECT_EQ(look("1-2"), (TRgbColor{224, 224, 224}));
  EXPECT_EQ(Editor->Look(Tab::TeamTeaching, 8, 1, palette).Background, (TRgbColor{255, 232, 232}));
  EXPECT_EQ(Editor->Look(Tab::TeamTeaching, Col("1年"), 1, palette).Background, palette.Window);
  EXPECT_EQ(Editor->Look(Tab::TeamTeaching, 0, 1, palette).Background, palette.ButtonFace);
  TT(Col("1-1"), 1, L_, Qt::ControlModifier);
  // After the Ctrl click deselects it, 1-1 takes the colour of a cell with team teaching that is
  // not selected.
  EXPECT_EQ(look("1-1"), (TRgbColor{255, 248, 232}));

  // The delete column asks first.
  Dialogs.Answers = {TMsgResult::No};
  // The first question is answered No, so the row stays. The right button asks nothing.
  TT(8, 1);
  EXPECT_EQ(Editor->Store().TTTabRows().size(), 1);
  TT(8, 1, R_);
  EXPECT_EQ(Dialogs.Shown.size(), 1u);
  // With the scripted No used up, the next question goes ahead and deletes the row along with its
  // W line.
  TT(8, 1);
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown[1].Caption, QStringLiteral("確認"));
  EXPECT_EQ(Dialogs.Shown[1].Text,
            QStringLiteral("このTT行と関連する割当を削除します。よろしいですか？"));
  EXPECT_EQ(Dialogs.Shown[1].Buttons, TMsgButtons::YesNo);
  EXPECT_TRUE(Editor->Store().TTTabRows().isEmpty());
  EXPECT_EQ(Editor->Grid(Tab::TeamTeaching).RowCount(), 1);
  EXPECT_FALSE(School.MochiList.join(u'\n').contains(u'W'));
  ExpectInStep();
}

TEST_F(AssignmentEditorTest, ClasslessRows) {
  Open(L({"R\t学年会\t山田太郎\t\t2"}));
  // Three calls use two queued names: a padded name, a blank one, and then an empty queue, which
  // cancels.
  Host.Names = {QStringLiteral("  教科会 "), QStringLiteral("   ")};
  Editor->AddClasslessRow();
  Editor->AddClasslessRow();  // blank: nothing
  Editor->AddClasslessRow();  // cancelled: nothing
  EXPECT_EQ(Host.NameQuestions, 3);
  EXPECT_EQ(GridText(Editor->Grid(Tab::Classless)),
            QStringLiteral("名称|山田|佐藤|鈴木|高|削除\n学年会|山田|—|—|—|X\n教科会|—|—|—|—|X"));
  // Rows without teachers are not written.
  EXPECT_EQ(School.MochiList, L({"R\t学年会\t山田太郎\t\t2"}));

  // Teacher columns start at 1 in TeacherList order: (2,2) is 佐藤 and (4,2) is 高 in row 2. (1,1)
  // toggles 山田 off row 1, which then has no teachers, so it drops out of MochiList. The new row is
  // written with 0 periods.
  Editor->ClasslessMouseDown(2, 2, L_);
  Editor->ClasslessMouseDown(4, 2, L_);
  Editor->ClasslessMouseDown(4, 2, R_);  // right button: nothing
  Editor->ClasslessMouseDown(0, 2, L_);  // the name: nothing
  Editor->ClasslessMouseDown(1, 1, L_);
  EXPECT_EQ(GridText(Editor->Grid(Tab::Classless)),
            QStringLiteral("名称|山田|佐藤|鈴木|高|削除\n学年会|—|—|—|—|X\n教科会|—|佐藤|—|高|X"));
  EXPECT_EQ(School.MochiList, L({"R\t教科会\t佐藤花子&高橋\t\t0"}));
  const TCellPalette palette;
  EXPECT_EQ(Editor->Look(Tab::Classless, 2, 2, palette).Background, (TRgbColor{248, 255, 240}));
  EXPECT_EQ(Editor->Look(Tab::Classless, 1, 2, palette).Background, palette.Window);
  EXPECT_EQ(Editor->Look(Tab::Classless, 5, 2, palette).Background, (TRgbColor{255, 232, 232}));

  // Row 1 is now empty and is deleted. Deleting the last row brings back the placeholder and
  // empties MochiList.
  Editor->ClasslessMouseDown(5, 1, L_);  // "X" deletes the first row
  EXPECT_EQ(Editor->Store().ClasslessRows().size(), 1);
  ExpectInStep();
  Editor->ClasslessMouseDown(5, 1, L_);
  EXPECT_EQ(GridText(Editor->Grid(Tab::Classless)),
            QStringLiteral("名称|山田|佐藤|鈴木|高|削除\n|||||"));
  EXPECT_TRUE(School.MochiList.isEmpty());
  ExpectInStep();
}

TEST_F(AssignmentEditorTest, KeyboardMovesSelectsAndOpensMenus) {
  Open({});
  Click(Col("1-1"), kKokugo);
  // Plain arrows move the current cell and select it alone.
  EXPECT_TRUE(Key(Qt::Key_Right));
  EXPECT_EQ(SelectedClasses(*Editor), L({"国語:1-2"}));
  EXPECT_TRUE(Key(Qt::Key_Down));
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:1-2"}));
  // Shift+arrows extend in the row from the anchor, over the period column between grades.
  EXPECT_TRUE(Key(Qt::Key_Right, Qt::ShiftModifier));
  // From 1-2, two Shift+Right presses pass the 2年 column and end on 2-1, the current column.
  // Shift+Left then shrinks the range.
  EXPECT_TRUE(Key(Qt::Key_Right, Qt::ShiftModifier));
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:1-2", "数学:1-3", "数学:2-1"}));
  EXPECT_EQ(Editor->Grid(Tab::Matrix).Col(), Col("2-1"));
  EXPECT_TRUE(Key(Qt::Key_Left, Qt::ShiftModifier));
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:1-2", "数学:1-3"}));
  EXPECT_TRUE(Key(Qt::Key_End, Qt::ShiftModifier));
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:1-2", "数学:1-3", "数学:2-1", "数学:2-2"}));
  // Home goes to the first class, 1-1, not to the period column.
  EXPECT_TRUE(Key(Qt::Key_Home));
  EXPECT_EQ(SelectedClasses(*Editor), L({"数学:1-1"}));
  // A plain move onto a period cell selects nothing; the menu key there opens the period menu.
  EXPECT_TRUE(Key(Qt::Key_Left));
  EXPECT_EQ(Editor->Grid(Tab::Matrix).Col(), Col("1年"));
  EXPECT_TRUE(Editor->Selection().isEmpty());
  Menu menu = Menu::None;
  EXPECT_TRUE(Key(Qt::Key_Menu, kNone, &menu));
  EXPECT_EQ(menu, Menu::MatrixPeriods);
  // At the edges the current cell stays.
  EXPECT_TRUE(Key(Qt::Key_Left));
  EXPECT_TRUE(Key(Qt::Key_Up));
  EXPECT_TRUE(Key(Qt::Key_Up));
  EXPECT_EQ(Editor->Grid(Tab::Matrix).Col(), Col("1年"));
  EXPECT_EQ(Editor->Grid(Tab::Matrix).Row(), kKokugo);
  // Shift+F10 on a class cell inside the selection keeps it.
  Click(Col("1-1"), kEigo);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_TRUE(Key(Qt::Key_F10, Qt::ShiftModifier, &menu));
  EXPECT_EQ(menu, Menu::MatrixCell);
  EXPECT_EQ(SelectedClasses(*Editor), L({"英語:1-1", "英語:1-2"}));
  // Other keys are left to the grid.
  EXPECT_FALSE(Key(Qt::Key_A));
  EXPECT_FALSE(Key(Qt::Key_Right, Qt::ControlModifier));
  EXPECT_FALSE(Key(Qt::Key_PageDown));
}

TEST_F(AssignmentEditorTest, MatrixLooks) {
  Open(L({"T\t数学\t山田太郎\t1-1\t4", "R\t数学\t佐藤花子\t1-2&1-3\t4"}));
  Click(Col("1-3"), kSugaku);
  // The three palette colours are distinct, so each case shows which one a cell uses.
  const TCellPalette palette{{250, 250, 250}, {200, 200, 200}, {10, 10, 10}};
  struct Case {
    int col, row;
    TRgbColor background;
    TCellAlign align;
    bool frame;
  } cases[] = {
      {Col("1-1"), kSugaku, {248, 255, 240}, TCellAlign::Left, false},
      {Col("1-2"), kSugaku, {255, 240, 248}, TCellAlign::Left, false},
      {Col("1-3"), kSugaku, {208, 232, 255}, TCellAlign::Left, true},
      {Col("2-1"), kSugaku, palette.Window, TCellAlign::Left, false},
      {Col("1年"), kSugaku, palette.Window, TCellAlign::Centre, false},
      {Col("1-1"), 0, palette.ButtonFace, TCellAlign::Centre, false},
      {0, kSugaku, palette.ButtonFace, TCellAlign::Left, false},
  };
  for (const Case& c : cases) {
    const TCellLook look = Editor->Look(Tab::Matrix, c.col, c.row, palette);
    EXPECT_EQ(look.Background, c.background) << c.col << "," << c.row;
    EXPECT_EQ(look.Align, c.align) << c.col << "," << c.row;
    EXPECT_EQ(look.Frame, c.frame) << c.col << "," << c.row;
    EXPECT_EQ(look.Text, palette.WindowText);
  }
}

TEST(LinkedRegisterModel, PreselectionTicksAndTheRefusal) {
  // Preselection matches ignoring case and surrounding spaces: "1-b" ticks 1-B, " 1-c" ticks 1-C,
  // and "SMITH" and "brown " tick their teachers. 9-Z matches nothing.
  const TLinkedRegisterModel model(TLinkedRegisterRequest{
      QStringLiteral("英語"), L({"1-A", "1-B", "1-C"}), L({"Smith", "山田太郎", "Brown"}),
      L({"1-b", " 1-c", "9-Z"}), L({"SMITH", "brown "})});
  EXPECT_EQ(model.SubjectName(), QStringLiteral("英語"));
  EXPECT_EQ(model.InfoText(), QStringLiteral("選択セル: 3"));
  EXPECT_EQ(model.Classes(), (QList<TCheckItem>{{"1-A", false}, {"1-B", true}, {"1-C", true}}));
  EXPECT_EQ(model.Teachers(),
            (QList<TCheckItem>{{"Smith", true}, {"山田太郎", false}, {"Brown", true}}));

  TScriptedDialogs dialogs;
  TLinkedRegisterModel edited = model;
  // Brown is unticked and 1-A ticked; index 7 is outside the list and is ignored.
  edited.SetTeacherChecked(2, false);
  edited.SetClassChecked(0, true);
  edited.SetClassChecked(7, true);  // no such entry
  QStringList classes, teachers;
  EXPECT_TRUE(edited.Apply(dialogs, classes, teachers));
  EXPECT_EQ(classes, L({"1-A", "1-B", "1-C"}));  // list order
  EXPECT_EQ(teachers, L({"Smith"}));
  EXPECT_TRUE(dialogs.Shown.empty());

  // Without a teacher, or without a class: refused with the message.
  edited.SetTeacherChecked(0, false);
  EXPECT_FALSE(edited.Apply(dialogs, classes, teachers));
  for (int i = 0; i < 3; ++i) edited.SetClassChecked(i, false);
  edited.SetTeacherChecked(1, true);
  EXPECT_FALSE(edited.Apply(dialogs, classes, teachers));
  ASSERT_EQ(dialogs.Shown.size(), 2u);
  for (const TShownMessage& shown : dialogs.Shown) {
    EXPECT_EQ(shown.Caption, QStringLiteral("Zarumo"));
    EXPECT_EQ(shown.Text, QStringLiteral("教師と学級をそれぞれ1つ以上選択してください"));
    EXPECT_EQ(shown.Buttons, TMsgButtons::Ok);
  }
}

}  // namespace
