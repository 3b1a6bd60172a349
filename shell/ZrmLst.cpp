#include "shell/ZrmLst.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "shell/DisplaySize.h"
#include "shell/StringGrid.h"
#include "shell/ZrmUiScale.h"

namespace {

// The window at the normal display size and 96 dots per inch: the grid fills its width.
constexpr int kClientWidth = 233;
constexpr int kGridTop = 22;
constexpr int kButtonGap = 4;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 24;

}  // namespace

TListForm::TListForm(const TListWindowContent& content, const TListGreyFlags& flags,
                     TDisplaySize& displaySize, QWidget* parent)
    : TFixedDialog(content.Caption, {kClientWidth, 252}, TFrame::ToolWindow, parent),
      FModel(content, flags) {
  setObjectName(QStringLiteral("ListForm"));
  FLabel = new QLabel(FModel.Label(), this);
  FLabel->setObjectName(QStringLiteral("Label1"));
  FLabel->setTextFormat(Qt::PlainText);

  FGrid = new TStringGrid(this);
  FGrid->setObjectName(QStringLiteral("ListGrid"));
  FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FGrid->setFocusPolicy(Qt::NoFocus);
  FGrid->SetCells(&FModel.Cells(),
                  [this](const TGridCells&, int col, int row, const TCellPalette& palette) {
                    return FModel.Look(col, row, palette);
                  });

  FCloseButton = new QPushButton(QStringLiteral("閉じる(&C)"), this);
  FCloseButton->setObjectName(QStringLiteral("CloseButton"));
  FCloseButton->setDefault(true);
  connect(FCloseButton, &QPushButton::clicked, this, &QDialog::reject);

  ApplyDisplayScale(displaySize.DisplaySize());
  connect(&displaySize, &TDisplaySize::Changed, this, &TListForm::ApplyDisplayScale);
}

void TListForm::ApplyDisplayScale(int displaySize) {
  ApplyDisplayScaleToForm(this);
  LayoutGrid(FGrid, 5, displaySize);
  // Kind 5 sizes the grid to its 7 x 7 cells; at more dots per inch than 96 it grows, and the
  // window with it, so that no cell is cut off.
  const int width = std::max(kClientWidth, FGrid->width());
  FLabel->setGeometry(6, 3, width - 12, kGridTop - 4);
  FGrid->move((width - FGrid->width()) / 2, kGridTop);
  const int buttonTop = kGridTop + FGrid->height() + kButtonGap;
  FCloseButton->setGeometry((width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
  setFixedSize(width, buttonTop + kButtonHeight + kButtonGap);
}

// Hidden while the model still exists: hiding lays out the grid, which reads the model's cells.
TListForm::~TListForm() {
  hide();
}
