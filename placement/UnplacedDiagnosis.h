#pragma once
// The unplaced-lesson diagnosis of the "情報コピー" report and its shortfall summary, on the
// placement model of one moment: which class-day lacks a practical lesson, which consecutive row
// is incomplete, which teachers are constrained or have full days, and for every lesson still
// missing how many free slots its class has, how many of them the rules allow and which rule
// stops it most often. Texts are lines joined with CR LF, fields separated by tabs.

#include <QString>

class TPlacementModel;

// Per subject the periods still missing ("?" for a task without subject), sorted; then "[任務]"
// and one row per task with a shortfall (class, subject, teacher, placed/need, 不足n), sorted.
QString ShortfallSummaryText(const TPlacementModel& model);

// The sections [実技曜日], [連コマ未完成], [教師制約], [満杯], [未配置診断] and [分析メモ],
// separated by empty lines. For every free slot (ReportBlocks.h) of an unplaced task's class the
// placement rules run twice: hard rules only (a pass is a hard candidate, a failure counts its
// reject code) and all rules (a pass is a full candidate). The model counts as in a run while
// the diagnosis runs (the science-room rule looks at the other classes then); its earlier state
// is back afterwards, also when the diagnosis ends with an exception.
QString DiagnosisText(TPlacementModel& model);

// Marks the model as in a run for the life of the scope and puts its earlier state back.
class TRunInProgressScope {
 public:
  explicit TRunInProgressScope(TPlacementModel& model);
  ~TRunInProgressScope();
  TRunInProgressScope(const TRunInProgressScope&) = delete;
  TRunInProgressScope& operator=(const TRunInProgressScope&) = delete;

 private:
  TPlacementModel& FModel;
  const bool FEarlier;
};
