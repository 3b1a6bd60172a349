// Writes protocol-buffer bytes made by our codec, with a JSON description of what they should
// hold, for cp_proto_conformance.py to check with the ortools package's own modules.
//   cp_proto_dump encode DIR   models, parameters and a real CP-SAT response into DIR
//   cp_proto_dump decode FILE  prints our decoding of a CpSolverResponse file as JSON
//   cp_proto_dump model REQUEST.json OUT  writes the CpModelProto bytes built for a request
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "solver/CpModelBuilder.h"
#include "solver/CpProtoCodec.h"
#include "solver/CpSatSolver.h"
#include "solver/SolverModel.h"
#include "solver/SolverRequest.h"

// Encode passes the serialised model and parameters in and gets the response bytes back through
// cres and cres_len; it then releases that buffer with std::free.
extern "C" void SolveCpModelWithParameters(const void* creq, int creq_len, const void* cparams,
                                           int cparams_len, void** cres, int* cres_len);

namespace {

using nlohmann::json;
using namespace zarumo::sat;

// Mirrors the model as JSON for the Python check to compare with its own decoding of the matching
// .bin. Names, enforcement literals, the objective and the hint are written only when present, so
// an unset field has no key at all.
json Describe(const CpModelProto& model) {
  json d = json::object();
  if (!model.name.empty()) d["name"] = model.name;
  json vars = json::array();
  for (const auto& v : model.variables) {
    json var = {{"domain", v.domain}};
    if (!v.name.empty()) var["name"] = v.name;
    vars.push_back(var);
  }
  d["variables"] = vars;
  json constraints = json::array();
  for (const auto& c : model.constraints) {
    json cj = json::object();
    if (!c.enforcement_literal.empty()) cj["enforcement_literal"] = c.enforcement_literal;
    // bool_or, at_most_one and exactly_one share this {"literals": [...]} shape, so it is built
    // once before the switch; each case only picks the member name of its kind.
    const json literals = {{"literals", c.bool_argument.literals}};
    switch (c.kind) {
      case ConstraintKind::kBoolOr:
        cj["bool_or"] = literals;
        break;
      case ConstraintKind::kAtMostOne:
        cj["at_most_one"] = literals;
        break;
      case ConstraintKind::kExactlyOne:
        cj["exactly_one"] = literals;
        break;
      case ConstraintKind::kLinear:
        cj["linear"] = {
            {"vars", c.linear.vars}, {"coeffs", c.linear.coeffs}, {"domain", c.linear.domain}};
        break;
    }
    constraints.push_back(cj);
  }
  d["constraints"] = constraints;
  // The objective is optional, so a model without Minimize gets no "objective" key rather than an
  // empty one.
  if (model.objective) {
    d["objective"] = {{"vars", model.objective->vars},
                      {"coeffs", model.objective->coeffs},
                      {"offset", model.objective->offset}};
  }
  if (model.solution_hint)
    d["solution_hint"] = {{"vars", model.solution_hint->vars},
                          {"values", model.solution_hint->values}};
  return d;
}

// Presence decides, not the value. For example, log_search_progress set to false in Encode is
// still written, and params_some.json ends up with only max_time_in_seconds and num_workers.
json Describe(const SatParameters& p) {
  json d = json::object();
  if (p.random_seed) d["random_seed"] = *p.random_seed;
  if (p.max_time_in_seconds) d["max_time_in_seconds"] = *p.max_time_in_seconds;
  if (p.log_search_progress) d["log_search_progress"] = *p.log_search_progress;
  if (p.cp_model_presolve) d["cp_model_presolve"] = *p.cp_model_presolve;
  if (p.linearization_level) d["linearization_level"] = *p.linearization_level;
  if (p.catch_sigint_signal) d["catch_sigint_signal"] = *p.catch_sigint_signal;
  if (p.repair_hint) d["repair_hint"] = *p.repair_hint;
  if (p.num_workers) d["num_workers"] = *p.num_workers;
  // An empty subsolvers list counts as unset and is left out.
  if (!p.subsolvers.empty()) d["subsolvers"] = p.subsolvers;
  return d;
}

// JSON has no infinities: those go out as the texts Python's float() reads back.
json Number(double value) {
  // NaN must be tested before the sign. NaN > 0 is false, so without that test NaN would go out as
  // "-inf".
  if (std::isfinite(value)) return value;
  if (std::isnan(value)) return "nan";
  return value > 0 ? "inf" : "-inf";
}

// The status goes out as its name text. The three doubles pass through Number so that an infinity
// or NaN survives dump(), which would otherwise write null.
json Describe(const CpSolverResponse& r) {
  return {{"status", CpSolverStatusName(r.status)},
          {"solution", r.solution},
          {"objective_value", Number(r.objective_value)},
          {"best_objective_bound", Number(r.best_objective_bound)},
          {"wall_time", Number(r.wall_time)}};
}

void Write(const std::string& path, const std::string& bytes) {
  // Binary mode keeps the bytes untranslated. The temporary stream is flushed and closed at the
  // end of this statement.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every constraint kind and the value ranges the encoder must get right; never solved.
CpModelProto EveryKindModel() {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  CpModelBuilder b;
  const BoolVar x = b.NewBoolVar(), y = b.NewBoolVar(), z = b.NewBoolVar();
  // The domain starts one above the 64-bit minimum; the hint below uses the same extreme value.
  const IntVar wide = b.NewIntVar(Domain(kMin + 1, kMax));
  const IntVar negative = b.NewIntVar(Domain(-1000000007, -3));
  const IntVar fixed = b.NewIntVar(Domain(300));
  // Both negation spellings, Not(y) and z.Not(), are exercised in one clause.
  b.AddBoolOr(std::vector<BoolVar>{x, Not(y), z.Not()});
  b.AddBoolOr(std::vector<BoolVar>{});  // the empty clause still names its constraint type
  // Enforced by a negated literal, so the enforcement list holds a negative reference.
  b.AddAtMostOne(std::vector<BoolVar>{x, y, z}).OnlyEnforceIf(Not(z));
  b.AddExactlyOne(std::vector<BoolVar>{Not(x), y});
  // x occurs both in the sum and in the weight-4 term, and the right side is a bare constant.
  b.AddEquality(LinearExpr::Sum(std::vector<BoolVar>{x, y}) + LinearExpr::Term(x, 4), 3);
  // The coefficient does not fit in 32 bits. The two chained OnlyEnforceIf calls give this
  // constraint two enforcement literals, one of them negated.
  b.AddGreaterOrEqual(LinearExpr::Term(negative, -123456789012LL) + Not(z), wide)
      .OnlyEnforceIf(x)
      .OnlyEnforceIf(Not(y));
  // The subtraction gives negative a negative coefficient, and the right side is a constant
  // wrapped as an expression.
  b.AddLessOrEqual(LinearExpr::Term(fixed, 2) - LinearExpr(negative), LinearExpr(-77));
  b.AddLessOrEqual(LinearExpr::Term(x, 5) - LinearExpr::Term(x, 5), 0);  // all terms cancel
  // The objective mixes a large coefficient, a negated literal with a negative weight and the
  // constant offset 42.
  b.Minimize(LinearExpr::Term(x, 100000000) + LinearExpr::Term(Not(y), -80) +
             LinearExpr::Term(negative, 3) + 42);
  // Proto() is copied and then edited: a non-ASCII UTF-8 name, one variable name and a hint are
  // added directly to the copy.
  CpModelProto model = b.Proto();
  model.name = "各種の制約";
  // Only the first variable is named, so the others take the nameless path in Describe.
  model.variables[0].name = "unplaced";
  // The hint values reach the 64-bit extreme kMin + 1 and a negative ten-digit number.
  model.solution_hint = PartialVariableAssignment{{0, 3, 4}, {1, kMin + 1, -1000000007}};
  return model;
}

// A small assignment problem with a unique optimum, to get a real response.
CpModelProto SmallAssignmentModel() {
  // Rows are cells r*3..r*3+2 and columns are cells r, 3+r, 6+r, so the two ExactlyOne families
  // force a permutation. The costs (r+1)*(c+2)%5 are rows {2,3,4}, {4,1,3}, {1,4,2}. The diagonal
  // costs 5, and because it sets cells[0] the slack can be 1, giving a total of 5 + 7 = 12. The
  // next best is 16, so the optimum is unique.
  CpModelBuilder b;
  std::vector<BoolVar> cells;
  for (int i = 0; i < 9; ++i) cells.push_back(b.NewBoolVar());
  LinearExpr cost;
  for (int r = 0; r < 3; ++r) {
    b.AddExactlyOne(std::vector<BoolVar>{cells[r * 3], cells[r * 3 + 1], cells[r * 3 + 2]});
    b.AddExactlyOne(std::vector<BoolVar>{cells[r], cells[3 + r], cells[6 + r]});
    for (int c = 0; c < 3; ++c) cost += LinearExpr::Term(cells[r * 3 + c], (r + 1) * (c + 2) % 5);
  }
  const IntVar slack = b.NewIntVar(Domain(0, 10));
  // slack >= 2 - cells[0]: slack can drop to 1 only when cells[0] is chosen, and it costs 7 per
  // unit.
  b.AddGreaterOrEqual(LinearExpr(slack) + LinearExpr(cells[0]), 2);
  b.Minimize(cost + LinearExpr::Term(slack, 7));
  return b.Proto();
}

// Writes each .bin with its .json description, then solves the small model twice, once with the
// raw call and once through the wrapper, and writes both responses. The exit code is always 0.
int Encode(const std::string& dir) {
  const CpModelProto everyKind = EveryKindModel();
  Write(dir + "/every_kind.bin", EncodeCpModel(everyKind));
  Write(dir + "/every_kind.json", Describe(everyKind).dump());

  SatParameters all;
  all.random_seed = -5;
  all.max_time_in_seconds = 0.25;
  all.log_search_progress = false;
  all.cp_model_presolve = true;
  all.linearization_level = 2;
  all.catch_sigint_signal = false;
  all.repair_hint = true;
  all.num_workers = 2;
  all.subsolvers = {"no_lp", "quick_restart_no_lp"};
  Write(dir + "/params_all.bin", EncodeSatParameters(all));
  Write(dir + "/params_all.json", Describe(all).dump());
  // Only two fields are set, to check that unset optionals are left out of the bytes.
  SatParameters some;
  some.max_time_in_seconds = 240;
  some.num_workers = 4;
  Write(dir + "/params_some.bin", EncodeSatParameters(some));
  Write(dir + "/params_some.json", Describe(some).dump());

  const CpModelProto small = SmallAssignmentModel();
  const std::string smallBytes = EncodeCpModel(small);
  Write(dir + "/small.bin", smallBytes);
  Write(dir + "/small.json", Describe(small).dump());
  // One worker and a fixed seed. With a unique optimum, both solves should report the same
  // solution and objective.
  SatParameters solveParams;
  solveParams.max_time_in_seconds = 10;
  solveParams.num_workers = 1;
  solveParams.random_seed = 1;
  const std::string paramBytes = EncodeSatParameters(solveParams);
  void* raw = nullptr;
  int rawLength = 0;
  SolveCpModelWithParameters(smallBytes.data(), static_cast<int>(smallBytes.size()),
                             paramBytes.data(), static_cast<int>(paramBytes.size()), &raw,
                             &rawLength);
  // Takes ownership right away, so the buffer is freed with std::free on every way out of Encode.
  const std::unique_ptr<void, decltype(&std::free)> owned(raw, &std::free);
  // The bytes are copied into a string before the buffer is freed; rawLength sets the size because
  // the data may contain NUL bytes.
  const std::string responseBytes(static_cast<const char*>(raw), static_cast<size_t>(rawLength));
  Write(dir + "/response.bin", responseBytes);
  // The raw bytes and our decoding of them are both written, so the Python side can decode
  // response.bin itself and compare.
  Write(dir + "/response.json", Describe(DecodeCpSolverResponse(responseBytes)).dump());
  // The wrapper the library uses must agree with the raw call on a problem with one optimum.
  const CpSolverResponse viaWrapper = SolveWithParameters(small, solveParams);
  Write(dir + "/response_wrapper.json", Describe(viaWrapper).dump());
  return 0;
}

// Reads the whole file as bytes; a missing file gives an empty string. Decode failures are printed
// as {"error": ...}, and the exit code stays 0 either way, so callers must read the output.
int Decode(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this line from being parsed as a function declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    std::cout << Describe(DecodeCpSolverResponse(bytes)).dump() << "\n";
  } catch (const std::exception& e) {
    std::cout << json{{"error", e.what()}}.dump() << "\n";
  }
  return 0;
}

// Runs the library's own request reader and model builder on the file. Parse errors are not caught
// here and leave main as an exception.
int Model(const std::string& requestFile, const std::string& out) {
  std::ifstream in(requestFile, std::ios::binary);
  const auto request = json::parse(in);
  const auto model = zarumo::solver::BuildSolverModel(zarumo::solver::ReadSolverRequest(request));
  Write(out, EncodeCpModel(model.builder.Proto()));
  return 0;
}

}  // namespace

// The argument count must match the command exactly; anything else prints the usage and returns 2.
int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "encode") return Encode(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "decode") return Decode(argv[2]);
  if (argc == 4 && std::string(argv[1]) == "model") return Model(argv[2], argv[3]);
  std::cerr << "usage: cp_proto_dump encode DIR | decode FILE | model REQUEST.json OUT\n";
  return 2;
}
