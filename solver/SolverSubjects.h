#pragma once
// Subject classification. Names compare as exact UTF-8 bytes.

#include <map>
#include <string>
#include <string_view>

namespace zarumo::solver {

inline constexpr std::string_view kPeName = "体育";
inline constexpr std::string_view kHealthName = "保健";
inline constexpr std::string_view kTechHomeName = "技家";
inline constexpr std::string_view kMusicName = "音楽";
inline constexpr std::string_view kArtName = "美術";
inline constexpr std::string_view kGeijutsuName = "芸術";

// The identifier without one leading "s_".
std::string_view StripSubjectPrefix(std::string_view subjectId);
// 学活, 道徳, 総合, 選択: placed by hand in the fixed timetable, never by the solver.
bool IsFixedSubjectName(std::string_view name);
// 国語, 社会, 数学, 理科, 英語.
bool IsCoreSubjectName(std::string_view name);
// 理科 and the names of its halves (理A, 理B, with half- or full-width letters).
bool IsScienceName(std::string_view name);
// 音楽, 美術, 芸術.
bool IsArtsSubjectName(std::string_view name);
bool EndsWithTT(std::string_view name);

// The family a subject belongs to for the once-a-day rule of core subjects: the request's own
// derivation first, then the built-in families, else the name's first three bytes.
std::string SubjectFamily(const std::string& name,
                          const std::map<std::string, std::string>& derivations);

}  // namespace zarumo::solver
