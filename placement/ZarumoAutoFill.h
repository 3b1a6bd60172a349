#pragma once
// The auto-fill engine unit: the placement model of single lessons, the placement rules with
// their reject codes, the run marks and the run-support state. Widget-free.

#include "placement/AutoFillEngine.h"  // run timer, stage code, last run, snapshot, options
#include "placement/PlacementModel.h"  // tasks, class schedules, teacher table, REN masks
#include "placement/PlacementRules.h"  // ExplainSingleReject, reject codes, full-day test
#include "placement/PlacementText.h"   // cells, counts, teacher and class names
#include "placement/RunMarks.h"        // "C" marks, clearing auto placements, RenNeed
#include "placement/RunTimer.h"        // elapsed and stage texts
#include "placement/SubjectClassification.h"
#include "placement/TaskModel.h"
#include "placement/TeacherTable.h"
