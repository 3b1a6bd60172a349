#pragma once
// Small schools and helpers for the work-screen model and auto-fill tests.

#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "core/SchoolData.h"
#include "core/UserDialogs.h"
#include "placement/AutoFillEngine.h"
#include "solverbridge/SolverRunRecord.h"
#include "solverbridge/TimetableRows.h"
#include "solverbridge/ZarumoSolver.h"
#include "workscreen/AutoFillCommand.h"
#include "workscreen/WorkScreenModel.h"

struct TRecordedMessage {
  QString Caption;
  QString Text;
  TMsgIcon Icon;
};

class TRecordingDialogs : public IUserDialogs {
 public:
  TMsgResult MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                        TMsgButtons) override {
    Messages.push_back({caption, text, icon});
    return TMsgResult::Ok;
  }
  std::vector<TRecordedMessage> Messages;
};

class TRecordingView : public IAutoFillView {
 public:
  void ShowStatus(const TAutoFillStatusText& status) override {
    Statuses << status.Text();
    if (status.Busy()) ++BusyUpdates;
  }
  void SetAutoFillCommandsEnabled(bool enabled) override { Enabled << enabled; }
  void QueueOrToolsPostComplete(const TAutoFillPostRun& run) override { PostRuns.push_back(run); }

  QStringList Statuses;
  int BusyUpdates = 0;
  QList<bool> Enabled;
  std::vector<TAutoFillPostRun> PostRuns;
};

// One grade of two classes: single lessons, PE for both classes at once, 技家 as a double period
// placed by hand on Wednesday 1-2 ("K"), team teaching in 数学 and 学活 on Friday 6 by hand. The
// requirement lines are in work-screen order.
inline TSchoolData TwoClassSchool() {
  TSchoolData s;
  s.TeacherList = {u"青木一郎(青木)1"_qs, u"石田二郎(石田)1"_qs, u"上野三郎(上野)1"_qs,
                   u"江藤四郎(江藤)1"_qs, u"小野五郎(小野)1"_qs, u"加藤六郎(加藤)1"_qs,
                   u"木下七郎(木下)1"_qs, u"久保八郎(久保)1"_qs};
  s.SubjectList = {u"国語"_qs, u"数学"_qs, u"英語"_qs, u"保体"_qs, u"技家"_qs, u"学活"_qs};
  s.KinkomaSymbolList = {u"X|不可"_qs};
  s.ClassCounts[1] = 2;
  s.MochiList = {
      u"T\t国語\t青木一郎\t1-1\t3"_qs,
      u"T\t国語\t青木一郎\t1-2\t3"_qs,
      u"T\t数学\t石田二郎\t1-1\t3"_qs,
      u"T\t数学\t石田二郎\t1-2\t3"_qs,
      u"W\t1\t数学\t久保八郎\t1-1\t1"_qs,
      u"T\t英語\t上野三郎\t1-1\t2"_qs,
      u"T\t英語\t上野三郎\t1-2\t2"_qs,
      u"R\t保体\t江藤四郎&小野五郎\t1-1&1-2\t2"_qs,
      u"R\t技家\t加藤六郎&木下七郎\t1-1&1-2\t2"_qs,
      u"T\t学活\t青木一郎\t1-1\t1"_qs,
      u"T\t学活\t石田二郎\t1-2\t1"_qs,
  };
  s.OrderMochiBySubject();
  s.RecomputeTeacherLoads();
  for (const QString& entry : s.TeacherList) s.zrmKin << TeacherKey(entry) + u'\t' + Blank(kSlots);
  s.zrmKin[0] = u"青木一郎\tXX"_qs + Blank(32);
  const QString fixed = Cells({{SlotOf(5, 6), u"学活"_qs}});
  s.zrmTan = {u"1-1\t"_qs + fixed, u"1-2\t"_qs + fixed};
  for (const QString& line : s.MochiList) {
    if (!line.startsWith(u"R\t")) continue;
    s.zrmRen << (line.contains(u"技家") ? RowWith({{SlotOf(3, 1), u'K'}, {SlotOf(3, 2), u'K'}})
                                        : Blank(kSlots));
  }
  return s;
}

// One program's worth of services on the two-class school; each run goes through the same
// library object, with a short time limit and the debug files written at once.
struct TAutoFillRig {
  TSchoolData School = TwoClassSchool();
  TWorkScreenModel Model{School};
  TAutoFillEngine Engine;
  TSolverLibrary Library;
  TSolverRunRecord RunRecord;
  TRecordingDialogs Dialogs;
  TRecordingView View;
  QTemporaryDir ProgramDir;

  TAutoFillRig() { Model.LoadListsToGrids(); }

  TAutoFillResult RunWith(const QString& library) {
    TAutoFillServices services{Engine,  Library, RunRecord,         Dialogs, View,
                               library, 20,      ProgramDir.path(), false};
    return AutoFillAll(Model, services);
  }
};
