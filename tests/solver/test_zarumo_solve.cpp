// zarumo-solve, the command-line front end: it loads the library by path and reports codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

// The outcome of one run of the tool: exitCode stays -1 when the process did not exit normally,
// and out and err hold everything it wrote to standard output and standard error.
struct TRun {
  int exitCode = -1;
  std::string out, err;
};

// Reads the whole file as bytes; a file that cannot be opened yields an empty string, so a run
// that wrote nothing compares as empty rather than failing.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ZarumoSolve : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together give every test in every concurrently running test
    // binary its own directory, which TearDown removes with all its files.
    FDir = fs::temp_directory_path() /
           ("zarumo_solve_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }

  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(FDir / name, std::ios::binary) << text;
    return FDir / name;
  }

  // Every path is single-quoted and standard input always comes from a file, empty by default, so
  // the tool never waits on the terminal; its two outputs are captured into files and read back
  // after std::system returns.
  TRun Run(const std::string& arguments, const std::string& stdinText = "") {
    const fs::path in = Write("stdin.txt", stdinText);
    const std::string command = std::string("'") + ZARUMO_SOLVE_PATH + "' " + arguments + " <'" +
                                in.string() + "' >'" + (FDir / "out.txt").string() + "' 2>'" +
                                (FDir / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    TRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(FDir / "out.txt");
    run.err = Slurp(FDir / "err.txt");
    return run;
  }

  fs::path FDir;
};

TEST_F(ZarumoSolve, WritesTheResponseFile) {
  const fs::path request = Write(
      "request.json",
      R"({"maxTimeSeconds":5,"numSearchWorkers":1,"requirements":[{"id":"r","classGroupId":"c_1-1",
          "subjectId":"s_数学","teacherId":"t_A","requiredPeriodsPerWeek":2}]})");
  const TRun run = Run("'" + request.string() + "' -o '" + (FDir / "response.json").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto response = nlohmann::json::parse(Slurp(FDir / "response.json"));
  EXPECT_EQ(response["placedCount"], 2);
  EXPECT_EQ(response["reason"], "全コマを配置できました");
  EXPECT_NE(run.err.find("cpStatus=OPTIMAL placed=2/2 unscheduled=0"), std::string::npos)
      << run.err;
}

TEST_F(ZarumoSolve, ReadsStandardInputAndPrintsTheResponse) {
  // "-" makes the tool read the request from standard input and print the response to standard
  // output; the empty request "{}" has no lessons, so taskCount is 0.
  const TRun run = Run("-", "{}");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["taskCount"], 0);
}

TEST_F(ZarumoSolve, ReportsFailures) {
  struct {
    std::string arguments, stdinText;
    int exitCode;
    const char* message;
  } cases[] = {
      {"-", "{", 3, "ZarumoSolveJson がエラーコード 3 を返しました: [json.exception.parse_error"},
      {"", "", 64, "使い方: zarumo-solve"},
      {"a.json b.json", "", 64, "使い方"},
      {"/nonexistent/request.json", "", 66, "リクエストを読めません"},
      {"- --library /nonexistent/libzarumo_solver.so", "{}", 69,
       "ソルバーライブラリを読み込めません"},
      {"- -o /nonexistent/dir/out.json", "{}", 73, "レスポンスを書けません"},
  };
  // Messages are matched as substrings of standard error, so each case checks only the start of
  // the tool's text, such as the usage line or the library's error prefix.
  for (const auto& c : cases) {
    const TRun run = Run(c.arguments, c.stdinText);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
