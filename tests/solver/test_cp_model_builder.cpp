// The model builder's meaning, checked by solving tiny models with the real CP-SAT.
#include <gtest/gtest.h>

#include "solver/CpModelBuilder.h"
#include "solver/CpSatSolver.h"

namespace zarumo::sat {
namespace {

// One worker and a 10-second limit. Every test asserts an exact status, so a timeout shows up as a
// failure rather than a wrong value.
CpSolverResponse SolveSmall(const CpModelBuilder& builder) {
  SatParameters params;
  params.num_workers = 1;
  params.max_time_in_seconds = 10;
  return SolveWithParameters(builder.Proto(), params);
}

TEST(CpModelBuilder, NegatedLiteralsInClausesAndSums) {
  CpModelBuilder b;
  const BoolVar x = b.NewBoolVar(), y = b.NewBoolVar();
  // In a sum, Not(y) counts as 1 - y.
  b.AddLessOrEqual(LinearExpr(x) + Not(y), 0);  // x = 0 and y = 1
  // The clause holds whatever x is, because it contains both x and Not(x); it checks that such a
  // clause is accepted.
  b.AddBoolOr(std::vector<BoolVar>{x, Not(y), Not(x)});
  const CpSolverResponse r = SolveSmall(b);
  ASSERT_EQ(r.status, CpSolverStatus::kOptimal);
  EXPECT_FALSE(SolutionBooleanValue(r, x));
  EXPECT_TRUE(SolutionBooleanValue(r, y));
  // Reading a negated literal gives the complement of y's value.
  EXPECT_FALSE(SolutionBooleanValue(r, Not(y)));
}

TEST(CpModelBuilder, EnforcedConstraintsAndObjective) {
  CpModelBuilder b;
  const BoolVar x = b.NewBoolVar(), y = b.NewBoolVar(), z = b.NewBoolVar(), w = b.NewBoolVar();
  b.AddAtMostOne(std::vector<BoolVar>{x, y}).OnlyEnforceIf(z);
  b.AddEquality(z, 1);
  // w is needed only when both x and y are 0. Since z = 1 allows at most one of x and y, the
  // optimum picks y for -3: x would give only -2, and w would add 10.
  b.AddGreaterOrEqual(LinearExpr::Term(w, 3), 3).OnlyEnforceIf(Not(x)).OnlyEnforceIf(Not(y));
  b.Minimize(LinearExpr::Term(x, -2) + LinearExpr::Term(y, -3) + LinearExpr::Term(w, 10));
  const CpSolverResponse r = SolveSmall(b);
  ASSERT_EQ(r.status, CpSolverStatus::kOptimal);
  EXPECT_DOUBLE_EQ(r.objective_value, -3);
  EXPECT_TRUE(SolutionBooleanValue(r, y));
  EXPECT_FALSE(SolutionBooleanValue(r, x));
}

TEST(CpModelBuilder, RepeatedTermsAndIntegerDomains) {
  CpModelBuilder b;
  const BoolVar x = b.NewBoolVar();
  const IntVar v = b.NewIntVar(Domain(-5, 5));
  const BoolVar pick[] = {b.NewBoolVar(), b.NewBoolVar(), b.NewBoolVar()};
  b.AddEquality(LinearExpr(x) + x, 2);  // merged into 2x = 2
  b.AddExactlyOne(pick);
  // pick sums to exactly 1, so 1 + v = -3 and v = -4. The objective is then 2 * -4 + 10 = 2.
  b.AddEquality(LinearExpr::Sum(pick) + v, LinearExpr(-3));
  b.Minimize(LinearExpr(v) * 2 + 10);
  const CpSolverResponse r = SolveSmall(b);
  ASSERT_EQ(r.status, CpSolverStatus::kOptimal);
  EXPECT_TRUE(SolutionBooleanValue(r, x));
  EXPECT_EQ(SolutionIntegerValue(r, v), -4);
  EXPECT_DOUBLE_EQ(r.objective_value, 2);
  EXPECT_GE(r.wall_time, 0);
}

TEST(CpModelBuilder, InfeasibleModel) {
  CpModelBuilder b;
  const BoolVar x = b.NewBoolVar();
  b.AddEquality(x, 1);
  // A one-literal clause Not(x) contradicts x = 1.
  b.AddBoolOr(std::vector<BoolVar>{Not(x)});
  EXPECT_EQ(SolveSmall(b).status, CpSolverStatus::kInfeasible);
  EXPECT_EQ(CpSolverStatusName(CpSolverStatus::kInfeasible), "INFEASIBLE");
}

}  // namespace
}  // namespace zarumo::sat
