/*
 * These tests pin the name-based subject predicates: category flags, practical lesson cells,
 * subjects kept out of Ren handling, the 芸術 family relation between two names, and the numeric
 * task priority. Names are trimmed before classification, and a raw cell is first reduced to its
 * subject.
 */
#include <gtest/gtest.h>

#include "PlacementFixture.h"

#include "placement/SubjectClassification.h"

namespace {

// Each case holds one name, with its flags in the order the predicates are checked below.
struct TClassCase {
  const char16_t* name;
  bool core, techHome, musicArt, geijutsu, pe, healthPE, practical, adjacency, practicalLike,
      science;
};

TEST(SubjectClassification, Table) {
  // 理科 is the only science name and is also core. 体育 alone counts as PE, while 保健 and 保健体育 are
  // only health-or-PE. The 芸術 names are practical but outside the adjacency group, and 艺術 is
  // treated like 芸術. In every row, practical-like equals practical.
  const TClassCase cases[] = {
      // name       core  tech  music gei   pe    h/pe  pract adj   like  sci
      {u"国語", true, false, false, false, false, false, false, false, false, false},
      {u" 数学A ", true, false, false, false, false, false, false, false, false, false},
      {u"理科", true, false, false, false, false, false, false, false, false, true},
      {u"英会話", true, false, false, false, false, false, false, false, false, false},
      {u"技家", false, true, false, false, false, false, true, true, true, false},
      {u"家庭科", false, true, false, false, false, false, true, true, true, false},
      {u"音楽", false, false, true, false, false, false, true, true, true, false},
      {u"美術", false, false, true, false, false, false, true, true, true, false},
      {u"芸術", false, false, false, true, false, false, true, false, true, false},
      {u"艺術", false, false, false, true, false, false, true, false, true, false},
      {u"選択芸術", false, false, false, true, false, false, true, false, true, false},
      {u"体育", false, false, false, false, true, true, true, true, true, false},
      {u"保健", false, false, false, false, false, true, true, false, true, false},
      {u"保健体育", false, false, false, false, false, true, true, false, true, false},
      {u"学活", false, false, false, false, false, false, false, false, false, false},
      {u"", false, false, false, false, false, false, false, false, false, false},
  };
  for (const TClassCase& k : cases) {
    const QString name = QString::fromUtf16(k.name);
    // Each failure message is tagged with the name being classified.
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(IsCoreSubject(name), k.core);
    EXPECT_EQ(IsTechHomeSubject(name), k.techHome);
    EXPECT_EQ(IsMusicArtSubject(name), k.musicArt);
    EXPECT_EQ(IsGeijutsuSubject(name), k.geijutsu);
    EXPECT_EQ(IsPESubject(name), k.pe);
    EXPECT_EQ(IsHealthOrPESubject(name), k.healthPE);
    EXPECT_EQ(IsPracticalSubject(name), k.practical);
    EXPECT_EQ(IsAdjacencyGroupSubject(name), k.adjacency);
    EXPECT_EQ(IsPracticalLikeSubject(name), k.practicalLike);
    EXPECT_EQ(IsScienceSubject(name), k.science);
  }
}

// Practical-like reaches past the exact names: 美術工芸 passes, but 総合 alone does not.
TEST(SubjectClassification, PracticalLikeOnFirstFourCharacters) {
  EXPECT_TRUE(IsPracticalLikeSubject("美術工芸"));
  EXPECT_TRUE(IsPracticalLikeSubject("総合芸術表現"));  // 芸術 anywhere in the name
  EXPECT_FALSE(IsPracticalLikeSubject("総合"));
}

TEST(SubjectClassification, PracticalLessonCells) {
  // Cell markers are removed before classifying: the leading T and the parenthesised note go,
  // leaving 体育. A "-" cell is empty and not practical.
  EXPECT_TRUE(IsPracticalLesson(" T体育 (男子)"));
  EXPECT_TRUE(IsPracticalLesson("保健"));
  EXPECT_FALSE(IsPracticalLesson("国語"));
  EXPECT_FALSE(IsPracticalLesson("-"));
}

TEST(SubjectClassification, NonRenSubjects) {
  // The subject is read from the field after R, whether or not a tab separates them.
  for (const char* line : {"R\t学活\tA\t1-1&1-2\t1", "R\t道徳\tA\t1-1\t1", "R\t総合\tA\t1-1\t2",
                           "R\t選択\tA\t1-1\t1", "R\t特活\tA\t1-1\t1", "R学活\tA\t1-1\t1"})
    EXPECT_TRUE(IsNonRenSubject(line)) << line;
  EXPECT_FALSE(IsNonRenSubject("R\t音楽\tA\t1-1&1-2\t1"));
  // 学活動 fails because the name must equal 学活, not merely start with it.
  EXPECT_FALSE(IsNonRenSubject("R\t学活動\tA\t1-1\t1"));
}

TEST(SubjectClassification, GeijutsuFamily) {
  struct Case {
    const char16_t *a, *b;
    bool same;
  } cases[] = {
      {u"音楽", u"音楽", true},          {u"Music", u"music", true},
      {u"音楽鑑賞", u"音楽鑑賞A", true},  // first four characters
      {u"美術A", u"美術B", true},         // first two, practical-like
      {u"国語A", u"国語B", false},        // first two, neither 芸術 nor practical-like
      {u"音", u"音楽", false},            // prefix shorter than 2
      {u"技術", u"技術科", true},         // first two / prefix, practical-like
      {u"芸術A", u"選択芸術", true},      // both 芸術
      {u"選択芸術", u"選挙", true},       // one 芸術, same first character
      {u"選択1", u"芸術1", true},         // second is 芸術 + digit, first ends in that digit
      {u"芸術", u"芸術2", true},         {u"選択1", u"芸術2", false},
      {u"数学", u"理科", false},         {u"", u"", false},
  };
  // Matching ignores case (Music and music), and two empty names are not a family even though they
  // are equal.
  for (const Case& k : cases) {
    const QString a = QString::fromUtf16(k.a), b = QString::fromUtf16(k.b);
    EXPECT_EQ(IsSameGeijutsuFamily(a, b), k.same) << a.toStdString() << " / " << b.toStdString();
  }
}

TEST(SubjectClassification, WiderGeijutsuTestUsesDefinitions) {
  // Each definition is a name, a tab and a count; only the names matter here.
  const QStringList definitions = {"国語1\t4", "芸術1\t2", "ABC芸術3\t1"};
  // With no definitions, only 芸術 itself qualifies.
  EXPECT_TRUE(IsGeijutsuWide("芸術", {}));
  EXPECT_FALSE(IsGeijutsuWide("選択1", {}));
  EXPECT_TRUE(IsGeijutsuWide("選択1", definitions));  // family of the listed 芸術1
  EXPECT_FALSE(IsGeijutsuWide("選択2", definitions));
  EXPECT_TRUE(IsGeijutsuWide("ABC芸x", definitions));  // first four characters of ABC芸術3
  EXPECT_FALSE(IsGeijutsuWide("国語", definitions));   // 国語1 is listed but is not 芸術
  EXPECT_FALSE(IsGeijutsuWide("", definitions));
}

TEST(SubjectClassification, TaskPriority) {
  const std::pair<const char16_t*, int> cases[] = {
      {u"技家", 0}, {u"家庭", 0}, {u"保健", 0}, {u"体育", 1},  {u"音楽", 2}, {u"美術", 2},
      {u"芸術", 2}, {u"数学", 5}, {u"英語", 5}, {u"学活", 10}, {u"", 10},
  };
  // 技家, 家庭 and 保健 get 0, 体育 1, 音楽, 美術 and 芸術 2, and 数学 and 英語 5. Every other name, including the
  // empty one, gets 10.
  for (const auto& [key, priority] : cases)
    EXPECT_EQ(TaskPriority(QString::fromUtf16(key)), priority)
        << QString::fromUtf16(key).toStdString();
}

}  // namespace
