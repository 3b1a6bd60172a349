#pragma once
// A small CP-SAT model builder with OR-Tools' own vocabulary (ortools/sat/cp_model.h), writing
// into the plain CpModelProto of CpModelProto.h. Only what the timetable model needs is here.

#include <cstdint>
#include <span>
#include <vector>

#include "solver/CpModelProto.h"

namespace zarumo::sat {

class CpModelBuilder;

// A set of integers given by one interval [min, max].
class Domain {
 public:
  explicit Domain(int64_t value) : FMin(value), FMax(value) {}
  Domain(int64_t min, int64_t max) : FMin(min), FMax(max) {}
  int64_t Min() const { return FMin; }
  int64_t Max() const { return FMax; }

 private:
  int64_t FMin, FMax;
};

// A Boolean literal: a 0/1 variable or its negation.
class BoolVar {
 public:
  BoolVar() = default;
  BoolVar Not() const { return BoolVar(NegatedRef(FIndex)); }
  // The literal reference in CP-SAT's encoding: the variable's index, or -index - 1 when negated.
  int index() const { return FIndex; }
  bool operator==(const BoolVar&) const = default;
  auto operator<=>(const BoolVar&) const = default;

 private:
  friend class CpModelBuilder;
  explicit BoolVar(int index) : FIndex(index) {}
  static int NegatedRef(int ref) { return -ref - 1; }
  int FIndex = 0;
};

inline BoolVar Not(BoolVar x) {
  return x.Not();
}

class IntVar {
 public:
  IntVar() = default;
  int index() const { return FIndex; }

 private:
  friend class CpModelBuilder;
  explicit IntVar(int index) : FIndex(index) {}
  int FIndex = 0;
};

// sum(coeff_i * var_i) + constant. A negated Boolean enters as (1 - var).
class LinearExpr {
 public:
  LinearExpr() = default;
  LinearExpr(BoolVar var) { AddTerm(var, 1); }           // NOLINT: implicit as in OR-Tools
  LinearExpr(IntVar var) { AddTerm(var, 1); }            // NOLINT
  LinearExpr(int64_t constant) : FConstant(constant) {}  // NOLINT

  static LinearExpr Sum(std::span<const BoolVar> vars);
  static LinearExpr Sum(std::span<const IntVar> vars);
  static LinearExpr Term(BoolVar var, int64_t coeff);
  static LinearExpr Term(IntVar var, int64_t coeff);

  LinearExpr& AddTerm(BoolVar var, int64_t coeff);
  LinearExpr& AddTerm(IntVar var, int64_t coeff);
  LinearExpr& operator+=(const LinearExpr& other);
  LinearExpr& operator-=(const LinearExpr& other);
  LinearExpr& operator*=(int64_t factor);

  const std::vector<int>& variables() const { return FVars; }
  const std::vector<int64_t>& coefficients() const { return FCoeffs; }
  int64_t constant() const { return FConstant; }

 private:
  std::vector<int> FVars;  // positive variable indexes
  std::vector<int64_t> FCoeffs;
  int64_t FConstant = 0;
};

LinearExpr operator+(LinearExpr lhs, const LinearExpr& rhs);
LinearExpr operator-(LinearExpr lhs, const LinearExpr& rhs);
LinearExpr operator*(LinearExpr expr, int64_t factor);

// A handle on a constraint just added, to make it conditional.
class Constraint {
 public:
  // The constraint holds only when literal is true (repeatable: all literals must be true).
  Constraint OnlyEnforceIf(BoolVar literal);

 private:
  friend class CpModelBuilder;
  Constraint(CpModelProto* model, size_t index) : FModel(model), FIndex(index) {}
  CpModelProto* FModel;
  size_t FIndex;
};

class CpModelBuilder {
 public:
  BoolVar NewBoolVar();
  IntVar NewIntVar(const Domain& domain);

  Constraint AddBoolOr(std::span<const BoolVar> literals);
  Constraint AddAtMostOne(std::span<const BoolVar> literals);
  Constraint AddExactlyOne(std::span<const BoolVar> literals);
  Constraint AddEquality(const LinearExpr& left, const LinearExpr& right);
  Constraint AddGreaterOrEqual(const LinearExpr& left, const LinearExpr& right);
  Constraint AddLessOrEqual(const LinearExpr& left, const LinearExpr& right);
  void Minimize(const LinearExpr& expr);

  const CpModelProto& Proto() const { return FModel; }

 private:
  Constraint AddBoolArgument(ConstraintKind kind, std::span<const BoolVar> literals);
  enum class Relation { kEqual, kGreaterOrEqual, kLessOrEqual };
  Constraint AddLinear(const LinearExpr& left, const LinearExpr& right, Relation relation);
  CpModelProto FModel;
};

// Value of a literal in a solution (CP-SAT's SolutionBooleanValue / SolutionIntegerValue).
bool SolutionBooleanValue(const CpSolverResponse& response, BoolVar x);
int64_t SolutionIntegerValue(const CpSolverResponse& response, IntVar x);

}  // namespace zarumo::sat
