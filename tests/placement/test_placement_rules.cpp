/*
 * Checks ExplainSingleReject, the rule check that names why one lesson may not go into a slot, and
 * FailsFullDayTest. Each RunCases case starts from BaseSchool and applies its own arrange step. It
 * then builds the model, passing runInProgress, and compares the code name Explain returns for the
 * first task of the subject in class 1-1. The cases run through range and teacher checks,
 * occupancy, closed slots, consecutive lessons, teacher availability, subject spread,
 * practical-lesson limits and soft rules. The last test fixes each TRejectCode's name, counter
 * index and soft flag.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlacementFixture.h"

namespace {

// Three classes of grade 1, one of grade 2; 数学 by A, 国語 by B, 音楽 by M, 体育 by P, 保健 by H
// and 理科 by R in 1-1.
TSchoolFixture BaseSchool() {
  TSchoolFixture school({"1-1", "1-2", "1-3", "2-1"});
  school.Task("数学", "A", "1-1", 4)
      .Task("国語", "B", "1-1", 4)
      .Task("音楽", "M", "1-1", 1)
      .Task("体育", "P", "1-1", 3)
      .Task("保健", "H", "1-1", 1)
      .Task("理科", "R", "1-1", 3);
  return school;
}

// what labels the failure, and arrange may be empty. expected is the code name as RejectCodeName
// would give it. skipSoft and runInProgress default to false.
struct TRuleCase {
  const char* what;
  std::function<void(TSchoolFixture&)> arrange;
  const char16_t* subject;
  int slot;
  const char* expected;
  bool skipSoft = false;
  bool runInProgress = false;
};

void RunCases(std::initializer_list<TRuleCase> cases) {
  for (const TRuleCase& k : cases) {
    // Each case gets a fresh school, so no arrange step leaks into the next case.
    TSchoolFixture school = BaseSchool();
    if (k.arrange) k.arrange(school);
    const TPlacementModel model = school.Build(k.runInProgress);
    EXPECT_EQ(Explain(model, QString::fromUtf16(k.subject), "1-1", k.slot, k.skipSoft), k.expected)
        << k.what;
  }
}

TEST(PlacementRules, RangeTeacherAndOccupied) {
  TSchoolFixture school = BaseSchool();
  school.Cell("1-1", Mon(2), "国語").Closed({Mon(2)}).Kin("A", {Mon(2)});
  const TPlacementModel model = school.Build();
  // Row 0 is 1-1, the first class given, and task 0 is 数学 taught by A.
  const int row = 0;
  const TTanTask& task = model.Tasks()[0];
  const QStringList& cells = model.ClassCells(row);
  const int teacher = model.TaskTeacherIndex(0);
  // Slots outside 1..34 give OutOfRange. A teacher index of -1 or Count() gives NoTeacher. Both
  // are decided before any cell is read.
  EXPECT_EQ(ExplainSingleReject(model, cells, 0, row, teacher, task, false), "OutOfRange");
  EXPECT_EQ(ExplainSingleReject(model, cells, 35, row, teacher, task, false), "OutOfRange");
  EXPECT_EQ(ExplainSingleReject(model, cells, 1, row, -1, task, false), "NoTeacher");
  EXPECT_EQ(ExplainSingleReject(model, cells, 1, row, model.Teachers().Count(), task, false),
            "NoTeacher");
  // A filled cell is Occupied before the closed slot and the forbidden period are looked at.
  EXPECT_EQ(Explain(model, "数学", "1-1", Mon(2)), "Occupied");
  EXPECT_EQ(Explain(model, "数学", "1-1", Mon(1)), "Ok");
  EXPECT_EQ(ExplainSingleRejectCode(model, cells, 1, row, teacher, task, false), TRejectCode::Ok);
}

TEST(PlacementRules, SlotAndTeacherRules) {
  RunCases({
      {"a cell that counts as empty", [](auto& s) { s.Cell("1-1", Mon(2), " - "); }, u"数学",
       Mon(2), "Ok"},
      {"closed slot", [](auto& s) { s.Closed({Mon(2)}); }, u"数学", Mon(2), "GlobalForbidden"},
      {"closed elsewhere", [](auto& s) { s.Closed({Mon(3)}); }, u"数学", Mon(2), "Ok"},
      {"consecutive lesson of the class",
       [](auto& s) {
         // A consecutive-lesson line that includes 1-1 blocks 1-1's slot wherever its placement
         // row has a mark. A line for other classes does not.
         s.Ren("R\t美術\tZ\t1-1&1-2\t1", {{Mon(3), 'K'}});
       },
       u"数学", Mon(3), "RenBlocked"},
      {"consecutive lesson of other classes",
       [](auto& s) {
         s.Ren("R\t美術\tZ\t1-2&1-3\t1", {{Mon(3), 'k'}});
       },
       u"数学", Mon(3), "Ok"},
      {"forbidden period", [](auto& s) { s.Kin("A", {Mon(4)}); }, u"数学", Mon(4),
       "TeacherForbidden"},
      {"another teacher's forbidden period", [](auto& s) { s.Kin("AB", {Mon(4)}); }, u"数学",
       Mon(4), "Ok"},
      {"teacher busy in another class",
       [](auto& s) { s.Task("数学", "A", "1-2", 4).Cell("1-2", Mon(4), "数学"); }, u"数学", Mon(4),
       "TeacherBusy"},
      {"the other class's lesson is another teacher's",
       [](auto& s) { s.Task("数学", "C", "1-2", 4).Cell("1-2", Mon(4), "数学"); }, u"数学", Mon(4),
       "Ok"},
      {"team teaching does not make busy",
       [](auto& s) {
         // 1-2's placed 数学 resolves to C's plain task, not to A's TT task, so A is not busy.
         s.Task("数学TT", "A", "1-2", 1).Task("数学", "C", "1-2", 4).Cell("1-2", Mon(4), "数学");
       },
       u"数学", Mon(4), "Ok"},
      {"busy with a consecutive lesson",
       [](auto& s) {
         // A's consecutive lesson in 2-1 at Monday period 4 makes A busy there.
         s.Ren("R\t選択\tA\t2-1\t1", {{Mon(4), '&'}});
       },
       u"数学", Mon(4), "TeacherBusy"},
  });
}

TEST(PlacementRules, SubjectRules) {
  // Several rules are fixed here. A core subject already on a day blocks a second one that day.
  // Period 2 used on two other days blocks a third. Music allows one afternoon and 国語 two. PE
  // directly next to 美術 or 技家 is rejected, but the period 4 and 5 pairs shown pass. With skipSoft,
  // 保健 next to 体育 is Ok.
  RunCases({
      {"same subject that day", [](auto& s) { s.Cell("1-1", Mon(1), "数学"); }, u"数学", Mon(5),
       "CoreSameDay"},
      {"same subject another day", [](auto& s) { s.Cell("1-1", Tue(1), "数学"); }, u"数学", Mon(5),
       "Ok"},
      {"period 2 on Tuesday and Thursday",
       [](auto& s) { s.Cell("1-1", Tue(2), "数学").Cell("1-1", Thu(2), "数学"); }, u"数学", Mon(2),
       "SamePeriod"},
      {"period 2 on Tuesday only", [](auto& s) { s.Cell("1-1", Tue(2), "数学"); }, u"数学", Mon(2),
       "Ok"},
      {"second afternoon music", [](auto& s) { s.Cell("1-1", Tue(5), "音楽"); }, u"音楽", Mon(6),
       "AfternoonLimit"},
      {"music in the morning before", [](auto& s) { s.Cell("1-1", Tue(3), "音楽"); }, u"音楽",
       Mon(6), "Ok"},
      {"third afternoon 国語",
       [](auto& s) { s.Cell("1-1", Tue(5), "国語").Cell("1-1", Wed(6), "国語"); }, u"国語", Mon(6),
       "AfternoonLimit"},
      {"second afternoon 国語", [](auto& s) { s.Cell("1-1", Tue(5), "国語"); }, u"国語", Mon(6),
       "Ok"},
      {"PE next to art", [](auto& s) { s.Cell("1-1", Mon(3), "美術"); }, u"体育", Mon(4),
       "PracticalConsecutive"},
      {"PE in period 5 after art in period 4", [](auto& s) { s.Cell("1-1", Mon(4), "美術"); },
       u"体育", Mon(5), "Ok"},
      {"music in period 5 after PE in period 4", [](auto& s) { s.Cell("1-1", Mon(4), "体育"); },
       u"音楽", Mon(5), "Ok"},
      {"PE before tech/home", [](auto& s) { s.Cell("1-1", Mon(6), "T技家"); }, u"体育", Mon(5),
       "PracticalConsecutive"},
      {"health next to PE is not the neighbour rule",
       [](auto& s) { s.Cell("1-1", Mon(1), "体育"); }, u"保健", Mon(2), "Ok", true},
  });
}

TEST(PlacementRules, PracticalPerDay) {
  // Three practical lessons already on Monday (音楽, 保健, 美術) block a fourth. A practical consecutive
  // lesson counts toward that limit, but 学活 does not.
  RunCases({
      {"a fourth practical lesson",
       [](auto& s) {
         s.Cell("1-1", Mon(1), "音楽").Cell("1-1", Mon(2), "保健").Cell("1-1", Mon(3), "美術");
       },
       u"体育", Mon(5), "PracticalPerDayLimit"},
      {"a consecutive lesson that is not practical",
       [](auto& s) {
         s.Cell("1-1", Mon(1), "音楽").Cell("1-1", Mon(3), "美術");
         s.Ren("R\t学活\tZ\t1-1&1-2\t1", {{Mon(6), 'K'}});
       },
       u"保健", Mon(5), "Ok"},
      {"a practical consecutive lesson counts toward the limit",
       [](auto& s) {
         s.Cell("1-1", Mon(1), "音楽").Cell("1-1", Mon(3), "美術");
         s.Ren("R\t技家\tZ\t1-1&1-2\t1", {{Mon(6), 'K'}});
       },
       u"保健", Mon(5), "PracticalPerDayLimit"},
      {"a third practical lesson",
       [](auto& s) { s.Cell("1-1", Mon(1), "音楽").Cell("1-1", Mon(3), "美術"); }, u"体育", Mon(5),
       "Ok"},
      {"four core lessons and no practical one",
       [](auto& s) {
         // Four core lessons on a day with no practical lesson block a fifth core one. Filling the
         // day's last empty cell without any practical lesson is also rejected.
         s.Cell("1-1", Mon(1), "国語")
             .Cell("1-1", Mon(2), "英語")
             .Cell("1-1", Mon(3), "社会")
             .Cell("1-1", Mon(4), "理科");
       },
       u"数学", Mon(5), "PracticalRequiredPerDay"},
      {"three core lessons and no practical one",
       [](auto& s) {
         s.Cell("1-1", Mon(1), "国語").Cell("1-1", Mon(2), "英語").Cell("1-1", Mon(3), "社会");
       },
       u"数学", Mon(5), "Ok"},
      {"the last empty cell of a day without practical lesson",
       [](auto& s) {
         s.Cell("1-1", Mon(1), "学活")
             .Cell("1-1", Mon(2), "道徳")
             .Cell("1-1", Mon(3), "総合")
             .Cell("1-1", Mon(4), "英語")
             .Cell("1-1", Mon(6), "社会");
       },
       u"数学", Mon(5), "PracticalRequiredPerDay"},
      {"the last empty cell of a day with a practical lesson",
       [](auto& s) {
         s.Cell("1-1", Mon(1), "音楽")
             .Cell("1-1", Mon(2), "国語")
             .Cell("1-1", Mon(3), "英語")
             .Cell("1-1", Mon(4), "社会")
             .Cell("1-1", Mon(6), "理科");
       },
       u"数学", Mon(5), "Ok"},
  });
}

TEST(PlacementRules, SoftRules) {
  // A's 数学 lessons go into 1-2, 1-3 and 2-1 at the given Monday periods, making A busy there in
  // other classes.
  const auto busyMonday = [](std::initializer_list<int> periods) {
    return [periods](TSchoolFixture& s) {
      int n = 0;
      for (int p : periods) {
        const QString cls = QStringList{"1-2", "1-3", "2-1"}.at(n++);
        s.Task("数学", "A", cls, 1).Cell(cls, Mon(p), "数学");
      }
    };
  };
  // Soft cases: 保健 and 体育 on one day conflict in either order, while music does not. A busy
  // morning in periods 1..3 rejects period 4 but not the afternoon. 数学 and 数学A on one day hit
  // DerivedFamily. skipSoft turns each of these into Ok.
  RunCases({
      {"health on a day with PE", [](auto& s) { s.Cell("1-1", Mon(1), "体育"); }, u"保健", Mon(4),
       "HealthPEConflict"},
      {"health on a day with PE, soft rules skipped",
       [](auto& s) { s.Cell("1-1", Mon(1), "体育"); }, u"保健", Mon(4), "Ok", true},
      {"health on a day with music", [](auto& s) { s.Cell("1-1", Mon(1), "音楽"); }, u"保健",
       Mon(4), "Ok"},
      {"PE on a day with health", [](auto& s) { s.Cell("1-1", Mon(1), "保健"); }, u"体育", Mon(4),
       "HealthPEConflict"},
      {"three busy morning periods", busyMonday({1, 2, 3}), u"数学", Mon(4), "MorningFree"},
      {"three busy morning periods, soft rules skipped", busyMonday({1, 2, 3}), u"数学", Mon(4),
       "Ok", true},
      {"two busy morning periods", busyMonday({1, 2}), u"数学", Mon(4), "Ok"},
      {"afternoon after a full morning", busyMonday({1, 2, 3}), u"数学", Mon(5), "Ok"},
      {"数学 and 数学A on one day", [](auto& s) { s.Cell("1-1", Mon(1), "数学A"); }, u"数学",
       Mon(3), "DerivedFamily"},
      {"数学 and 理科 on one day", [](auto& s) { s.Cell("1-1", Mon(1), "理科"); }, u"数学", Mon(3),
       "Ok"},
      {"数学A and 数学, soft rules skipped", [](auto& s) { s.Cell("1-1", Mon(1), "数学A"); },
       u"数学", Mon(3), "Ok", true},
  });
}

TEST(PlacementRules, ScienceRoomOfTheGrade) {
  const auto otherScience = [](const char* cls, const char* teacher) {
    return [cls, teacher](TSchoolFixture& s) {
      s.Task("理科", teacher, cls, 3).Cell(cls, Mon(3), "理科");
    };
  };
  // Another teacher's 理科 in the same grade and slot is rejected only while a run is in progress,
  // and skipSoft lifts it. Another grade, or a cell with no task behind it, passes. With the same
  // teacher, TeacherBusy is reported instead.
  RunCases({
      {"another teacher's science in 1-2", otherScience("1-2", "S"), u"理科", Mon(3),
       "ScienceGradeSlot", false, true},
      {"not during a run", otherScience("1-2", "S"), u"理科", Mon(3), "Ok", false, false},
      {"soft rules skipped", otherScience("1-2", "S"), u"理科", Mon(3), "Ok", true, true},
      {"another grade", otherScience("2-1", "S"), u"理科", Mon(3), "Ok", false, true},
      {"a lesson without a task", [](auto& s) { s.Cell("1-2", Mon(3), "理科"); }, u"理科", Mon(3),
       "Ok", false, true},
      {"the same teacher is busy instead", otherScience("1-2", "R"), u"理科", Mon(3), "TeacherBusy",
       false, true},
  });
}

TEST(PlacementRules, FullDayInTheRuleOrder) {
  // A teaches 数学 in 1-1 (3 periods) and in five more classes (2 each): 13 a week, busy in
  // Monday periods 1..5 elsewhere; the sixth Monday period would fill the day.
  const auto fiveBusy = [](int otherNeed) {
    // Rebuilds the school as 1-1..1-6, each with 34 empty cells. A teaches 13 - 5 * otherNeed in
    // 1-1 and otherNeed in each other class, with one lesson placed at Monday period p in class
    // 1-(p+1). For example, fiveBusy(2) gives 3 + 5 * 2 = 13.
    return [otherNeed](TSchoolFixture& s) {
      s.in.TanGakkyu = QStringList{"1-1", "1-2", "1-3", "1-4", "1-5", "1-6"};
      s.in.zrmTan.clear();
      for (const QString& cls : s.in.TanGakkyu) s.in.zrmTan << cls + u'\t' + QString(34, u'|');
      s.in.Tan.clear();
      s.Task("数学", "A", "1-1", 13 - 5 * otherNeed);
      for (int p = 1; p <= 5; ++p) {
        const QString cls = QString("1-%1").arg(p + 1);
        s.Task("数学", "A", cls, otherNeed).Cell(cls, Mon(p), "数学");
      }
    };
  };
  RunCases({
      {"load 13, sixth period", fiveBusy(2), u"数学", Mon(6), "FullDay"},
      {"load 13, soft rules skipped", fiveBusy(2), u"数学", Mon(6), "Ok", true},
      {"load 13 on another day", fiveBusy(2), u"数学", Tue(6), "Ok"},
  });
  // With a load of 10 the sixth period passes: plenty of free periods on the other days.
  TSchoolFixture light = BaseSchool();
  // fiveBusy(1) gives 8 in 1-1. Replacing the first requirement with 5 makes A's load 5 + 5 = 10.
  fiveBusy(1)(light);
  light.in.Tan[0] = "T\t数学\tA\t1-1\t5";
  EXPECT_EQ(Explain(light.Build(), "数学", "1-1", Mon(6)), "Ok");
}

TEST(PlacementRules, FullDayCountsOnlyTheTeachersAvailablePeriods) {
  // A (14 a week) may teach on Monday and Tuesday only; Tuesday is already full. Over the periods
  // really available the capacity (5 + 5) is below the load, and a lesson on Monday would leave
  // Tuesday without a free period while Monday keeps several: the spread step fails. Counting
  // every period as available the capacity would be 28 and Monday period 5 would pass.
  TSchoolFixture school({"1-1", "1-2", "1-3", "1-4", "1-5", "1-6", "1-7"});
  school.Task("数学", "A", "1-1", 2);
  for (int p = 1; p <= 6; ++p) {
    const QString cls = QString("1-%1").arg(p + 1);
    school.Task("数学", "A", cls, 2).Cell(cls, Tue(p), "数学");
  }
  std::initializer_list<int> none = {};
  school.Kin("A", none);
  // The forbidden row is "A\t" followed by the slots, so index 2 + slot - 1 is that slot's
  // character. Wed(1) through 30 become forbidden, and 31..34 are closed.
  for (int slot = Wed(1); slot <= 30; ++slot) school.in.zrmKin[0][2 + slot - 1] = u'x';
  school.Closed({31, 32, 33, 34});
  const TPlacementModel model = school.Build();
  EXPECT_EQ(Explain(model, "数学", "1-1", Mon(5)), "FullDay");
  const int a = model.Teachers().IndexOf("A");
  // Called without the unavailable row, the capacity counts every period, so Monday period 5
  // passes. The model must be passing the teacher's unavailable periods for the FullDay above.
  EXPECT_FALSE(FailsFullDayTest(model.Teachers().BusyRow(a), Mon(5), 14));
}

TEST(PlacementRules, FullDayTest) {
  // busy marks the given slots 'X' in a 34-slot row, and allBut marks every slot 'X' except the
  // given free ones.
  const auto busy = [](std::initializer_list<int> slots) {
    QString row(34, u' ');
    for (int s : slots) row[s - 1] = u'X';
    return row;
  };
  const auto allBut = [](std::initializer_list<int> freeSlots) {
    QString row(34, u'X');
    for (int s : freeSlots) row[s - 1] = u' ';
    return row;
  };
  // As the unavailable argument, these rows leave Monday to Wednesday periods 1 and 2 available,
  // six periods in all. monTue leaves all of Monday and Tuesday available, 12 periods below the
  // load of 14.
  const QString monTueWedP12 = allBut({Mon(1), Mon(2), Tue(1), Tue(2), Wed(1), Wed(2)});
  const QString monTue = allBut({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  struct Case {
    const char* what;
    QString busyRow;
    int slot, load;
    QString unavailable;
    bool fails;
  } cases[] = {
      {"fills the day, load 13", busy({1, 2, 3, 4, 5}), 6, 13, {}, true},
      {"fills the day, load 10, other days free", busy({1, 2, 3, 4, 5}), 6, 10, {}, false},
      {"fills the day, load 10, one free period elsewhere", allBut({6, 7}), 6, 10, {}, true},
      {"fills the day, load 10, two free periods elsewhere", allBut({6, 7, 8}), 6, 10, {}, false},
      {"day already full", busy({1, 2, 3, 4, 5, 6}), 6, 20, {}, false},
      {"two free periods left", busy({1, 2, 3, 4}), 6, 20, {}, false},
      {"Saturday fills at four", busy({31, 32, 33}), 34, 13, {}, true},
      {"Saturday, load 10", busy({31, 32, 33}), 34, 10, {}, false},
      {"out of range", busy({}), 35, 20, {}, false},
      // Capacity below the load: the spread of the free periods decides.
      {"another day left without a free period", busy({7, 8, 9, 10, 11, 12}), 5, 14, monTue, true},
      {"free periods stay spread", busy({1, 2, 3, 7, 8, 9}), 5, 14, monTue, false},
      {"a slot already busy never fails", busy({7, 8, 9, 10, 11, 12, 5}), 5, 14, monTue, false},
      {"fewer free than days, one day with two", busy({Mon(1), Mon(2), Tue(1)}), Tue(2), 13,
       monTueWedP12, true},
      {"fewer free than days, none with two", busy({Mon(1), Mon(2), Tue(1)}), Wed(1), 13,
       monTueWedP12, false},
      {"every day keeps exactly one", busy({Mon(1), Tue(1)}), Wed(1), 13, monTueWedP12, false},
      {"one day emptied, another keeps two", busy({Mon(1), Tue(1)}), Mon(2), 13, monTueWedP12,
       true},
  };
  // A few cases worked through. With Monday periods 1..5 busy, slot 6 fills the day: load 13
  // fails, and load 10 passes when other days are free. allBut({6, 7}) leaves only slot 7 free
  // elsewhere, so it fails. The Saturday slots 31..34 give a four-period day. A full day, an
  // already busy slot, or slot 35 never fails.
  for (const Case& k : cases)
    EXPECT_EQ(FailsFullDayTest(k.busyRow, k.slot, k.load, k.unavailable), k.fails) << k.what;
}

TEST(PlacementRules, CodeNamesAndCounters) {
  const std::tuple<TRejectCode, const char*, int, bool> cases[] = {
      {TRejectCode::Ok, "Ok", -1, false},
      {TRejectCode::OutOfRange, "OutOfRange", -1, false},
      {TRejectCode::NoTeacher, "NoTeacher", -1, false},
      {TRejectCode::Occupied, "Occupied", -1, false},
      {TRejectCode::GlobalForbidden, "GlobalForbidden", 0, false},
      {TRejectCode::RenBlocked, "RenBlocked", 1, false},
      {TRejectCode::TeacherForbidden, "TeacherForbidden", 2, false},
      {TRejectCode::TeacherBusy, "TeacherBusy", 3, false},
      {TRejectCode::CoreSameDay, "CoreSameDay", 4, false},
      {TRejectCode::SamePeriod, "SamePeriod", 5, false},
      {TRejectCode::AfternoonLimit, "AfternoonLimit", 6, false},
      {TRejectCode::PracticalConsecutive, "PracticalConsecutive", 8, false},
      {TRejectCode::PracticalRequiredPerDay, "PracticalRequiredPerDay", 9, false},
      {TRejectCode::PracticalPerDayLimit, "PracticalPerDayLimit", 10, false},
      {TRejectCode::MorningFree, "MorningFree", 11, true},
      {TRejectCode::FullDay, "FullDay", 12, true},
      {TRejectCode::HealthPEConflict, "HealthPEConflict", 13, true},
      {TRejectCode::DerivedFamily, "DerivedFamily", -1, true},
      {TRejectCode::ScienceGradeSlot, "ScienceGradeSlot", -1, true},
  };
  // Codes with counter -1 are not counted: Ok, the range, teacher and occupancy checks,
  // DerivedFamily and ScienceGradeSlot. The soft codes are MorningFree, FullDay, HealthPEConflict,
  // DerivedFamily and ScienceGradeSlot.
  for (const auto& [code, name, counter, soft] : cases) {
    EXPECT_EQ(RejectCodeName(code), name);
    EXPECT_EQ(RejectCounterIndex(code), counter) << name;
    EXPECT_EQ(IsSoftRejectCode(code), soft) << name;
    // Counter 12's key is "TeacherFullDay", not the code name, so it is skipped here.
    if (counter >= 0 && counter != 12) {
      EXPECT_EQ(RejectCounterKey(counter), name);
    }
  }
  // Index 7 has a key but no code maps to it, and 14 is past the last counter, so it gives "".
  EXPECT_EQ(RejectCounterKey(7), "TeacherDaySpread");
  EXPECT_EQ(RejectCounterKey(12), "TeacherFullDay");
  EXPECT_EQ(RejectCounterKey(14), "");
}

}  // namespace
