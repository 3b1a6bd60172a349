/*
 * Keeps the engine's run bookkeeping: accessors for the two options stored in the school data,
 * report keys for the run counters, a run timer driven by the injected clock, progress and stage
 * text, the last run's figures and the end-of-run snapshot. A run is timed from StartRunTimer to
 * StopRunTimer. While it is timed, UpdateElapsed and WithElapsedSuffix measure from the stored
 * start tick. After the run stops, the last elapsed value stays readable.
 */
#include "placement/AutoFillEngine.h"

#include "core/SchoolData.h"

bool GetPeSplitOption(const TSchoolData& data) {
  return data.PeSplitOption;
}
void SetPeSplitOption(TSchoolData& data, bool on) {
  data.PeSplitOption = on;
}
bool GetArtAdjacentOption(const TSchoolData& data) {
  return data.ArtAdjacentOption;
}
void SetArtAdjacentOption(TSchoolData& data, bool on) {
  data.ArtAdjacentOption = on;
}

// Valid indexes run from 0 to kRunCounterCount-1. Any other index, negative included, gives an
// empty string instead of a table read.
QString RunCounterKey(int counter) {
  static const std::array<const char*, kRunCounterCount> keys = {
      "LastTanRandomPassesEarly", "LastTanRandomPassesLate", "LastTanMultiAttemptsRun",
      "LastTanAuxRepairRuns",     "LastTanAutoMarkerEvicts", "LastTanObviousMiss",
      "ObvMeasuredShortfall",     "ObvDeficitSum",           "ObvCleanDeficitSum",
      "ObvRawPlaceable",          "ObvForceFillT1",          "ObvForceFillT2",
      "ObvForceShortfallBefore",  "ObvForceShortfallAfter"};
  return counter >= 0 && counter < kRunCounterCount ? QString::fromLatin1(keys[counter])
                                                    : QString();
}

TAutoFillEngine::TAutoFillEngine(TMillisecondClock clock) : FClock(std::move(clock)) {}

// Resets the stage code so that a new run does not show the previous run's stage.
void TAutoFillEngine::StartRunTimer() {
  FRunStart = Now();
  FStageCode = QStringLiteral("---");
}

void TAutoFillEngine::UpdateElapsed() {
  if (FRunStart) FElapsedMs = Now() - *FRunStart;
}

// Takes a final reading before clearing the start, so LastElapsedMs holds the whole run's time
// once the run has stopped.
void TAutoFillEngine::StopRunTimer() {
  UpdateElapsed();
  FRunStart.reset();
}

QString TAutoFillEngine::ElapsedText(qint64 fromTick) const {
  return ElapsedTextOf(Now() - fromTick);
}

QString TAutoFillEngine::ElapsedInParentheses(qint64 fromTick) const {
  return u'(' + ElapsedText(fromTick) + u')';
}

// Stripping first keeps repeated calls from stacking suffixes. Once the timer is stopped, the bare
// text comes back.
QString TAutoFillEngine::WithElapsedSuffix(const QString& text) const {
  const QString base = WithoutElapsedSuffix(text);
  return FRunStart ? base + QStringLiteral(" [") + ElapsedText(*FRunStart) + u']' : base;
}

void TAutoFillEngine::SetLastProgress(const QString& text) {
  FLastProgress = WithoutElapsedSuffix(text);
}

void TAutoFillEngine::SetStageCode(const QString& text) {
  FStageCode = NormalizeStageCode(text);
}

QString TAutoFillEngine::StageCode() const {
  return FStageCode.isEmpty() ? QStringLiteral("---") : FStageCode;
}

void TAutoFillEngine::RecordLastRun(qint64 elapsedMs, int renPlaced, int tanPlaced) {
  FElapsedMs = elapsedMs;
  FRenPlacedLastRun = renPlaced;
  FTanPlacedLastRun = tanPlaced;
}

void TAutoFillEngine::EnsureRunSnapshotLists() {
  if (!FSnapshot.Lists) FSnapshot.Lists.emplace();
}

// Keeps Lists engaged if it already exists but empties its three lists; only the Present flag and
// the texts are reset besides.
void TAutoFillEngine::ClearRunSnapshot() {
  FSnapshot.Present = false;
  if (FSnapshot.Lists) *FSnapshot.Lists = {};
  for (QString* text : {&FSnapshot.ToolbarStatus, &FSnapshot.RunInfo, &FSnapshot.RejectStats,
                        &FSnapshot.EngineExtra, &FSnapshot.GridState, &FSnapshot.ClassLabel,
                        &FSnapshot.Diagnosis, &FSnapshot.ShortfallSummary})
    text->clear();
}
