/*
 * Builds and drives the master-data dialog: four tabs for teachers, subjects, class counts with
 * symbols, and periods without lessons, all over a TMasterDataModel that holds the state. Widgets
 * write to the model in two ways. Plain values go straight into FModel.Fields, while list,
 * selection and name operations are passed to Do. Refresh copies the whole model back into the
 * widgets with their signals blocked or their text compared first, so showing a value never feeds
 * it back into the model. The first show calls FModel.Shown, and closing calls FModel.Close once.
 */
#include "shell/Zarumo3.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>

#include "shell/ZrmDialogs.h"
#include "shell/ZrmUiScale.h"

namespace {

// Indexed by day - 1, so day 1 is Monday; the entries must match kDays.
const char* const kDayNames[kDays] = {"月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};

// Returns the widget so creating, naming and placing it fit in one expression.
template <typename W>
W* Place(W* widget, const QString& name, const QRect& geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

// The buddy takes focus from the label's & accelerator; adjustSize after the move makes the label
// exactly as wide as its text.
QLabel* AddLabel(QWidget* page, const QString& text, int x, int y, QWidget* buddy = nullptr) {
  auto* label = new QLabel(text, page);
  label->move(x, y);
  label->adjustSize();
  if (buddy) label->setBuddy(buddy);
  return label;
}

// A note that wraps within the given width.
QLabel* AddNote(QWidget* page, const QString& text, const QRect& geometry) {
  auto* note = new QLabel(text, page);
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note->setGeometry(geometry);
  return note;
}

// autoDefault is off on every button, so no button becomes the default and Enter in an edit clicks
// none of them; an empty hint leaves no tooltip.
QPushButton* AddButton(QWidget* page, const QString& name, const QString& caption,
                       const QRect& geometry, const QString& hint = {}) {
  auto* button = Place(new QPushButton(caption, page), name, geometry);
  button->setAutoDefault(false);
  if (!hint.isEmpty()) button->setToolTip(hint);
  return button;
}

}  // namespace

// The buttons that edit one list of the screen; those a list lacks stay null.
struct TListButtons {
  QPushButton* Up = nullptr;
  QPushButton* Down = nullptr;
  QPushButton* Add = nullptr;
  QPushButton* Replace = nullptr;
  QPushButton* Delete = nullptr;
  QPushButton* Import = nullptr;
};

namespace {

// Move up and move down, one above the other, named prefix + "UpButton" / "DownButton".
void AddMoveButtons(QWidget* page, const QString& prefix, QPoint at, TListButtons& buttons) {
  // Icon-only 32 px squares with tooltips; Down sits 36 px below Up, leaving a 4 px gap.
  buttons.Up = AddButton(page, prefix + QStringLiteral("UpButton"), {}, {at, QSize(32, 32)},
                         QStringLiteral("上へ移動"));
  buttons.Down = AddButton(page, prefix + QStringLiteral("DownButton"), {},
                           {at + QPoint(0, 36), QSize(32, 32)}, QStringLiteral("下へ移動"));
  buttons.Up->setIcon(page->style()->standardIcon(QStyle::SP_ArrowUp));
  buttons.Down->setIcon(page->style()->standardIcon(QStyle::SP_ArrowDown));
}

// Add, replace and delete side by side, named prefix + "AddButton" / "ReplaceButton" /
// "DeleteButton".
void AddEditButtons(QWidget* page, const QString& prefix, QPoint at, int width,
                    TListButtons& buttons) {
  // Each button is width wide with 6 px gaps: with width 90 at x 318 the three start at 318, 414
  // and 510.
  const QSize size(width, 32);
  buttons.Add = AddButton(page, prefix + QStringLiteral("AddButton"), QStringLiteral("追加"),
                          {at, size}, QStringLiteral("追加"));
  buttons.Replace =
      AddButton(page, prefix + QStringLiteral("ReplaceButton"), QStringLiteral("置換"),
                {at + QPoint(width + 6, 0), size}, QStringLiteral("編集"));
  buttons.Delete = AddButton(page, prefix + QStringLiteral("DeleteButton"), QStringLiteral("削除"),
                             {at + QPoint(2 * (width + 6), 0), size}, QStringLiteral("削除"));
}

// Fills the list widget with the items when they differ, and selects the index.
void ShowList(QListWidget* widget, const TSelectableList& list) {
  // Signals are blocked so clearing, refilling and setting the row do not report a selection back
  // to the model.
  const QSignalBlocker blocker(widget);
  QStringList shown;
  for (int i = 0; i < widget->count(); ++i) shown << widget->item(i)->text();
  // Rebuilds only when the texts differ, so an unchanged list keeps its items and its scroll
  // position.
  if (shown != list.Items()) {
    widget->clear();
    widget->addItems(list.Items());
  }
  // An index of -1 clears the current row, and clearSelection then drops any highlight still left.
  widget->setCurrentRow(list.Index());
  if (list.Index() < 0) widget->clearSelection();
}

// Skipping equal text keeps the cursor where the user is typing, since setText would move it to
// the end.
void ShowText(QLineEdit* edit, const QString& text) {
  if (edit->text() == text) return;
  const QSignalBlocker blocker(edit);
  edit->setText(text);
}

}  // namespace

// Moving the selection and clicking an entry (the selected one too, to fetch its text again) both
// select it in the model.
void TForm3::ConnectSelection(QListWidget* list, const std::function<void(int)>& select) {
  connect(list, &QListWidget::currentRowChanged, this,
          [this, select](int row) { Do([&] { select(row); }); });
  connect(list, &QListWidget::clicked, this,
          [this, select](const QModelIndex& index) { Do([&] { select(index.row()); }); });
}

// Each button runs its model operation and shows the result.
void TForm3::ConnectList(const TListButtons& buttons, const TListCommands& commands) {
  // The table holds pointers so each command can be tested without copying it; the connected
  // lambda copies the function it runs, because callers pass a temporary TListCommands that is
  // destroyed when this returns.
  const std::pair<QPushButton*, const std::function<void()>*> pairs[] = {
      {buttons.Up, &commands.Up},         {buttons.Down, &commands.Down},
      {buttons.Add, &commands.Add},       {buttons.Replace, &commands.Replace},
      {buttons.Delete, &commands.Delete}, {buttons.Import, &commands.Import}};
  // A null button or an empty command is skipped, which is how the symbol list goes without move
  // and import.
  for (const auto& [button, command] : pairs)
    if (button && *command)
      connect(button, &QPushButton::clicked, this, [this, run = *command] { Do(run); });
}

// The model gets the program's directory, not the program path itself.
TForm3::TForm3(TSchoolData& data, const TShellContext& context, QWidget* parent)
    : QDialog(parent),
      FModel(data, context.Settings, context.Dialogs, context.Files,
             ExtractFileDir(context.ProgramPath)) {
  setWindowTitle(QStringLiteral("Zarumo for Windows - 教師名・教科名の設定"));
  setObjectName(QStringLiteral("Form3"));
  setFixedSize(681, 482);

  FPages = Place(new QTabWidget(this), QStringLiteral("PageControl2"), {8, 8, 665, 426});
  FPages->addTab(CreateTeacherTab(), QStringLiteral("教師の設定"));
  FPages->addTab(CreateSubjectTab(), QStringLiteral("教科名の設定"));
  FPages->addTab(CreateClassTab(), QStringLiteral("学級数・禁コマの記号"));
  FPages->addTab(CreateNoLessonTab(), QStringLiteral("授業がないコマ"));
  // The tab is restored from the model before currentChanged is connected, so adding the tabs and
  // this restore cannot overwrite the stored tab.
  FPages->setCurrentIndex(FModel.ActiveTab());
  connect(FPages, &QTabWidget::currentChanged, this, [this](int tab) { FModel.SetActiveTab(tab); });

  // OK only accepts; the closing work is in done, which accept and reject both pass through.
  QPushButton* ok = AddButton(this, "OKButton", QStringLiteral("OK"), {585, 444, 88, 30});
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  ApplyDisplayScaleToForm(this);
  connect(&context.UiScale.DisplaySize(), &TDisplaySize::Changed, this,
          [this] { ApplyDisplayScaleToForm(this); });
  // Fills every widget from the model; the connections made while building the tabs stay quiet
  // because Refresh blocks signals or sets text that textEdited does not report.
  Refresh();
}

TForm3::~TForm3() = default;

QWidget* TForm3::CreateTeacherTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TeacherSheet"));
  FTeacherList = Place(new QListWidget(page), QStringLiteral("TeacherList"), {12, 32, 250, 350});
  AddLabel(page, QStringLiteral("教師の一覧(&T)"), 12, 10, FTeacherList);
  TListButtons buttons;
  AddMoveButtons(page, QStringLiteral("Teacher"), {270, 32}, buttons);

  FNameEdit = Place(new QLineEdit(page), QStringLiteral("NameEdit"), {318, 32, 200, 26});
  AddLabel(page, QStringLiteral("教師氏名(&N)"), 318, 10, FNameEdit);
  AddLabel(page, QStringLiteral("フルネームで入力"), 526, 36);
  AddLabel(page, QStringLiteral("(内部処理で使われる氏名で、重複不可)"), 318, 62);

  FShortNameEdit = Place(new QLineEdit(page), QStringLiteral("ShortNameEdit"), {318, 114, 100, 26});
  AddLabel(page, QStringLiteral("教師名の短縮名(&S)"), 318, 92, FShortNameEdit);
  AddLabel(page, QStringLiteral("全角2文字半角4文字以内が適当"), 426, 118);
  AddLabel(page, QStringLiteral("(クリップボード転送時に時に使われます)"), 318, 144);

  FGradeEdit = Place(new QSpinBox(page), QStringLiteral("GradeEdit"), {318, 196, 60, 26});
  // Grades run from 1 to kGrades, the same range the class-count tab uses.
  FGradeEdit->setRange(1, kGrades);
  FGradeEdit->setValue(1);
  AddLabel(page, QStringLiteral("所属学年(&G)"), 318, 174, FGradeEdit);

  AddEditButtons(page, QStringLiteral("Teacher"), {318, 244}, 90, buttons);
  buttons.Import = AddButton(page, QStringLiteral("TeacherImportButton"),
                             QStringLiteral("教師名インポート"), {318, 348, 170, 32});
  // These four act on the selected teacher and Refresh enables them only while one is selected;
  // Add and Import stay enabled.
  FTeacherSelectionButtons = {buttons.Up, buttons.Down, buttons.Delete, buttons.Replace};
  // The lambdas follow ConnectList's order of up, down, add, replace, delete and import; -1 moves
  // the teacher up one row and 1 moves it down one.
  ConnectList(buttons, {[this] { FModel.MoveTeacher(-1); }, [this] { FModel.MoveTeacher(1); },
                        [this] { FModel.AddTeacher(); }, [this] { FModel.ReplaceTeacher(); },
                        [this] { FModel.DeleteTeacher(); }, [this] { FModel.ImportTeachers(); }});

  ConnectSelection(FTeacherList, [this](int row) { FModel.SelectTeacher(row); });
  // The name goes through Do, while the short name and grade are written straight into the fields
  // with no refresh; textEdited fires only for typing, not for ShowText.
  connect(FNameEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { Do([&] { FModel.EditTeacherName(text); }); });
  connect(FShortNameEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { FModel.Fields.TeacherShortName = text; });
  // valueChanged fires for setValue too, which is why Refresh blocks this box before setting it.
  connect(FGradeEdit, &QSpinBox::valueChanged, this,
          [this](int grade) { FModel.Fields.TeacherGrade = grade; });
  return page;
}

QWidget* TForm3::CreateSubjectTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("SubjectSheet"));
  FSubjectList = Place(new QListWidget(page), QStringLiteral("SubjectList"), {12, 32, 200, 350});
  AddLabel(page, QStringLiteral("教科名の一覧(&K)"), 12, 10, FSubjectList);
  TListButtons buttons;
  AddMoveButtons(page, QStringLiteral("Subject"), {220, 32}, buttons);

  FSubjectEdit = Place(new QLineEdit(page), QStringLiteral("SubjectEdit"), {268, 32, 150, 26});
  AddLabel(page, QStringLiteral("教科名(&N)"), 268, 10, FSubjectEdit);
  AddLabel(page, QStringLiteral("(全角2文字または半角4文字相当)"), 426, 36);

  AddEditButtons(page, QStringLiteral("Subject"), {268, 70}, 90, buttons);
  buttons.Import = AddButton(page, QStringLiteral("SubjectImportButton"),
                             QStringLiteral("教科名インポート"), {268, 116, 170, 32});
  // Same rule as the teacher tab: enabled only while a subject is selected.
  FSubjectSelectionButtons = {buttons.Up, buttons.Down, buttons.Delete, buttons.Replace};
  ConnectList(buttons, {[this] { FModel.MoveSubject(-1); }, [this] { FModel.MoveSubject(1); },
                        [this] { FModel.AddSubject(); }, [this] { FModel.ReplaceSubject(); },
                        [this] { FModel.DeleteSubject(); }, [this] { FModel.ImportSubjects(); }});

  const QString notes[] = {
      QStringLiteral("　教師名のフルネームに、教科名と同じ文字列が含まれると誤動作するかもしれま"
                     "せん。試用で使う場合は、気をつけてください。"),
      QStringLiteral("　万が一、教科名の文字列が含まれる氏名が存在した場合は、申し訳ありませんが"
                     "、どちらかを変更して使ってください。"),
      QStringLiteral("　さらに、教師名や教科名に「-」や「( )」や禁コマ記号などの文字は使用しない"
                     "でください。")};
  // The three notes stack 70 px apart, each 60 px high, so they do not overlap.
  for (int i = 0; i < 3; ++i) AddNote(page, notes[i], {268, 170 + 70 * i, 380, 60});

  ConnectSelection(FSubjectList, [this](int row) { FModel.SelectSubject(row); });
  connect(FSubjectEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { FModel.Fields.Subject = text; });
  // Enter in the subject edit adds the typed subject, the same as the Add button; no default
  // button competes for the key.
  connect(FSubjectEdit, &QLineEdit::returnPressed, this,
          [this] { Do([&] { FModel.AddSubject(); }); });
  return page;
}

QWidget* TForm3::CreateClassTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("ClassSheet"));
  AddLabel(page, QStringLiteral("学級数(&G)"), 12, 10);
  AddLabel(page, QStringLiteral("12以下"), 96, 10);
  // FClassCountEdits is indexed by grade from 1; each row sits 32 px below the last, so grade 3's
  // box is at y 96.
  for (int grade = 1; grade <= kGrades; ++grade) {
    auto* count = new QSpinBox(page);
    count->setObjectName(QStringLiteral("ClassCountEdit%1").arg(grade));
    count->setGeometry(66, 32 + 32 * (grade - 1), 60, 26);
    count->setRange(0, kMaxClassesPerGrade);
    AddLabel(page, QStringLiteral("%1年生").arg(grade), 16, 36 + 32 * (grade - 1), count);
    // Count changes go straight to the model without a refresh; Refresh blocks this signal when it
    // sets the count.
    connect(count, &QSpinBox::valueChanged, this,
            [this, grade](int value) { FModel.SetClassCount(grade, value); });
    FClassCountEdits[grade] = count;
  }
  // The label's accelerator goes to the first grade's field.
  page->findChildren<QLabel*>().first()->setBuddy(FClassCountEdits[1]);

  FSymbolList = Place(new QListWidget(page), QStringLiteral("SymbolList"), {160, 32, 150, 220});
  AddLabel(page, QStringLiteral("禁コマの記号設定(&K)"), 160, 10, FSymbolList);
  FSymbolEdit = Place(new QLineEdit(page), QStringLiteral("SymbolEdit"), {326, 54, 44, 26});
  // One character for the screen symbol and up to four for the printed one, as the labels beside
  // them say.
  FSymbolEdit->setMaxLength(1);
  AddLabel(page, QStringLiteral("画面上の記号"), 326, 32, FSymbolEdit);
  AddLabel(page, QStringLiteral("半角1文字"), 378, 58);
  FPrintEdit = Place(new QLineEdit(page), QStringLiteral("PrintEdit"), {326, 112, 100, 26});
  FPrintEdit->setMaxLength(4);
  AddLabel(page, QStringLiteral("印刷時に使用"), 326, 90, FPrintEdit);
  AddLabel(page, QStringLiteral("全角4文字以内"), 434, 116);
  TListButtons buttons;
  AddEditButtons(page, QStringLiteral("Symbol"), {326, 154}, 80, buttons);
  // The symbol list has no move or import; the empty functions leave those slots unconnected, and
  // their buttons stay null.
  ConnectList(buttons, {{},
                        {},
                        [this] { FModel.AddSymbol(); },
                        [this] { FModel.ReplaceSymbol(); },
                        [this] { FModel.DeleteSymbol(); },
                        {}});

  auto* notation = Place(new QGroupBox(QStringLiteral("学級の表記(&H)"), page),
                         QStringLiteral("NotationGroup"), {12, 270, 300, 84});
  auto* digits = Place(new QRadioButton(QStringLiteral("数字(1-1)"), notation),
                       QStringLiteral("NotationDigits"), {14, 26, 260, 22});
  auto* letters = Place(new QRadioButton(QStringLiteral("アルファベット(1-A)"), notation),
                        "NotationLetters", {14, 52, 260, 22});
  // Only the caption answers a click, as with any radio button.
  digits->adjustSize();
  letters->adjustSize();
  // Ids 0 and 1 are the values Refresh compares with FModel.Notation(); the group keeps the two
  // buttons exclusive.
  auto* group = new QButtonGroup(this);
  group->addButton(digits, 0);
  group->addButton(letters, 1);
  FNotationButtons = {digits, letters};
  AddNote(page,
          QStringLiteral("学級の表記を変更するとデータ中の学級の表記は自動的に変更されます。"),
          {12, 362, 620, 22});

  ConnectSelection(FSymbolList, [this](int row) { FModel.SelectSymbol(row); });
  connect(FSymbolEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { Do([&] { FModel.EditSymbol(text); }); });
  connect(FPrintEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { FModel.Fields.PrintText = text; });
  // idClicked fires only for user clicks, so Refresh's setChecked never reaches ChooseNotation.
  connect(group, &QButtonGroup::idClicked, this,
          [this](int id) { Do([&] { FModel.ChooseNotation(id); }); });
  return page;
}

QWidget* TForm3::CreateNoLessonTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("NoLessonSheet"));
  // Days run from 1 to kDays and periods from 1 to PeriodsOfDay(day), indexing FNoLessonBoxes from
  // 1; a box sits at x 65 * period + 15 and y 24 * day, so day 2, period 3 is at (210, 48).
  for (int day = 1; day <= kDays; ++day) {
    AddLabel(page, QString::fromUtf8(kDayNames[day - 1]), 12, 24 * day);
    for (int period = 1; period <= PeriodsOfDay(day); ++period) {
      auto* box = new QCheckBox(QStringLiteral("%1校時").arg(period), page);
      box->setObjectName(QStringLiteral("NoLesson%1_%2").arg(day).arg(period));
      box->setGeometry(65 * period + 15, 24 * day, 57, 17);
      // toggled fires for setChecked too, so Refresh blocks each box before checking it.
      connect(box, &QCheckBox::toggled, this,
              [this, day, period](bool on) { FModel.SetNoLesson(day, period, on); });
      FNoLessonBoxes[day][period] = box;
    }
  }
  FKinkomaEdit = Place(new QLineEdit(page), QStringLiteral("KinkomaEdit"), {12, 214, 60, 26});
  AddLabel(page, QStringLiteral("クリップボードへ転送するときに使う記号"), 12, 192, FKinkomaEdit);
  AddLabel(page, QStringLiteral("全角1文字が適当"), 80, 218);
  connect(FKinkomaEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { FModel.Fields.KinkomaText = text; });
  return page;
}

// Reads the model only, tab by tab; each widget is blocked or compared first, so the refresh sends
// nothing back.
void TForm3::Refresh() {
  const TMasterDataModel::TFields& f = FModel.Fields;
  ShowList(FTeacherList, FModel.Teachers());
  ShowText(FNameEdit, f.TeacherName);
  ShowText(FShortNameEdit, f.TeacherShortName);
  {
    // The blocker's scope ends right after setValue, so later user changes still reach the model.
    const QSignalBlocker blocker(FGradeEdit);
    FGradeEdit->setValue(f.TeacherGrade);
  }
  for (QPushButton* button : FTeacherSelectionButtons)
    button->setEnabled(FModel.Teachers().HasSelection());

  ShowList(FSubjectList, FModel.Subjects());
  ShowText(FSubjectEdit, f.Subject);
  for (QPushButton* button : FSubjectSelectionButtons)
    button->setEnabled(FModel.Subjects().HasSelection());

  ShowList(FSymbolList, FModel.Symbols());
  ShowText(FSymbolEdit, f.Symbol);
  ShowText(FPrintEdit, f.PrintText);
  for (int grade = 1; grade <= kGrades; ++grade) {
    const QSignalBlocker blocker(FClassCountEdits[grade]);
    FClassCountEdits[grade]->setValue(FModel.ClassCount(grade));
  }
  // Button 0 is digits and 1 is letters, matching the group ids.
  for (int n = 0; n < 2; ++n) {
    const QSignalBlocker blocker(FNotationButtons[n]);
    FNotationButtons[n]->setChecked(FModel.Notation() == n);
  }
  // Loops over the same day and period ranges as CreateNoLessonTab, so every box read here was
  // created there.
  for (int day = 1; day <= kDays; ++day)
    for (int period = 1; period <= PeriodsOfDay(day); ++period) {
      const QSignalBlocker blocker(FNoLessonBoxes[day][period]);
      FNoLessonBoxes[day][period]->setChecked(FModel.NoLesson(day, period));
    }
  ShowText(FKinkomaEdit, f.KinkomaText);
}

// Centring and FModel.Shown happen on the first show only.
void TForm3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (FShown) return;
  FShown = true;
  CentreOnScreen(this);
  Do([&] { FModel.Shown(); });
}

// FClosed makes FModel.Close run once even if done is reached again; the base class then closes
// with the given result.
void TForm3::done(int result) {
  if (!FClosed) {
    FClosed = true;
    FModel.Close();
  }
  QDialog::done(result);
}
