// Run information, reject statistics and grid state of the "情報コピー" report.

#include <gtest/gtest.h>

#include "PlacementFixture.h"
#include "placement/ReportBlocks.h"

// The engine is built with a callable that always yields 0, so nothing that callable feeds into
// the report can vary between runs.
TEST(ReportBlocks, RunInfoPrintsTheFixedSettingsAndTheLastRun) {
  TAutoFillEngine engine([] { return qint64(0); });
  // 61500 ms comes back as LastElapsedMs=61500 and LastElapsedSec=61, so the seconds are
  // truncated, not rounded; 3 and 20 reappear as RenPlacedLastRun and TanPlacedLastRun.
  engine.RecordLastRun(61500, 3, 20);
  // The code is stored as given but reported upper-cased, as LastStageCode=CMP.
  engine.SetStageCode(u"cmp"_qs);
  // Only the text before the bracketed suffix survives, without its trailing space:
  // LastProgress=仕上げ中.
  engine.SetLastProgress(u"仕上げ中 [経過 3秒]"_qs);
  const QStringList expected{
      u"BuildTag=autofill-opt-oaf-2026-08-06"_qs,
      u"Reference=Kelpo SolverClient.kelpo multiAttemptCount=96; Hosu=6 (docs/Zarumo/)"_qs,
      u"HosuRepairFirstShortfallMax=500"_qs,
      u"HosuRepairFirstMaxMs=60000"_qs,
      u"HosuRepairOnlyMaxRounds=14"_qs,
      u"HosuRepairOnlyHeavyRounds=10"_qs,
      u"HosuRepairOnlyDeepRounds=8"_qs,
      u"HosuRepairGreedyRounds=8"_qs,
      u"HosuRepairFirstCompletionStrategies=6"_qs,
      u"HosuRepairFirstRandomPasses=8+4"_qs,
      u"HosuRepairFirstBootstrapRounds=8"_qs,
      u"HosuRepairFirstMultiAttemptsMax=6"_qs,
      u"HosuRepairFirstMaxMsPerAttempt=2200"_qs,
      u"HosuRepairFirstStageLightMs=3000"_qs,
      u"HosuRepairFirstSkipHeavyBelowShortfall=75"_qs,
      u"LastTanRandomPassesEarly=0"_qs,
      u"LastTanRandomPassesLate=0"_qs,
      u"LastTanMultiAttemptsRun=0"_qs,
      u"LastTanAuxRepairRuns=0"_qs,
      u"LastTanAutoMarkerEvicts=0"_qs,
      u"LastTanObviousMiss=0"_qs,
      u"ObvMeasuredShortfall=0"_qs,
      u"ObvDeficitSum=0"_qs,
      u"ObvCleanDeficitSum=0"_qs,
      u"ObvRawPlaceable=0"_qs,
      u"ObvForceFillT1=0"_qs,
      u"ObvForceFillT2=0"_qs,
      u"ObvForceShortfallBefore=0"_qs,
      u"ObvForceShortfallAfter=0"_qs,
      u"HosuRepairFirstAuxMaxMs=4500"_qs,
      u"HosuRepairFirstBlindFillMaxMs=48000"_qs,
      u"HosuRepairFirstObviousDrainMaxMs=8000"_qs,
      u"HosuTeacherBottleneckMaxMs=45000"_qs,
      u"HosuKelpoPureMode=True"_qs,
      u"HosuKelpoPureUseTimeLimit=True"_qs,
      u"HosuKelpoPureMaxMs=300000"_qs,
      u"HosuEvalTimeBoostMode=False"_qs,
      u"HosuKelpoPurePostReserveMs=120000"_qs,
      u"HosuKelpoPureShortfallRepairBoostMs=45000"_qs,
      u"HosuKelpoPureLowShortfallExitMax=8"_qs,
      u"HosuRenBlockedChainMaxMs=90000"_qs,
      u"HosuRenOccupiedPivotMaxShortfall=12"_qs,
      u"HosuSkipPolishAboveShortfall=10"_qs,
      u"HosuKelpoPureLowShortfallStallAttempts=1"_qs,
      u"HosuAvoidCoreOnlyDay=True"_qs,
      u"HosuRequirePracticalPerDay=True"_qs,
      u"HosuMaxPracticalPerClassDay=3"_qs,
      u"HosuPhasedPlacementMode=True"_qs,
      u"HosuPhasedCoreHighLoadMin=12 (phase when load>12)"_qs,
      u"HosuHighLoadFullDayBan=True (load>12)"_qs,
      u"HosuPreservePlacedRen=True"_qs,
      u"HosuRenSlideMaxShortfall=12"_qs,
      u"HosuPERenOneSlotPerDay=True"_qs,
      u"HosuOptPE21=True (体育週3を2+1)"_qs,
      u"HosuOptArtAdjGeijutsu=False (芸術と美術を連続)"_qs,
      u"HosuRepairFirstMode=True"_qs,
      u"UsedKelpoPure=False"_qs,
      u"UsedRepairFirst=False"_qs,
      u"RepairTimedOut=False"_qs,
      u"LastElapsedMs=61500"_qs,
      u"LastElapsedSec=61"_qs,
      u"RenPlacedLastRun=3"_qs,
      u"TanPlacedLastRun=20"_qs,
      u"LastStageCode=CMP"_qs,
      u"StageCode=3-letter toolbar prefix [XXX] (report when frozen-looking)"_qs,
      u"---=idle REN=ren PRE=tan-prep TAN=tan-placing MUL=multi-attempt SRP=attempt-repair"_qs,
      u"SAX=post-aux RPR=repair BLD=blind BOT=teacher FRC=force"_qs,
      u"PSD=pract-seed RUB=ren-unblock(off if PreserveRen) RWT=ren-wall-tan CHN=ren-chain "
      "PCN=pract-adj PPD=pract-day BAL=teacher-bal CMP=shortfall-finish FIN=done"_qs,
      u"LastProgress=仕上げ中"_qs,
      u"単コマ多重試行 6回 (max 300s)"_qs,
  };
  // The report is joined with CRLF, and comparing the whole split list pins every line, its order
  // and the line count, so adding, removing or moving a setting means updating this list. The last
  // line carries 6 and 300 s, the same figures as HosuRepairFirstMultiAttemptsMax and
  // HosuKelpoPureMaxMs.
  EXPECT_EQ(RunInfoText(engine, true, false).split(u"\r\n"_qs), expected);
}

TEST(ReportBlocks, RejectStatsAreTheCountersAsTheyStand) {
  const TAutoFillEngine engine;
  // A default-built engine has every counter at zero, so this pins only the names and their order.
  EXPECT_EQ(RejectStatsText(engine).split(u"\r\n"_qs),
            (QStringList{u"GlobalForbidden=0"_qs, u"RenBlocked=0"_qs, u"TeacherForbidden=0"_qs,
                         u"TeacherBusy=0"_qs, u"CoreSameDay=0"_qs, u"SamePeriod=0"_qs,
                         u"AfternoonLimit=0"_qs, u"TeacherDaySpread=0"_qs,
                         u"PracticalConsecutive=0"_qs, u"PracticalRequiredPerDay=0"_qs,
                         u"PracticalPerDayLimit=0"_qs, u"MorningFree=0"_qs, u"TeacherFullDay=0"_qs,
                         u"HealthPEConflict=0"_qs, u"TanShortfallInit=0"_qs,
                         u"TanShortfallBest=0"_qs, u"TanPlacedByShortfall=0"_qs}));
}

TEST(ReportBlocks, GridStateCountsPlaceableAndFreeSlots) {
  // 1-1: a placed PE double takes Monday 1 from the single lessons, 国語 stands on Monday 2.
  // 1-2: every open slot taken. A third row without a label and without lessons.
  TSchoolFixture school({"1-1", "1-2"});
  // Five closed slots out of 34 leave 29 placeable slots in each row. The Ren line puts '&' on
  // slot 1 of 1-1, so the 保体 cell there counts as a Ren placement and not as a single lesson.
  school.Closed({17, 31, 32, 33, 34})
      .Task("国語", "B", "1-1", 3)
      .Task("数学", "D", "1-2", 2)
      .Ren(u"R\t保体\tP\t1-1\t2"_qs, {{1, '&'}})
      .Cell("1-1", 1, "保体")
      .Cell("1-1", 2, "国語");
  // Slot 17 is skipped because it is closed, so 1-2 fills all 29 open slots (1–16 and 18–30) and
  // has none free.
  for (int slot = 1; slot <= 30; ++slot)
    if (slot != 17) school.Cell("1-2", slot, slot <= 2 ? "数学" : "美術");
  // A label-less line of empty cells adds a third row. It counts toward capacity and free slots
  // and is reported under its index as row2.
  school.in.zrmTan << u"\t"_qs + QString(kSlots, u'|');
  const TPlacementModel model = school.Build();
  const TAutoFillEngine engine;
  // 29 open slots, minus slot 1 (Ren) and slot 2 (国語), leave 27.
  EXPECT_EQ(FreeSlotCount(model, 0), 27);
  EXPECT_FALSE(IsFreeSlot(model, 0, 1));   // taken by the consecutive lesson
  EXPECT_FALSE(IsFreeSlot(model, 0, 17));  // closed
  EXPECT_TRUE(IsFreeSlot(model, 0, 3));

  // The auto-mark counts and the toolbar text come from the caller and are echoed verbatim.
  const TGridStateMarks marks{3, 1, u"ORTools ver=x"_qs};
  // Required 5 is 国語 3 plus 数学 2. 国語 has one of its three, so the current shortfall is 2, and
  // placed-by-shortfall is init 0 minus 2, giving −2. Capacity is 29×3 = 87. Filled 30 is 1-1's 国語
  // plus 1-2's 29, with the Ren cell excluded. Empty 56 is 27 + 0 + 29, and 1-2, with nothing
  // free, is absent from the per-class line.
  EXPECT_EQ(GridStateText(model, engine, marks).split(u"\r\n"_qs),
            (QStringList{u"TanRequiredPeriodsTotal=5"_qs, u"TanShortfallInit=0"_qs,
                         u"TanShortfallAtAutoFillEnd=0"_qs, u"TanShortfallCurrent=2"_qs,
                         u"TanPlacedByShortfall=-2"_qs, u"TanPlaceablePerClass=29"_qs,
                         u"TanPlaceableCapacity=87 (=枠29×学級3)"_qs, u"TanPlaceableFilled=30"_qs,
                         u"EmptyTanSlotsTotal=56"_qs, u"EmptyTanSlotsPerClass=1-1=27\trow2=29"_qs,
                         u"KinForbiddenSlotCount=5"_qs,
                         u"KinForbiddenMask="_qs + model.ClosedMask(), u"TanAutoMarkedSlots=3"_qs,
                         u"RenAutoMarkedSlots=1"_qs, u"ToolbarStatus=ORTools ver=x"_qs}));
  // The short form holds only the three lines taken from the marks.
  EXPECT_EQ(ShortGridStateText(marks).split(u"\r\n"_qs),
            (QStringList{u"TanAutoMarkedSlots=3"_qs, u"RenAutoMarkedSlots=1"_qs,
                         u"ToolbarStatus=ORTools ver=x"_qs}));

  // Without a free slot anywhere the per-class line is left out.
  TSchoolFixture full({"1-1"});
  // Every slot is filled and none is closed, so no row has a free slot.
  for (int slot = 1; slot <= kSlots; ++slot) full.Cell("1-1", slot, "美術");
  const QString text = GridStateText(full.Build(), engine, {});
  // Because the empty-slot total is directly followed by the forbidden count, the per-class line
  // must be missing.
  EXPECT_TRUE(text.contains(u"EmptyTanSlotsTotal=0\r\nKinForbiddenSlotCount=0"_qs));
}
