#pragma once
// Records of one solver run: the library call's outcome, the merge's counts, and the last run's
// details kept for the "情報コピー" report.

#include <QString>

// Outcome of one call into zarumo_solver.
struct TZarumoSolverResult {
  bool Ok = false;  // code 0 and a non-empty response
  QString ResponseJson;
  QString ErrorMessage;  // empty when Ok
  QString DllVersion;    // empty when the library could not be loaded
};

// What a merge of the solver's response wrote, and the request's requirement counts.
struct TZarumoSolveApplyStats {
  int NewAssignmentCount = 0;  // single-lesson cells written
  int NewTtCount = 0;          // team-teaching slots written
  int RenAmpWrites = 0;        // "&" marks written into linked rows
  bool Feasible = false;
  QString Reason;
  int UnscheduledCount = 0;  // records of "unscheduledItems"
  int MtRequirementCount = 0;
  int MrRequirementCount = 0;
  int TtRequirementCount = 0;
};

// The last auto-fill run, whether it succeeded or not.
struct TZarumoOrToolsLastDebug {
  QString Engine;
  QString DllPath;
  QString DllVersion;
  int RequestBytes = 0;   // length of the request text in characters
  int ResponseBytes = 0;  // length of the response text in characters
  QString RequestJson;
  QString ResponseJson;
  QString ErrorMessage;
  TZarumoSolveApplyStats Stats;
  bool Ok = false;
};
