#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempFiles.h"

extern char** environ;

// Runs tessarim-cli (the TESSARIM_CLI binary) the way a shell would and captures
// what it printed. Shared by the tests of every verb. Every run gets temporary
// files of its own (mkstemp), so tests may run side by side.

struct TCliResult {
  int Status = -1;   // Exit status; 128 + the signal number when a signal ended it.
  std::string Out;   // Everything written to standard output.
  std::string Err;   // Everything written to standard error.
};

namespace cli_runner_detail {

inline std::string TempPath(const char* tag) {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/tessarim-cli-" + tag + "-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("cannot create a temporary file");
  ::close(fd);
  return pattern;
}

// The environment of the child: the test's own, with the language variables
// replaced by those given.
inline std::vector<std::string> ChildEnvironment(const std::vector<std::string>& language) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "LANGUAGE" && name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG") env.push_back(entry);
  }
  env.insert(env.end(), language.begin(), language.end());
  return env;
}

}  // namespace cli_runner_detail

// The language the child is started in. The messages of tessarim-cli follow
// the user's language; most tests check the English texts, some the Turkish
// ones (the C locale speaks Turkish).
enum class TCliLanguage { English, Turkish, CLocale };

inline std::vector<std::string> LanguageEnvironment(TCliLanguage language) {
  switch (language) {
    case TCliLanguage::English: return {"LANG=en_US.UTF-8"};
    case TCliLanguage::Turkish: return {"LANG=tr_TR.UTF-8"};
    case TCliLanguage::CLocale: return {"LC_ALL=C"};
  }
  return {};
}

// Runs `tessarim-cli args...` with `input` on standard input. Standard output
// and error go to temporary files, so large outputs cannot block the child.
inline TCliResult RunCli(const std::vector<std::string>& args, const std::string& input = "",
                         TCliLanguage language = TCliLanguage::English) {
  using namespace cli_runner_detail;
  const std::string in = TempPath("in"), out = TempPath("out"), err = TempPath("err");
  WriteFileBytes(in, input);
  std::vector<std::string> argv{TESSARIM_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (auto& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_TRUNC, 0);
  std::vector<std::string> env = ChildEnvironment(LanguageEnvironment(language));
  std::vector<char*> envPointers;
  for (auto& e : env) envPointers.push_back(e.data());
  envPointers.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), envPointers.data());
  posix_spawn_file_actions_destroy(&actions);

  TCliResult result;
  if (spawned == 0) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Out = ReadFileBytes(out);
    result.Err = ReadFileBytes(err);
  }
  ::unlink(in.c_str());
  ::unlink(out.c_str());
  ::unlink(err.c_str());
  if (spawned != 0) throw std::runtime_error("cannot run " + argv[0]);
  return result;
}

// The number of lines in a text (a last line without a line end counts).
inline int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines + (!text.empty() && text.back() != '\n');
}
