/*
 * Builds the 7 x 7 cell grid of the class-week window from the given content, with day names
 * across row 0 and period numbers down column 0, and picks each cell's colours from the grey
 * flags.
 */
#include "shell/ListWindowModel.h"

namespace {

const char16_t* const kDayNames[kDays] = {u"月", u"火", u"水", u"木", u"金", u"土"};
const char16_t* const kPeriodNames[kPeriods] = {u"１", u"２", u"３", u"４", u"５", u"６"};

}  // namespace

TListGreyFlags GreyFlagsOf(const TSchoolData& school) {
  TListGreyFlags flags{};
  for (int day = 1; day <= kDays; ++day)
    for (int period = 1; period <= kPeriods; ++period)
      flags[day - 1][period - 1] = school.NoLessonSlots[day][period];
  return flags;
}

TListWindowModel::TListWindowModel(const TListWindowContent& content, const TListGreyFlags& flags)
    : FCaption(content.Caption), FLabel(content.Label), FFlags(flags) {
  FCells.SetSize(kDays + 1, kPeriods + 1);
  for (int day = 1; day <= kDays; ++day)
    FCells.SetCell(day, 0, QString::fromUtf16(kDayNames[day - 1]));
  for (int period = 1; period <= kPeriods; ++period)
    FCells.SetCell(0, period, QString::fromUtf16(kPeriodNames[period - 1]));
  for (int day = 1; day <= kDays; ++day)
    for (int period = 1; period <= kPeriods; ++period)
      FCells.SetCell(day, period, content.Cells[day - 1][period - 1]);
}

bool TListWindowModel::Greyed(int day, int period) const {
  if (day < 1 || day > kDays || period < 1 || period > kPeriods) return false;
  return FFlags[day - 1][period - 1];
}

TCellLook TListWindowModel::Look(int col, int row, const TCellPalette& palette) const {
  TCellLook look;
  look.Text = palette.WindowText;
  look.Align = TCellAlign::Centre;
  // Column is the day and row the period, matching the constructor's SetCell calls; header cells
  // are tested first, and Greyed is false for index 0 anyway.
  if (FCells.IsFixed(col, row))
    look.Background = palette.ButtonFace;
  else
    look.Background = Greyed(col, row) ? kGrey : palette.Window;
  return look;
}
