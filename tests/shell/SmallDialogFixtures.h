#pragma once
// What the small dialogs' tests show: a school for the selective deletion and a class's week for
// the class-week window.

#include "core/SchoolData.h"
#include "solverbridge/TimetableRows.h"
#include "workscreen/WorkInput.h"

// One class row 1-1 with core, practical and fixed lessons, one row 1-2; consecutive rows of 体育
// (placed automatically), 国語 taught by 保坂 (placed by hand), 音楽 (not placed) and 学活 (by
// hand); team teaching in 数学.
inline TSchoolData DeletionSchool() {
  TSchoolData s;
  s.TeacherList = {u"青木一郎(青木)1"_qs, u"石田二郎(石田)1"_qs, u"上野三郎(上野)1"_qs,
                   u"江藤四郎(江藤)1"_qs, u"小野五郎(小野)1"_qs, u"保坂六郎(保坂)1"_qs,
                   u"久保八郎(久保)1"_qs};
  s.SubjectList = {u"国語"_qs, u"数学"_qs, u"音楽"_qs, u"体育"_qs, u"学活"_qs};
  s.ClassCounts[1] = 2;
  s.MochiList = {
      u"T\t国語\t青木一郎\t1-1\t3"_qs,     u"T\t数学\t石田二郎\t1-1\t3"_qs,
      u"W\t1\t数学\t久保八郎\t1-1\t1"_qs,  u"T\t音楽\t上野三郎\t1-1\t1"_qs,
      u"T\t学活\t青木一郎\t1-1\t1"_qs,     u"R\t体育\t江藤四郎&小野五郎\t1-1&1-2\t2"_qs,
      u"R\t国語\t保坂六郎\t1-1&1-2\t1"_qs, u"R\t音楽\t上野三郎\t1-1&1-2\t1"_qs,
      u"R\t学活\t青木一郎\t1-1&1-2\t1"_qs,
  };
  for (const QString& entry : s.TeacherList) s.zrmKin << TeacherKey(entry) + u'\t' + Blank(kSlots);
  s.zrmTan = {u"1-1\t"_qs + Cells({{1, u"数学"_qs},
                                   {2, u"国語 (補習)"_qs},
                                   {3, u"音楽"_qs},
                                   {4, u"R体育"_qs},
                                   {5, u"学活"_qs},
                                   {6, u"理科"_qs}}),
              u"1-2\t"_qs + Cells({{1, u"英語"_qs}})};
  s.TanMarkList = {RowWith({{1, u'C'}, {3, u'C'}, {5, u'C'}}), RowWith({{1, u'C'}})};
  s.zrmRen = {RowWith({{7, u'&'}, {8, u'&'}}), RowWith({{9, u'K'}}), Blank(kSlots),
              RowWith({{10, u'K'}})};
  s.RenMarkList = {RowWith({{7, u'C'}, {8, u'C'}})};  // shorter than zrmRen
  s.TTPlacementList = {u"1-1\t久保八郎\t数学TT\t"_qs + RowWith({{1, u'X'}})};
  s.TTMarkList = {u"1-1\t久保八郎\t数学TT\t"_qs + RowWith({{1, u'C'}})};
  return s;
}

// Class 1-1 from Monday to Friday, with a clash ("▼") on Wednesday 6.
inline TListWindowContent ClassWeek() {
  TListWindowContent content;
  content.Caption = u"1-1"_qs;
  content.Label = u"1-1 の時間割"_qs;
  const char16_t* subjects[] = {u"国語", u"数学", u"英語", u"理科", u"保体", u"音楽"};
  for (int day = 0; day < 5; ++day)
    for (int period = 0; period < 6; ++period)
      content.Cells[day][period] = QString::fromUtf16(subjects[(day + period) % 6]);
  content.Cells[2][5] = u"▼"_qs;
  return content;
}
