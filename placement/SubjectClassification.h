#pragma once
// How the placement model classifies subjects: core (五教), tech/home, music/art, 芸術, PE,
// practical (実技), science, and the subjects that never count as consecutive lessons. Every test
// works on the trimmed name.

#include <QString>
#include <QStringList>

bool IsCoreSubject(const QString& name);        // 国 数 理 社 英
bool IsTechHomeSubject(const QString& name);    // 技家 技術 家庭, 技… 家…
bool IsMusicArtSubject(const QString& name);    // 音楽 美術, 音… 美…
bool IsGeijutsuSubject(const QString& name);    // 芸術/艺術 anywhere, or 芸… 艺…
bool IsPESubject(const QString& name);          // 体育, 体…
bool IsHealthOrPESubject(const QString& name);  // 保… 体…
bool IsPracticalSubject(const QString& name);   // tech/home, music/art, 芸術, PE, 保健/保…
bool IsAdjacencyGroupSubject(const QString& name);  // PE, tech/home, music/art
// Practical on its first 4 characters or as a whole, or 芸術.
bool IsPracticalLikeSubject(const QString& name);
bool IsScienceSubject(const QString& name);  // 理科, 理…
// A `Ren` line of 学活, 道徳, 総合, 選択 or 特活: never a consecutive lesson to place or clear.
bool IsNonRenSubject(const QString& renLine);

// Two names of one 芸術 family (ordered: the second may carry a grade digit, as "芸術1").
bool IsSameGeijutsuFamily(const QString& first, const QString& second);
// The 芸術 test widened by the subject-definition entries ("subject+grade\tperiods"): a name of
// the family of a listed 芸術 subject counts as 芸術. Used where a requirement line's subject is
// extracted.
bool IsGeijutsuWide(const QString& name, const QStringList& definitions);

// A non-empty cell whose cleaned text is practical-like.
bool IsPracticalLesson(const QString& cell);

// Placement priority of a subject key, smaller first: tech/home and 保… 0, PE 1, music/art and
// 芸術 2, core 5, others 10.
int TaskPriority(const QString& subjectKey);
