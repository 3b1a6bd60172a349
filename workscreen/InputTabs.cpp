#include "workscreen/InputTabs.h"

#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/StringGrid.h"
#include "workscreen/ConsecutivePage.h"
#include "workscreen/ForbiddenPage.h"
#include "workscreen/SingleLessonPage.h"
#include "workscreen/WorkScreen.h"
#include "workscreen/Zarumo1.h"

namespace {

// The upper grid's height when none is stored.
constexpr int kDefaultUpperHeight = 360;
constexpr int kMinUpperHeight = 40;

}  // namespace

void TSplitInputTab::Build(const char* splitterName, TStringGrid* upper, TStringGrid* lower) {
  FUpper = upper;
  FLower = lower;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FSplitter = MakeSplitter(splitterName, upper, lower);
  layout->addWidget(FSplitter, 1);
  layout->addWidget(MakeStatusStrip());
  SetUpperHeight(kDefaultUpperHeight);
}

int TSplitInputTab::UpperHeight() const {
  return FPendingHeight > 0 ? FPendingHeight : FSplitter->sizes().value(0);
}

void TSplitInputTab::SetUpperHeight(int height) {
  // A height too small to show a row (a value stored from a tab that was never laid out) gives
  // way to the default.
  if (height < kMinUpperHeight) height = kDefaultUpperHeight;
  if (!isVisible()) {
    FPendingHeight = height;
    return;
  }
  const int total = std::max(FSplitter->height(), height + 100);
  FSplitter->setSizes({height, std::max(total - height, 40)});
}

void TSplitInputTab::showEvent(QShowEvent* event) {
  TWorkTabForm::showEvent(event);
  if (FPendingHeight <= 0) return;
  const int height = FPendingHeight;
  FPendingHeight = 0;
  SetUpperHeight(height);
}

TForbiddenTab::TForbiddenTab(TForm1& form, TForbiddenPage& page) : TSplitInputTab(form, page) {
  // The upper grid is added first: it is the tab's main grid.
  TStringGrid* upper = AddGrid("StringGridK", &form.Screen().Model().StringGridK, 0);
  Build("SplitterK", upper, AddGrid("StringGridK2", &page.StringGridK2, 0));
}

TConsecutiveTab::TConsecutiveTab(TForm1& form, TConsecutivePage& page)
    : TSplitInputTab(form, page) {
  TStringGrid* upper = AddGrid("StringGridR1", &form.Screen().Model().StringGridR1, 0);
  Build("SplitterR", upper, AddGrid("StringGridR2", &page.StringGridR2, 0));
}

TSingleLessonTab::TSingleLessonTab(TForm1& form, TSingleLessonPage& page)
    : TSplitInputTab(form, page) {
  TStringGrid* upper = AddGrid("StringGridT1", &page.StringGridT1, 0);
  Build("SplitterT", upper, AddGrid("StringGridT2", &page.StringGridT2, 0));
  // The two class-stepping buttons sit on the upper grid, right of the class label.
  auto makeButton = [&](const char* name, Qt::ArrowType arrow, int key) {
    auto* button = new QToolButton(upper);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, key] {
      FForm.GridKey(TKeyInput{key, Qt::ShiftModifier, QString()});
    });
    return button;
  };
  FPrevClass = makeButton("PrevClassButton", Qt::LeftArrow, Qt::Key_Left);
  FNextClass = makeButton("NextClassButton", Qt::RightArrow, Qt::Key_Right);
  PlaceClassButtons();
}

void TSingleLessonTab::ApplyDisplayScale(int displaySize) {
  TSplitInputTab::ApplyDisplayScale(displaySize);
  PlaceClassButtons();
}

void TSingleLessonTab::PlaceClassButtons() {
  TStringGrid* grid = UpperGrid();
  const int size = std::max(grid->RowHeight() - 4, 12);
  // Right edge 2 pixels right of the end of column 0.
  const int right = grid->frameWidth() + grid->ColWidth(0) + 2;
  FNextClass->setGeometry(right - size, grid->frameWidth() + 1, size, size);
  FPrevClass->setGeometry(right - 2 * size - 1, grid->frameWidth() + 1, size, size);
  FPrevClass->raise();
  FNextClass->raise();
}
