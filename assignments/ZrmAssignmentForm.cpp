/*
 * Builds the modal, maximised assignment dialog: a top panel with the title, hint, display-size
 * buttons and close button, and three tabs that each hold a TStringGrid. The grids read their
 * cells from TAssignmentEditor and ask it for each cell's look. Every mouse press, key press,
 * button click and menu command goes to the editor first. SyncFromEditor then refreshes the grids,
 * refits their columns and copies the hint, and PopupMenu opens whatever menu the editor returned.
 * The editor is opened on the first show and closed once in done, and display-size changes from
 * the shared context relay out every grid.
 */
#include "assignments/ZrmAssignmentForm.h"

#include <QButtonGroup>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "assignments/ZrmLinkedRegisterForm.h"
#include "shell/DisplaySize.h"
#include "shell/StringGrid.h"
#include "shell/ZrmUiScale.h"

namespace {

constexpr int kTopPanelHeight = 72;
constexpr int kButtonPanelWidth = 260;
constexpr int kButtonHeight = 24;
constexpr int kGap = 6;
// The one grid kind passed to both GridLayoutFor and LayoutGrid for all three grids, so column
// fitting starts from the same widths the layout set.
constexpr int kAssignmentGridKind = 6;
// Extra pixels added to every measured text width in FitColumnsToTexts.
constexpr int kTextMargin = 8;

// Object name of the pop-up menu for each kind. None maps to an empty name, but PopupMenu returns
// before it ever asks for that one.
const char* MenuName(TAssignmentMenu menu) {
  switch (menu) {
    case TAssignmentMenu::MatrixPeriods:
      return "MatrixPeriodMenu";
    case TAssignmentMenu::MatrixCell:
      return "MatrixMenu";
    case TAssignmentMenu::TTPeriods:
      return "TTPeriodMenu";
    case TAssignmentMenu::TTCell:
      return "TTMenu";
    case TAssignmentMenu::TTSubjects:
      return "SubjectMenu";
    case TAssignmentMenu::None:
      break;
  }
  return "";
}

// Every column is as wide as the grid kind makes it, and wider where a text needs it: teacher
// names of linked lessons are longer than the four characters the kind allows.
void FitColumnsToTexts(TStringGrid* grid, int displaySize) {
  const TGridLayout layout =
      GridLayoutFor(kAssignmentGridKind, displaySize, grid->logicalDpiY(), false);
  const TGridCells* cells = grid->Cells();
  const QFontMetrics metrics(grid->font());
  for (int c = 0; c < cells->ColCount(); ++c) {
    int width = layout.DefaultColWidth;
    // Columns 0 and 1 start from their own widths when the layout gives them; every other column
    // starts from DefaultColWidth.
    if (c == 0 && layout.Col0Width) width = *layout.Col0Width;
    if (c == 1 && layout.Col1Width) width = *layout.Col1Width;
    // The widest text plus kTextMargin wins over the base width. For example, a base of 40 and a
    // text measuring 52 give 60.
    for (int r = 0; r < cells->RowCount(); ++r)
      width = std::max(width,
                       metrics.size(Qt::TextSingleLine, cells->Cells(c, r)).width() + kTextMargin);
    // Only changed widths are set, so a refresh whose texts did not change leaves the columns as
    // they are.
    if (grid->ColWidth(c) != width) grid->SetColWidth(c, width);
  }
}

// Fixed-size button with NoFocus, so clicking it never takes keyboard focus away from the grids.
QPushButton* AddButton(QWidget* parent, QLayout* layout, const char* name, const QString& caption,
                       int width) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(width, kButtonHeight);
  button->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(button);
  return button;
}

}  // namespace

TAssignmentForm::TAssignmentForm(TSchoolData& data, const TShellContext& context, QWidget* parent)
    : QDialog(parent), FContext(context) {
  setObjectName(QStringLiteral("AssignmentForm"));
  setWindowTitle(QStringLiteral("持ち学級定義"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  setModal(true);
  resize(980, 620);
  setWindowState(Qt::WindowMaximized);
  // The form passes itself as the editor's host, which is how the editor reaches RegisterLinked
  // and AskRowName.
  FEditor = std::make_unique<TAssignmentEditor>(data, context.Dialogs, *this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(CreateTopPanel());
  // Must run after FEditor exists, because AddGrid binds each grid to the editor's cell data for
  // its tab.
  CreateTabs();
  layout->addWidget(FTabs, 1);

  // A size set elsewhere checks the matching button here. A size outside the button range skips
  // the check but still rescales.
  connect(&context.UiScale.DisplaySize(), &TDisplaySize::Changed, this, [this](int size) {
    if (size >= 0 && size < kDisplaySizeCount) FSizeButtons[size]->setChecked(true);
    ApplyDisplayScale();
  });
  // Applies the size current at construction, since the Changed handler only runs on later
  // changes.
  ApplyDisplayScale();
}

// Hidden while the model still exists: hiding lays out the grids, which read the model's cells,
// and the base class would hide only after the members are gone.
TAssignmentForm::~TAssignmentForm() {
  hide();
}

QWidget* TAssignmentForm::CreateTopPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("TopPanel"));
  panel->setFixedHeight(kTopPanelHeight);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(8, 4, kGap, 4);
  layout->setSpacing(kGap);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  FTitleLabel = new QLabel(QStringLiteral("持ち学級定義"), panel);
  FTitleLabel->setObjectName(QStringLiteral("TitleLabel"));
  FHintLabel = new QLabel(panel);
  FHintLabel->setObjectName(QStringLiteral("HintLabel"));
  FHintLabel->setTextFormat(Qt::PlainText);
  FHintLabel->setWordWrap(true);
  FHintLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  texts->addWidget(FTitleLabel);
  texts->addWidget(FHintLabel, 1);
  layout->addLayout(texts, 1);

  auto* buttons = new QWidget(panel);
  buttons->setObjectName(QStringLiteral("ButtonPanel"));
  buttons->setFixedWidth(kButtonPanelWidth);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kGap);
  row->addStretch(1);
  // Exclusive group whose button ids are the display-size indices, so idClicked delivers the size
  // directly.
  auto* sizes = new QButtonGroup(this);
  sizes->setExclusive(true);
  // These three arrays and FSizeButtons are all indexed by the display size s in the loop below.
  const char* names[] = {"UiScaleNormalButton", "UiScaleLargeButton", "UiScaleXLargeButton"};
  const QString captions[] = {QStringLiteral("標準"), QStringLiteral("大"), QStringLiteral("特大")};
  const int widths[] = {48, 36, 48};
  const int current = FContext.UiScale.DisplaySize().DisplaySize();
  for (int s = 0; s < kDisplaySizeCount; ++s) {
    QPushButton* button = AddButton(buttons, row, names[s], captions[s], widths[s]);
    button->setToolTip(QStringLiteral("表示サイズ：") + captions[s]);
    button->setCheckable(true);
    button->setChecked(s == current);
    sizes->addButton(button, s);
    FSizeButtons[s] = button;
  }
  // A click only stores the size in the shared context; this form rescales in its Changed handler
  // rather than here.
  connect(sizes, &QButtonGroup::idClicked, this,
          [this](int s) { FContext.UiScale.DisplaySize().SetDisplaySize(s); });
  QPushButton* close = AddButton(buttons, row, "CloseButton", QStringLiteral("閉じる"), 90);
  // For a QDialog, close ends in reject and so reaches done, where the editor is closed.
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(buttons, 0, Qt::AlignVCenter);
  return panel;
}

TStringGrid* TAssignmentForm::AddGrid(QWidget* page, TAssignmentTab tab, const char* name) {
  auto* grid = new TStringGrid(page);
  grid->setObjectName(QString::fromLatin1(name));
  TAssignmentEditor& editor = *FEditor;
  // The grid reads the editor's model for this tab directly. Each cell's look comes from
  // editor.Look, given the tab, column, row and palette.
  grid->SetCells(&editor.Grid(tab),
                 [&editor, tab](const TGridCells&, int col, int row, const TCellPalette& palette) {
                   return editor.Look(tab, col, row, palette);
                 });
  connect(grid, &TStringGrid::CellPressed, this,
          [this, tab](int col, int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
            // Only Matrix and TeamTeaching presses can yield a menu. A Classless press leaves
            // None, so PopupMenu returns at once.
            TAssignmentMenu menu = TAssignmentMenu::None;
            switch (tab) {
              case TAssignmentTab::Matrix:
                menu = FEditor->MatrixMouseDown(col, row, button, modifiers);
                break;
              case TAssignmentTab::TeamTeaching:
                menu = FEditor->TTMouseDown(col, row, button, modifiers);
                break;
              case TAssignmentTab::Classless:
                FEditor->ClasslessMouseDown(col, row, button);
                break;
            }
            // Syncing comes before the popup, so the menu appears over a grid that already shows
            // the effect of the press.
            SyncFromEditor();
            PopupMenu(menu, QCursor::pos());
          });
  // Stored by tab index, which Grid, ApplyDisplayScale and SyncFromEditor all rely on.
  FGrids[static_cast<int>(tab)] = grid;
  return grid;
}

void TAssignmentForm::CreateTabs() {
  FTabs = new QTabWidget(this);
  FTabs->setObjectName(QStringLiteral("PageControl1"));
  FTabs->setFocusPolicy(Qt::NoFocus);

  auto* matrixPage = new QWidget;
  matrixPage->setObjectName(QStringLiteral("MatrixTab"));
  auto* matrixLayout = new QVBoxLayout(matrixPage);
  TStringGrid* matrix = AddGrid(matrixPage, TAssignmentTab::Matrix, "MatrixGrid");
  matrixLayout->addWidget(matrix);
  // Keys go to the editor first. A menu it returns pops up at the bottom-left corner of the
  // current cell, and the return value tells the grid whether the key was consumed.
  matrix->SetKeyHandler([this, matrix](const TKeyInput& key) {
    TAssignmentMenu menu = TAssignmentMenu::None;
    const bool used = FEditor->MatrixKeyPress(key, menu);
    SyncFromEditor();
    const QRect cell = matrix->CellRect(matrix->Col(), matrix->Row());
    PopupMenu(menu, matrix->mapToGlobal(cell.bottomLeft()));
    return used;
  });

  // A tab with a button above its grid.
  auto buttonPage = [this](const char* pageName, const char* buttonName, const QString& caption,
                           TAssignmentTab tab, const char* gridName) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(pageName));
    auto* pageLayout = new QVBoxLayout(page);
    auto* buttonRow = new QHBoxLayout;
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(buttonName));
    buttonRow->addWidget(button);
    buttonRow->addStretch(1);
    pageLayout->addLayout(buttonRow);
    // The grid takes all the space left under the button row.
    pageLayout->addWidget(AddGrid(page, tab, gridName), 1);
    return std::pair{page, button};
  };
  auto [ttPage, addSubject] =
      buttonPage("TTTab", "AddTTSubjectButton", QStringLiteral("教科を追加"),
                 TAssignmentTab::TeamTeaching, "TTGrid");
  // The subjects menu opens just below the button's lower edge.
  connect(addSubject, &QPushButton::clicked, this, [this, button = addSubject] {
    PopupMenu(TAssignmentMenu::TTSubjects, button->mapToGlobal(QPoint(0, button->height())));
  });
  auto [classlessPage, addRow] =
      buttonPage("ClasslessTab", "AddClasslessRowButton", QStringLiteral("行を追加"),
                 TAssignmentTab::Classless, "ClasslessGrid");
  // The editor adds the row (it may ask for a name through AskRowName), and the grids are then
  // resynced.
  connect(addRow, &QPushButton::clicked, this, [this] {
    FEditor->AddClasslessRow();
    SyncFromEditor();
  });

  // Tabs are added in TAssignmentTab order, so TabChanged can cast a tab index straight to
  // TAssignmentTab.
  FTabs->addTab(matrixPage, AssignmentTabCaption(TAssignmentTab::Matrix));
  FTabs->addTab(ttPage, AssignmentTabCaption(TAssignmentTab::TeamTeaching));
  FTabs->addTab(classlessPage, AssignmentTabCaption(TAssignmentTab::Classless));
  // Connected only after the tabs exist, so the current-tab change caused by adding the first tab
  // does not reach the editor before showEvent opens it.
  connect(FTabs, &QTabWidget::currentChanged, this, &TAssignmentForm::TabChanged);
}

void TAssignmentForm::ApplyDisplayScale() {
  const int size = FContext.UiScale.DisplaySize().DisplaySize();
  ApplyDisplayScaleToForm(this);
  // Bold is applied after the form-wide scaling, starting from the font that scaling left on the
  // title.
  QFont bold = FTitleLabel->font();
  bold.setBold(true);
  FTitleLabel->setFont(bold);
  // Every grid is relaid and refitted at the new size, including grids on tabs that are not shown.
  for (TStringGrid* grid : FGrids) {
    LayoutGrid(grid, kAssignmentGridKind, size);
    FitColumnsToTexts(grid, size);
  }
}

void TAssignmentForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Opening runs on the first show only; later show events leave the editor's state alone.
  if (FOpened) return;
  FOpened = true;
  FEditor->Open();
  SyncFromEditor();
  // Focus goes to the grid of whichever tab the editor reports as active after opening.
  Grid(FEditor->ActiveTab())->setFocus();
}

void TAssignmentForm::TabChanged(int index) {
  // Ignores -1, the index reported when there is no current tab, and anything past the three tabs.
  if (index < 0 || index >= kAssignmentTabCount) return;
  const auto tab = static_cast<TAssignmentTab>(index);
  FEditor->ShowTab(tab);
  const int size = FContext.UiScale.DisplaySize().DisplaySize();
  // Only the newly shown grid is relaid here; SyncFromEditor then refits the columns of all of
  // them.
  LayoutGrid(Grid(tab), kAssignmentGridKind, size);
  SyncFromEditor();
  Grid(tab)->setFocus();
}

void TAssignmentForm::SyncFromEditor() {
  const int size = FContext.UiScale.DisplaySize().DisplaySize();
  for (TStringGrid* grid : FGrids) {
    // Refreshes and refits every grid, not only the visible one, since one edit can change cells
    // on several tabs.
    grid->Refresh();
    FitColumnsToTexts(grid, size);
  }
  // The hint's line break is CR LF; a label breaks at LF alone.
  FHintLabel->setText(FEditor->Hint().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TAssignmentForm::PopupMenu(TAssignmentMenu menu, const QPoint& globalPos) {
  if (menu == TAssignmentMenu::None) return;
  // At most one menu is open at a time. FMenu is a QPointer, so it becomes null once a closed menu
  // has deleted itself.
  if (FMenu) FMenu->close();
  FMenu = new QMenu(this);
  FMenu->setObjectName(QString::fromLatin1(MenuName(menu)));
  // The menu deletes itself when closed, so the form never deletes it explicitly.
  FMenu->setAttribute(Qt::WA_DeleteOnClose);
  for (const TWorkMenuItem& item : FEditor->MenuItems(menu)) {
    if (item.Separator) {
      FMenu->addSeparator();
      continue;
    }
    QAction* action = FMenu->addAction(item.Caption);
    action->setObjectName(item.Id);
    action->setEnabled(item.Enabled);
    // An item is made checkable only when it is checked, so unchecked items show no check box at
    // all.
    action->setCheckable(item.Checked);
    action->setChecked(item.Checked);
    // The id is copied into the lambda because the action's handler runs long after this item list
    // is gone.
    const QString id = item.Id;
    // Each command reaches the editor with the menu kind it came from, followed by a resync.
    connect(action, &QAction::triggered, this, [this, menu, id] {
      FEditor->MenuCommand(menu, id);
      SyncFromEditor();
    });
  }
  // popup does not block; the command runs later, from the triggered handler.
  FMenu->popup(globalPos);
}

bool TAssignmentForm::RegisterLinked(const TLinkedRegisterRequest& request, QStringList& classes,
                                     QStringList& teachers) {
  // The linked-lesson dialog runs at the current display size. Its result and the chosen classes
  // and teachers go back to the editor through the out lists.
  TLinkedRegisterForm dialog(FContext.Dialogs, FContext.UiScale.DisplaySize().DisplaySize(), this);
  return dialog.Execute(request.SubjectName, request.AllClasses, request.AllTeachers,
                        request.PreselectClasses, request.PreselectTeachers, classes, teachers);
}

bool TAssignmentForm::AskRowName(QString& name) {
  QInputDialog box(this);
  box.setObjectName(QStringLiteral("RowNameDialog"));
  box.setWindowTitle(QStringLiteral("行の追加"));
  box.setLabelText(QStringLiteral("行名"));
  box.setOkButtonText(QStringLiteral("OK"));
  box.setCancelButtonText(QStringLiteral("キャンセル"));
  // On cancel, name is left untouched and false is returned.
  if (box.exec() != QDialog::Accepted) return false;
  name = box.textValue();
  return true;
}

void TAssignmentForm::done(int result) {
  // However the screen closes, MochiList is written once more.
  if (!FClosed && FOpened) {
    FClosed = true;
    FEditor->Close();
  }
  QDialog::done(result);
}

std::unique_ptr<QDialog> CreateAssignmentScreen(TSchoolData& data, const TShellContext& context,
                                                QWidget* parent) {
  // Returned as a plain QDialog, so the caller needs nothing beyond this function.
  return std::make_unique<TAssignmentForm>(data, context, parent);
}
