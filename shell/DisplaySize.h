#pragma once
// The display size: one setting for the whole program (0 normal, 1 large, 2 extra large) that fixes
// grid fonts, row heights and column widths so the timetable stays readable on large monitors.
// The arithmetic is here, widget-free; ZrmUiScale applies it to forms and grids.

#include <QObject>
#include <QSize>
#include <optional>

class TZrmSettings;

inline constexpr int kDisplaySizeCount = 3;

// 1.0, 1.2, 1.4 for display sizes 0, 1, 2.
double DisplayScaleFactor(int displaySize);
// pixels times the scale factor, truncated.
int ScaledPixels(int pixels, int displaySize);
// Points of the grid font: trunc(factor * 9 + 0.5), at least 11 above the normal size.
int GridFontPoints(int displaySize);

// Pixel measures of a font of the given points on a screen of dpi pixels per inch.
int RowHeight(double points, double dpi, double extra);
int ColWidth(double points, double dpi, double chars, double extra);

// Sizes of a grid after LayoutGrid. Kinds 0..4 are the work screen's grids, 5 the class-week
// window's, 6 the assignment editor's.
struct TGridLayout {
  int FontPoints = 9;
  int DefaultRowHeight = 0;
  int DefaultColWidth = 0;
  std::optional<int> Col0Width;
  std::optional<int> Col1Width;
  std::optional<QSize> GridSize;  // kind 5 only: the grid is sized to its 7 x 7 cells
};
inline constexpr int kGridKindCount = 7;
// listGrid: the class-week grid "ListGrid", which keeps the 9 pt font at every display size.
TGridLayout GridLayoutFor(int kind, int displaySize, double dpi, bool listGrid);

// The process-wide display size, persisted as the top-level settings value "UiScale". Screens
// connect to Changed and re-apply it at once.
class TDisplaySize : public QObject {
  Q_OBJECT
 public:
  explicit TDisplaySize(TZrmSettings& settings, QObject* parent = nullptr);

  // Reads "UiScale"; anything but 0, 1 or 2 counts as 0.
  int ReadDisplaySize();
  int DisplaySize() const { return FDisplaySize; }
  // Stores the size in memory and in the settings, then tells every open screen. Sizes outside
  // 0..2 are ignored.
  void SetDisplaySize(int displaySize);

 Q_SIGNALS:
  void Changed(int displaySize);

 private:
  TZrmSettings& FSettings;
  int FDisplaySize = 0;
};
