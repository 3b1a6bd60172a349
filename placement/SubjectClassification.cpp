/*
 * Classifies subject names by their first character or their whole text. The tests in the
 * anonymous namespace take a name that is already trimmed, and each public function trims once
 * with ZTrim and then calls them. Practical joins the tech/home, music/art, 芸術, PE and 保… tests.
 * PracticalLike also runs that test on the first four characters. IsSameGeijutsuFamily and
 * IsGeijutsuWide compare two names by shared prefixes and a trailing grade digit, and TaskPriority
 * turns a subject key into a placement rank.
 */
#include "placement/SubjectClassification.h"

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"

namespace {

// The tests on a name already trimmed; the public functions trim once and call these.
bool FirstIs(QStringView t, QStringView chars) {
  // Empty text gives false. Only the first character is tested, each character of chars on its
  // own, so u"技家" matches any name starting with 技 or with 家.
  return !t.isEmpty() && chars.contains(t.at(0));
}

bool IsOneOf(QStringView t, std::initializer_list<const char16_t*> names) {
  for (const char16_t* name : names)
    if (t == QStringView(name)) return true;
  return false;
}

bool EndsInDigit(const QString& text) {
  return !text.isEmpty() && text.back().isDigit();
}

bool Core(QStringView t) {
  return FirstIs(t, u"国数理社英");
}
bool TechHome(QStringView t) {
  return IsOneOf(t, {u"技家", u"技術", u"家庭"}) || FirstIs(t, u"技家");
}
bool MusicArt(QStringView t) {
  return IsOneOf(t, {u"音楽", u"美術"}) || FirstIs(t, u"音美");
}
bool Geijutsu(QStringView t) {
  // 芸術 or 艺術 may appear anywhere, so "選択芸術" counts even though its first character is neither 芸
  // nor 艺.
  return FirstIs(t, u"芸艺") || t.contains(u"芸術") || t.contains(u"艺術");
}
bool PE(QStringView t) {
  return t == u"体育" || FirstIs(t, u"体");
}
bool Practical(QStringView t) {
  return TechHome(t) || MusicArt(t) || Geijutsu(t) || PE(t) || FirstIs(t, u"保");
}
bool PracticalLike(QStringView t) {
  return Practical(t.left(4)) || Practical(t) || Geijutsu(t);
}

}  // namespace

bool IsCoreSubject(const QString& name) {
  return Core(ZTrim(name));
}
bool IsTechHomeSubject(const QString& name) {
  return TechHome(ZTrim(name));
}
bool IsMusicArtSubject(const QString& name) {
  return MusicArt(ZTrim(name));
}
bool IsGeijutsuSubject(const QString& name) {
  return Geijutsu(ZTrim(name));
}
bool IsPESubject(const QString& name) {
  return PE(ZTrim(name));
}
bool IsHealthOrPESubject(const QString& name) {
  return FirstIs(ZTrim(name), u"保体");
}
bool IsPracticalSubject(const QString& name) {
  return Practical(ZTrim(name));
}

bool IsAdjacencyGroupSubject(const QString& name) {
  const QString t = ZTrim(name);
  // Unlike Practical, this group leaves out 芸術 and names starting with 保.
  return PE(t) || TechHome(t) || MusicArt(t);
}

bool IsPracticalLikeSubject(const QString& name) {
  return PracticalLike(ZTrim(name));
}

bool IsScienceSubject(const QString& name) {
  const QString t = ZTrim(name);
  // Any name starting with 理 counts, for example "理科2".
  return t == u"理科" || FirstIs(t, u"理");
}

bool IsNonRenSubject(const QString& renLine) {
  // RenSubject is compared exactly against the five names, with no prefix match.
  return IsOneOf(RenSubject(renLine), {u"学活", u"道徳", u"総合", u"選択", u"特活"});
}

bool IsSameGeijutsuFamily(const QString& first, const QString& second) {
  const QString a = ZTrim(first), b = ZTrim(second);
  // A blank name never belongs to a family, even when paired with another blank name.
  if (a.isEmpty() || b.isEmpty()) return false;
  if (SameText(a, b) || a.left(4) == b.left(4)) return true;
  const bool geiA = Geijutsu(a), geiB = Geijutsu(b);
  const bool eitherArtLike = geiA || geiB || PracticalLike(a) || PracticalLike(b);
  // Both names share their first two characters when one of them is art-like. For example, "芸術音"
  // and "芸術美" match here.
  if (eitherArtLike && a.size() >= 2 && b.size() >= 2 && a.left(2) == b.left(2)) return true;
  const QString& shorter = a.size() <= b.size() ? a : b;
  const QString& longer = a.size() <= b.size() ? b : a;
  if (eitherArtLike && shorter.size() >= 2 && longer.startsWith(shorter)) return true;
  if (geiA && geiB) return true;
  if ((geiA || geiB) && a.at(0) == b.at(0)) return true;
  // Only the second name's trailing digit is examined. For example, a="音1" and b="芸術1" fail every
  // test above, then match here: bBase "芸術" is 芸術 and both names end in '1'.
  if (EndsInDigit(b)) {
    const QString bBase = b.left(b.size() - 1);
    if (Geijutsu(bBase) && (a == bBase || a.back() == b.back())) return true;
  }
  return false;
}

bool IsGeijutsuWide(const QString& name, const QStringList& definitions) {
  const QString subject = ZTrim(name);
  if (subject.isEmpty()) return false;
  if (IsGeijutsuSubject(subject)) return true;
  for (const QString& entry : definitions) {
    // Only the text before the first tab of each entry is used, and it must itself pass the 芸術
    // test.
    const QString listed = ZTrim(entry.section(u'\t', 0, 0));
    if (!IsGeijutsuSubject(listed)) continue;
    if (IsSameGeijutsuFamily(subject, listed)) return true;
    // Same trailing digit with the rest equal by SameText; subject "芸2" against a listed "芸2" is
    // one such pair.
    if (EndsInDigit(subject) && EndsInDigit(listed) && subject.back() == listed.back() &&
        SameText(subject.chopped(1), listed.chopped(1)))
      return true;
  }
  return false;
}

bool IsPracticalLesson(const QString& cell) {
  // Empty cells are rejected before CleanCell runs.
  return !IsEmptyCell(cell) && IsPracticalLikeSubject(CleanCell(cell));
}

int TaskPriority(const QString& subjectKey) {
  const QString t = ZTrim(subjectKey);
  // The order of the tests decides the rank. "保体" takes 0 at the 保 test before PE could give it 1.
  // "音楽" gives 2, "数学" gives 5, and an unrecognised name gives 10.
  if (TechHome(t) || FirstIs(t, u"保")) return 0;
  if (PE(t)) return 1;
  if (MusicArt(t) || Geijutsu(t)) return 2;
  if (Core(t)) return 5;
  return 10;
}
