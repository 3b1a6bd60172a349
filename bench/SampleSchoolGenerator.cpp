/*
 * Generates a whole sample school deterministically, with no random source: indexes alone pick
 * every name, teacher and slot. TGenerator first splits the staff into subject pools in proportion
 * to each pool's teaching load. It then appends single, linked (保体 and 技家), team-teaching and
 * homeroom requirement lines to Lines, and Teach tallies each teacher's load and grades as they
 * go. Master data, forbidden periods and timetable rows are filled last from that shared state.
 * The order matters: homeroom teachers are chosen from the grade masks set by the earlier phases,
 * and the linked timetable rows follow MochiList only after it has been ordered by subject.
 */
#include "bench/SampleSchoolGenerator.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/Zrmsub.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// How a subject's lessons are given.
enum class TCourseKind {
  Single,    // one teacher, one class
  PePair,    // two classes at once, one teacher each (linked)
  TechHome,  // two classes at once as a double period, 技術 and 家庭 teachers (linked)
  Homeroom,  // the class teacher's own lessons, placed by hand
};

// Periods is read through PeriodsIn, so grades beyond 3 reuse the third column.
struct TCourse {
  const char16_t* Subject;
  std::array<int, 3> Periods;  // grades 1, 2, 3 (and beyond)
  TCourseKind Kind;
};

// 29 periods a week in every grade.
constexpr std::array<TCourse, 12> kCurriculum = {{
    {u"国語", {4, 4, 3}, TCourseKind::Single},
    {u"社会", {3, 3, 4}, TCourseKind::Single},
    {u"数学", {4, 3, 4}, TCourseKind::Single},
    {u"理科", {3, 4, 4}, TCourseKind::Single},
    {u"英語", {4, 4, 4}, TCourseKind::Single},
    {u"音楽", {1, 1, 1}, TCourseKind::Single},
    {u"美術", {1, 1, 1}, TCourseKind::Single},
    {u"保体", {3, 3, 3}, TCourseKind::PePair},
    {u"技家", {2, 2, 2}, TCourseKind::TechHome},
    {u"道徳", {1, 1, 1}, TCourseKind::Homeroom},
    {u"学活", {1, 1, 1}, TCourseKind::Homeroom},
    {u"総合", {2, 2, 1}, TCourseKind::Homeroom},
}};

// Team teaching per class: a second teacher joins these many of the class's lessons.
struct TTeamTeaching {
  const char16_t* Subject;
  std::array<int, 3> Periods;
  // Written as the second field of the "W" requirement line.
  int RowNumber;
};
// Entry 0 feeds the SugakuTT pool and entry 1 the EigoTT pool, both in PoolLoads and in
// AddTeamTeaching. 数学 has 0 periods in grade 3, so that grade gets no 数学 team-teaching line.
constexpr std::array<TTeamTeaching, 2> kTeamTeaching = {{
    {u"数学", {2, 1, 0}, 1},
    {u"英語", {1, 1, 1}, 2},
}};

// Grades are 1-based and capped at 3: grade 5 reads periods[2].
int PeriodsIn(const std::array<int, 3>& periods, int grade) {
  return periods[std::min(grade, 3) - 1];
}

// The hand-placed lessons of every class. Wednesday period 6 and Saturday hold no lessons.
struct TFixedLesson {
  const char16_t* Subject;
  int Slot;
  int MaxGrade;  // the lesson exists in grades up to this one
};
// 総合 has 2 periods in grades 1 and 2 but only 1 in grade 3, so its SlotOf(2, 6) lesson stops at
// MaxGrade 2. Each grade's fixed cells then match its 道徳, 学活 and 総合 counts.
constexpr std::array<TFixedLesson, 4> kFixedLessons = {{
    {u"道徳", SlotOf(1, 6), 6},
    {u"総合", SlotOf(2, 6), 2},
    {u"総合", SlotOf(4, 6), 6},
    {u"学活", SlotOf(5, 6), 6},
}};
// FillMasterData marks this slot in NoLessonSlots.
constexpr int kClosedWeekdaySlot = SlotOf(3, 6);

// Staff pools: the teachers of one subject (技家 has two, 技術 and 家庭; team teaching its own).
enum class TPool {
  // The first seven values follow the first seven kCurriculum entries, because PoolLoads and
  // AddSingleLessons cast a curriculum index straight into a pool. The "Pool < SugakuTT" and "Pool
  // <= Bijutsu" tests also rely on this order.
  Kokugo,
  Shakai,
  Sugaku,
  Rika,
  Eigo,
  Ongaku,
  Bijutsu,
  Hotai,
  Gijutsu,
  Katei,
  SugakuTT,
  EigoTT,
  Count
};
constexpr int kPoolCount = static_cast<int>(TPool::Count);

// Forbidden periods given to every third subject teacher, in turn: symbol and slots. None lies on
// a hand-placed lesson, so class teachers can carry them too.
struct TForbidden {
  QChar Symbol;
  std::array<int, 2> Slots;  // 0 = none
};
// Cycled by a running turn counter in FillForbiddenPeriods, so the sixth chosen teacher gets the
// first entry again.
const std::array<TForbidden, 5> kForbiddenTurns = {{
    {u'K', {SlotOf(1, 1), SlotOf(1, 2)}},  // 研修
    {u'S', {SlotOf(5, 5), 0}},             // 出張
    {u'M', {SlotOf(4, 1), 0}},             // 会議
    {u'X', {SlotOf(2, 3), SlotOf(2, 4)}},  // 不可
    {u'S', {SlotOf(3, 5), 0}},
}};

// A teacher's ShortName is kSurnames[index % size]. A school with more teachers than surnames
// reuses them, and MakeShortNamesUnique then tells the repeats apart.
const QStringList kSurnames = {
    u"佐藤"_s, u"鈴木"_s, u"高橋"_s, u"田中"_s, u"伊藤"_s, u"渡辺"_s, u"山本"_s, u"中村"_s,
    u"小林"_s, u"加藤"_s, u"吉田"_s, u"山田"_s, u"山口"_s, u"松本"_s, u"井上"_s, u"木村"_s,
    u"清水"_s, u"山崎"_s, u"森田"_s, u"池田"_s, u"橋本"_s, u"阿部"_s, u"石川"_s, u"山下"_s,
    u"中島"_s, u"石井"_s, u"小川"_s, u"前田"_s, u"岡田"_s, u"藤田"_s, u"後藤"_s, u"近藤"_s,
    u"村上"_s, u"遠藤"_s, u"青木"_s, u"坂本"_s, u"斉藤"_s, u"福田"_s, u"太田"_s, u"西村"_s,
    u"藤井"_s, u"金子"_s, u"岡本"_s, u"藤原"_s, u"中野"_s, u"三浦"_s, u"原田"_s, u"中川"_s,
    u"松田"_s, u"竹内"_s, u"小野"_s, u"田村"_s, u"中山"_s, u"和田"_s, u"石田"_s, u"森本"_s,
    u"上田"_s, u"柴田"_s, u"酒井"_s, u"工藤"_s, u"横山"_s, u"宮崎"_s, u"宮本"_s, u"内田"_s,
    u"高木"_s, u"安藤"_s, u"島田"_s, u"谷口"_s, u"大野"_s, u"高田"_s, u"丸山"_s, u"今井"_s,
    u"河野"_s, u"藤本"_s, u"村田"_s, u"武田"_s, u"上野"_s, u"杉山"_s, u"増田"_s, u"小山"_s,
    u"大塚"_s, u"平野"_s, u"菅原"_s, u"久保"_s, u"松井"_s, u"千葉"_s, u"岩崎"_s, u"桜井"_s,
    u"木下"_s, u"野口"_s, u"松尾"_s, u"菊地"_s, u"野村"_s, u"新井"_s, u"渡部"_s, u"佐野"_s,
    u"杉本"_s, u"古川"_s, u"市川"_s, u"小島"_s, u"水野"_s, u"桑原"_s,
};
// Picked by (index * 7 + 3) % 20. Because 7 and 20 share no factor, twenty consecutive teachers
// get twenty different given names: indexes 0, 1 and 2 take entries 3, 10 and 17.
const QStringList kGivenNames = {
    u"健一"_s, u"裕子"_s, u"明美"_s, u"大輔"_s, u"直子"_s, u"和也"_s, u"恵子"_s,
    u"浩二"_s, u"真理"_s, u"拓也"_s, u"由美"_s, u"翔太"_s, u"香織"_s, u"悠斗"_s,
    u"美咲"_s, u"剛史"_s, u"千尋"_s, u"修平"_s, u"陽子"_s, u"達也"_s,
};

struct TTeacher {
  QString FullName;
  QString ShortName;
  TPool Pool = TPool::Kokugo;
  // Sum of all periods passed to Teach, homeroom lessons included. PickHomeroomTeacher's last
  // fallback reads it.
  int Load = 0;
  int FirstGrade = 0;      // grade of the first class taught
  unsigned GradeMask = 0;  // bit g: teaches in grade g
  QString HomeroomClass;   // empty: no class of their own
};

// State shared by the generation phases that GenerateSampleSchool runs in a fixed order.
struct TGenerator {
  TSampleSchoolShape Shape;
  TSchoolData School;
  QList<TTeacher> Teachers;
  std::array<QList<int>, kPoolCount> PoolTeachers;  // indexes into Teachers
  QStringList Lines;                                // requirement lines before ordering
  // The first 技家 line of the last grade. FillTimetable finds it again by comparing whole strings.
  QString HandPlacedLine;

  QStringList ClassesOf(int grade) const {
    QStringList names;
    for (int n = 1; n <= Shape.ClassesPerGrade; ++n) names << School.ClassName(grade, n);
    return names;
  }

  // Classes of a grade in twos, for the lessons taught to two classes at once.
  QList<QStringList> PairsOf(int grade) const {
    const QStringList classes = ClassesOf(grade);
    QList<QStringList> pairs;
    // An odd class count leaves a last group of one: five classes give {1,2}, {3,4}, {5}.
    for (int i = 0; i < classes.size(); i += 2) pairs << classes.mid(i, 2);
    return pairs;
  }

  // Equals the total number of PairsOf groups over all grades; 3 grades of 5 classes give 3 * 3 =
  // 9.
  int PairCount() const { return Shape.Grades * ((Shape.ClassesPerGrade + 1) / 2); }

  // Teacher-periods each pool has to give.
  std::array<int, kPoolCount> PoolLoads() const {
    std::array<int, kPoolCount> loads{};
    for (int grade = 1; grade <= Shape.Grades; ++grade) {
      // Curriculum entries 0 to 6 are the single-teacher subjects and use pool i directly. For
      // example, 国語 in a 3 x 4 school gives 16 + 16 + 12 = 44.
      for (int i = 0; i < 7; ++i)
        loads[i] += PeriodsIn(kCurriculum[i].Periods, grade) * Shape.ClassesPerGrade;
      const int pairs = static_cast<int>(PairsOf(grade).size());
      // Counted twice because each PE pair has two teachers.
      loads[int(TPool::Hotai)] += 2 * pairs * PeriodsIn(kCurriculum[7].Periods, grade);
      loads[int(TPool::Gijutsu)] += pairs * PeriodsIn(kCurriculum[8].Periods, grade);
      loads[int(TPool::Katei)] += pairs * PeriodsIn(kCurriculum[8].Periods, grade);
      loads[int(TPool::SugakuTT)] +=
          PeriodsIn(kTeamTeaching[0].Periods, grade) * Shape.ClassesPerGrade;
      loads[int(TPool::EigoTT)] +=
          PeriodsIn(kTeamTeaching[1].Periods, grade) * Shape.ClassesPerGrade;
    }
    return loads;
  }

  static std::array<int, kPoolCount> MinimumStaff() {
    std::array<int, kPoolCount> minimum;
    minimum.fill(1);
    // Gives 13 teachers in all over the 12 pools, which MinimumTeacherCount reports.
    minimum[int(TPool::Hotai)] = 2;  // two teachers in every PE lesson
    return minimum;
  }

  // Teachers per pool: each next teacher goes to the pool with the highest load per teacher.
  std::array<int, kPoolCount> StaffPerPool(int teacherCount) const {
    const std::array<int, kPoolCount> loads = PoolLoads();
    std::array<int, kPoolCount> staff = MinimumStaff();
    // Two PE pairs that can teach at the same time, once there are lessons enough for them.
    if (PairCount() >= 4 && teacherCount >= 20) staff[int(TPool::Hotai)] = 4;
    int total = 0;
    for (int n : staff) total += n;
    while (total < teacherCount) {
      int best = 0;
      for (int p = 1; p < kPoolCount; ++p)
        if (loads[p] * staff[best] > loads[best] * staff[p]) best = p;
      ++staff[best];
      ++total;
    }
    return staff;
  }

  // Creates teachers pool by pool, so each pool's members have consecutive indexes in Teachers and
  // are listed in the same order in PoolTeachers.
  void CreateTeachers(int teacherCount) {
    const std::array<int, kPoolCount> staff = StaffPerPool(teacherCount);
    int index = 0;
    for (int p = 0; p < kPoolCount; ++p) {
      for (int k = 0; k < staff[p]; ++k, ++index) {
        TTeacher teacher;
        teacher.ShortName = kSurnames[index % kSurnames.size()];
        teacher.FullName = teacher.ShortName + kGivenNames[(index * 7 + 3) % kGivenNames.size()];
        teacher.Pool = static_cast<TPool>(p);
        PoolTeachers[p] << static_cast<int>(Teachers.size());
        Teachers << teacher;
      }
    }
  }

  // The teacher of a pool whose share of the pool's load covers the unit starting at `done`:
  // teachers take consecutive classes, so most of them teach one grade.
  int ShareOwner(TPool pool, int done, int periods, int poolLoad) {
    const QList<int>& members = PoolTeachers[int(pool)];
    // MinimumStaff gives every pool at least one member, so the division never divides by zero.
    const double share = double(poolLoad) / members.size();
    // The unit's midpoint decides the owner. Example: 国語 with load 44 and 2 teachers has a share
    // of 22; a 4-period class starting at done = 20 gives (20 + 2) / 22 = 1, so it goes to the
    // second teacher. The index is capped at the last member.
    const int k = std::min<int>(members.size() - 1, int((done + periods / 2.0) / share));
    return members[k];
  }

  void Teach(int teacher, int periods, int grade) {
    Teachers[teacher].Load += periods;
    if (Teachers[teacher].FirstGrade == 0) Teachers[teacher].FirstGrade = grade;
    // Bit g is set for grade g, so bit 0 stays clear.
    Teachers[teacher].GradeMask |= 1u << grade;
  }

  // Emits "T" lines made of kind, subject, teacher, class and periods. done keeps running across
  // grades, so a teacher's share covers consecutive classes and may cross a grade boundary.
  void AddSingleLessons() {
    const std::array<int, kPoolCount> loads = PoolLoads();
    for (int i = 0; i < 7; ++i) {
      const TPool pool = static_cast<TPool>(i);
      int done = 0;
      for (int grade = 1; grade <= Shape.Grades; ++grade) {
        const int periods = PeriodsIn(kCurriculum[i].Periods, grade);
        for (const QString& className : ClassesOf(grade)) {
          const int t = ShareOwner(pool, done, periods, loads[i]);
          done += periods;
          Teach(t, periods, grade);
          Lines << QStringList{u"T"_s, QString::fromUtf16(kCurriculum[i].Subject),
                               Teachers[t].FullName, className, QString::number(periods)}
                       .join(u'\t');
        }
      }
    }
  }

  void AddLinkedLessons() {
    const QList<int>& pe = PoolTeachers[int(TPool::Hotai)];
    const QList<int>& tech = PoolTeachers[int(TPool::Gijutsu)];
    const QList<int>& home = PoolTeachers[int(TPool::Katei)];
    int pair = 0;
    for (int grade = 1; grade <= Shape.Grades; ++grade) {
      for (const QStringList& classes : PairsOf(grade)) {
        // PE: the two teachers change from pair to pair so that every teacher gets a fair share.
        const int a = pe[(2 * pair) % pe.size()];
        const int b = pe[(2 * pair + 1) % pe.size()];
        const int pePeriods = PeriodsIn(kCurriculum[7].Periods, grade);
        Teach(a, pePeriods, grade);
        Teach(b, pePeriods, grade);
        Lines << QStringList{u"R"_s, u"保体"_s, Teachers[a].FullName + u'&' + Teachers[b].FullName,
                             classes.join(u'&'), QString::number(pePeriods)}
                     .join(u'\t');
        // Spreads the pairs evenly over the pool: 18 pairs and 2 技術 teachers give pairs 0 to 8 to
        // the first teacher and 9 to 17 to the second.
        const int t = tech[pair * tech.size() / PairCount()];
        const int h = home[pair * home.size() / PairCount()];
        const int thPeriods = PeriodsIn(kCurriculum[8].Periods, grade);
        Teach(t, thPeriods, grade);
        Teach(h, thPeriods, grade);
        const QString line =
            QStringList{u"R"_s, u"技家"_s, Teachers[t].FullName + u'&' + Teachers[h].FullName,
                        classes.join(u'&'), QString::number(thPeriods)}
                .join(u'\t');
        Lines << line;
        // Keeps only the last grade's first pair.
        if (grade == Shape.Grades && HandPlacedLine.isEmpty()) HandPlacedLine = line;
        ++pair;
      }
    }
  }

  void AddTeamTeaching() {
    const std::array<int, kPoolCount> loads = PoolLoads();
    for (int i = 0; i < int(kTeamTeaching.size()); ++i) {
      const TPool pool = i == 0 ? TPool::SugakuTT : TPool::EigoTT;
      int done = 0;
      for (int grade = 1; grade <= Shape.Grades; ++grade) {
        const int periods = PeriodsIn(kTeamTeaching[i].Periods, grade);
        // Skips zero-period grades, so no line is written with a count of 0.
        if (periods <= 0) continue;
        for (const QString& className : ClassesOf(grade)) {
          const int t = ShareOwner(pool, done, periods, loads[int(pool)]);
          done += periods;
          Teach(t, periods, grade);
          Lines << QStringList{u"W"_s,
                               QString::number(kTeamTeaching[i].RowNumber),
                               QString::fromUtf16(kTeamTeaching[i].Subject),
                               Teachers[t].FullName,
                               className,
                               QString::number(periods)}
                       .join(u'\t');
        }
      }
    }
  }

  // Class teachers come from the subject teachers of the grade, taking the subjects in turn.
  int PickHomeroomTeacher(int grade) const {
    // The search starts at the subject after the last one used: with three homerooms already
    // assigned, it starts at 数学 team… no, at Rika. Within a pool, it takes the first member
    // without a class who teaches in this grade; team-teaching pools are never searched here.
    static constexpr std::array<TPool, 10> kTurn = {
        TPool::Kokugo, TPool::Sugaku, TPool::Eigo,    TPool::Rika,    TPool::Shakai,
        TPool::Hotai,  TPool::Ongaku, TPool::Bijutsu, TPool::Gijutsu, TPool::Katei};
    int assigned = 0;
    for (const TTeacher& t : Teachers) assigned += t.HomeroomClass.isEmpty() ? 0 : 1;
    for (int step = 0; step < int(kTurn.size()); ++step) {
      const TPool pool = kTurn[(assigned + step) % kTurn.size()];
      for (int t : PoolTeachers[int(pool)])
        if (Teachers[t].HomeroomClass.isEmpty() && (Teachers[t].GradeMask & (1u << grade)))
          return t;
    }
    // Falls back to any teacher without a class, whatever grade they teach, still leaving out the
    // team-teaching pools.
    for (int t = 0; t < Teachers.size(); ++t)
      if (Teachers[t].HomeroomClass.isEmpty() && Teachers[t].Pool < TPool::SugakuTT) return t;
    // Fewer teachers than classes: the least loaded teacher takes a second class.
    int least = 0;
    // On equal loads the lowest index wins.
    for (int t = 1; t < Teachers.size(); ++t)
      if (Teachers[t].Load < Teachers[least].Load) least = t;
    return least;
  }

  void AddHomeroomLessons() {
    for (int grade = 1; grade <= Shape.Grades; ++grade) {
      for (const QString& className : ClassesOf(grade)) {
        const int t = PickHomeroomTeacher(grade);
        Teachers[t].HomeroomClass = className;
        // Curriculum entries 9 to 11 are the homeroom subjects. Their periods go into the
        // teacher's Load, which later fallbacks compare.
        for (int i = 9; i < int(kCurriculum.size()); ++i) {
          const int periods = PeriodsIn(kCurriculum[i].Periods, grade);
          Teach(t, periods, grade);
          Lines << QStringList{u"T"_s, QString::fromUtf16(kCurriculum[i].Subject),
                               Teachers[t].FullName, className, QString::number(periods)}
                       .join(u'\t');
        }
      }
    }
  }

  // Short names repeat when the school has more teachers than surnames: add the given name's
  // first character.
  void MakeShortNamesUnique() {
    // Only later duplicates change; the first keeps the bare surname. mid(2, 1) is the third
    // character of the full name, the given name's first character after a two-character surname:
    // 佐藤健一 becomes 佐藤健.
    for (int i = 0; i < Teachers.size(); ++i)
      for (int j = i + 1; j < Teachers.size(); ++j)
        if (Teachers[j].ShortName == Teachers[i].ShortName)
          Teachers[j].ShortName += Teachers[j].FullName.mid(2, 1);
  }

  // Writes each teacher as "FullName(ShortName)grade". The grade comes from the homeroom class, or
  // else from the first grade taught, and is at least 1 for a teacher left with no lessons.
  void FillMasterData() {
    for (const TCourse& course : kCurriculum)
      School.SubjectList << QString::fromUtf16(course.Subject);
    // The symbol letters match those used in kForbiddenTurns.
    School.KinkomaSymbolList << u"X|不可"_s << u"K|研修"_s << u"S|出張"_s << u"M|会議"_s;
    for (int grade = 1; grade <= Shape.Grades; ++grade)
      School.ClassCounts[grade] = Shape.ClassesPerGrade;
    School.ResetSlotPattern();
    // Marked after ResetSlotPattern, which would otherwise run afterwards over this mark.
    School.NoLessonSlots[DayOfSlot(kClosedWeekdaySlot)][PeriodOfSlot(kClosedWeekdaySlot)] = true;
    for (const TTeacher& t : Teachers) {
      const int grade = t.HomeroomClass.isEmpty() ? std::max(1, t.FirstGrade)
                                                  : TSchoolData::GradeOfClass(t.HomeroomClass);
      School.TeacherList << t.FullName + u'(' + t.ShortName + u')' + QString::number(grade);
    }
  }

  // Writes one row of kSlots spaces per teacher, in Teachers order. Only teachers of the seven
  // single-subject pools are counted, and every third of them gets the next forbidden turn: the
  // counts 1, 4 and 7 get K, S and M. Slots are 1-based, so slot s is row[s - 1].
  void FillForbiddenPeriods() {
    int subjectTeacher = 0;
    int turn = 0;
    for (const TTeacher& t : Teachers) {
      QString row(kSlots, u' ');
      if (t.Pool <= TPool::Bijutsu && subjectTeacher++ % 3 == 1) {
        const TForbidden& f = kForbiddenTurns[turn++ % kForbiddenTurns.size()];
        for (int slot : f.Slots)
          if (slot > 0) row[slot - 1] = f.Symbol;
      }
      School.zrmKin << t.FullName + u'\t' + row;
    }
  }

  void FillTimetable() {
    for (int grade = 1; grade <= Shape.Grades; ++grade) {
      for (const QString& className : ClassesOf(grade)) {
        QStringList cells(kSlots);
        for (const TFixedLesson& lesson : kFixedLessons)
          if (grade <= lesson.MaxGrade) cells[lesson.Slot - 1] = QString::fromUtf16(lesson.Subject);
        // A class row is the label, a tab, kSlots cells joined by '|', and a trailing '|'. It is
        // empty apart from the fixed lessons, and TanMarkList gets a blank row for each class.
        School.zrmTan << className + u'\t' + cells.join(u'|') + u'|';
        School.TanMarkList << QString(kSlots, u' ');
      }
    }
    // Walks MochiList after OrderMochiBySubject, so zrmRen and RenMarkList get one row per linked
    // line, in that order.
    for (const QString& line : School.MochiList) {
      if (!IsLinkedLine(line)) continue;
      QString row(kSlots, u' ');
      if (Shape.HandPlacedLinkedLesson && line == HandPlacedLine) {
        // Marks the double period's two slots, periods 1 and 2 of day 3, with 'K'.
        row[SlotOf(3, 1) - 1] = u'K';
        row[SlotOf(3, 2) - 1] = u'K';
      }
      School.zrmRen << row;
      School.RenMarkList << QString(kSlots, u' ');
    }
  }
};

}  // namespace

int MinimumTeacherCount() {
  int minimum = 0;
  // 12 pools of one teacher plus a second PE teacher gives 13.
  for (int n : TGenerator::MinimumStaff()) minimum += n;
  return minimum;
}

int UsualTeacherCount(int grades, int classesPerGrade) {
  // 25 teachers per 12 classes, rounded, then kept between 13 and 101. A 3 x 4 school gives 25, 3
  // x 12 gives 75, 1 x 1 gives 2 and is raised to 13, and 6 x 12 gives 150 and is capped at 101.
  const int usual = int(std::lround(25.0 * grades * classesPerGrade / 12.0));
  return std::clamp(usual, MinimumTeacherCount(), 101);
}

TSchoolData GenerateSampleSchool(const TSampleSchoolShape& shape) {
  TGenerator g;
  g.Shape = shape;
  g.Shape.Grades = std::clamp(shape.Grades, 1, kGrades);
  g.Shape.ClassesPerGrade = std::clamp(shape.ClassesPerGrade, 1, kMaxClassesPerGrade);
  const int usual = UsualTeacherCount(g.Shape.Grades, g.Shape.ClassesPerGrade);
  g.CreateTeachers(
      shape.TeacherCount > 0 ? std::clamp(shape.TeacherCount, MinimumTeacherCount(), 101) : usual);
  g.AddSingleLessons();
  g.AddLinkedLessons();
  g.AddTeamTeaching();
  g.AddHomeroomLessons();
  g.MakeShortNamesUnique();
  g.FillMasterData();
  // MochiList must be set before ordering and recomputing loads, and ordered before FillTimetable
  // builds the linked rows from it.
  g.School.MochiList = g.Lines;
  g.School.OrderMochiBySubject();
  g.School.RecomputeTeacherLoads();
  g.FillForbiddenPeriods();
  g.FillTimetable();
  return g.School;
}

void FillOpenPeriods(TSchoolData& school) {
  // Each class's lessons come from the "T" lines naming it (homeroom subjects included), each
  // repeated by its period count. A row that SplitKeyedRow cannot split is left as it is.
  for (QString& entry : school.zrmTan) {
    QString label, row;
    if (!SplitKeyedRow(entry, label, row)) continue;
    QStringList lessons;
    for (const QString& line : school.MochiList) {
      const QStringList f = TabFields(line);
      if (f.size() >= 5 && f[0] == u"T" && f[3] == label)
        for (int n = StrToIntDef(f[4], 0); n > 0; --n) lessons << f[1];
    }
    QStringList cells = row.split(u'|').mid(0, kSlots);
    while (cells.size() < kSlots) cells << QString();
    int next = 0;
    // Fills empty lesson slots with lessons[(next * 7) % n]: with n = 10, the picks are entries 0,
    // 7, 4, 1 and so on. It stops once n cells are filled, and the fixed lessons stay where they
    // are.
    for (int slot = 1; slot <= kSlots && next < lessons.size(); ++slot)
      if (cells[slot - 1].isEmpty() && !school.IsNoLessonSlot(slot))
        cells[slot - 1] = lessons[(next++ * 7) % lessons.size()];
    entry = label + u'\t' + cells.join(u'|') + u'|';
  }
}

QStringList SampleSubjectDefinitionLines(int grades) {
  // Starts with a ';' comment line, then writes a subject-and-grade key and its period count for
  // each grade, which is clamped to 1..kGrades.
  QStringList lines = {u"; 教科名と学年<TAB>週の時数（新規作成で教科と時数の見本になります）"_s};
  for (int grade = 1; grade <= std::clamp(grades, 1, kGrades); ++grade)
    for (const TCourse& course : kCurriculum)
      lines << QString::fromUtf16(course.Subject) + QString::number(grade) + u'\t' +
                   QString::number(PeriodsIn(course.Periods, grade));
  return lines;
}
