// Random editing sessions: the store's invariants hold after every operation, and what
// SaveToMochi writes, LoadFromMochi reads back the same.

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "AssignmentTestSupport.h"
#include "assignments/ZrmAssignmentModel.h"
#include "core/Zrmsub.h"

namespace {

// Each Step draws its subject from this list. ExpectInvariants checks linked requirements per
// class only for these subjects.
const QStringList kSubjects = L({"数学", "英語", "理科", "Art"});
const QStringList kTeachers = L({"A", "B", "C", "D", "E"});
const QStringList kRowNames = L({"委員会", "部活", "学年集会"});

// All randomness comes from one seeded mt19937, so a seed replays the same sequence of operations
// and files. The seed is in the SCOPED_TRACE, so a failure can be reproduced.
class Random {
 public:
  explicit Random(unsigned seed) : FGen(seed) {}
  // Returns a value from 0 to n-1, so n must be at least 1. Pick relies on non-empty lists, and
  // RowId checks for an empty row list before calling it.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FGen); }
  // Both ends are inclusive: Between(-1, 6) can return -1 and 6.
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(FGen); }
  // Chance(30) is true when Below(100) gives 0..29, which is 30 of the 100 equally likely values.
  bool Chance(int percent) { return Below(100) < percent; }
  QString Pick(const QStringList& list) { return list[Below(list.size())]; }
  // Up to maxCount distinct entries of the list, in a random order.
  QStringList Some(const QStringList& list, int maxCount) {
    // Draws a count n from 0 to maxCount and takes entries out of a copy of the list, so no entry
    // repeats. The loop also stops when the pool runs out, so the result can be shorter than n or
    // empty.
    QStringList pool = list, out;
    for (int n = Between(0, maxCount); n > 0 && !pool.isEmpty(); --n)
      out << pool.takeAt(Below(pool.size()));
    return out;
  }

 private:
  std::mt19937 FGen;
};

// One random operation of the assignment editor.
class Editor {
 public:
  // Holds references only, so the store and the Random must outlive the Editor.
  Editor(TAssignmentStore& store, Random& rnd) : FStore(store), FRnd(rnd) {}

  void Step() {
    const QString subject = FRnd.Pick(kSubjects);
    QString ignored;
    // Fifteen equally likely cases. Grid assignment and grid teachers each own two cases, so they
    // happen twice as often as the rest. Many arguments reach past valid values on purpose:
    // indices from -1 to one past the end, an unknown row id, the class "9-9", a blank teacher.
    switch (FRnd.Below(15)) {
      case 0:
      case 1:
        FStore.ApplyGridAssignment(subject, Classes(), Teachers(), ignored);
        break;
      case 2:
      case 3:
        FStore.ApplyGridTeachers(subject, Classes(), Teachers());
        break;
      case 4:
        FStore.ClearGridCells(subject, Classes());
        break;
      case 5:
        FStore.SetMTPeriodsForSubject(subject, FRnd.Between(0, 3), FRnd.Between(-1, 6));
        break;
      case 6:
        FStore.AddClasslessRow(ClasslessRow());
        break;
      case 7:
        // The index runs from -1 to size(), so both out-of-range neighbours of the valid indices
        // are tried.
        FStore.SetClasslessRow(FRnd.Between(-1, FStore.ClasslessRows().size()), ClasslessRow());
        break;
      case 8:
        FStore.DeleteClasslessRow(FRnd.Between(-1, FStore.ClasslessRows().size()));
        break;
      case 9:
        FStore.ToggleClasslessTeacher(FRnd.Between(-1, FStore.ClasslessRows().size()),
                                      FRnd.Pick(kTeachers));
        break;
      case 10:
        FStore.AddTTTabRow(subject);
        break;
      case 11:
        // Deletes only 30% of the time, so team-teaching rows tend to build up over a session.
        if (FRnd.Chance(30)) FStore.DeleteTTTabRow(RowId());
        break;
      case 12:
        FStore.SetTTTeacher(RowId(), FRnd.Pick(AllClasses()),
                            FRnd.Chance(15) ? QString() : FRnd.Pick(kTeachers));
        break;
      case 13:
        // Grades 1..3 and periods -1..11. The edge values -1 and 11 are rejected by the store, as
        // test_assignment_tt.cpp shows.
        FStore.SetTTPeriodsForRowGrade(RowId(), FRnd.Between(1, 3), FRnd.Between(-1, 11));
        break;
      case 14:
        if (FRnd.Chance(50))
          FStore.ClearTTCells(RowId(), Classes());
        else
          FStore.SyncClasslessToLinked();
        break;
    }
  }

 private:
  // Adds "9-9", a grade beyond the three that MakeSchool({3, 2, 1}) builds, so operations also
  // meet a class the school lacks.
  QStringList AllClasses() const { return FStore.BuildClassNames() << QStringLiteral("9-9"); }
  // Mostly classes of one grade, sometimes of any grade.
  QStringList Classes() {
    // 20% of the time the classes come from any grade; otherwise all from one grade.
    if (FRnd.Chance(20)) return FRnd.Some(AllClasses(), 3);
    return FRnd.Some(FStore.ClassesOfGrade(FRnd.Between(1, 3)), 3);
  }
  QStringList Teachers() {
    QStringList t = FRnd.Some(kTeachers, 3);
    // Occasionally adds a blank name, to check that blank teachers do not end up stored as real
    // ones.
    if (FRnd.Chance(5)) t << QStringLiteral(" ");
    return t;
  }
  TClasslessLinkedRow ClasslessRow() {
    const QString teachers =
        FRnd.Chance(20) ? QStringLiteral(" ") : FRnd.Some(kTeachers, 3).join(u'&');
    return {FRnd.Pick(kRowNames), teachers, FRnd.Between(0, 3)};
  }
  QString RowId() {
    const QList<TTTabRow>& rows = FStore.TTTabRows();
    // Returns an unknown id when there are no rows, which also keeps Below away from 0, and in 5%
    // of calls otherwise.
    if (rows.isEmpty() || FRnd.Chance(5)) return QStringLiteral("no-such-row");
    return rows[FRnd.Below(rows.size())].Id;
  }

  TAssignmentStore& FStore;
  Random& FRnd;
};

// FindRequirement returning the requirement's own index shows that no earlier entry has the same
// subject and class. Team teaching must sit on a single requirement, stay within its periods and
// belong to an existing row.
void ExpectInvariants(const TAssignmentStore& s) {
  const auto& reqs = s.Requirements();
  for (int i = 0; i < reqs.size(); ++i) {
    EXPECT_EQ(s.FindRequirement(reqs[i].SubjectName, reqs[i].ClassName), i)
        << "two single requirements for " << reqs[i].SubjectName.toStdString() << " "
        << reqs[i].ClassName.toStdString();
    EXPECT_LT(s.FindLinked(reqs[i].SubjectName, reqs[i].ClassName), 0) << "cell covered twice";
  }
  for (const QString& subject : kSubjects)
    for (const QString& cls : s.BuildClassNames()) {
      int linked = 0;
      for (const TLinkedRequirement& l : s.Linked())
        if (SameText(l.SubjectName, subject) && SplitAmpNames(l.ClassNames).contains(cls)) ++linked;
      EXPECT_LE(linked, 1) << "class in two linked requirements";
    }
  for (const TTRequirement& t : s.TTRequirements()) {
    const int mt = s.FindRequirement(t.SubjectName, t.ClassName);
    // ASSERT leaves the function on failure, because the next line indexes reqs with mt and -1
    // would be out of range.
    ASSERT_GE(mt, 0) << "team teaching without a single requirement";
    // A negative period count on the single requirement leaves no room at all, not a negative
    // limit.
    EXPECT_LE(s.TTPeriodsOf(t.SubjectName, t.ClassName), std::max(0, reqs[mt].PeriodsPerWeek));
    EXPECT_GT(t.PeriodsPerWeek, 0);
    EXPECT_GE(s.FindTTTabRow(t.TTRowId), 0) << "team teaching outside every row";
  }
}

// What a file keeps of a store: classless rows only with teachers, masks only with a "1".
void ExpectSameSaved(const TAssignmentStore& saved, const TAssignmentStore& loaded,
                     bool masks = true) {
  EXPECT_EQ(saved.Requirements(), loaded.Requirements());
  QList<TLinkedRequirement> linked;
  for (const TLinkedRequirement& l : saved.Linked())
    if (!ZTrim(l.ClassNames).isEmpty()) linked << l;
  EXPECT_EQ(linked, loaded.Linked());
  QList<TClasslessLinkedRow> classless;
  for (const TClasslessLinkedRow& r : saved.ClasslessRows())
    if (!ZTrim(r.TeacherNames).isEmpty()) classless << r;
  EXPECT_EQ(classless, loaded.ClasslessRows());
  // Compares team teaching in list order, using only fields that travel through the file. Ids and
  // row ids are made fresh on load, so they are left out.
  auto tt = [masks](const TAssignmentStore& s) {
    QList<std::tuple<int, QString, QString, QString, QString, int, QString>> out;
    for (const TTRequirement& t : s.TTRequirements())
      out << std::make_tuple(t.RowNumber, t.ClassName, t.SubjectName, t.PrimaryTeacherName,
                             t.TTTeacherName, t.PeriodsPerWeek,
                             masks && t.SlotMask.contains(u'1') ? t.SlotMask : QString());
    return out;
  };
  // EXPECT_TRUE with == is used, with both summaries streamed, so a failure shows readable text
  // rather than raw tuples.
  EXPECT_TRUE(tt(saved) == tt(loaded))
      << TTSummary(saved).toStdString() << "\n vs " << TTSummary(loaded).toStdString();
}

// Keeps '#' lines and lines that are blank after trimming, in their order, to check that saving
// preserves them and their relative positions.
QStringList Comments(const QStringList& mochi) {
  QStringList out;
  for (const QString& line : mochi)
    if (line.startsWith(u'#') || ZTrim(line).isEmpty()) out << line;
  return out;
}

// The Random is shared across sessions, so session n depends on every draw before it.
void RunSessions(unsigned seed, int sessions) {
  const TSchoolData school = MakeSchool({3, 2, 1});
  Random rnd(seed);
  for (int n = 0; n < sessions; ++n) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " session " + std::to_string(n));
    // A file written by an earlier session, with comments, blank lines and slot masks.
    TAssignmentStore earlier(school);
    Editor earlierEditor(earlier, rnd);
    for (int i = rnd.Between(0, 30); i > 0; --i) earlierEditor.Step();
    QStringList mochi;
    earlier.SaveToMochi(mochi);
    for (QString& line : mochi)
      if (line.startsWith(QStringLiteral("W\t")) && rnd.Chance(50)) {
        QString mask;
        const bool zeros = rnd.Chance(20);
        for (int k = 0; k < 36; ++k) mask += zeros || rnd.Chance(70) ? u'0' : u'1';
        line += u'\t' + mask;
      }
    for (int i = rnd.Between(0, 3); i > 0; --i)
      mochi.insert(rnd.Between(0, mochi.size()),
                   rnd.Chance(30) ? QString() : QStringLiteral("# note %1").arg(i));
    const QStringList comments = Comments(mochi);

    TAssignmentStore store(school);
    store.LoadFromMochi(mochi);
    // Masks are not compared because the earlier store never held the masks added to its file.
    ExpectSameSaved(earlier, store, false);  // the masks were added to the file
    ExpectInvariants(store);

    // The editor commits after most changes.
    Editor editor(store, rnd);
    for (int i = rnd.Between(1, 40); i > 0; --i) {
      editor.Step();
      ExpectInvariants(store);
      // Saving after most steps into the same list checks that repeated saves replace earlier
      // lines instead of adding to them.
      if (rnd.Chance(60)) store.SaveToMochi(mochi);
      // Stops at the first failure, so one broken invariant does not flood the output for the rest
      // of the session.
      if (::testing::Test::HasFailure()) return;
    }
    store.SaveToMochi(mochi);
    EXPECT_EQ(Comments(mochi), comments);

    TAssignmentStore reread(school);
    reread.LoadFromMochi(mochi);
    ExpectSameSaved(store, reread);
    ExpectInvariants(reread);
    // Saving the reread store over a copy must leave the list unchanged: a save of what was just
    // loaded is a fixed point.
    QStringList again = mochi;
    reread.SaveToMochi(again);
    EXPECT_EQ(again, mochi);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(AssignmentProperty, SaveThenLoadGivesTheSameStore) {
  // Three seeds of 150 sessions each; every session runs up to 30 edits for the earlier file and
  // 40 for the edit phase.
  for (unsigned seed : {1u, 2u, 3u}) RunSessions(seed, 150);
}

}  // namespace
