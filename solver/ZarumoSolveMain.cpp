// zarumo-solve: runs one solver request through libzarumo_solver.so, loaded by path as the main
// program does, for scripts, benchmarks and trying requests by hand.
//
//   zarumo-solve REQUEST.json [-o RESPONSE.json] [--library PATH]
//
// REQUEST.json may be "-" for standard input. The response goes to RESPONSE.json or to standard
// output; a one-line summary goes to standard error. Exit status: 0 when solved, else the
// library's return code (1..4), or 64 (usage), 66 (request unreadable), 69 (library not loadable),
// 73 (response not writable).
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "solver/SolverInterface.h"

namespace {

constexpr int kExitUsage = 64, kExitNoInput = 66, kExitUnavailable = 69, kExitCantCreate = 73;

struct TOptions {
  std::string request, output, library;
};

bool ParseArguments(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "-o" || arg == "--library") && i + 1 < argc) {
      (arg == "-o" ? options.output : options.library) = argv[++i];
    } else if (options.request.empty() && (arg == "-" || !arg.starts_with("-"))) {
      options.request = arg;
    } else {
      return false;
    }
  }
  return !options.request.empty();
}

bool ReadAll(const std::string& path, std::string& text) {
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The library beside this program, as the main program finds it.
std::string DefaultLibraryPath() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path(".") : self.parent_path()) / "libzarumo_solver.so";
}

void PrintSummary(const std::string& response) {
  const auto r = nlohmann::json::parse(response, nullptr, false);
  if (!r.is_object()) return;
  std::cerr << "cpStatus=" << r.value("cpStatus", "") << " placed=" << r.value("placedCount", 0)
            << "/" << r.value("requiredCount", 0)
            << " unscheduled=" << r.value("unscheduledCount", 0)
            << " objective=" << r.value("objectiveValue", 0.0)
            << " bestBound=" << r.value("bestBound", 0.0)
            << " wallTimeSec=" << r.value("wallTimeSec", 0.0) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  if (!ParseArguments(argc, argv, options)) {
    std::cerr << "使い方: zarumo-solve REQUEST.json [-o RESPONSE.json] [--library PATH]\n";
    return kExitUsage;
  }
  std::string request;
  if (!ReadAll(options.request, request)) {
    std::cerr << "リクエストを読めません: " << options.request << "\n";
    return kExitNoInput;
  }
  const std::string libraryPath = options.library.empty() ? DefaultLibraryPath() : options.library;
  const std::unique_ptr<void, int (*)(void*)> library(dlopen(libraryPath.c_str(), RTLD_NOW),
                                                      &dlclose);
  if (!library) {
    std::cerr << "ソルバーライブラリを読み込めません: " << dlerror() << "\n";
    return kExitUnavailable;
  }
  const auto solve =
      reinterpret_cast<decltype(&ZarumoSolveJson)>(dlsym(library.get(), "ZarumoSolveJson"));
  const auto release =
      reinterpret_cast<decltype(&ZarumoSolverFree)>(dlsym(library.get(), "ZarumoSolverFree"));
  if (!solve || !release) {
    std::cerr << "ソルバーライブラリに必要な関数がありません: " << libraryPath << "\n";
    return kExitUnavailable;
  }

  char* response = nullptr;
  char* error = nullptr;
  const int32_t code = solve(request.c_str(), &response, &error);
  const std::unique_ptr<char, decltype(release)> ownedResponse(response, release);
  const std::unique_ptr<char, decltype(release)> ownedError(error, release);
  if (code != 0) {
    std::cerr << "ZarumoSolveJson がエラーコード " << code << " を返しました"
              << (error ? std::string(": ") + error : std::string()) << "\n";
    return code;
  }
  const std::string text(response ? response : "");
  PrintSummary(text);
  if (options.output.empty()) {
    std::cout << text << "\n";
    return 0;
  }
  std::ofstream out(options.output, std::ios::binary);
  out << text;
  if (!out.flush()) {
    std::cerr << "レスポンスを書けません: " << options.output << "\n";
    return kExitCantCreate;
  }
  return 0;
}
