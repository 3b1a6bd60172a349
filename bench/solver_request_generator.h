#pragma once
// Synthetic but realistic solver requests, written the way the main program writes them: a
// lower-secondary school of 1..6 grades with 1..12 classes each, 29 periods a week per class on
// 29 fillable periods (Saturday closed, Wednesday period 6 without lessons), PE for two classes
// at once by two teachers, 技家 as linked double periods (one placed by hand as "K"), team
// teaching in 数学 and 英語 for grade 1, forbidden periods for some teachers, and 学活, 道徳 and
// 総合 fixed in every class. The same shape always gives the same request.

#include <nlohmann/json.hpp>

namespace zarumo::bench {

struct TSolverSchoolShape {
  int grades = 3;
  int classesPerGrade = 4;
};

nlohmann::json GenerateSolverRequest(const TSolverSchoolShape& shape);

}  // namespace zarumo::bench

namespace zarumo::bench {

// The request with a share (0..1) of every teacher's free periods forbidden, chosen at random by
// seed. Free periods are the fillable ones in which the teacher has no lesson in the complete
// timetable `solved` (a solver response for the request) and no fixed or linked lesson: that
// timetable stays valid, so the tighter school still has a complete timetable.
nlohmann::json TightenSolverRequest(nlohmann::json request, const nlohmann::json& solved,
                                    double share, unsigned seed);

}  // namespace zarumo::bench
