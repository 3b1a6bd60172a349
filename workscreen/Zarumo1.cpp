/*
 * The work screen's dialog: a toolbar of buttons and a status label above seven tabs, drawing on a
 * TWorkScreen that holds the logic. Buttons, keys, tab changes and menu items are forwarded to the
 * screen, and SyncFromScreen then brings the current tab, its grids, the focus and the undo and
 * redo buttons in line with it. The form also serves as the screen's host for lists, dialogs, the
 * clipboard, printing and status text. During an automatic fill it is the run's view and keeps
 * handling events while the solver works. Closing runs through done, which stores the split
 * heights and closes the screen once, and is held back or deferred while a run is busy.
 */
#include "workscreen/Zarumo1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/SubjectDefinitions.h"
#include "core/UserDialogs.h"
#include "shell/DisplaySize.h"
#include "shell/StringGrid.h"
#include "shell/ZrmLst.h"
#include "shell/ZrmUiScale.h"
#include "shell/Zrmcmt.h"
#include "shell/Zrmdlt.h"
#include "workscreen/AutoFillOptionsForm.h"
#include "workscreen/ConsecutivePage.h"
#include "workscreen/ForbiddenPage.h"
#include "workscreen/InputTabs.h"
#include "workscreen/PrintContent.h"
#include "workscreen/PrintLayout.h"
#include "workscreen/SingleLessonPage.h"
#include "workscreen/ViewPages.h"
#include "workscreen/ViewTabs.h"
#include "workscreen/WorkScreen.h"

namespace {

constexpr int kToolbarHeight = 41;
constexpr int kToolButtonHeight = 24;
constexpr int kToolGap = 6;

// Builds the text shown after a menu caption. Letters print as themselves, because Qt's codes for
// Key_A..Key_Z are their ASCII codes, so Ctrl with Key_Y gives "Ctrl+Y". Backspace is spelled out,
// and any other key shows its numeric code. A zero key gives an empty string, and the caption then
// stands alone.
QString ShortcutText(const TWorkMenuItem& item) {
  if (item.ShortcutKey == 0) return QString();
  QString text;
  if (item.ShortcutModifiers & Qt::ControlModifier) text += QStringLiteral("Ctrl+");
  if (item.ShortcutModifiers & Qt::AltModifier) text += QStringLiteral("Alt+");
  if (item.ShortcutModifiers & Qt::ShiftModifier) text += QStringLiteral("Shift+");
  if (item.ShortcutKey >= Qt::Key_A && item.ShortcutKey <= Qt::Key_Z)
    return text + QChar(item.ShortcutKey);
  if (item.ShortcutKey == Qt::Key_Backspace) return text + QStringLiteral("BackSpace");
  return text + QString::number(item.ShortcutKey);
}

// Edits and combo boxes keep their keys: the screen's keys do not apply while they have the focus.
bool IsTextInput(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget);
}

}  // namespace

TForm1::TForm1(TSchoolData& data, const TShellContext& context, QWidget* parent,
               TAutoFillSession* session)
    : QDialog(parent), FContext(context) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Zarumo for Windows - コマ埋め作業"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  setWindowState(Qt::WindowMaximized);
  setModal(true);
  resize(1280, 800);
  // Made before the toolbar and the tabs: CreateTabs gives each tab one of the screen's pages, and
  // the toolbar's resize filter asks the screen whether a run is busy.
  FScreen = std::make_unique<TWorkScreen>(data, context.Settings, context.Dialogs, *this, session);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  CreateToolbar();
  layout->addWidget(FToolbar);
  CreateTabs();
  layout->addWidget(FTabs, 1);
  // Needs the tabs, which now exist.
  ReadSplitHeights();

  TDisplaySize& size = context.UiScale.DisplaySize();
  connect(&size, &TDisplaySize::Changed, this, [this](int displaySize) {
    // FToolButtons runs right to left (Close, 特大, 大, 標準, …), so size s is at index 3 - s: size 0
    // gives index 3 (標準), size 2 gives index 1 (特大).
    if (QAbstractButton* button = FToolButtons.value(3 - displaySize)) button->setChecked(true);
    ApplyDisplayScale();
  });
  ApplyDisplayScaleAllTabs();
  // The flag makes TabChangedByUser ignore this change, so the screen is not told to show the tab
  // it already has.
  FSyncingTabs = true;
  FTabs->setCurrentIndex(static_cast<int>(FScreen->ActiveTab()));
  FSyncingTabs = false;
  SyncFromScreen();
}

// Hidden while the model still exists: hiding lays out the grids, which read the model's cells,
// and the base class would hide only after the members are gone.
TForm1::~TForm1() {
  hide();
}

// --- toolbar -------------------------------------------------------------------------------------

QPushButton* TForm1::AddToolButton(const char* name, const QString& caption, const QString& hint,
                                   int width) {
  auto* button = new QPushButton(caption, FToolbar);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->setFixedSize(width, kToolButtonHeight);
  button->setFocusPolicy(Qt::NoFocus);
  // Prepending leaves the list in right-to-left order, the order in which LayoutToolbar places the
  // buttons from the right edge.
  FToolButtons.prepend(button);
  return button;
}

void TForm1::CreateToolbar() {
  FToolbar = new QWidget(this);
  FToolbar->setObjectName(QStringLiteral("ToolBar"));
  FToolbar->setFixedHeight(kToolbarHeight);
  // The filter lays the toolbar out again on each resize.
  FToolbar->installEventFilter(this);
  FStatusLabel = new QLabel(FToolbar);
  FStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  FStatusLabel->setTextFormat(Qt::PlainText);
  QFont bold = FStatusLabel->font();
  bold.setBold(true);
  FStatusLabel->setFont(bold);

  // Created left to right; laid out from the right edge.
  FStopButton = AddToolButton(
      "StopButton", QStringLiteral("中止"),
      QStringLiteral("計算を中止し、それまでに見つかった最良の時間割を反映"), 60);
  // Shown only while a run is busy, by SetAutoFillBusyLook.
  FStopButton->hide();
  connect(FStopButton, &QPushButton::clicked, this, [this] {
    FScreen->StopAutoFill();
    // One press is enough; the button is enabled again when the next run starts.
    FStopButton->setEnabled(false);
  });
  FUndoButton = AddToolButton("UndoButton", QStringLiteral("元に戻す"),
                              QStringLiteral("直前の操作を取り消す (Alt+BackSpace)"), 70);
  connect(FUndoButton, &QPushButton::clicked, this, [this] {
    FScreen->Undo();
    SyncFromScreen();
  });
  FRedoButton = AddToolButton("RedoButton", QStringLiteral("やり直し"),
                              QStringLiteral("取り消した操作をやり直す (Ctrl+Y)"), 70);
  connect(FRedoButton, &QPushButton::clicked, this, [this] {
    FScreen->Redo();
    SyncFromScreen();
  });
  FDeleteButton =
      AddToolButton("DeleteDataButton", QStringLiteral("データ削除"),
                    QStringLiteral("必修・連コマ・単コマのデータを選択削除"), 88);
  connect(FDeleteButton, &QPushButton::clicked, this, [this] {
    FScreen->DeleteData();
    SyncFromScreen();
  });
  FCopyInfoButton = AddToolButton(
      "CopyInfoButton", QStringLiteral("情報コピー"),
      QStringLiteral("自動コマ埋め完了時と手動編集後の２段構成でクリップボードにコピー"), 110);
  connect(FCopyInfoButton, &QPushButton::clicked, this, [this] {
    FScreen->CopyReport();
    SyncFromScreen();
  });
  FAutoFillButton = AddToolButton("AutoFillButton", QStringLiteral("自動コマ埋め"),
                                  QStringLiteral("連コマ・単コマの自動コマ埋めを実行"), 140);
  connect(FAutoFillButton, &QPushButton::clicked, this, &TForm1::RunAutoFill);
  auto* sizes = new QButtonGroup(this);
  sizes->setExclusive(true);
  const char* names[] = {"UiScaleNormalButton", "UiScaleLargeButton", "UiScaleXLargeButton"};
  const QString captions[] = {QStringLiteral("標準"), QStringLiteral("大"), QStringLiteral("特大")};
  const int widths[] = {48, 36, 48};
  const int current = FContext.UiScale.DisplaySize().DisplaySize();
  for (int s = 0; s < kDisplaySizeCount; ++s) {
    QPushButton* button = AddToolButton(names[s], captions[s],
                                        QStringLiteral("表示サイズ：") + captions[s], widths[s]);
    button->setCheckable(true);
    button->setChecked(s == current);
    // The button's id is the display size it selects.
    sizes->addButton(button, s);
  }
  connect(sizes, &QButtonGroup::idClicked, this,
          [this](int s) { FContext.UiScale.DisplaySize().SetDisplaySize(s); });
  QPushButton* close =
      AddToolButton("CloseButton", QStringLiteral("閉じる"), QStringLiteral("画面を閉じる"), 90);
  // close() runs closeEvent, which asks first while a run is busy.
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

// Hidden buttons are skipped, so the others close up with no gap. The status label takes whatever
// room is left.
void TForm1::LayoutToolbar() {
  int right = FToolbar->width() - kToolGap;
  // (41 - 24) / 2 = 8 pixels from the top.
  const int top = (kToolbarHeight - kToolButtonHeight) / 2;
  for (QPushButton* button : FToolButtons) {
    if (button->isHidden()) continue;
    button->move(right - button->width(), top);
    right -= button->width() + kToolGap;
  }
  // The label starts at x = 6 and ends two gaps before the leftmost button, but it is never
  // narrower than 80. Example: a 1000-pixel toolbar with only "閉じる" (90) shown gives right = 994 -
  // 96 = 898 and a width of 887.
  const int width = std::max(right - kToolGap + 1 - kToolGap, 80);
  FStatusLabel->setGeometry(kToolGap, (kToolbarHeight - FStatusLabel->sizeHint().height()) / 2,
                            width, FStatusLabel->sizeHint().height());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The strip is laid out again, and the status text emptied, only while no run shows its time.
  if (watched == FToolbar && event->type() == QEvent::Resize && !FScreen->AutoFillBusy()) {
    LayoutToolbar();
    FScreen->SetStatus(QString());
  }
  return QDialog::eventFilter(watched, event);
}

// --- tabs ----------------------------------------------------------------------------------------

void TForm1::CreateTabs() {
  FTabs = new QTabWidget(this);
  FTabs->setObjectName(QStringLiteral("PageControl1"));
  FTabs->setFocusPolicy(Qt::NoFocus);
  TWorkScreen& s = *FScreen;
  // The order must match TWorkTab: the tab index is cast to TWorkTab for captions, and the
  // screen's active tab indexes FTabForms.
  FTabForms = {new TForbiddenTab(*this, s.Forbidden()), new TConsecutiveTab(*this, s.Consecutive()),
               new TSingleLessonTab(*this, s.Single()), new TColourTab(*this, s.Colour()),
               new TTeacherViewTab(*this, s.Teacher()), new TClassViewTab(*this, s.Class()),
               new TWholeViewTab(*this, s.Whole())};
  for (int t = 0; t < kWorkTabCount; ++t)
    FTabs->addTab(FTabForms[t], TabCaption(static_cast<TWorkTab>(t)));
  connect(FTabs, &QTabWidget::currentChanged, this, &TForm1::TabChangedByUser);
}

void TForm1::TabChangedByUser(int index) {
  // An index of -1 means no tab is current, and nothing is forwarded.
  if (FSyncingTabs || index < 0) return;
  FScreen->ShowTab(static_cast<TWorkTab>(index));
  SyncFromScreen();
}

TSplitInputTab* TForm1::SplitTab(TWorkTab tab) const {
  return qobject_cast<TSplitInputTab*>(TabForm(tab));
}

// Split1 belongs to the consecutive tab, Split2 to the single-lesson tab and Split3 to the
// forbidden tab. A height that was never stored leaves the tab's own height.
void TForm1::ReadSplitHeights() {
  const TWorkScreenSettings& p = FScreen->Preferences();
  if (p.Split1) SplitTab(TWorkTab::Consecutive)->SetUpperHeight(*p.Split1);
  if (p.Split2) SplitTab(TWorkTab::Single)->SetUpperHeight(*p.Split2);
  if (p.Split3) SplitTab(TWorkTab::Forbidden)->SetUpperHeight(*p.Split3);
}

void TForm1::StoreSplitHeights() {
  TWorkScreenSettings& p = FScreen->Preferences();
  // All three are set at each close, so Write stores them from then on.
  p.Split1 = SplitTab(TWorkTab::Consecutive)->UpperHeight();
  p.Split2 = SplitTab(TWorkTab::Single)->UpperHeight();
  p.Split3 = SplitTab(TWorkTab::Forbidden)->UpperHeight();
}

void TForm1::SyncFromScreen() {
  const int active = static_cast<int>(FScreen->ActiveTab());
  if (FTabs->currentIndex() != active) {
    FSyncingTabs = true;
    FTabs->setCurrentIndex(active);
    FSyncingTabs = false;
    // Only the newly shown tab is rescaled here; the constructor scaled all of them.
    ApplyDisplayScaleActiveTab();
  }
  TWorkTabForm* form = FTabForms[active];
  form->Refresh();
  FUndoButton->setEnabled(FScreen->History().CanUndo());
  FRedoButton->setEnabled(FScreen->History().CanRedo());
  // The main grid takes the focus unless an edit or a combo box has it, so typing there is not cut
  // off.
  if (TStringGrid* grid = form->MainGrid(); grid && !IsTextInput(QApplication::focusWidget()))
    grid->setFocus();
}

// The status text's size follows the display size.
void TForm1::ApplyStatusFont() {
  // Bold text sized like the grids' font, then the toolbar is laid out again for its new height.
  QFont status = ZrmUiFont(GridFontPoints(FContext.UiScale.DisplaySize().DisplaySize()));
  status.setBold(true);
  FStatusLabel->setFont(status);
  LayoutToolbar();
}

void TForm1::ApplyDisplayScaleAllTabs() {
  ApplyStatusFont();
  const int size = FContext.UiScale.DisplaySize().DisplaySize();
  for (TWorkTabForm* form : FTabForms) form->ApplyDisplayScale(size);
}

void TForm1::ApplyDisplayScaleActiveTab() {
  ApplyStatusFont();
  FTabForms[static_cast<int>(FScreen->ActiveTab())]->ApplyDisplayScale(
      FContext.UiScale.DisplaySize().DisplaySize());
}

void TForm1::ReloadTanRenFromMochi() {
  FScreen->ReloadTanRenFromMochi();
  SyncFromScreen();
}

// --- input ---------------------------------------------------------------------------------------

bool TForm1::GridKey(const TKeyInput& key) {
  const bool used = FScreen->KeyPress(key);
  // Skipped once the key has hidden the form, for example when it closed the screen.
  if (isVisible()) SyncFromScreen();
  return used;
}

void TForm1::GridCellMoved(TWorkPage& page, const TGridCells& cells) {
  // The page is told first; then only that page's tab repaints, with no full sync.
  page.CurrentCellChanged(cells);
  TabForm(page.Tab())->Refresh();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // The screen's keys reach it also when no grid has the focus; a dialog's own Escape and Enter
  // handling would close the screen or press a button.
  if (!IsTextInput(QApplication::focusWidget()))
    GridKey(TKeyInput{event->key(), event->modifiers(), event->text()});
  event->accept();
}

void TForm1::PopupCommandMenu(const QPoint& globalPos) {
  // Any open menu is closed first. The new one is built from the screen's current items, so their
  // enabled states are fresh, and it deletes itself when closed.
  if (FMenu) FMenu->close();
  FMenu = new QMenu(this);
  FMenu->setObjectName(QStringLiteral("CommandMenu"));
  FMenu->setAttribute(Qt::WA_DeleteOnClose);
  for (const TWorkMenuItem& item : FScreen->CommandMenu()) {
    if (item.Separator) {
      FMenu->addSeparator();
      continue;
    }
    const QString shortcut = ShortcutText(item);
    QAction* action =
        FMenu->addAction(shortcut.isEmpty() ? item.Caption : item.Caption + u'\t' + shortcut);
    action->setObjectName(item.Id);
    action->setEnabled(item.Enabled);
    // The id is copied, so the action's lambda does not refer to the menu item itself.
    const QString id = item.Id;
    connect(action, &QAction::triggered, this, [this, id] {
      FScreen->MenuCommand(id);
      SyncFromScreen();
    });
  }
  FMenu->popup(globalPos);
}

// --- IWorkScreenHost -----------------------------------------------------------------------------

void TForm1::Beep() {
  QApplication::beep();
}

void TForm1::ShowListWindow(const TListWindowContent& content) {
  TListForm list(content, GreyFlagsOf(FScreen->Model().School()), FContext.UiScale.DisplaySize(),
                 this);
  list.exec();
}

void TForm1::OpenCommandMenu() {
  // The menu opens 8 pixels in from the tab widget's left edge and 24 above its bottom.
  PopupCommandMenu(FTabs->mapToGlobal(QPoint(8, FTabs->height() - 24)));
}

void TForm1::CloseScreen() {
  close();
}

bool TForm1::RunDataDeletion(TWorkScreen& screen) {
  QStringList definitions;
  ReadSubjectDefinitions(definitions, FContext.ProgramPath);
  Tdeleteform deletion(screen.Model(), screen.Dialogs(), definitions, this);
  deletion.exec();
  // Reports whether the dialog deleted anything.
  return deletion.DataDeleted();
}

void TForm1::FocusControl(const QString& name) {
  // Looks the widget up by object name; when no child has that name, nothing happens.
  if (auto* widget = findChild<QWidget*>(name)) widget->setFocus();
}

void TForm1::SetClipboardText(const QString& text) {
  QApplication::clipboard()->setText(text);
}

void TForm1::ShowStatus(const QString& text) {
  FStatusLabel->setText(text);
}

// "いいえ" stops the handout as the close box does: a user who answers no expects nothing copied.
std::optional<THandoutChoice> TForm1::AskHandoutComment(const THandoutChoice& stored) {
  TCommentValues values{stored.Comment, stored.SideBySide};
  if (AskComment(this, values) != TMsgResult::Ok) return std::nullopt;
  // The dialog's count becomes the handout's side-by-side number.
  return THandoutChoice{values.Comment, values.Count};
}

// The standard print dialog on A4 in the layout's orientation; its "Print to File" makes a PDF.
void TForm1::PrintTimetables(const TTimetablePrint& content) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(content.Kind == TPrintKind::Classes ? QPageLayout::Portrait
                                                                 : QPageLayout::Landscape);
  printer.setDocName(content.Heading);
  printer.setCreator(QStringLiteral("Zarumo"));
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  if (dialog.exec() != QDialog::Accepted) return;
  // A failure after the dialog was accepted gets a warning box.
  if (!::PrintTimetables(content, printer))
    FContext.Dialogs.MessageBox(QStringLiteral("Zarumo"), QStringLiteral("印刷できませんでした。"),
                                TMsgIcon::Warning, TMsgButtons::Ok);
}

// --- 自動コマ埋め --------------------------------------------------------------------------

// The form as the run's view: the status text in the toolbar, the buttons, the grids, and the
// events handled between the solver's wait steps.
class TFormAutoFillView : public IAutoFillView {
 public:
  explicit TFormAutoFillView(TForm1& form) : FForm(form) {}

  void ShowStatus(const TAutoFillStatusText& status) override {
    // Once the solver has answered there is nothing left to stop.
    if (!status.Busy() && FForm.FStopButton->isVisible()) {
      FForm.FStopButton->hide();
      FForm.LayoutToolbar();
    }
    FForm.ShowAutoFillStatus(status.Text(), status.Hint(), status.Dimmed());
  }
  void SetAutoFillCommandsEnabled(bool enabled) override {
    // "自動コマ埋め" and "情報コピー" are switched together.
    FForm.FAutoFillButton->setEnabled(enabled);
    FForm.FCopyInfoButton->setEnabled(enabled);
  }
  void GridsReloaded() override {
    // The screen reloads its grids first, and only then does the active tab repaint from them.
    FForm.FScreen->AutoFillGridsReloaded();
    FForm.TabForm(FForm.FScreen->ActiveTab())->Refresh();
  }
  void Beep() override { QApplication::beep(); }
  void QueueOrToolsPostComplete(const TAutoFillPostRun& run) override {
    // Starts the post-run chain at step 0.
    FForm.QueuePostRunStep(0, run);
  }
  // Input reaches the screen, which ignores every change while the run is busy; painting, the
  // tab's scrolling, "中止" and closing go on.
  void Waiting() override { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

 private:
  TForm1& FForm;
};

void TForm1::RunAutoFill() {
  // Waiting handles events during a run, so the button can be pressed again; a second run never
  // starts.
  if (FScreen->AutoFillBusy()) return;
  TSchoolData& school = FScreen->Model().School();
  {
    // Scoped, so the options form is gone before the run starts. Cancelling it returns with
    // nothing changed.
    TAutoFillOptionsForm options(school, this);
    if (!options.Execute(school)) return;
  }
  SetAutoFillBusyLook(true);
  TFormAutoFillView view(*this);
  try {
    FScreen->AutoFill(view);
  } catch (...) {
    SetAutoFillBusyLook(false);
    SyncFromScreen();
    throw;
  }
  SetAutoFillBusyLook(false);
  SyncFromScreen();
  // A close the user confirmed during the run happens now that the run is back.
  if (FCloseWhenIdle) close();
}

void TForm1::SetAutoFillBusyLook(bool busy) {
  FStopButton->setVisible(busy);
  FStopButton->setEnabled(busy);
  // The timetable stays as the run found it: no tab change, no deletion, no undo meanwhile.
  FTabs->tabBar()->setEnabled(!busy);
  FDeleteButton->setEnabled(!busy);
  // Undo and redo follow the history again once the run is over.
  FUndoButton->setEnabled(!busy && FScreen->History().CanUndo());
  FRedoButton->setEnabled(!busy && FScreen->History().CanRedo());
  // An open command menu is closed, so none of its commands can run meanwhile.
  if (FMenu) FMenu->close();
  LayoutToolbar();
}

void TForm1::ShowAutoFillStatus(const QString& text, const QString& hint, bool dimmed) {
  FStatusLabel->setText(text);
  FStatusLabel->setToolTip(hint);
  QPalette palette = FStatusLabel->palette();
  palette.setColor(QPalette::WindowText,
                   dimmed ? QColor(Qt::gray) : this->palette().color(QPalette::WindowText));
  FStatusLabel->setPalette(palette);
  // The window shows the text before the command goes on.
  FStatusLabel->repaint();
}

// Each step queues the next, so the screen stays responsive between them; a step whose form is
// gone is never run (the timer's context is the form).
void TForm1::QueuePostRunStep(int step, const TAutoFillPostRun& run) {
  QTimer::singleShot(0, this, [this, step, run] {
    FScreen->PostRunStep(step, run);
    QList<TWorkTab> repainted;
    // Step 0 repaints the consecutive and single-lesson tabs, step 2 the class tab and step 3 the
    // whole view; other steps repaint nothing. The chain ends before TWorkScreen::kPostRunSteps.
    if (step == 0) repainted = {TWorkTab::Consecutive, TWorkTab::Single};
    if (step == 2) repainted = {TWorkTab::Class};
    if (step == 3) repainted = {TWorkTab::Whole};
    for (TWorkTab tab : repainted) TabForm(tab)->Refresh();
    if (step + 1 < TWorkScreen::kPostRunSteps) QueuePostRunStep(step + 1, run);
  });
}

// Closing while a run is busy asks first; on "はい" the run ends without merging and the form
// closes as soon as it is back.
bool TForm1::CloseAllowedDuringRun() {
  if (!FScreen->AutoFillBusy()) return true;
  // A close already confirmed is still waiting, so a second close neither asks again nor goes
  // through.
  if (FCloseWhenIdle) return false;
  if (FContext.Dialogs.MessageBox(
          QStringLiteral("Zarumo"),
          QStringLiteral("自動コマ埋めを実行中です。\r\n計算を中止して画面を閉じますか？"
                         "（計算結果は反映されません）"),
          TMsgIcon::Question, TMsgButtons::YesNo) == TMsgResult::Yes) {
    FCloseWhenIdle = true;
    // The run is told to end without merging. The form closes later, when RunAutoFill sees
    // FCloseWhenIdle.
    FScreen->DiscardAutoFill();
  }
  // False even after "はい", because the close has to wait for the run to return.
  return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the dialog open.
  if (!CloseAllowedDuringRun()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TForm1::done(int result) {
  if (!CloseAllowedDuringRun()) return;
  // Closing is always allowed; whichever way it comes, the preferences and the grids are stored
  // once.
  if (!FClosed) {
    // Set before storing, so a second done skips the storing and closing.
    FClosed = true;
    StoreSplitHeights();
    FScreen->Close();
  }
  QDialog::done(result);
}

std::unique_ptr<QDialog> CreateWorkScreen(TSchoolData& data, const TShellContext& context,
                                          QWidget* parent, TAutoFillSession* session) {
  // The caller gets the form only as a QDialog.
  return std::make_unique<TForm1>(data, context, parent, session);
}
