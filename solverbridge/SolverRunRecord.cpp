/*
 * Formats the last solver run as report lines. The free function appends a fixed-order "[ORTools]"
 * block of key=value lines, then the request and then the response JSON, each under its own
 * heading and each section followed by an empty line. The member form passes the stored record to
 * it.
 */
#include "solverbridge/SolverRunRecord.h"

#include "core/Zrmsub.h"

namespace {

// Counted in QString characters (UTF-16 code units), not in bytes.
constexpr int kMaxJsonInReport = 12000;

QString CutForReport(const QString& text) {
  if (text.size() <= kMaxJsonInReport) return text;
  // A 20000-character text becomes its first 12000 characters followed by the marker; a text of
  // 12000 or fewer passes unchanged.
  return text.left(kMaxJsonInReport) + QStringLiteral("...(truncated)");
}

}  // namespace

void AppendSolverDebugBlock(const TZarumoOrToolsLastDebug& r, QStringList* lines) {
  // With a null list nothing is appended.
  if (!lines) return;
  const TZarumoSolveApplyStats& s = r.Stats;
  *lines << QStringLiteral("[ORTools]") << QStringLiteral("Engine=") + r.Engine
         << QStringLiteral("DllPath=") + r.DllPath << QStringLiteral("DllVersion=") + r.DllVersion
         << QStringLiteral("Ok=") + TrueFalse(r.Ok)
         << QStringLiteral("ErrorMessage=") + r.ErrorMessage
         << QStringLiteral("RequestBytes=%1").arg(r.RequestBytes)
         << QStringLiteral("ResponseBytes=%1").arg(r.ResponseBytes)
         << QStringLiteral("MtRequirementCount=%1").arg(s.MtRequirementCount)
         << QStringLiteral("MrRequirementCount=%1").arg(s.MrRequirementCount)
         << QStringLiteral("TtRequirementCount=%1").arg(s.TtRequirementCount)
         << QStringLiteral("NewAssignmentCount=%1").arg(s.NewAssignmentCount)
         << QStringLiteral("NewTtCount=%1").arg(s.NewTtCount)
         << QStringLiteral("RenAmpWrites=%1").arg(s.RenAmpWrites)
         << QStringLiteral("UnscheduledCount=%1").arg(s.UnscheduledCount)
         << QStringLiteral("Feasible=") + TrueFalse(s.Feasible)
         << QStringLiteral("Reason=") + s.Reason << QString()
         << QStringLiteral("[ORTools RequestJson]") << CutForReport(r.RequestJson) << QString()
         << QStringLiteral("[ORTools ResponseJson]") << CutForReport(r.ResponseJson) << QString();
}

void TSolverRunRecord::AppendSolverDebugBlock(QStringList* lines) const {
  ::AppendSolverDebugBlock(FLast, lines);
}
