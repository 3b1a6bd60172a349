// The unplaced-lesson diagnosis and the shortfall summary of the "情報コピー" report.

#include <gtest/gtest.h>

#include <stdexcept>

#include "PlacementFixture.h"
#include "placement/ReportBlocks.h"
#include "placement/UnplacedDiagnosis.h"

namespace {

// Every open slot of the class holds 美術, except the given ones.
void FillWithArt(TSchoolFixture& school, const QString& cls, std::initializer_list<int> freeSlots) {
  for (int slot = 1; slot <= 30; ++slot)
    if (std::find(freeSlots.begin(), freeSlots.end(), slot) == freeSlots.end())
      school.Cell(cls, slot, u"美術"_qs);
}

// 1-1 has four free slots (Monday to Thursday period 1). 国語 (B) cannot go into any of them:
// B is forbidden in three and teaches 1-2 in the fourth. 数学 (D) is busy in one, forbidden in
// one. 理科 (R) fits everywhere by the hard rules, but 1-2 has 理科 with R2 on Thursday 1 and
// the grade shares one science room. 1-3 is full and still lacks 社会. Saturday is closed.
TSchoolFixture DiagnosisSchool() {
  TSchoolFixture school({"1-1", "1-2", "1-3"});
  school.Closed({31, 32, 33, 34})
      .Task("国語", "B", "1-1", 1)
      .Task("数学", "D", "1-1", 1)
      .Task("理科", "R", "1-1", 1)
      .Task("国語", "B", "1-2", 1)
      .Task("数学", "D", "1-2", 1)
      .Task("理科", "R2", "1-2", 1)
      .Task("社会", "C", "1-3", 1)
      .Kin("B", {Mon(1), Tue(1), Thu(1)})
      .Kin("D", {Tue(1)});
  FillWithArt(school, "1-1", {Mon(1), Tue(1), Wed(1), Thu(1)});
  FillWithArt(school, "1-3", {});
  school.Cell("1-2", Mon(1), "数学").Cell("1-2", Wed(1), "国語").Cell("1-2", Thu(1), "理科");
  return school;
}

// The lines of a section, from its header to the next empty line.
QStringList Section(const QString& text, const QString& header) {
  const QStringList lines = text.split(u"\r\n"_qs);
  const qsizetype start = lines.indexOf(header);
  if (start < 0) return {};
  QStringList section;
  for (qsizetype i = start; i < lines.size() && !lines[i].isEmpty(); ++i) section << lines[i];
  return section;
}

}  // namespace

TEST(UnplacedDiagnosis, NamesWhatStopsEachMissingLesson) {
  TPlacementModel model = DiagnosisSchool().Build();
  const QString text = DiagnosisText(model);
  EXPECT_EQ(Section(text, u"[未配置診断]"_qs),
            (QStringList{
                u"[未配置診断]"_qs,
                u"学級\t教科\t教師\t配置/需要\t空き/硬候/図完候/主拒/制約スコア\t拒否"_qs,
                // Forbidden three times, busy once: nowhere to go.
                u"1-1\t国語\tB\t0/1\t空き4\t硬候補0\t図完候0\t主拒TeacherForbidden=3\t"
                "制約スコア35\t拒否TeacherForbidden=3,TeacherBusy=1"_qs,
                // A tie goes to the code met first (Monday before Tuesday).
                u"1-1\t数学\tD\t0/1\t空き4\t硬候補2\t図完候2\t主拒TeacherBusy=1\t制約スコア15\t"
                "拒否TeacherBusy=1,TeacherForbidden=1"_qs,
                // The shared science room is a soft rule: a hard candidate, not a full one.
                u"1-1\t理科\tR\t0/1\t空き4\t硬候補4\t図完候3\t主拒-\t制約スコア4\t拒否-"_qs,
                // A class without a free slot.
                u"1-3\t社会\tC\t0/1\t空き0\t硬候補0\t図完候0\t主拒-\t制約スコア4\t拒否-"_qs,
            }));
  EXPECT_FALSE(model.RunInProgress());  // as it was before
}

TEST(UnplacedDiagnosis, DayTeacherAndConsecutiveSections) {
  TSchoolFixture school = DiagnosisSchool();
  school.Ren(u"R\t技家\tD&E\t1-1&1-2\t2"_qs, {{SlotOf(5, 2), '&'}})
      .Ren(u"R\t学活\tB\t1-1\t1"_qs, {})
      .Ren(u"R\t芸術\tM\t1-3\t1"_qs, {})
      .Ren(u"R\t保体\tP\t1-3\t2"_qs, {{SlotOf(5, 3), 'K'}, {SlotOf(5, 4), '&'}});
  TPlacementModel model = school.Build();
  const QString text = DiagnosisText(model);

  // 1-2 has lessons on three days and no practical lesson among them.
  EXPECT_EQ(
      Section(text, u"[実技曜日]"_qs),
      (QStringList{u"[実技曜日]"_qs,
                   u"TanViolations=3 (Tan格子=音楽・美術・保健等。体育・技家は連コマ未配置時は"
                   "含まない)"_qs,
                   u"学級\t曜\t授業数\t実技数\t空き\t五教\t状態"_qs,
                   u"1-2\t月\t授業1\t実技0\t空き5\t五教1\tNG"_qs,
                   u"1-2\t木\t授業1\t実技0\t空き5\t五教1\tNG"_qs,
                   u"1-2\t水\t授業1\t実技0\t空き5\t五教1\tNG"_qs}));
  // 学活 never counts; 芸術 needs twice its periods; a met need is complete.
  EXPECT_EQ(Section(text, u"[連コマ未完成]"_qs),
            (QStringList{u"[連コマ未完成]"_qs, u"教科\t&数/目標\t週時数\t状態"_qs,
                         u"技家\t1/2\t週2\t未完成"_qs, u"芸術\t0/2\t週1\t未完成"_qs}));
  const QStringList teachers = Section(text, u"[教師制約]"_qs);
  ASSERT_EQ(teachers.size(), 6);
  EXPECT_EQ(teachers[1], u"教師\t禁コマ/制約スコア/週負マ/学年数/未配置"_qs);
  // Largest score first; weekly loads count the consecutive lines (学活 too).
  EXPECT_EQ(teachers[2], u"B\t禁コマ3\t制約スコア35\t週負マ3\t学年数1\t未配置1"_qs);
  EXPECT_EQ(teachers[3], u"D\t禁コマ1\t制約スコア15\t週負マ4\t学年数1\t未配置1"_qs);
  EXPECT_TRUE(teachers.mid(4).contains(u"R\t禁コマ0\t制約スコア4\t週負マ1\t学年数1\t未配置1"_qs));
  EXPECT_EQ(
      Section(text, u"[満杯]"_qs),
      (QStringList{u"[満杯]"_qs,
                   u"FullDayCount=0 (単+連のみ。TT副担当の拘束は別。数学TT→数学誤マッチ修正済)"_qs,
                   u"教師\t週合計\t曜\t忙負/上限"_qs, u"OK"_qs}));
  EXPECT_EQ(Section(text, u"[分析メモ]"_qs).size(), 7);
  EXPECT_TRUE(
      text.endsWith(u"RejectCodes=GlobalForbidden RenBlocked TeacherForbidden TeacherBusy "
                    "CoreSameDay SamePeriod AfternoonLimit PracticalConsecutive "
                    "PracticalRequiredPerDay PracticalPerDayLimit MorningFree FullDay "
                    "HealthPEConflict DerivedFamily ScienceGradeSlot"_qs));
}

TEST(UnplacedDiagnosis, EveryDayWithAPracticalLessonAndAFullDay) {
  TSchoolFixture school({"2-1"});
  school.Task("英語", "F", "2-1", 6).Task("音楽", "M", "2-1", 5);
  for (int period = 1; period <= 6; ++period) school.Cell("2-1", Mon(period), "英語");
  for (int day = 2; day <= 6; ++day) school.Cell("2-1", SlotOf(day, 1), "音楽");
  school.Cell("2-1", Tue(2), "数学");
  TPlacementModel model = school.Build();
  const QString text = DiagnosisText(model);
  // Monday holds only 英語 but nothing of the day is free: still a day without practical lesson.
  EXPECT_EQ(
      Section(text, u"[実技曜日]"_qs).mid(1),
      (QStringList{u"TanViolations=1 (Tan格子=音楽・美術・保健等。体育・技家は連コマ未配置時は"
                   "含まない)"_qs,
                   u"学級\t曜\t授業数\t実技数\t空き\t五教\t状態"_qs,
                   u"2-1\t月\t授業6\t実技0\t空き0\t五教6\tNG"_qs}));
  EXPECT_EQ(
      Section(text, u"[満杯]"_qs).mid(1),
      (QStringList{u"FullDayCount=1 (単+連のみ。TT副担当の拘束は別。数学TT→数学誤マッチ修正済)"_qs,
                   u"教師\t週合計\t曜\t忙負/上限"_qs, u"F\t週6\t月\t6/6"_qs}));
  EXPECT_EQ(Section(text, u"[連コマ未完成]"_qs).last(), u"OK"_qs);

  school.Cell("2-1", Mon(6), "音楽");
  TPlacementModel practicalEveryDay = school.Build();
  EXPECT_EQ(
      Section(DiagnosisText(practicalEveryDay), u"[実技曜日]"_qs).mid(1),
      (QStringList{u"TanViolations=0 (Tan格子=音楽・美術・保健等。体育・技家は連コマ未配置時は"
                   "含まない)"_qs,
                   u"学級\t曜\t授業数\t実技数\t空き\t五教\t状態"_qs, u"OK"_qs}));
}

TEST(UnplacedDiagnosis, ShortfallSummaryBySubjectThenTasks) {
  TSchoolFixture school = DiagnosisSchool();
  school.Task("国語", "B", "1-3", 2).Task("", "X", "1-2", 1).Task("英語", "Z", "9-9", 3);
  const TPlacementModel model = school.Build();
  // Per subject sorted ("?" for the task without one), then the tasks sorted; a class that does
  // not exist counts for nothing.
  EXPECT_EQ(
      ShortfallSummaryText(model).split(u"\r\n"_qs),
      (QStringList{u"?=1"_qs, u"国語=3"_qs, u"数学=1"_qs, u"理科=1"_qs, u"社会=1"_qs, QString(),
                   u"[任務]"_qs, u"1-1\t国語\tB\t0/1\t不足1"_qs, u"1-1\t数学\tD\t0/1\t不足1"_qs,
                   u"1-1\t理科\tR\t0/1\t不足1"_qs, u"1-2\t?\tX\t0/1\t不足1"_qs,
                   u"1-3\t国語\tB\t0/2\t不足2"_qs, u"1-3\t社会\tC\t0/1\t不足1"_qs}));
  TSchoolFixture complete({"1-1"});
  complete.Task("国語", "B", "1-1", 1).Cell("1-1", 1, "国語");
  EXPECT_EQ(ShortfallSummaryText(complete.Build()), QString());
}

TEST(UnplacedDiagnosis, RunStateComesBackAlsoAfterAnError) {
  for (const bool before : {false, true}) {
    TPlacementModel model = DiagnosisSchool().Build(before);
    EXPECT_THROW(
        {
          const TRunInProgressScope run(model);
          EXPECT_TRUE(model.RunInProgress());
          throw std::runtime_error("diagnosis failed");
        },
        std::runtime_error);
    EXPECT_EQ(model.RunInProgress(), before);
    DiagnosisText(model);
    EXPECT_EQ(model.RunInProgress(), before);
  }
}
