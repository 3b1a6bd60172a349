/*
 * Checks TAutoFillEngine's run bookkeeping rather than placement itself. It covers elapsed-time
 * text from an injected millisecond clock, the run timer and last-run figures, and the "[経過 …]"
 * status suffix. It also covers three-letter stage codes, counter names, the run snapshot, and the
 * two options kept in TSchoolData. TClockedEngine shares one clock value between the test and the
 * engine, so writing *now moves time forward.
 */
#include <gtest/gtest.h>

#include "PlacementFixture.h"

#include <memory>

#include "core/SchoolData.h"
#include "placement/AutoFillEngine.h"

namespace {

// An engine on a hand-driven clock.
struct TClockedEngine {
  // The clock starts at 1000 ms. The lambda holds its own copy of the shared_ptr, so the engine
  // and the test read and write the same value.
  std::shared_ptr<qint64> now = std::make_shared<qint64>(1000);
  TAutoFillEngine engine{[now = now] { return *now; }};
};

TEST(AutoFillEngine, ElapsedTextBoundaries) {
  const std::pair<qint64, const char16_t*> cases[] = {
      {0, u"経過 0秒"},        {999, u"経過 0秒"},      {59999, u"経過 59秒"},
      {60000, u"経過 1分0秒"}, {61500, u"経過 1分1秒"}, {3723000, u"経過 62分3秒"},
      {-5, u"経過 0秒"},
  };
  for (const auto& [ms, text] : cases) {
    TClockedEngine c;
    *c.now += ms;
    // ElapsedText(1000) measures now - 1000, which equals ms. Part seconds are dropped (61500
    // gives 1分1秒). Minutes never roll into hours (3723000 gives 62分3秒). A negative span shows as
    // 0秒.
    EXPECT_EQ(c.engine.ElapsedText(1000), QString::fromUtf16(text)) << ms;
    EXPECT_EQ(ElapsedTextOf(ms), QString::fromUtf16(text));
  }
  TClockedEngine c;
  *c.now = 60000;
  // ElapsedInParentheses(0) with now at 60000 measures 60000 ms, which is 1分0秒.
  EXPECT_EQ(c.engine.ElapsedInParentheses(0), "(経過 1分0秒)");
}

TEST(AutoFillEngine, TimerRecordsElapsedTime) {
  TClockedEngine c;
  c.engine.SetStageCode("ren");
  EXPECT_FALSE(c.engine.RunTimed());
  c.engine.UpdateElapsed();
  // Before StartRunTimer, UpdateElapsed leaves the figure at 0. StartRunTimer also resets the
  // stage code to "---".
  EXPECT_EQ(c.engine.LastElapsedMs(), 0);  // no run timed
  c.engine.StartRunTimer();
  EXPECT_EQ(c.engine.StageCode(), "---");
  EXPECT_TRUE(c.engine.RunTimed());
  *c.now += 1200;
  c.engine.UpdateElapsed();
  EXPECT_EQ(c.engine.LastElapsedMs(), 1200);
  *c.now += 800;
  c.engine.StopRunTimer();
  EXPECT_EQ(c.engine.LastElapsedMs(), 2000);
  EXPECT_FALSE(c.engine.RunTimed());
  // RecordLastRun replaces the timer's 2000 with the given 2500 and stores the placed counts.
  c.engine.RecordLastRun(2500, 7, 120);
  EXPECT_EQ(c.engine.LastElapsedMs(), 2500);
  EXPECT_EQ(c.engine.RenPlacedLastRun(), 7);
  EXPECT_EQ(c.engine.TanPlacedLastRun(), 120);
}

TEST(AutoFillEngine, ElapsedSuffixNeverDoubles) {
  TClockedEngine c;
  // Without a running timer any existing suffix is removed and none is added. With the timer
  // running the old suffix is replaced, so it never repeats.
  EXPECT_EQ(c.engine.WithElapsedSuffix("計算中 [経過 3秒]"), "計算中");  // no run timed
  c.engine.StartRunTimer();
  *c.now += 65000;
  EXPECT_EQ(c.engine.WithElapsedSuffix("計算中"), "計算中 [経過 1分5秒]");
  EXPECT_EQ(c.engine.WithElapsedSuffix("計算中 [経過 3秒]"), "計算中 [経過 1分5秒]");
  // Everything from the first " [経過" to the end is cut.
  EXPECT_EQ(WithoutElapsedSuffix("a [経過 1秒] b [経過 2秒]"), "a");
  EXPECT_EQ(WithoutElapsedSuffix("[経過 1秒]"), "[経過 1秒]");  // no blank before it
  c.engine.SetLastProgress("配置中 [経過 9秒]");
  EXPECT_EQ(c.engine.LastProgress(), "配置中");
}

// Codes are trimmed, uppercased, cut to three letters and padded with '-'. Blank text gives "---".
TEST(AutoFillEngine, StageCodeNormalisation) {
  const std::pair<const char*, const char*> cases[] = {
      {"ren", "REN"},   {"x", "X--"},     {"", "---"},   {"  ", "---"},
      {"SHORT", "SHO"}, {" mul ", "MUL"}, {"ab", "AB-"},
  };
  TAutoFillEngine engine;
  EXPECT_EQ(engine.StageCode(), "---");
  for (const auto& [text, code] : cases) {
    engine.SetStageCode(text);
    EXPECT_EQ(engine.StageCode(), code) << text;
  }
}

TEST(AutoFillEngine, StageLegendHasFourLines) {
  // Legend lines are separated by CR LF.
  const QStringList lines = StageLegend().split("\r\n");
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "StageCode=3-letter toolbar prefix [XXX] (report when frozen-looking)");
  EXPECT_EQ(lines[2], "SAX=post-aux RPR=repair BLD=blind BOT=teacher FRC=force");
  EXPECT_TRUE(lines[3].endsWith("CMP=shortfall-finish FIN=done"));
}

TEST(AutoFillEngine, FreshStateAndSnapshotStore) {
  TAutoFillEngine engine;
  EXPECT_TRUE(engine.EngineSummary().isEmpty());
  for (int v : engine.RunCounters()) EXPECT_EQ(v, 0);
  for (int v : engine.RunStatistics()) EXPECT_EQ(v, 0);
  EXPECT_FALSE(engine.RunFlags().UsedKelpoPure || engine.RunFlags().UsedRepairFirst ||
               engine.RunFlags().RepairTimedOut);
  EXPECT_EQ(RunCounterKey(0), "LastTanRandomPassesEarly");
  EXPECT_EQ(RunCounterKey(13), "ObvForceShortfallAfter");

  EXPECT_FALSE(engine.RunSnapshotPresent());
  EXPECT_FALSE(engine.RunSnapshot().Lists.has_value());
  // Clearing before the lists exist is allowed. EnsureRunSnapshotLists creates the lists only when
  // they are absent. A later clear empties the lists but leaves them present.
  engine.ClearRunSnapshot();  // before the lists exist
  engine.EnsureRunSnapshotLists();
  engine.RunSnapshot().Lists->zrmTan << "1-1\t国語|";
  engine.RunSnapshot().ToolbarStatus = "ORTools ver=1";
  engine.RunSnapshot().Present = true;
  engine.EnsureRunSnapshotLists();  // keeps what is there
  EXPECT_EQ(engine.RunSnapshot().Lists->zrmTan.size(), 1);
  engine.ClearRunSnapshot();
  EXPECT_FALSE(engine.RunSnapshotPresent());
  EXPECT_TRUE(engine.RunSnapshot().Lists->zrmTan.isEmpty());
  EXPECT_TRUE(engine.RunSnapshot().ToolbarStatus.isEmpty());
}

TEST(AutoFillEngine, OptionsLiveInTheSchoolData) {
  TSchoolData data;
  EXPECT_FALSE(GetPeSplitOption(data));
  EXPECT_FALSE(GetArtAdjacentOption(data));
  SetPeSplitOption(data, true);
  SetArtAdjacentOption(data, true);
  EXPECT_TRUE(data.PeSplitOption && data.ArtAdjacentOption);
}

}  // namespace
