/*
 * Classifies subjects by exact membership in short fixed name lists, and maps each subject to the
 * family used by the once-a-day rule of core subjects.
 */
#include "solver/SolverSubjects.h"

#include <algorithm>
#include <array>

namespace zarumo::solver {
namespace {

// A linear search over lists of at most five names.
template <size_t N>
bool OneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr std::array<std::string_view, 4> kFixed = {"学活", "道徳", "総合", "選択"};
constexpr std::array<std::string_view, 5> kCore = {"国語", "社会", "数学", "理科", "英語"};
constexpr std::array<std::string_view, 5> kScience = {"理科", "理A", "理B", "理Ａ", "理Ｂ"};
constexpr std::array<std::string_view, 3> kArts = {kMusicName, kArtName, kGeijutsuName};
constexpr std::array<std::string_view, 3> kPeFamily = {"体育", "保健", "保体"};
constexpr std::array<std::string_view, 3> kTechHomeFamily = {"技家", "技術", "家庭"};

}  // namespace

std::string_view StripSubjectPrefix(std::string_view subjectId) {
  // Only one prefix is removed: "s_s_x" becomes "s_x". An id without the prefix comes back
  // unchanged.
  if (subjectId.starts_with("s_")) subjectId.remove_prefix(2);
  return subjectId;
}

bool IsFixedSubjectName(std::string_view name) {
  return OneOf(name, kFixed);
}
bool IsCoreSubjectName(std::string_view name) {
  return OneOf(name, kCore);
}
bool IsScienceName(std::string_view name) {
  return OneOf(name, kScience);
}
bool IsArtsSubjectName(std::string_view name) {
  return OneOf(name, kArts);
}
bool EndsWithTT(std::string_view name) {
  return name.ends_with("TT");
}

std::string SubjectFamily(const std::string& name,
                          const std::map<std::string, std::string>& derivations) {
  // A request derivation overrides every built-in family, including those of core names.
  if (const auto it = derivations.find(name); it != derivations.end()) return it->second;
  if (OneOf(name, kPeFamily)) return "保体";
  if (OneOf(name, kTechHomeFamily)) return "技家";
  if (IsScienceName(name)) return "理科";
  // Core subjects other than science are their own family; 理科 was already caught by the science
  // check above.
  if (IsCoreSubjectName(name)) return name;
  // Names sharing a first character share a family; a name shorter than three bytes is returned
  // whole.
  return name.substr(0, 3);  // one Japanese character in UTF-8
}

}  // namespace zarumo::solver
