// The C interface: return codes, messages, buffers, the version text, and bad input of every kind.
#include <gtest/gtest.h>

#include <cstring>

#include "SolverTestSupport.h"
#include "solver/SolverInterface.h"

namespace zarumo::solver::testing {
namespace {

TEST(SolverInterface, NullPointersGiveCodeOne) {
  // Non-null preset values show that the call clears response on failure and sets error to a fresh
  // message.
  char* response = reinterpret_cast<char*>(0x1);
  char* error = nullptr;
  EXPECT_EQ(ZarumoSolveJson(nullptr, &response, &error), 1);
  EXPECT_EQ(response, nullptr);
  ASSERT_NE(error, nullptr);
  EXPECT_STREQ(error, "request or response pointer is null");
  ZarumoSolverFree(error);

  error = reinterpret_cast<char*>(0x1);
  // A null response pointer is rejected even when the request text is valid.
  EXPECT_EQ(ZarumoSolveJson("{}", nullptr, &error), 1);
  ASSERT_NE(error, nullptr);
  EXPECT_STREQ(error, "request or response pointer is null");
  ZarumoSolverFree(error);

  // Without a place for the message nothing is written at all.
  response = reinterpret_cast<char*>(0x1);
  EXPECT_EQ(ZarumoSolveJson(nullptr, &response, nullptr), 1);
  // Even with no error pointer, response is still cleared to null.
  EXPECT_EQ(response, nullptr);
}

// An empty object yields no tasks, so the fill rate is 1.0. The slot count and worker count come
// from the library's defaults when the request sets none.
TEST(SolverInterface, EmptyObjectSolvesToNothing) {
  const TCallResult r = CallSolver("{}");
  ASSERT_EQ(r.code, 0) << r.error;
  EXPECT_TRUE(r.errorWasNull);
  EXPECT_EQ(r.response["feasible"], true);
  EXPECT_EQ(r.response["reason"], "全コマを配置できました");
  EXPECT_EQ(r.response["taskCount"], 0);
  EXPECT_EQ(r.response["requiredCount"], 0);
  EXPECT_EQ(r.response["fillRate"], 1.0);
  EXPECT_EQ(r.response["slotCount"], 34);
  EXPECT_EQ(r.response["cpStatus"], "OPTIMAL");
  EXPECT_EQ(r.response["numSearchWorkers"], 2);
}

TEST(SolverInterface, ResponseIsCompactSortedUtf8) {
  const TCallResult r = CallSolver("{}");
  ASSERT_EQ(r.code, 0);
  // Re-serialising the parsed object compactly, keys sorted, UTF-8 unescaped, gives the same text.
  EXPECT_EQ(r.response.dump(), r.responseText);
  EXPECT_NE(r.responseText.find("全コマを配置できました"), std::string::npos);
  EXPECT_EQ(r.responseText.find('\n'), std::string::npos);
  EXPECT_EQ(r.responseText.find("\\u"), std::string::npos);
  // The exact set of top-level members, in sorted order. Adding or dropping a response member
  // means updating this list.
  const std::vector<std::string> members = {"artAdjGeijutsuHard",
                                            "artAdjHardConstraints",
                                            "artAdjHardForbiddenOptions",
                                            "assignments",
                                            "bestBound",
                                            "cpStatus",
                                            "engine",
                                            "feasible",
                                            "fillRate",
                                            "geijutsuBadPeriodSoft",
                                            "geijutsuInteriorSoft",
                                            "musicGeijutsuSameDaySoftPairs",
                                            "newAssignments",
                                            "newTtAssignments",
                                            "numSearchWorkers",
                                            "objectiveValue",
                                            "placedCount",
                                            "reason",
                                            "requiredCount",
                                            "slotCount",
                                            "solverVersion",
                                            "taskCount",
                                            "tasksWithZeroOptions",
                                            "teacherMorningFreeAppliedDays",
                                            "teacherMorningFreeSkippedTeachers",
                                            "teacherMorningFreeSoft",
                                            "teacherSparseFreeDayConstraints",
                                            "teacherSparseFreeTeachers",
                                            "totalPlacementOptions",
                                            "ttAssignments",
                                            "ttTaskCount",
                                            "unscheduledCount",
                                            "unscheduledItems",
                                            "wallTimeSec"};
  std::vector<std::string> keys;
  // Iteration over a default nlohmann::json object follows std::map key order, so keys comes out
  // sorted and can be compared with members as it is.
  for (const auto& [key, value] : r.response.items()) keys.push_back(key);
  EXPECT_EQ(keys, members);
  EXPECT_EQ(r.response["engine"], "ortools-dll");
  // The same text that ZarumoSolverVersion returns.
  EXPECT_EQ(r.response["solverVersion"], "0.4.21-oaf-hard");
  EXPECT_EQ(r.response["teacherMorningFreeSoft"], true);
}

TEST(SolverInterface, VersionIsOneStaticText) {
  const char* first = ZarumoSolverVersion();
  EXPECT_STREQ(first, "0.4.21-oaf-hard");
  // The second call returns the identical pointer, so the text is not a new buffer each call.
  EXPECT_EQ(ZarumoSolverVersion(), first);
}

// Bad request texts end in code 3 with a message (or code 0 where the format ignores the value),
// never in a crash or an abort.
struct TBadInput {
  // Used as the gtest parameter name, so it must contain only letters, digits or underscores.
  const char* name;
  std::string request;
  // 0 means the request is accepted and the response must be a JSON object; 3 means failure with a
  // message.
  int code;
  const char* messageStart;  // for code 3
};

// Concatenates text times times; 0 or fewer gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Builds {"unread":[[...]]} with depth opening and depth closing brackets. With 100000 the text is
// valid, and the member is ignored.
std::string Nested(int depth) {
  return "{\"unread\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

class SolverBadInput : public ::testing::TestWithParam<TBadInput> {};

// On code 0 there must be no error and the response must be an object. Otherwise the response text
// must be empty and the message must start with messageStart; rfind(x, 0) == 0 is a prefix test.
TEST_P(SolverBadInput, GivesCodeAndMessage) {
  const TBadInput& c = GetParam();
  const TCallResult r = CallSolver(c.request);
  ASSERT_EQ(r.code, c.code) << r.error;
  if (c.code == 0) {
    EXPECT_TRUE(r.errorWasNull);
    EXPECT_TRUE(r.response.is_object());
    return;
  }
  EXPECT_TRUE(r.responseText.empty());
  EXPECT_EQ(r.error.rfind(c.messageStart, 0), 0u) << r.error;
}

// Matches any parse error number, so cases such as a comment, bad UTF-8 or trailing text differ
// only after this prefix.
const char* const kParse = "[json.exception.parse_error.";
// Fixes type error 302 but stops before the expected type; cases that need the exact type spell
// out the whole message.
const char* const kType = "[json.exception.type_error.302] type must be ";

// UnclosedNesting and DeepNestingIgnored show that depth alone is not an error: only the
// unbalanced text fails. PeriodsHuge (1e300) gets the range message while PeriodsOverflow (1e999)
// fails with the library's out_of_range.406. The last group are values of the wrong kind, unknown
// members and identifiers that still give code 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SolverBadInput,
    ::testing::Values(
        TBadInput{"Empty", "", 3, kParse}, TBadInput{"OpenBrace", "{", 3, kParse},
        TBadInput{"Truncated", R"({"requirements":[{"id":"r1","classGro)", 3, kParse},
        TBadInput{"NotJson", "nul", 3, kParse}, TBadInput{"TrailingText", "{} x", 3, kParse},
        TBadInput{"Comment", "{/* note */}", 3, kParse},
        TBadInput{"InvalidUtf8", "{\"a\":\"\xff\xfe\"}", 3, kParse},
        TBadInput{"OverlongUtf8", "{\"a\":\"\xc0\xaf\"}", 3, kParse},
        TBadInput{"LoneSurrogate", R"({"a":"\ud800"})", 3, kParse},
        TBadInput{"UnclosedNesting", std::string(100000, '['), 3, kParse},
        TBadInput{"DeepNestingIgnored", Nested(100000), 0, ""},
        TBadInput{"TopLevelArray", "[1,2]", 3,
                  "[json.exception.type_error.302] type must be object, but is array"},
        TBadInput{"TopLevelString", "\"x\"", 3, kType},
        TBadInput{"RecordNotObject", R"({"requirements":[1]})", 3,
                  "[json.exception.type_error.302] type must be object, but is number"},
        TBadInput{"PeriodsAsString", R"({"requirements":[{"requiredPeriodsPerWeek":"3"}]})", 3,
                  "[json.exception.type_error.302] type must be number, but is string"},
        TBadInput{"PeriodsAsFlag", R"({"requirements":[{"requiredPeriodsPerWeek":true}]})", 3,
                  "[json.exception.type_error.302] type must be number, but is boolean"},
        TBadInput{"PeriodsHuge", R"({"requirements":[{"requiredPeriodsPerWeek":1e300}]})", 3,
                  "数値が範囲外です"},
        TBadInput{"PeriodsOverflow", R"({"requirements":[{"requiredPeriodsPerWeek":1e999}]})", 3,
                  "[json.exception.out_of_range.406]"},
        TBadInput{"PeriodsBeyond64Bits",
                  R"({"requirements":[{"requiredPeriodsPerWeek":18446744073709551615}]})", 3,
                  "数値が範囲外です"},
        TBadInput{"PeriodsAboveLimit",
                  R"({"linkedRequirements":[{"requiredPeriodsPerWeek":5000}]})", 3,
                  "requiredPeriodsPerWeek が大きすぎます: 5000"},
        TBadInput{"IdAsNumber", R"({"subjects":[{"id":5}]})", 3, kType},
        TBadInput{"IdAsNull", R"({"teachers":[{"id":null}]})", 3,
                  "[json.exception.type_error.302] type must be string, but is null"},
        TBadInput{"SlotDayAsText", R"({"timeSlots":[{"id":"x","day":"1"}]})", 3, kType},
        TBadInput{"FillableElementNotFlag", R"({"fillablePattern":[true,1]})", 3,
                  "[json.exception.type_error.302] type must be boolean, but is number"},
        TBadInput{"FlagAsNumber", R"({"physicalEducationAllowsDoublePeriodSameDay":1})", 3, kType},
        TBadInput{"TimeAsText", R"({"maxTimeSeconds":"10"})", 3, kType},
        TBadInput{"SeedHuge", R"({"randomSeed":1e20})", 3, "数値が範囲外です"},
        TBadInput{"PatternNotText", R"({"teacherForbiddenPatterns":{"t_A":5}})", 3, kType},
        TBadInput{"DerivationNotText", R"({"subjectDerivationsByName":{"x":[]}})", 3, kType},
        TBadInput{"PinnedKeyNotText", R"({"pinnedClassSlotKeys":[3]})", 3, kType},
        TBadInput{"ClassIdsElementNotText",
                  R"({"linkedRequirements":[{"classGroupIds":[1],"teacherIds":["t"]}]})", 3, kType},
        // Values the format ignores or reads as missing.
        TBadInput{"ArrayMemberOfWrongKind", R"({"requirements":5,"timeSlots":{},"subjects":"x"})",
                  0, ""},
        TBadInput{"ObjectMemberOfWrongKind",
                  R"({"teacherForbiddenPatterns":[],"linkedFixedPatterns":1})", 0, ""},
        TBadInput{"PatternOfOtherType",
                  R"({"linkedRequirements":[{"id":"L","linkedPositionPattern":5}]})", 0, ""},
        TBadInput{"PinnedKeyWithoutHash", R"({"pinnedClassSlotKeys":["c_1-1"]})", 0, ""},
        TBadInput{"UnknownMembers", R"({"rooms":[],"gradeClassCounts":[1,2],"x":{"y":null}})", 0,
                  ""},
        TBadInput{"FillableBeyond36Unread", "{\"fillablePattern\":[" + Repeat("true,", 36) + "7]}",
                  0, ""},
        TBadInput{"UnknownIdentifiers",
                  R"({"maxTimeSeconds":5,"requirements":[{"id":"r","classGroupId":"c_nowhere",
                      "subjectId":"s_none","teacherId":"t_nobody","requiredPeriodsPerWeek":1}],
                      "teacherForbiddenPatterns":{"nobody":"XXXX"},"initialAssignments":[
                      {"classGroupId":"c_x","timeSlotId":"d9p9"}]})",
                  0, ""},
        TBadInput{"HugeTimeLimit", R"({"maxTimeSeconds":1e308})", 0, ""},
        TBadInput{"NegativeWorkers", R"({"numSearchWorkers":-2147483648})", 0, ""},
        TBadInput{"ByteOrderMark", "\xEF\xBB\xBF{}", 0, ""}),
    [](const ::testing::TestParamInfo<TBadInput>& info) { return info.param.name; });

}  // namespace
}  // namespace zarumo::solver::testing
