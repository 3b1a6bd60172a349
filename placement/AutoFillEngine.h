#pragma once
// The engine's own state around solver runs: run timer, stage code, progress text, the last run's
// figures, the run counters and flags the reports print, the reject statistics and the snapshot
// taken at the end of a run. The work screen owns one for the life of the program; tests make
// their own, with their own clock.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "placement/PlacementRules.h"
#include "placement/RunTimer.h"

class TSchoolData;

// The two persisted options live in the school data; these are the engine's accessors for them.
bool GetPeSplitOption(const TSchoolData& data);
void SetPeSplitOption(TSchoolData& data, bool on);
bool GetArtAdjacentOption(const TSchoolData& data);
void SetArtAdjacentOption(TSchoolData& data, bool on);

// Counters of the engine's own placement passes; reported as they stand (nothing sets them).
inline constexpr int kRunCounterCount = 14;
// "LastTanRandomPassesEarly", … "ObvForceShortfallAfter", in report order.
QString RunCounterKey(int counter);

struct TRunFlags {
  bool UsedKelpoPure = false;
  bool UsedRepairFirst = false;
  bool RepairTimedOut = false;
};

// The timetable and report texts of the moment a run ended; the "[自動コマ埋め完了時]" stage of
// the debug report.
struct TRunSnapshot {
  struct TLists {
    QStringList zrmTan, zrmRen, zrmTanTT;
  };
  std::optional<TLists> Lists;  // created on first use
  QString ToolbarStatus, RunInfo, RejectStats, EngineExtra, GridState, ClassLabel, Diagnosis,
      ShortfallSummary;
  bool Present = false;
};

class TAutoFillEngine {
 public:
  explicit TAutoFillEngine(TMillisecondClock clock = SteadyMillisecondClock());

  qint64 Now() const { return FClock(); }

  // Timer: start (stage "---"), refresh the elapsed time while waiting, stop.
  void StartRunTimer();
  void UpdateElapsed();
  void StopRunTimer();
  bool RunTimed() const { return FRunStart.has_value(); }
  qint64 RunStartTick() const { return FRunStart.value_or(0); }

  QString ElapsedText(qint64 fromTick) const;
  QString ElapsedInParentheses(qint64 fromTick) const;
  // The text without an earlier elapsed suffix, plus " [経過 …]" while a run is timed.
  QString WithElapsedSuffix(const QString& text) const;

  void SetLastProgress(const QString& text);
  const QString& LastProgress() const { return FLastProgress; }
  void SetStageCode(const QString& text);
  QString StageCode() const;

  void RecordLastRun(qint64 elapsedMs, int renPlaced, int tanPlaced);
  qint64 LastElapsedMs() const { return FElapsedMs; }
  int RenPlacedLastRun() const { return FRenPlacedLastRun; }
  int TanPlacedLastRun() const { return FTanPlacedLastRun; }

  const QString& EngineSummary() const { return FEngineSummary; }
  const std::array<int, kRunCounterCount>& RunCounters() const { return FRunCounters; }
  const TRunFlags& RunFlags() const { return FRunFlags; }
  // 14 reject counters and the two shortfall figures (see PlacementRules.h).
  const std::array<int, kRunStatisticCount>& RunStatistics() const { return FRunStatistics; }

  // Snapshot store.
  void EnsureRunSnapshotLists();
  void ClearRunSnapshot();
  bool RunSnapshotPresent() const { return FSnapshot.Present; }
  TRunSnapshot& RunSnapshot() { return FSnapshot; }
  const TRunSnapshot& RunSnapshot() const { return FSnapshot; }

 private:
  TMillisecondClock FClock;
  std::optional<qint64> FRunStart;
  QString FStageCode = QStringLiteral("---");
  qint64 FElapsedMs = 0;
  int FRenPlacedLastRun = 0;
  int FTanPlacedLastRun = 0;
  QString FLastProgress;
  QString FEngineSummary;
  std::array<int, kRunCounterCount> FRunCounters{};
  TRunFlags FRunFlags;
  std::array<int, kRunStatisticCount> FRunStatistics{};
  TRunSnapshot FSnapshot;
};
