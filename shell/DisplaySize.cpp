/*
 * Turns a display size of 0, 1 or 2 into a scale factor, grid font points and pixel row and column
 * measures, and keeps the chosen size in the settings. GridLayoutFor takes the row of the measure
 * table for one grid kind and runs it through RowHeight and ColWidth at that kind's font points.
 * TDisplaySize holds the current size and signals every change.
 */
#include "shell/DisplaySize.h"

#include <cmath>

#include "core/ZrmSettings.h"

namespace {

const QString kUiScaleKey = QStringLiteral("UiScale");

// trunc of a measure that is whole in exact arithmetic must not drop a pixel to rounding
// (13 pt at 96 dpi is 17.333..., times 1.5 is 25.999... in binary floating point).
int TruncPixels(double value) {
  return static_cast<int>(std::trunc(value + 1e-9));
}

bool IsDisplaySize(int n) {
  return n >= 0 && n < kDisplaySizeCount;
}

// Measures of one grid kind in units of the font: (chars, extra) pairs of the layout table.
struct TKindMeasures {
  double RowExtra;
  double DefaultChars, DefaultExtra;
  std::optional<std::pair<double, double>> Col0, Col1;
};

// One row per grid kind 0..6, indexed by the kind GridLayoutFor gets; an empty column pair leaves
// that width unset.
const TKindMeasures kKinds[kGridKindCount] = {
    {2, 2.2, -1, std::pair{6.0, 2.0}, std::nullopt},
    {2, 5, 2, std::pair{6.0, 2.0}, std::pair{1.5, -2.0}},
    {2, 3, 2, std::nullopt, std::pair{1.0, 2.0}},
    {2, 2.2, -1, std::nullopt, std::nullopt},
    {2, 3, 2, std::pair{8.0, 2.0}, std::pair{2.0, 2.0}},
    {9, 2, 4, std::nullopt, std::nullopt},
    {2, 4, 2, std::pair{6.0, 2.0}, std::pair{4.0, 2.0}},
};

}  // namespace

double DisplayScaleFactor(int displaySize) {
  switch (displaySize) {
    case 1:
      return 1.2;
    case 2:
      return 1.4;
    default:
      return 1.0;
  }
}

int ScaledPixels(int pixels, int displaySize) {
  return TruncPixels(pixels * DisplayScaleFactor(displaySize));
}

int GridFontPoints(int displaySize) {
  // Size 1 gives 1.2 * 9 + 0.5 = 11.3, truncated to 11; size 2 gives 13.1, so 13; size 0 stays 9.
  const int points = static_cast<int>(std::trunc(DisplayScaleFactor(displaySize) * 9 + 0.5));
  return displaySize != 0 && points < 11 ? 11 : points;
}

int RowHeight(double points, double dpi, double extra) {
  // For example, 9 pt at 96 dpi is 12 pixels, so with extra 2 the row is 12 + 2 + 6 = 20.
  return TruncPixels(points * dpi / 72 + extra + 6);
}

int ColWidth(double points, double dpi, double chars, double extra) {
  return TruncPixels(points * dpi / 72 * chars + extra + 4);
}

TGridLayout GridLayoutFor(int kind, int displaySize, double dpi, bool listGrid) {
  TGridLayout layout;
  layout.FontPoints = listGrid ? 9 : GridFontPoints(displaySize);
  // An unknown kind gets only its font points; the measures stay 0 and the optional widths unset.
  if (kind < 0 || kind >= kGridKindCount) return layout;
  const TKindMeasures& m = kKinds[kind];
  const double pt = layout.FontPoints;
  layout.DefaultRowHeight = RowHeight(pt, dpi, m.RowExtra);
  layout.DefaultColWidth = ColWidth(pt, dpi, m.DefaultChars, m.DefaultExtra);
  if (m.Col0) layout.Col0Width = ColWidth(pt, dpi, m.Col0->first, m.Col0->second);
  if (m.Col1) layout.Col1Width = ColWidth(pt, dpi, m.Col1->first, m.Col1->second);
  // At 9 pt and 96 dpi kind 5 has rows of 27 and columns of 32, so the grid is 233 x 198.
  if (kind == 5)
    layout.GridSize =
        QSize((layout.DefaultColWidth + 1) * 7 + 2, (layout.DefaultRowHeight + 1) * 7 + 2);
  return layout;
}

TDisplaySize::TDisplaySize(TZrmSettings& settings, QObject* parent)
    : QObject(parent), FSettings(settings) {}

int TDisplaySize::ReadDisplaySize() {
  const int stored = FSettings.ReadTopInt(kUiScaleKey, 0);
  // A stored value out of range becomes 0 in memory only; the settings are not rewritten.
  FDisplaySize = IsDisplaySize(stored) ? stored : 0;
  return FDisplaySize;
}

void TDisplaySize::SetDisplaySize(int displaySize) {
  if (!IsDisplaySize(displaySize)) return;
  FDisplaySize = displaySize;
  // The size is written and synced before Changed is emitted, so a listener reading the settings
  // sees the new size.
  FSettings.WriteTopInt(kUiScaleKey, displaySize);
  FSettings.Sync();
  Q_EMIT Changed(displaySize);
}
