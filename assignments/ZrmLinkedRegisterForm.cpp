/*
 * Shows a TLinkedRegisterModel as a dialog: two checkable lists side by side, an info header and
 * Apply/Cancel buttons. Execute builds a fresh model, fills the lists from it and runs the dialog
 * modally. Ticks flow back into the model by row index through itemChanged, and only an Apply that
 * the model accepts closes the dialog with the selections.
 */
#include "assignments/ZrmLinkedRegisterForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "shell/ZrmUiScale.h"

namespace {

// The group takes stretch 1 so the two lists share the row's width equally; the list is parented
// to the group and owned through it.
QListWidget* AddCheckList(QHBoxLayout* halves, const QString& title, const char* name) {
  auto* group = new QGroupBox(title);
  auto* layout = new QVBoxLayout(group);
  auto* list = new QListWidget(group);
  list->setObjectName(QString::fromLatin1(name));
  list->setProperty(kCheckListBoxProperty, true);
  layout->addWidget(list);
  halves->addWidget(group, 1);
  return list;
}

}  // namespace

TLinkedRegisterForm::TLinkedRegisterForm(IUserDialogs& dialogs, int displaySize, QWidget* parent)
    : QDialog(parent), FDialogs(dialogs) {
  setObjectName(QStringLiteral("LinkedRegisterForm"));
  setWindowTitle(QStringLiteral("連コマとして登録"));
  resize(520, 420);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("TopPanel"));
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  FSubjectLabel = new QLabel(top);
  FSubjectLabel->setObjectName(QStringLiteral("SubjectLabel"));
  FInfoLabel = new QLabel(top);
  FInfoLabel->setObjectName(QStringLiteral("InfoLabel"));
  topLayout->addWidget(FSubjectLabel);
  topLayout->addWidget(FInfoLabel);
  layout->addWidget(top);

  auto* halves = new QHBoxLayout;
  FClassList = AddCheckList(halves, QStringLiteral("担当学級"), "ClassList");
  FTeacherList = AddCheckList(halves, QStringLiteral("担当教師"), "TeacherList");
  layout->addLayout(halves, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* apply = new QPushButton(QStringLiteral("適用"), this);
  apply->setObjectName(QStringLiteral("ApplyButton"));
  apply->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  buttons->addWidget(apply);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(apply, &QPushButton::clicked, this, &TLinkedRegisterForm::ApplyClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // FModel is null until the first Execute, so ticks before then are ignored; the widget row
  // equals the model index because both lists are filled in the same order.
  connect(FClassList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (FModel) FModel->SetClassChecked(FClassList->row(item), item->checkState() == Qt::Checked);
  });
  connect(FTeacherList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (FModel)
      FModel->SetTeacherChecked(FTeacherList->row(item), item->checkState() == Qt::Checked);
  });

  ScaleDialog(this, displaySize);
  QFont bold = FSubjectLabel->font();
  bold.setBold(true);
  FSubjectLabel->setFont(bold);
}

TLinkedRegisterForm::~TLinkedRegisterForm() = default;

// Items get no Qt::ItemIsEditable flag, so the user can tick entries but not rename them.
void TLinkedRegisterForm::FillCheckList(QListWidget* list, const QList<TCheckItem>& items) {
  list->clear();
  QListWidgetItem* firstChecked = nullptr;
  for (const TCheckItem& entry : items) {
    auto* item = new QListWidgetItem(entry.Text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(entry.Checked ? Qt::Checked : Qt::Unchecked);
    list->addItem(item);
    if (entry.Checked && !firstChecked) firstChecked = item;
  }
  // The ticked entries are what the user looks for first.
  if (firstChecked) list->scrollToItem(firstChecked, QAbstractItemView::PositionAtTop);
}

bool TLinkedRegisterForm::Execute(const QString& subjectName, const QStringList& allClasses,
                                  const QStringList& allTeachers,
                                  const QStringList& preselectClasses,
                                  const QStringList& preselectTeachers,
                                  QStringList& selectedClasses, QStringList& selectedTeachers) {
  // A new model per call discards the ticks and selections of any earlier run of the same dialog.
  FModel = std::make_unique<TLinkedRegisterModel>(TLinkedRegisterRequest{
      subjectName, allClasses, allTeachers, preselectClasses, preselectTeachers});
  FSubjectLabel->setText(FModel->SubjectName());
  FInfoLabel->setText(FModel->InfoText());
  {
    // The signals are blocked while the lists are rebuilt, so the filling does not call back into
    // the model through the itemChanged handlers.
    const QSignalBlocker classes(FClassList), teachers(FTeacherList);
    FillCheckList(FClassList, FModel->Classes());
    FillCheckList(FTeacherList, FModel->Teachers());
  }
  // The out-lists are left untouched when the dialog is cancelled or closed.
  if (exec() != QDialog::Accepted) return false;
  selectedClasses = FSelectedClasses;
  selectedTeachers = FSelectedTeachers;
  return true;
}

void TLinkedRegisterForm::ApplyClick() {
  // When Apply fails the model has already shown its warning and the dialog stays open for another
  // try.
  if (FModel && FModel->Apply(FDialogs, FSelectedClasses, FSelectedTeachers)) accept();
}
