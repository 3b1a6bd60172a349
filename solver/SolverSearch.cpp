/*
 * Runs CP-SAT on a timetable model in up to three timed runs that share one time limit. The
 * place-all run fixes every unplaced flag to 0. The fewest-unplaced run follows only when
 * place-all found nothing. The whole model runs last, hinted with the best timetable so far.
 * TPhases runs each one, measures time from its own construction and records every run in the
 * search log. The stop token goes to every run and is checked between runs. When the last run
 * gives no timetable, or a worse one than the hint, the earlier timetable is returned with its
 * value under the whole objective.
 */
#include "solver/SolverSearch.h"

#include <algorithm>
#include <chrono>

#include "solver/CpSatSolver.h"

namespace zarumo::solver {
namespace {

using Clock = std::chrono::steady_clock;

// Only an optimal or feasible status carries a usable solution; any other status yields false.
bool HasTimetable(const sat::CpSolverResponse& response) {
  return response.status == sat::CpSolverStatus::kOptimal ||
         response.status == sat::CpSolverStatus::kFeasible;
}

// A timetable is complete when every task's unplaced variable is 0. at() throws if the solution is
// shorter than that index, so callers check the size first.
bool PlacesEverything(const TSolverModel& model, const std::vector<int64_t>& solution) {
  return std::all_of(model.tasks.begin(), model.tasks.end(), [&](const TLessonTask& task) {
    return solution.at(static_cast<size_t>(task.unplaced.index())) == 0;
  });
}

sat::ConstraintProto ExactlyOne(const std::vector<sat::BoolVar>& literals) {
  sat::ConstraintProto constraint;
  constraint.kind = sat::ConstraintKind::kExactlyOne;
  for (sat::BoolVar literal : literals) constraint.bool_argument.literals.push_back(literal.index());
  return constraint;
}

}  // namespace

// Every lesson required and nothing to optimise but the team teaching: on a full week CP-SAT finds such a timetable far
// sooner than by lowering the unplaced count of the whole model, whose bound stays at 0.
sat::CpModelProto PlaceAllModel(const TSolverModel& model, const TSearchPlan& plan) {
  sat::CpModelProto proto = model.builder.Proto();
  // The whole model's objective is dropped, so with team teaching off CP-SAT can stop at its first
  // feasible timetable.
  proto.objective.reset();
  // Only the team-teaching missing variables form the objective, each with weight 1: missing
  // values 1, 0 and 2 sum to 3.
  if (plan.placeAllTeamTeaching && !model.teamTeaching.empty()) {
    sat::CpObjectiveProto missing;
    for (const TTeamTeachingVars& tt : model.teamTeaching) {
      missing.vars.push_back(tt.missing.index());
      missing.coeffs.push_back(1);
    }
    proto.objective = std::move(missing);
  }
  // Fixing each unplaced domain to [0,0] lets CP-SAT prove the run infeasible, and SolveInPhases
  // reads that as proof that some lesson must stay unplaced.
  for (const TLessonTask& task : model.tasks)
    proto.variables[static_cast<size_t>(task.unplaced.index())].domain = {0, 0};
  // These rules follow from placing every lesson, so they are added here and not to the whole
  // model.
  if (plan.placeAllCompleteness)
    for (const auto& cells : model.completeness.fullCells)
      proto.constraints.push_back(ExactlyOne(cells));
  return proto;
}

namespace {

// When not every lesson can have a place: as many as possible. Knowing that at least one stays
// unplaced lets CP-SAT prove a timetable with one gap optimal.
sat::CpModelProto FewestUnplacedModel(const TSolverModel& model, bool provedIncomplete) {
  // Keeps the whole model's constraints and replaces its objective with the count of unplaced
  // tasks.
  sat::CpModelProto proto = model.builder.Proto();
  sat::CpObjectiveProto objective;
  for (const TLessonTask& task : model.tasks) {
    objective.vars.push_back(task.unplaced.index());
    objective.coeffs.push_back(1);
  }
  // With 40 tasks the unplaced sum is limited to 1..40, which gives CP-SAT the lower bound 1 at no
  // cost once completeness is already ruled out.
  if (provedIncomplete) {
    sat::ConstraintProto atLeastOne;
    atLeastOne.kind = sat::ConstraintKind::kLinear;
    atLeastOne.linear.vars = objective.vars;
    atLeastOne.linear.coeffs = objective.coeffs;
    atLeastOne.linear.domain = {1, static_cast<int64_t>(model.tasks.size())};
    proto.constraints.push_back(std::move(atLeastOne));
  }
  proto.objective = std::move(objective);
  return proto;
}

// Computes the offset plus each coefficient times its variable's value; without an objective the
// result is 0. For example, offset 2 with 3·x + 1·y at x=1, y=4 gives 9.
double ObjectiveValueOf(const sat::CpModelProto& model, const std::vector<int64_t>& solution) {
  if (!model.objective) return 0;
  double value = model.objective->offset;
  for (size_t i = 0; i < model.objective->vars.size(); ++i)
    value += static_cast<double>(model.objective->coeffs[i]) *
             static_cast<double>(solution.at(static_cast<size_t>(model.objective->vars[i])));
  return value;
}

// The lowest value the objective could take by the variables' domains alone: a true bound when
// the whole model never ran.
double DomainBoundOf(const sat::CpModelProto& model) {
  // Each term takes the lower of coeff·min and coeff·max, so a negative coefficient uses the
  // domain's upper end: coeff −2 over [0,5] adds −10.
  if (!model.objective) return 0;
  double bound = model.objective->offset;
  for (size_t i = 0; i < model.objective->vars.size(); ++i) {
    const auto& domain = model.variables[static_cast<size_t>(model.objective->vars[i])].domain;
    const double coeff = static_cast<double>(model.objective->coeffs[i]);
    bound += std::min(coeff * static_cast<double>(domain.front()),
                      coeff * static_cast<double>(domain.back()));
  }
  return bound;
}

// Shared by all runs of one search. Elapsed time counts from construction, so every run's logged
// seconds and the time left are measured from the start of the search.
class TPhases {
 public:
  TPhases(const TSolverModel& model, sat::TStopToken* stop, TSearchLog& log)
      : FModel(model), FStop(stop), FLog(log) {}

  double Elapsed() const {
    return std::chrono::duration<double>(Clock::now() - FStart).count();
  }
  bool Stopped() const { return FStop && FStop->Requested(); }

  sat::CpSolverResponse Run(const char* name, const sat::CpModelProto& proto,
                            sat::SatParameters params, double seconds) {
    // A negative remaining time is clamped to 0.
    params.max_time_in_seconds = std::max(seconds, 0.0);
    sat::CpSolverResponse response = sat::SolveWithParameters(proto, params, FStop);
    TSearchRun run{name, response.status, Elapsed(), false};
    // The size check guards PlacesEverything's at() against a solution that does not cover every
    // variable.
    if (HasTimetable(response) && response.solution.size() == proto.variables.size()) {
      run.complete = PlacesEverything(FModel, response.solution);
      // Only the first complete run sets firstCompleteSeconds, replacing its -1 default.
      if (run.complete && FLog.firstCompleteSeconds < 0) FLog.firstCompleteSeconds = run.seconds;
    }
    FLog.runs.push_back(run);
    return response;
  }

 private:
  const TSolverModel& FModel;
  sat::TStopToken* FStop;
  TSearchLog& FLog;
  const Clock::time_point FStart = Clock::now();
};

}  // namespace

sat::CpSolverResponse SolveInPhases(const TSolverModel& model, const sat::SatParameters& params,
                                    sat::TStopToken* stop, const TSearchPlan& plan,
                                    TSearchLog* log) {
  TSearchLog ownLog;
  TPhases phases(model, stop, log ? *log : ownLog);
  sat::CpModelProto whole = model.builder.Proto();
  // With no tasks, or no limit to divide into shares, only the whole model runs.
  if (model.tasks.empty() || !params.max_time_in_seconds) {
    sat::CpSolverResponse solved =
        phases.Run("whole", whole, params, params.max_time_in_seconds.value_or(0));
    solved.wall_time = phases.Elapsed();
    return solved;
  }
  const double limit = *params.max_time_in_seconds;
  // Time left of the full limit, read from the clock on each call.
  const auto left = [&] { return limit - phases.Elapsed(); };

  std::vector<int64_t> best;
  sat::CpSolverResponse last;
  // Starts true when the completeness analysis already rules out full placement, which skips the
  // place-all run.
  bool provedIncomplete = model.completeness.impossible;
  if (!provedIncomplete && plan.placeAllShare > 0) {
    sat::SatParameters p = params;
    p.linearization_level = plan.placeAllLinearization;
    // With several workers, worker i gets placeAllSearches[i], up to the shorter count: 8 workers
    // and 4 names add 4 subsolvers. A single worker adds none.
    const size_t workers = static_cast<size_t>(p.num_workers.value_or(1));
    if (workers > 1)
      for (size_t i = 0; i < workers && i < plan.placeAllSearches.size(); ++i)
        p.subsolvers.push_back(plan.placeAllSearches[i]);
    // At most placeAllShare of the full limit, and never more than what is left: a 60 s limit with
    // share 0.5 allows 30 s.
    last = phases.Run("place-all", PlaceAllModel(model, plan), p,
                      std::min(limit * plan.placeAllShare, left()));
    if (HasTimetable(last)) best = last.solution;
    // Only an infeasibility proof marks the model incomplete; a timeout does not.
    provedIncomplete = last.status == sat::CpSolverStatus::kInfeasible;
  }
  if (best.empty() && !phases.Stopped()) {
    // Keeps the reserve for the whole model: with a 60 s limit, reserve 0.15 and 31 s elapsed, the
    // run gets 29 − 9 = 20 s. No positive time skips the run.
    const double seconds = left() - limit * plan.wholeModelReserve;
    if (seconds > 0) {
      last = phases.Run("fewest-unplaced", FewestUnplacedModel(model, provedIncomplete), params,
                        seconds);
      if (HasTimetable(last)) best = last.solution;
    }
  }
  // A hint needs a value for every variable of the whole model, so from here on a non-empty best
  // is a full assignment.
  if (best.size() != whole.variables.size()) best.clear();

  if (!phases.Stopped() && left() > 0) {
    if (!best.empty()) {
      // The hint lists every variable index 0..n−1 with its value from best.
      sat::PartialVariableAssignment hint{{}, best};
      for (size_t i = 0; i < best.size(); ++i) hint.vars.push_back(static_cast<int32_t>(i));
      whole.solution_hint = std::move(hint);
    }
    last = phases.Run("whole", whole, params, left());
    // CP-SAT does not always start from the hint: its answer may be worse than the hint itself.
    const bool hintBetter = !best.empty() && HasTimetable(last) &&
                            ObjectiveValueOf(whole, best) < last.objective_value;
    // The whole run's answer stands when its timetable is no worse than the hint, or when there
    // was no earlier timetable.
    if ((HasTimetable(last) && !hintBetter) || best.empty()) {
      last.wall_time = phases.Elapsed();
      return last;
    }
  } else {
    // last may hold an earlier run's bound, which belongs to a different objective, so it is
    // replaced by the whole objective's domain bound.
    last.best_objective_bound = DomainBoundOf(whole);
  }
  if (!best.empty()) {
    // The whole model found nothing better in its time (or never ran): the earlier timetable.
    last.status = sat::CpSolverStatus::kFeasible;
    // Re-scored under the whole objective, since the earlier run optimised a different objective
    // or none.
    last.objective_value = ObjectiveValueOf(whole, best);
    // The reported bound may not lie above the value reached.
    last.best_objective_bound = std::min(last.best_objective_bound, last.objective_value);
    last.solution = std::move(best);
  }
  last.wall_time = phases.Elapsed();
  return last;
}

}  // namespace zarumo::solver
