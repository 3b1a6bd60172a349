/*
 * Builds a CpModelProto in memory. LinearExpr collects raw (variable, coefficient) terms plus a
 * constant, and folds negated Booleans into their positive variables. CpModelBuilder turns
 * expressions and literal lists into ConstraintProto entries appended to its model. Duplicate
 * terms are merged and zero terms dropped only when a linear constraint or the objective passes
 * through CanonicalTerms. Each Add method returns a Constraint handle that addresses the new entry
 * by index, and OnlyEnforceIf writes enforcement literals back through it. After solving, the
 * Solution*Value functions read a variable's value out of the response's solution vector.
 */
#include "solver/CpModelBuilder.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zarumo::sat {
namespace {

// Merges repeated variables and drops zero coefficients, so every linear term names a variable
// once.
void CanonicalTerms(const LinearExpr& expr, std::vector<int32_t>& vars,
                    std::vector<int64_t>& coeffs) {
  // Appends to vars and coeffs rather than replacing them. Example: variables [2, 0, 2] with
  // coefficients [3, 1, -3] sort to positions [1, 0, 2]. Variable 0 sums to 1 and variable 2 sums
  // to 0, so only (0, 1) is written.
  const auto& v = expr.variables();
  const auto& c = expr.coefficients();
  std::vector<size_t> order(v.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Sorting positions rather than the terms keeps each coefficient beside its variable. Equal
  // variables end up adjacent, so the inner loop sums one run per variable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
  for (size_t i = 0; i < order.size();) {
    const int var = v[order[i]];
    int64_t coeff = 0;
    for (; i < order.size() && v[order[i]] == var; ++i) coeff += c[order[i]];
    if (coeff != 0) {
      vars.push_back(var);
      coeffs.push_back(coeff);
    }
  }
}

// Copies each literal's reference as it stands, so negations keep their -index - 1 form in the
// proto's literal lists.
std::vector<int32_t> Literals(std::span<const BoolVar> literals) {
  std::vector<int32_t> refs;
  refs.reserve(literals.size());
  for (BoolVar b : literals) refs.push_back(b.index());
  return refs;
}

}  // namespace

LinearExpr LinearExpr::Sum(std::span<const BoolVar> vars) {
  LinearExpr e;
  for (BoolVar v : vars) e.AddTerm(v, 1);
  return e;
}

LinearExpr LinearExpr::Sum(std::span<const IntVar> vars) {
  LinearExpr e;
  for (IntVar v : vars) e.AddTerm(v, 1);
  return e;
}

LinearExpr LinearExpr::Term(BoolVar var, int64_t coeff) {
  return LinearExpr().AddTerm(var, coeff);
}
LinearExpr LinearExpr::Term(IntVar var, int64_t coeff) {
  return LinearExpr().AddTerm(var, coeff);
}

LinearExpr& LinearExpr::AddTerm(BoolVar var, int64_t coeff) {
  // Example: Not(x3) has reference -4, so AddTerm(Not(x3), 5) stores variable 3 with coefficient
  // -5 and adds 5 to the constant.
  if (var.index() >= 0) {
    FVars.push_back(var.index());
    FCoeffs.push_back(coeff);
  } else {  // coeff * not(x) = coeff - coeff * x
    FVars.push_back(-var.index() - 1);
    FCoeffs.push_back(-coeff);
    FConstant += coeff;
  }
  return *this;
}

LinearExpr& LinearExpr::AddTerm(IntVar var, int64_t coeff) {
  FVars.push_back(var.index());
  FCoeffs.push_back(coeff);
  return *this;
}

LinearExpr& LinearExpr::operator+=(const LinearExpr& other) {
  // Terms are concatenated without merging. Repeats stay until CanonicalTerms sums them.
  FVars.insert(FVars.end(), other.FVars.begin(), other.FVars.end());
  FCoeffs.insert(FCoeffs.end(), other.FCoeffs.begin(), other.FCoeffs.end());
  FConstant += other.FConstant;
  return *this;
}

LinearExpr& LinearExpr::operator-=(const LinearExpr& other) {
  FVars.insert(FVars.end(), other.FVars.begin(), other.FVars.end());
  for (int64_t c : other.FCoeffs) FCoeffs.push_back(-c);
  FConstant -= other.FConstant;
  return *this;
}

LinearExpr& LinearExpr::operator*=(int64_t factor) {
  // The constant is scaled too, so (x + 2) * 3 becomes 3x + 6.
  for (int64_t& c : FCoeffs) c *= factor;
  FConstant *= factor;
  return *this;
}

LinearExpr operator+(LinearExpr lhs, const LinearExpr& rhs) {
  return lhs += rhs;
}
LinearExpr operator-(LinearExpr lhs, const LinearExpr& rhs) {
  return lhs -= rhs;
}
LinearExpr operator*(LinearExpr expr, int64_t factor) {
  return expr *= factor;
}

Constraint Constraint::OnlyEnforceIf(BoolVar literal) {
  // The handle stores the model pointer and an index rather than a reference into the vector.
  // Later additions that grow the constraint list therefore leave it usable, as long as the
  // builder lives.
  FModel->constraints[FIndex].enforcement_literal.push_back(literal.index());
  return *this;
}

BoolVar CpModelBuilder::NewBoolVar() {
  // The domain is stored flattened as the single interval [0, 1]. A new variable's index is its
  // position, so indexes run 0, 1, 2 in creation order.
  FModel.variables.push_back({{}, {0, 1}});
  return BoolVar(static_cast<int>(FModel.variables.size() - 1));
}

IntVar CpModelBuilder::NewIntVar(const Domain& domain) {
  // Only the domain's two bounds are copied, as one interval.
  FModel.variables.push_back({{}, {domain.Min(), domain.Max()}});
  return IntVar(static_cast<int>(FModel.variables.size() - 1));
}

Constraint CpModelBuilder::AddBoolArgument(ConstraintKind kind, std::span<const BoolVar> literals) {
  ConstraintProto c;
  c.kind = kind;
  c.bool_argument.literals = Literals(literals);
  FModel.constraints.push_back(std::move(c));
  return Constraint(&FModel, FModel.constraints.size() - 1);
}

Constraint CpModelBuilder::AddBoolOr(std::span<const BoolVar> literals) {
  return AddBoolArgument(ConstraintKind::kBoolOr, literals);
}
Constraint CpModelBuilder::AddAtMostOne(std::span<const BoolVar> literals) {
  return AddBoolArgument(ConstraintKind::kAtMostOne, literals);
}
Constraint CpModelBuilder::AddExactlyOne(std::span<const BoolVar> literals) {
  return AddBoolArgument(ConstraintKind::kExactlyOne, literals);
}

Constraint CpModelBuilder::AddLinear(const LinearExpr& left, const LinearExpr& right,
                                     Relation relation) {
  ConstraintProto c;
  c.kind = ConstraintKind::kLinear;
  // Moves everything to the left side. The terms of left - right are kept, their constant is
  // dropped, and rhs carries it instead. Example: x + 3 <= y + 10 gives terms x - y and domain
  // [int64 min, 7].
  CanonicalTerms(left - right, c.linear.vars, c.linear.coeffs);
  const int64_t rhs = right.constant() - left.constant();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  switch (relation) {
    case Relation::kEqual:
      c.linear.domain = {rhs, rhs};
      break;
    case Relation::kGreaterOrEqual:
      // The open side of an inequality is bounded by the int64 extremes.
      c.linear.domain = {rhs, kMax};
      break;
    case Relation::kLessOrEqual:
      c.linear.domain = {kMin, rhs};
      break;
  }
  FModel.constraints.push_back(std::move(c));
  return Constraint(&FModel, FModel.constraints.size() - 1);
}

Constraint CpModelBuilder::AddEquality(const LinearExpr& left, const LinearExpr& right) {
  return AddLinear(left, right, Relation::kEqual);
}
Constraint CpModelBuilder::AddGreaterOrEqual(const LinearExpr& left, const LinearExpr& right) {
  return AddLinear(left, right, Relation::kGreaterOrEqual);
}
Constraint CpModelBuilder::AddLessOrEqual(const LinearExpr& left, const LinearExpr& right) {
  return AddLinear(left, right, Relation::kLessOrEqual);
}

void CpModelBuilder::Minimize(const LinearExpr& expr) {
  CpObjectiveProto objective;
  CanonicalTerms(expr, objective.vars, objective.coeffs);
  // The constant becomes a double offset. A second call replaces the earlier objective.
  objective.offset = static_cast<double>(expr.constant());
  FModel.objective = std::move(objective);
}

bool SolutionBooleanValue(const CpSolverResponse& response, BoolVar x) {
  const int ref = x.index();
  const int var = ref >= 0 ? ref : -ref - 1;
  // A variable beyond the solution, as when the response carries no solution, reads as false. This
  // happens before negation, so a negated literal also reads false.
  if (var >= static_cast<int>(response.solution.size())) return false;
  const bool value = response.solution[var] != 0;
  return ref >= 0 ? value : !value;
}

int64_t SolutionIntegerValue(const CpSolverResponse& response, IntVar x) {
  // Likewise reads 0 when the index lies beyond the solution.
  if (x.index() >= static_cast<int>(response.solution.size())) return 0;
  return response.solution[x.index()];
}

}  // namespace zarumo::sat
