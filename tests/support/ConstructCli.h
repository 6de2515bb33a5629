#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs tessarim-cli with the given arguments and gathers its exit status and
// both output streams. Used by the command-line tests of the constructions.
struct TCliRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

// A directory of its own for one test's files, removed afterwards.
class TScratchDir {
public:
  TScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessarim-construct-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) Path = pattern;
  }
  ~TScratchDir() {
    std::error_code ignored;
    if (!Path.empty()) std::filesystem::remove_all(Path, ignored);
  }
  std::string File(const std::string& name) const { return (std::filesystem::path(Path) / name).string(); }

private:
  std::string Path;
};

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline TCliRun RunCli(const std::vector<std::string>& args) {
  TScratchDir streams;
  std::string command = ShellQuoted(TESSARIM_CLI);
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  command += " >" + ShellQuoted(streams.File("out")) + " 2>" + ShellQuoted(streams.File("err")) + " </dev/null";
  const int raw = std::system(command.c_str());
  TCliRun run;
  run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.Out = ReadWhole(streams.File("out"));
  run.Err = ReadWhole(streams.File("err"));
  return run;
}

// Element counts of dimensions 0 .. the body's dimension (the core tests'
// fixtures are not linked into the command-line tests).
template <class TBody>
std::vector<std::size_t> ListSizes(const TBody& body) {
  std::vector<std::size_t> counts;
  for (int k = 0; k <= body.GetDim() && k < static_cast<int>(body.Lists.size()); ++k)
    counts.push_back(body.Lists[k].size());
  return counts;
}

inline std::string SquareFile() { return std::string(TESSARIM_TEST_DATA) + "/square.body"; }

// The body file reader and writer arrive separately; until then the verbs
// that write a file stop with this message.
inline bool BodyFilesMissing(const TCliRun& run) { return run.Err.find("not implemented") != std::string::npos; }
