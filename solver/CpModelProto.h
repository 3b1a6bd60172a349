#pragma once
// The subset of CP-SAT's protocol-buffer messages that the solver library writes and reads, as
// plain structs. Field names follow ortools/sat/cp_model.proto and sat_parameters.proto; the wire
// format is CpProtoCodec's business.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarumo::sat {

// A variable's domain: sorted, disjoint [min, max] intervals, flattened as min0, max0, min1, ...
struct IntegerVariableProto {
  std::string name;
  std::vector<int64_t> domain;
};

// Literals: variable index i, or -i - 1 for its negation.
struct BoolArgumentProto {
  std::vector<int32_t> literals;
};

struct LinearConstraintProto {
  std::vector<int32_t> vars;  // always positive references
  std::vector<int64_t> coeffs;
  std::vector<int64_t> domain;
};

enum class ConstraintKind { kBoolOr, kAtMostOne, kExactlyOne, kLinear };

struct ConstraintProto {
  std::vector<int32_t> enforcement_literal;
  ConstraintKind kind = ConstraintKind::kBoolOr;
  BoolArgumentProto bool_argument;  // kBoolOr, kAtMostOne, kExactlyOne
  LinearConstraintProto linear;     // kLinear
};

struct CpObjectiveProto {
  std::vector<int32_t> vars;
  std::vector<int64_t> coeffs;
  double offset = 0;
};

// Values the search tries first (CP-SAT's PartialVariableAssignment).
struct PartialVariableAssignment {
  std::vector<int32_t> vars;
  std::vector<int64_t> values;
};

struct CpModelProto {
  std::string name;
  std::vector<IntegerVariableProto> variables;
  std::vector<ConstraintProto> constraints;
  std::optional<CpObjectiveProto> objective;
  std::optional<PartialVariableAssignment> solution_hint;
};

// Only the settings the library uses; an unset member is not written, so CP-SAT's default holds.
struct SatParameters {
  std::optional<int32_t> random_seed;
  std::optional<double> max_time_in_seconds;
  std::optional<bool> log_search_progress;
  std::optional<bool> cp_model_presolve;
  std::optional<int32_t> linearization_level;
  std::optional<bool> catch_sigint_signal;
  std::optional<bool> repair_hint;
  std::optional<int32_t> num_workers;
  std::vector<std::string> subsolvers;  // the searches of the workers, by CP-SAT's names
};

enum class CpSolverStatus {
  kUnknown = 0,
  kModelInvalid = 1,
  kFeasible = 2,
  kInfeasible = 3,
  kOptimal = 4
};

// CP-SAT's own names of the statuses ("UNKNOWN", "OPTIMAL", ...).
std::string CpSolverStatusName(CpSolverStatus status);

struct CpSolverResponse {
  CpSolverStatus status = CpSolverStatus::kUnknown;
  std::vector<int64_t> solution;
  double objective_value = 0;
  double best_objective_bound = 0;
  double wall_time = 0;
};

}  // namespace zarumo::sat
