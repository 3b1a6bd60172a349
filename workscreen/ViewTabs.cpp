/*
 * Builds the Qt forms of the four view tabs: each puts its page's grid above the status strip and
 * adds its controls to the strip after the strip's first item. The controls pass clicks and edits
 * to the page. Each Refresh copies the page's state back into the controls while FSyncing is set,
 * so the signals this raises are not taken as input. On the teacher tab every control command goes
 * through Command, and afterwards the form's SyncFromScreen runs. Edits that can hold input-method
 * text commit that text when they lose focus, and a tab that is shown puts the focus on its grid.
 */
#include "workscreen/ViewTabs.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/StringGrid.h"
#include "workscreen/ViewPages.h"
#include "workscreen/WorkScreenSettings.h"
#include "workscreen/Zarumo1.h"

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  // Buttons take no focus, so clicking one leaves the focus, and with it the command keys, on the
  // grid.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QString Css(TRgbColor colour) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(colour.Red).arg(colour.Green).arg(colour.Blue);
}

}  // namespace

// --- every view tab ---

void TViewTab::Build(TStringGrid* grid, const QList<QWidget*>& controls) {
  // Grid keys are commands: no input-method composition may take them.
  grid->setAttribute(Qt::WA_InputMethodEnabled, false);
  // The viewport is a separate widget, so it needs the attribute as well.
  grid->viewport()->setAttribute(Qt::WA_InputMethodEnabled, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(grid, 1);
  QWidget* strip = MakeStatusStrip();
  // The cast relies on the strip being laid out by a QHBoxLayout.
  auto* stripLayout = static_cast<QHBoxLayout*>(strip->layout());
  for (int i = 0; i < controls.size(); ++i) {
    controls[i]->setParent(strip);
    // Index 1 + i keeps the controls in their given order after the strip's first item: three
    // controls land at 1, 2 and 3.
    stripLayout->insertWidget(1 + i, controls[i]);
  }
  layout->addWidget(strip);
}

void TViewTab::CommitInputOnLeave(QWidget* edit) {
  FCommitOnLeave << edit;
  // eventFilter acts only on widgets in FCommitOnLeave, so this filter affects only registered
  // edits.
  edit->installEventFilter(this);
}

bool TViewTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && FCommitOnLeave.contains(watched))
    QGuiApplication::inputMethod()->commit();
  // The event is always passed on to the base filter, so a focus change is never swallowed here.
  return TWorkTabForm::eventFilter(watched, event);
}

void TViewTab::showEvent(QShowEvent* event) {
  TWorkTabForm::showEvent(event);
  // This runs after the base showEvent, so it overrides any focus Qt gave an edit. If there is no
  // main grid, the focus is left as it is.
  if (TStringGrid* grid = MainGrid()) grid->setFocus();
}

// --- 色分け表示 ---

TColourTab::TColourTab(TForm1& form, TColourDisplayPage& page)
    : TViewTab(form, page), FColourPage(page) {
  QList<QWidget*> controls;
  for (int group = 0; group < kColourGroups; ++group) {
    QPushButton* panel = MakeButton(this, "", QString(QChar(u'A' + group)));
    // Panels are named c1 to c5, counting from 1. Their captions count from 'A', so group 2 shows
    // "C".
    panel->setObjectName(QStringLiteral("c%1").arg(group + 1));
    panel->setFixedSize(24, 20);
    connect(panel, &QPushButton::clicked, this, [this, group] { ChooseColour(group); });
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("Edit%1").arg(group + 1));
    edit->setFixedWidth(90);
    // textEdited fires only for user edits, so the setText in Refresh does not write back into the
    // page.
    connect(edit, &QLineEdit::textEdited, this, [this, group](const QString& text) {
      FColourPage.SetGroupText(group, text);
      TViewTab::Refresh();
    });
    CommitInputOnLeave(edit);
    FPanels << panel;
    FEdits << edit;
    controls << panel << edit;
  }
  // 24 pixels right of the last edit.
  auto* gap = new QWidget(this);
  gap->setFixedWidth(24 - 6);
  QPushButton* defaults =
      MakeButton(this, "DefaultColourButton", QStringLiteral("デフォルトに戻す"));
  defaults->setToolTip(QStringLiteral("色分け表示の設定をディフォルトに戻す"));
  connect(defaults, &QPushButton::clicked, this, [this] {
    // The full Refresh then rewrites the panels and the edits from the restored values.
    FColourPage.RestoreDefaults();
    Refresh();
  });
  controls << gap << defaults;
  Build(AddGrid("StringGridColor", &page.StringGridColor, 3), controls);
  Refresh();
}

void TColourTab::ChooseColour(int group) {
  const TRgbColor current = FColourPage.GroupColour(group);
  const QColor chosen =
      QColorDialog::getColor(QColor(current.Red, current.Green, current.Blue), this);
  // A cancelled dialog returns an invalid colour, and the group then stays unchanged.
  if (!chosen.isValid()) return;
  FColourPage.SetGroupColour(group, {chosen.red(), chosen.green(), chosen.blue()});
  Refresh();
}

void TColourTab::Refresh() {
  for (int group = 0; group < kColourGroups; ++group) {
    const TRgbColor colour = FColourPage.GroupColour(group);
    FPanels[group]->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; font-weight: bold;"
                       " border: 1px solid gray; }")
            .arg(Css(colour), Css(TColourDisplayPage::CaptionColour(colour))));
    // setText runs only when the text differs, so an edit that already matches keeps its cursor.
    if (FEdits[group]->text() != FColourPage.GroupText(group))
      FEdits[group]->setText(FColourPage.GroupText(group));
  }
  TViewTab::Refresh();
}

// --- 教師別一覧 ---

template <typename F>
void TTeacherViewTab::Command(F command) {
  // Commands that arrive while Refresh is setting the controls are dropped.
  if (FSyncing) return;
  command();
  // The form follows the screen after every control command.
  FForm.SyncFromScreen();
}

TTeacherViewTab::TTeacherViewTab(TForm1& form, TTeacherViewPage& page)
    : TViewTab(form, page), FTeacherPage(page) {
  FGradeFilter = new QRadioButton(QStringLiteral("学年フィルタ"), this);
  FGradeFilter->setObjectName(QStringLiteral("RadioButton1"));
  FGrades = new QComboBox(this);
  FGrades->setObjectName(QStringLiteral("ComboBox1"));
  FGrades->addItems(page.GradeItems());
  FSubjectFilter = new QRadioButton(QStringLiteral("教科・持ち学級フィルタ"), this);
  FSubjectFilter->setObjectName(QStringLiteral("RadioButton2"));
  FSubjects = new QComboBox(this);
  FSubjects->setObjectName(QStringLiteral("ComboBox2"));
  FSubjects->setEditable(true);
  // With NoInsert, typed text never adds items, so the list stays the page's SubjectItems.
  FSubjects->setInsertPolicy(QComboBox::NoInsert);
  FSubjects->setMinimumContentsLength(8);
  CommitInputOnLeave(FSubjects);
  // Both the combo box and its line edit are registered, because the focus can be on either one.
  CommitInputOnLeave(FSubjects->lineEdit());
  for (QWidget* control :
       {static_cast<QWidget*>(FGradeFilter), static_cast<QWidget*>(FSubjectFilter)})
    control->setFocusPolicy(Qt::NoFocus);
  QPushButton* filter = MakeButton(this, "FilterButton", QStringLiteral("フィルタ(&F)"));
  QPushButton* release = MakeButton(this, "ReleaseFilterButton", QStringLiteral("解除(&R)"));
  FCount = MakeButton(this, "SpeedButton10", QStringLiteral("カウント表示(&C)"));
  FCount->setCheckable(true);

  connect(FGradeFilter, &QRadioButton::clicked, this,
          [this] { Command([this] { FTeacherPage.ChooseGradeFilter(true); }); });
  connect(FSubjectFilter, &QRadioButton::clicked, this,
          [this] { Command([this] { FTeacherPage.ChooseGradeFilter(false); }); });
  // activated fires only when the user makes a choice, not on the setCurrentIndex in Refresh.
  connect(FGrades, &QComboBox::activated, this,
          [this](int index) { Command([this, index] { FTeacherPage.ChooseGrade(index); }); });
  // editTextChanged also fires for changes made in code, hence its own FSyncing check. It bypasses
  // Command, so keystrokes do not call SyncFromScreen. It checks the subject radio button
  // directly, because SetSubjectText also chooses the subject filter on the page.
  connect(FSubjects, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (FSyncing) return;
    FTeacherPage.SetSubjectText(text);
    FSubjectFilter->setChecked(true);
  });
  connect(filter, &QPushButton::clicked, this,
          [this] { Command([this] { FTeacherPage.ApplyFilter(); }); });
  connect(release, &QPushButton::clicked, this,
          [this] { Command([this] { FTeacherPage.ShowAllTeachers(); }); });
  connect(FCount, &QPushButton::clicked, this,
          [this] { Command([this] { FTeacherPage.ToggleCountDisplay(); }); });

  Build(AddGrid("StringGridF", &page.StringGridF, 0),
        {FGradeFilter, FGrades, FSubjectFilter, FSubjects, filter, release, FCount});
  Refresh();
}

void TTeacherViewTab::Refresh() {
  // FSyncing stays set for the whole copy, so the clear, addItems and setEditText calls below
  // raise no input.
  FSyncing = true;
  FGradeFilter->setChecked(FTeacherPage.GradeFilterChosen());
  FSubjectFilter->setChecked(!FTeacherPage.GradeFilterChosen());
  FGrades->setCurrentIndex(FTeacherPage.GradeIndex());
  QStringList shown;
  for (int i = 0; i < FSubjects->count(); ++i) shown << FSubjects->itemText(i);
  // The items are replaced only when they differ from the page's list, and the edit text is set
  // separately afterwards.
  if (shown != FTeacherPage.SubjectItems()) {
    FSubjects->clear();
    FSubjects->addItems(FTeacherPage.SubjectItems());
  }
  if (FSubjects->currentText() != FTeacherPage.SubjectText())
    FSubjects->setEditText(FTeacherPage.SubjectText());
  FCount->setChecked(FTeacherPage.CountDisplay());
  FSyncing = false;
  TViewTab::Refresh();
}

// --- 学級別一覧, 全体表示 ---

TClassViewTab::TClassViewTab(TForm1& form, TClassViewPage& page) : TViewTab(form, page) {
  // This tab has no controls, so the strip keeps only its own items.
  Build(AddGrid("StringGridH", &page.StringGridH, 2));
}

TWholeViewTab::TWholeViewTab(TForm1& form, TWholeViewPage& page) : TViewTab(form, page) {
  Build(AddGrid("StringGridG", &page.StringGridG, 1));
}
