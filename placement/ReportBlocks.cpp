/*
 * Builds the report blocks as "key=value" lines joined with CR LF. RunInfoText mixes two fixed
 * tables of setting pairs with the engine's live run counters, flags and timings. RejectStatsText
 * and GridStateText read the engine's run statistics array, where the two shortfall figures sit at
 * fixed indexes after the reject counters. GridStateText also walks every class row of the model,
 * counting filled and free placeable slots with the shared free-slot helpers.
 */
#include "placement/ReportBlocks.h"

#include <QStringList>
#include <utility>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "placement/AutoFillEngine.h"
#include "placement/PlacementModel.h"
#include "placement/PlacementText.h"
#include "placement/RunTimer.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The engine's settings that never change, as key and value, in report order around the run
// counters (which stand after the first group).
const std::pair<const char*, const char*> kSettingsBeforeCounters[] = {
    {"HosuRepairFirstShortfallMax", "500"},
    {"HosuRepairFirstMaxMs", "60000"},
    {"HosuRepairOnlyMaxRounds", "14"},
    {"HosuRepairOnlyHeavyRounds", "10"},
    {"HosuRepairOnlyDeepRounds", "8"},
    {"HosuRepairGreedyRounds", "8"},
    {"HosuRepairFirstCompletionStrategies", "6"},
    {"HosuRepairFirstRandomPasses", "8+4"},
    {"HosuRepairFirstBootstrapRounds", "8"},
    {"HosuRepairFirstMultiAttemptsMax", "6"},
    {"HosuRepairFirstMaxMsPerAttempt", "2200"},
    {"HosuRepairFirstStageLightMs", "3000"},
    {"HosuRepairFirstSkipHeavyBelowShortfall", "75"},
};
const std::pair<const char*, const char*> kSettingsAfterCounters[] = {
    {"HosuRepairFirstAuxMaxMs", "4500"},
    {"HosuRepairFirstBlindFillMaxMs", "48000"},
    {"HosuRepairFirstObviousDrainMaxMs", "8000"},
    {"HosuTeacherBottleneckMaxMs", "45000"},
    {"HosuKelpoPureMode", "True"},
    {"HosuKelpoPureUseTimeLimit", "True"},
    {"HosuKelpoPureMaxMs", "300000"},
    {"HosuEvalTimeBoostMode", "False"},
    {"HosuKelpoPurePostReserveMs", "120000"},
    {"HosuKelpoPureShortfallRepairBoostMs", "45000"},
    {"HosuKelpoPureLowShortfallExitMax", "8"},
    {"HosuRenBlockedChainMaxMs", "90000"},
    {"HosuRenOccupiedPivotMaxShortfall", "12"},
    {"HosuSkipPolishAboveShortfall", "10"},
    {"HosuKelpoPureLowShortfallStallAttempts", "1"},
    {"HosuAvoidCoreOnlyDay", "True"},
    {"HosuRequirePracticalPerDay", "True"},
    {"HosuMaxPracticalPerClassDay", "3"},
    {"HosuPhasedPlacementMode", "True"},
    {"HosuPhasedCoreHighLoadMin", "12 (phase when load>12)"},
    {"HosuHighLoadFullDayBan", "True (load>12)"},
    // Hand-placed consecutive lessons always stay; the rest of this group follows it.
    {"HosuPreservePlacedRen", "True"},
    {"HosuRenSlideMaxShortfall", "12"},
    {"HosuPERenOneSlotPerDay", "True"},
};

// Keys are read as Latin-1 because the tables hold plain char pointers.
QString Keyed(const char* key, const QString& value) {
  return QString::fromLatin1(key) + u'=' + value;
}

}  // namespace

// Order of the lines: two fixed header lines, the first settings group, every run counter, the
// second group, then the options, flags and figures of the last run.
QString RunInfoText(const TAutoFillEngine& engine, bool peSplitOption, bool artAdjacentOption) {
  QStringList lines{
      QStringLiteral("BuildTag=autofill-opt-oaf-2026-08-06"),
      QStringLiteral("Reference=Kelpo SolverClient.kelpo multiAttemptCount=96; Hosu=6 "
                     "(docs/Zarumo/)")};
  for (const auto& [key, value] : kSettingsBeforeCounters)
    lines << Keyed(key, QString::fromLatin1(value));
  for (int c = 0; c < kRunCounterCount; ++c)
    lines << RunCounterKey(c) + u'=' + QString::number(engine.RunCounters()[c]);
  for (const auto& [key, value] : kSettingsAfterCounters)
    lines << Keyed(key, QString::fromLatin1(value));
  const TRunFlags& flags = engine.RunFlags();
  // Each option prints True or False followed by a note in parentheses.
  lines << Keyed("HosuOptPE21", TrueFalse(peSplitOption) + QStringLiteral(" (体育週3を2+1)"))
        << Keyed("HosuOptArtAdjGeijutsu",
                 TrueFalse(artAdjacentOption) + QStringLiteral(" (芸術と美術を連続)"))
        << Keyed("HosuRepairFirstMode", QStringLiteral("True"))
        << Keyed("UsedKelpoPure", TrueFalse(flags.UsedKelpoPure))
        << Keyed("UsedRepairFirst", TrueFalse(flags.UsedRepairFirst))
        << Keyed("RepairTimedOut", TrueFalse(flags.RepairTimedOut))
        << Keyed("LastElapsedMs", QString::number(engine.LastElapsedMs()))
        << Keyed("LastElapsedSec", QString::number(engine.LastElapsedMs() / 1000))
        << Keyed("RenPlacedLastRun", QString::number(engine.RenPlacedLastRun()))
        << Keyed("TanPlacedLastRun", QString::number(engine.TanPlacedLastRun()))
        << Keyed("LastStageCode", engine.StageCode()) << StageLegend()
        << Keyed("LastProgress", engine.LastProgress())
        << QStringLiteral("単コマ多重試行 6回 (max 300s)");
  return lines.join(kLineBreak);
}

QString RejectStatsText(const TAutoFillEngine& engine) {
  const auto& statistics = engine.RunStatistics();
  QStringList lines;
  for (int c = 0; c < kRejectCounterCount; ++c)
    lines << RejectCounterKey(c) + u'=' + QString::number(statistics[c]);
  // TanPlacedByShortfall is init minus best: init 40 and best 3 print 37.
  const int init = statistics[kShortfallInitCounter], best = statistics[kShortfallBestCounter];
  lines << Keyed("TanShortfallInit", QString::number(init))
        << Keyed("TanShortfallBest", QString::number(best))
        << Keyed("TanPlacedByShortfall", QString::number(init - best));
  return lines.join(kLineBreak);
}

bool IsFreeSlot(const TPlacementModel& model, int classRow, int slot) {
  // A slot must be placeable and its cell empty. CellAt gives an empty string past the list end,
  // so a short cell list still yields free slots.
  return model.IsPlaceableSlot(classRow, slot) &&
         IsEmptyCell(CellAt(model.ClassCells(classRow), slot));
}

int FreeSlotCount(const TPlacementModel& model, int classRow) {
  int free = 0;
  // Each bool adds 0 or 1.
  for (int slot = 1; slot <= kSlots; ++slot) free += IsFreeSlot(model, classRow, slot);
  return free;
}

QString ShortGridStateText(const TGridStateMarks& marks) {
  return QStringList{Keyed("TanAutoMarkedSlots", QString::number(marks.TanAutoMarks)),
                     Keyed("RenAutoMarkedSlots", QString::number(marks.RenAutoMarks)),
                     Keyed("ToolbarStatus", marks.ToolbarStatus)}
      .join(kLineBreak);
}

QString GridStateText(const TPlacementModel& model, const TAutoFillEngine& engine,
                      const TGridStateMarks& marks) {
  const auto& statistics = engine.RunStatistics();
  int required = 0;
  for (const TTanTask& task : model.Tasks()) required += task.NeedCount;
  const int current = model.RunShortfall();

  const QString& mask = model.ClosedMask();
  // One closed mask is used for every class, so with 4 "X" marks each class has 30 placeable slots
  // and 10 classes give a capacity of 300.
  const int closed = static_cast<int>(mask.count(u'X'));
  const int classes = static_cast<int>(model.ClassSchedules().size());
  const int perClass = kSlots - closed;
  int filled = 0, freeTotal = 0;
  QStringList freePerClass;
  for (int row = 0; row < classes; ++row) {
    const int free = FreeSlotCount(model, row);
    freeTotal += free;
    // Per row, free plus filled equals the row's placeable slots.
    for (int slot = 1; slot <= kSlots; ++slot)
      filled +=
          model.IsPlaceableSlot(row, slot) && !IsEmptyCell(CellAt(model.ClassCells(row), slot));
    // Rows with no free slot are left out of the per-class list; unlabelled rows print as "row"
    // plus their index.
    if (free == 0) continue;
    const QString label = ZTrim(model.ClassLabel(row));
    freePerClass << (label.isEmpty() ? QStringLiteral("row%1").arg(row) : label) + u'=' +
                        QString::number(free);
  }

  QStringList lines{
      Keyed("TanRequiredPeriodsTotal", QString::number(required)),
      Keyed("TanShortfallInit", QString::number(statistics[kShortfallInitCounter])),
      Keyed("TanShortfallAtAutoFillEnd", QString::number(statistics[kShortfallBestCounter])),
      Keyed("TanShortfallCurrent", QString::number(current)),
      Keyed("TanPlacedByShortfall", QString::number(statistics[kShortfallInitCounter] - current)),
      Keyed("TanPlaceablePerClass", QString::number(perClass)),
      Keyed("TanPlaceableCapacity",
            QStringLiteral("%1 (=枠%2×学級%3)").arg(perClass * classes).arg(perClass).arg(classes)),
      Keyed("TanPlaceableFilled", QString::number(filled)),
      Keyed("EmptyTanSlotsTotal", QString::number(freeTotal))};
  // The per-class line appears only when at least one class has a free slot.
  if (!freePerClass.isEmpty()) lines << Keyed("EmptyTanSlotsPerClass", freePerClass.join(u'\t'));
  lines << Keyed("KinForbiddenSlotCount", QString::number(closed))
        << Keyed("KinForbiddenMask", mask) << ShortGridStateText(marks);
  return lines.join(kLineBreak);
}
