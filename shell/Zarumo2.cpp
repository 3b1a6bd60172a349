/*
 * Builds the start window and routes its buttons. The constructor creates the dialogs, whose
 * file-name callback rewrites the file label, and the commands over the form's own data. It then
 * places fixed-position pictures, labels and buttons on a fixed-size client, scales the form to
 * the display size and rescales on each change. New, Open, Save and closing go to TStartCommands.
 * The three working buttons run the StartNavigation checks before opening TForm3 or a screen from
 * the injected creators.
 */
#include "shell/Zarumo2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "shell/StartNavigation.h"
#include "shell/Zarumo3.h"
#include "shell/ZrmUiScale.h"

namespace {

QLabel* AddPicture(QWidget* parent, const char* name, const QString& resource,
                   const QRect& geometry) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(QString::fromLatin1(name));
  picture->setPixmap(QPixmap(resource));
  picture->setScaledContents(true);
  picture->setGeometry(geometry);
  return picture;
}

}  // namespace

// Kept outside any namespace, as Q_INIT_RESOURCE requires; it registers the compiled resources
// that the ":/ZRM_MAIN_..." pictures load from.
static void InitZarumoResources() {
  Q_INIT_RESOURCE(zarumo);
}

// FDialogs and FCommands take FData and FDialogs, which are declared earlier in the class and so
// are built first; reordering the members would hand them objects not yet built.
TMainForm::TMainForm(const TShellContext& context, QWidget* parent)
    : QMainWindow(parent),
      FContext(context),
      FDialogs(context.Dialogs, [this](const QString& fileName) { ShowFileName(fileName); }),
      FCommands(FData, context.Settings, FDialogs, context.Files, context.ProgramPath) {
  // Must run before CreateControls, whose pictures read from these resources.
  InitZarumoResources();
  setWindowTitle(QStringLiteral("Zarumo for Windows"));
  CreateControls();

  // The display size is read before the first scaling, so that scaling uses the size just read.
  TDisplaySize& displaySize = FContext.UiScale.DisplaySize();
  displaySize.ReadDisplaySize();
  ApplyDisplayScaleToForm(this);
  AddDisplaySizeMenu(menuBar(), FContext.UiScale);
  // The file label is sized again because scaling can change the space its text needs.
  connect(&displaySize, &TDisplaySize::Changed, this, [this] {
    ApplyDisplayScaleToForm(this);
    FFileLabel->adjustSize();
  });

  // Runs after CreateControls, since the dialogs' file-name callback writes into FFileLabel, which
  // is null until then.
  FCommands.Create();
  // Fixes the window to its layout's size hint, so the user cannot resize it and the fixed client
  // plus the menu bar set its size.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TMainForm::~TMainForm() = default;

// Parents every button to FClient, so CreateControls must create the client first.
QPushButton* TMainForm::AddButton(const char* name, const QString& caption, const QRect& geometry) {
  auto* button = new QPushButton(caption, FClient);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  return button;
}

void TMainForm::CreateControls() {
  FClient = new QWidget(this);
  FClient->setObjectName(QStringLiteral("Client"));
  FClient->setFixedSize(408, 489);
  setCentralWidget(FClient);

  // The background is larger than the client and offset left and up, so the client clips its
  // edges.
  AddPicture(FClient, "BackgroundImage", QStringLiteral(":/ZRM_MAIN_BG"), {-34, -3, 476, 499});
  AddPicture(FClient, "LogoImage", QStringLiteral(":/ZRM_MAIN_LOGO"), {16, 24, 305, 99});

  FFileLabel = new QLabel(QStringLiteral("新規ファイル"), FClient);
  FFileLabel->setObjectName(QStringLiteral("FileLabel"));
  // Paints an opaque background so the file name is drawn over a plain fill rather than straight
  // over the picture.
  FFileLabel->setAutoFillBackground(true);
  FFileLabel->move(35, 136);

  // The & in each caption makes the following letter an Alt accelerator.
  connect(AddButton("NewButton", QStringLiteral("新規(&N)"), {32, 168, 104, 33}),
          &QPushButton::clicked, this, [this] { FCommands.New(); });
  connect(AddButton("OpenButton", QStringLiteral("読込(&O)"), {142, 168, 107, 33}),
          &QPushButton::clicked, this, [this] { FCommands.Open(); });
  connect(AddButton("SaveButton", QStringLiteral("保存(&S)"), {255, 168, 109, 33}),
          &QPushButton::clicked, this, [this] { FCommands.Save(); });
  connect(AddButton("MasterButton", QStringLiteral("教師名・教科名の設定(&K)"), {72, 216, 265, 41}),
          &QPushButton::clicked, this, &TMainForm::MasterDataClick);
  connect(AddButton("MochiButton", QStringLiteral("持ち学級定義(&M)"), {72, 272, 265, 41}),
          &QPushButton::clicked, this, &TMainForm::AssignmentsClick);
  connect(AddButton("WorkButton", QStringLiteral("コマ埋め作業(&E)"), {72, 329, 265, 41}),
          &QPushButton::clicked, this, &TMainForm::WorkClick);
  connect(AddButton("ExitButton", QStringLiteral("終了(&X)"), {271, 418, 121, 33}),
          &QPushButton::clicked, this, &QWidget::close);

  // Commas in the version text become dots, so a text such as "1,2,0" shows as "Ver. 1.2.0".
  auto* version = new QLabel(
      QStringLiteral("Ver. ") + QStringLiteral(ZARUMO_VERSION_TEXT).replace(u',', u'.'), FClient);
  version->setObjectName(QStringLiteral("VersionLabel"));
  version->move(8, 440);

  QPushButton* deletion =
      AddButton("DataDeleteButton", QStringLiteral("データの選択削除"), {279, 463, 121, 25});
  deletion->setFlat(true);
  deletion->hide();

  // Runs after every text is set, so each label is sized to its final content.
  for (QLabel* label : FClient->findChildren<QLabel*>()) label->adjustSize();
  FClient->findChild<QLabel*>(QStringLiteral("BackgroundImage"))->lower();
}

void TMainForm::ShowFileName(const QString& fileName) {
  FFileLabel->setText(fileName);
  FFileLabel->adjustSize();
}

// Only the first show centres the window; later shows keep it where it was.
void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FCentred) return;
  FCentred = true;
  CentreOnScreen(this);
}

void TMainForm::StartUp(const QString& commandLineFile) {
  FCommands.StartUp(commandLineFile);
}

// TStartCommands decides; false ignores the event and the window stays open.
void TMainForm::closeEvent(QCloseEvent* event) {
  if (FCommands.Close())
    event->accept();
  else
    event->ignore();
}

void TMainForm::MasterDataClick() {
  // Modal and on the stack, editing FData in place; it is destroyed when exec returns.
  TForm3 form(FData, FContext, this);
  form.exec();
}

void TMainForm::AssignmentsClick() {
  // A failed check opens nothing; otherwise the reload runs after the editor closes, and it also
  // runs when no creator is set.
  if (!PrepareAssignments(FData, FContext.Dialogs)) return;
  if (FScreens.CreateAssignments) {
    std::unique_ptr<QDialog> screen = FScreens.CreateAssignments(this);
    if (screen) screen->exec();
  }
  if (FScreens.ReloadTanRenFromMochi) FScreens.ReloadTanRenFromMochi();
}

void TMainForm::WorkClick() {
  if (!PrepareWork(FData, FContext.Dialogs)) return;
  if (!FScreens.CreateWork) return;
  // The wait cursor covers only building the screen and is restored before the modal loop starts.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::unique_ptr<QDialog> screen = FScreens.CreateWork(this);
  QApplication::restoreOverrideCursor();
  if (screen) screen->exec();
}
