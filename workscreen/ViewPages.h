#pragma once
// The four tabs that only show the timetable: 色分け表示, 教師別一覧, 学級別一覧 and 全体表示.

#include "workscreen/WorkPage.h"

// 教師別一覧: one row per teacher with the teacher's week.
class TTeacherViewPage : public TWorkPage {
 public:
  explicit TTeacherViewPage(TWorkScreen& screen);
  TGridCells StringGridF;
  TWorkTab Tab() const override { return TWorkTab::Teacher; }
  void Refresh() override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;
};

// 学級別一覧: one row per class with its week.
class TClassViewPage : public TWorkPage {
 public:
  explicit TClassViewPage(TWorkScreen& screen);
  TGridCells StringGridH;
  TWorkTab Tab() const override { return TWorkTab::Class; }
  void Refresh() override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;
};

// 全体表示: one row per teacher with a readable text for every lesson.
class TWholeViewPage : public TWorkPage {
 public:
  explicit TWholeViewPage(TWorkScreen& screen);
  TGridCells StringGridG;
  TWorkTab Tab() const override { return TWorkTab::Whole; }
  void Refresh() override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;
};

// 色分け表示: every class as a 7 x 8 block coloured by subject group.
class TColourDisplayPage : public TWorkPage {
 public:
  explicit TColourDisplayPage(TWorkScreen& screen);
  TGridCells StringGridColor{0, 0};
  TWorkTab Tab() const override { return TWorkTab::Colour; }
  void Refresh() override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;
};
